/*
 * Picks the model that answers for a function, format and rounding, and brings the differing
 * answer types into one shape. Callers ask has_model first: the last branch of expected_on_format
 * reads the patterns as signed 64-bit raw values and uses neither the format nor the direction, so
 * it holds only for the combination that is_long_fixed_format and nearest_even describe.
 */
#include "oracle/models/elementary_format_model.hpp"

#include "oracle/models/elementary_model.hpp"
#include "oracle/models/format_elementary_model.hpp"

namespace oracle {

namespace {

constexpr bool is_long_fixed_format(const fixed_format& format) {
  return format.width == 64 && format.is_signed && format.fraction_bits == 32;
}

}  // namespace

bool has_model(test_support::elementary_function f, const fixed_format& format, direction d) {
  if (test_support::has_every_format(f)) return true;
  return is_long_fixed_format(format) && d == direction::nearest_even;
}

format_expectation expected_on_format(test_support::elementary_function f,
                                      const fixed_format& format, direction d, std::uint64_t a,
                                      std::uint64_t b) {
  if (f == test_support::elementary_function::sqrt) {
    const bounded_answer root = fixed_point_reference::square_root(format, a, d);
    // The last member is false because the square root is exact and leaves nothing undecided.
    return {root.saturated, !root.overflow, false};
  }
  if (test_support::has_every_format(f)) {
    const format_elementary_answer r = format_elementary(f, format, d, a, b);
    return {r.pattern, r.in_range, r.undecided};
  }
  const elementary_result r =
      expected(f, {static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)});
  return {static_cast<std::uint64_t>(r.raw), r.has_value, r.undecided};
}

}  // namespace oracle
