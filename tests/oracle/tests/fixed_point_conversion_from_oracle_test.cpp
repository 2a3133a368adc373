// The fixed-point template's conversions from other types against GMP's exact rationals and
// MPFR, over a spread of formats (fixed_point_oracle_formats.hpp): from integers of every type,
// exact then fitted, and from float, double and long double at the exact scale in every mode,
// each conversion in its constructor, wrapped, saturating and checked forms. Every value of the
// integers of up to 16 bits, random ones of the wider integers and of the floating types. The
// conversions to other types are in fixed_point_conversion_to_oracle_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_conversion_oracle.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "support/format_types.hpp"
#include "support/rounding_modes.hpp"

namespace {

using namespace oracle::conversion;

TYPED_TEST_SUITE(FixedPointConversionOracle, test_support::format_types,
                 test_support::format_type_names);

TYPED_TEST(FixedPointConversionOracle, FromIntegersIsExactThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  const auto each_type = [&](auto integer_index) {
    using I = std::tuple_element_t<decltype(integer_index)::value, integers>;
    constexpr oracle::fixed_format from = integer_format_of<I>();
    fixed_point_run run("conversion from " + fixed_point_run::describe_format(from), f);
    oracle::for_each_operand(
        run, from,
        [&](oracle::case_random& random) { return oracle::random_pattern(from, random); },
        [&](std::uint64_t index, std::uint64_t pattern) {
          const auto n = static_cast<I>(pattern);
          const bool negative = std::is_signed_v<I> && n < 0;
          const bounded_forms<Fixed> forms{Fixed(n), fixedpoint::from_integer_wrap<Fixed>(n),
                                           fixedpoint::from_integer_sat<Fixed>(n),
                                           fixedpoint::checked_from_integer<Fixed>(n),
                                           std::nullopt};
          const std::uint64_t magnitude = negative ? (0 - pattern) & from.mask() : pattern;
          const std::string what =
              mismatch_of(reference::from_integer(f, negative, magnitude), forms);
          if (!what.empty()) run.mismatch(index, hex(pattern) + ": " + what);
        });
  };
  for (std::size_t i = 0; i < integer_count; ++i) visit_at<integers>(i, each_type);
}

// The form of a floating conversion that the constructor and from_floating give: the saturated
// answer (NaN is 0); checked_from_floating gives nothing where the answer overflows.
template <class Fixed, class Floating>
std::string floating_mismatch(const oracle::fixed_format& f, Floating x, std::size_t m) {
  const rounding mode = test_support::rounding_modes[m];
  const bounded_answer answer = reference::from_floating(
      f, static_cast<std::conditional_t<std::is_same_v<Floating, float>, double, Floating>>(x),
      oracle::all_directions[m]);
  bounded_forms<Fixed> forms{std::nullopt, std::nullopt, fixedpoint::from_floating<Fixed>(x, mode),
                             fixedpoint::checked_from_floating<Fixed>(x, mode), std::nullopt};
  if (mode == rounding::to_nearest_even) {
    const Fixed constructed(x);
    if (pattern_of(constructed) != answer.saturated) {
      return "the constructor gives " + hex(pattern_of(constructed)) + ", not " +
             hex(answer.saturated);
    }
  }
  return mismatch_of(answer, forms);
}

TYPED_TEST(FixedPointConversionOracle, FromFloatingIsTheExactValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  fixed_point_run run("conversion from floating", f);
  // A double, a long double and a float in turn, each in every mode.
  const auto check = [&](std::uint64_t index, auto x, const char* type) {
    for (std::size_t m = 0; m < mode_count; ++m) {
      const std::string failure = floating_mismatch<Fixed>(f, x, m);
      if (!failure.empty()) {
        run.mismatch(index, oracle::hex_float(x) + " (" + type + "), " +
                                test_support::rounding_mode_names[m] + ": " + failure);
      }
    }
  };
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    if (index % 3 == 0) {
      check(index, oracle::random_double_for(f, random), "double");
    } else if (index % 3 == 1) {
      check(index, oracle::random_long_double_for(f, random), "long double");
    } else {
      check(index, static_cast<float>(oracle::random_double_for(f, random)), "float");
    }
  }
}

}  // namespace
