// Fuzz target: the exponential family of the list of elementary functions (exp, exp2, the
// logarithms and pow) on any arguments. For each: no crash, the plain and checked forms agree
// (the checked form empty only where the plain form gives its saturation or out-of-domain
// value), the result within half a unit of x87 arithmetic's (64-bit significands, within their
// own error), monotonicity of the unary functions between an argument and its neighbour (over
// the positive arguments for those whose domain they are), and pow(x, 1) = x and
// pow(x, 2) = x^2 rounded to even against 128-bit integers.
//
// Input (little-endian; bytes past the end read as 0):
//   bytes 0-7    x, a raw long_fixed value
//   bytes 8-15   y, a raw long_fixed value (pow's exponent)

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "fuzz_support.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;
using fuzz_support::hex;
using fuzz_support::report_mismatch;

__extension__ using int128 = __int128;

constexpr std::int64_t max_raw = INT64_MAX;
constexpr std::int64_t lowest_raw = INT64_MIN;

std::uint64_t bits(long_fixed v) {
  return static_cast<std::uint64_t>(fixedpoint::to_raw(v));
}

long double value_of(std::int64_t raw) {
  return std::ldexp(static_cast<long double>(raw), -32);
}

// Plain and checked agree: the same value, or an empty checked form beside one of the values a
// saturation or the domain gives.
void check_forms(const std::string& what, long_fixed plain,
                 const std::optional<long_fixed>& checked) {
  if (checked) {
    if (bits(*checked) != bits(plain))
      report_mismatch(what + ": plain " + hex(bits(plain)) + ", checked " + hex(bits(*checked)));
    return;
  }
  const std::int64_t raw = fixedpoint::to_raw(plain);
  if (raw != max_raw && raw != lowest_raw && raw != 0)
    report_mismatch(what + ": checked empty beside plain " + hex(bits(plain)));
}

// |result - reference| within half a unit of 2^-32 plus the reference's own error.
void check_near(const std::string& what, long_fixed result, long double reference) {
  if (!std::isfinite(reference) || std::fabs(reference) >= 0x1p31L) return;
  const long double difference = std::fabs(value_of(fixedpoint::to_raw(result)) - reference);
  const long double allowed = 0x1p-33L + std::fabs(reference) * 0x1p-52L + 0x1p-60L;
  if (difference > allowed)
    report_mismatch(what + " = " + hex(bits(result)) + " is far from x87's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::input_bytes input(data, size);
  const auto x_raw = input.next<std::int64_t>();
  const auto y_raw = input.next<std::int64_t>();
  const long_fixed x = long_fixed::from_raw(x_raw);
  const long_fixed y = long_fixed::from_raw(y_raw);

  // The unary functions of the exponential family, each monotonic over its domain.
  for (const test_support::elementary_function id :
       test_support::functions_of<test_support::function_family::exponential>()) {
    const test_support::elementary_descriptor& f = test_support::descriptor(id);
    if (f.is_binary()) continue;
    const std::string what =
        std::string(f.name) + "(" + hex(static_cast<std::uint64_t>(x_raw)) + ")";
    const long_fixed result = test_support::plain(id, x);
    const std::optional<long_fixed> checked = test_support::checked(id, x);
    check_forms(what, result, checked);
    if (checked) check_near(what, result, f.libm_long_double(value_of(x_raw), 0.0L));
    // cosh, even, rises from 0 on.
    const bool increasing_only_for_positive = f.domain == test_support::argument_domain::positive ||
                                              id == test_support::elementary_function::cosh;
    if (x_raw != max_raw && (!increasing_only_for_positive || x_raw > 0)) {
      const long_fixed next = test_support::plain(id, long_fixed::from_raw(x_raw + 1));
      if (fixedpoint::to_raw(next) < fixedpoint::to_raw(result))
        report_mismatch(what + " = " + hex(bits(result)) +
                        " is above its value at the next argument, " + hex(bits(next)));
    }
  }

  const std::string what = "pow(" + hex(static_cast<std::uint64_t>(x_raw)) + ", " +
                           hex(static_cast<std::uint64_t>(y_raw)) + ")";
  const long_fixed power = fixedpoint::pow(x, y);
  const std::optional<long_fixed> checked_power = fixedpoint::checked_pow(x, y);
  check_forms(what, power, checked_power);
  if (checked_power && x_raw > 0) check_near(what, power, powl(value_of(x_raw), value_of(y_raw)));

  constexpr std::int64_t one = std::int64_t{1} << 32;
  if (bits(fixedpoint::pow(x, long_fixed::from_raw(one))) != bits(x))
    report_mismatch("pow(" + hex(static_cast<std::uint64_t>(x_raw)) + ", 1) is not x");
  // x^2 = V^2 / 2^64: V^2 / 2^32 rounded to the nearest integer, ties to even.
  const int128 square = static_cast<int128>(x_raw) * x_raw;
  int128 nearest = square >> 32;
  const auto rest = static_cast<std::uint64_t>(square & 0xFFFF'FFFF);
  if (rest > 0x8000'0000U || (rest == 0x8000'0000U && (nearest & 1) != 0)) ++nearest;
  const std::optional<long_fixed> checked_square = fixedpoint::checked_pow(x, long_fixed(2));
  const bool fits = nearest <= max_raw;
  if (checked_square.has_value() != fits ||
      (fits && fixedpoint::to_raw(*checked_square) != static_cast<std::int64_t>(nearest)))
    report_mismatch("pow(" + hex(static_cast<std::uint64_t>(x_raw)) + ", 2) is not x^2 rounded");
  return 0;
}
