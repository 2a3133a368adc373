// The fixed-point template's arithmetic against GMP's exact results, over a spread of formats
// (fixed_point_oracle_formats.hpp): + - and negation, * in every rounding mode and the
// comparisons; each operator, and each of the saturating, checked, overflowing and wrapping
// forms, against the exact result rounded as it rounds, then fitted. Every pair of operands of the
// 8-bit formats (every operand of the 16-bit ones for the operations of one), random ones of the
// wider formats. The quotients, shifts and square roots are in
// fixed_point_quotient_shift_root_oracle_test.cpp.

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_arithmetic_oracle.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/format_types.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::rounding;
using oracle::bounded_forms;
using oracle::fixed_point_run;
using oracle::from_pattern;
using oracle::hex;
using oracle::mismatch_of;
namespace reference = oracle::fixed_point_reference;

using oracle::arithmetic::FixedPointArithmeticOracle;

// Instantiates the tests below once for each format type and compares every arithmetic form with
// the reference model's exact answer. For two operands the fixture's for_each_pair supplies the
// values and calls the test's lambda, which returns an empty string on agreement or a text that
// the fixture reports with both patterns. Negation takes one operand, so it builds its own run and
// reports directly. The reference works on bit patterns, hence the pattern_of calls around the
// operands.
TYPED_TEST_SUITE(FixedPointArithmeticOracle, test_support::format_types,
                 test_support::format_type_names);

TYPED_TEST(FixedPointArithmeticOracle, SumsAndDifferencesAreExactThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_pair(
      "sum and difference", TestFixture::random_pair, [&](Fixed a, Fixed b) -> std::string {
        // The initialisers are positional: operator, wrapping, saturating, checked, overflowing.
        // Swapping two would hold a form against the wrong part of the reference answer.
        const bounded_forms<Fixed> sum{a + b, fixedpoint::add_wrap(a, b), fixedpoint::add_sat(a, b),
                                       fixedpoint::checked_add(a, b),
                                       fixedpoint::overflowing_add(a, b)};
        const bounded_forms<Fixed> difference{
            a - b, fixedpoint::sub_wrap(a, b), fixedpoint::sub_sat(a, b),
            fixedpoint::checked_sub(a, b), fixedpoint::overflowing_sub(a, b)};
        std::string failure =
            mismatch_of(reference::sum(f, oracle::pattern_of(a), oracle::pattern_of(b)), sum);
        // The difference is examined only when the sum agreed, so a pair yields one report,
        // prefixed with the operation that failed first.
        if (failure.empty()) {
          failure = mismatch_of(
              reference::difference(f, oracle::pattern_of(a), oracle::pattern_of(b)), difference);
          if (!failure.empty()) failure = "difference: " + failure;
        } else {
          failure = "sum: " + failure;
        }
        return failure;
      });
}

TYPED_TEST(FixedPointArithmeticOracle, NegationIsExactThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  fixed_point_run run("negation", f);
  oracle::for_each_operand(
      run, f, [&](oracle::case_random& random) { return oracle::random_pattern(f, random); },
      [&](std::uint64_t index, std::uint64_t v) {
        const Fixed x = from_pattern<Fixed>(v);
        // The edge is a result outside the format. In a signed 8-bit format, pattern 80 (hex) is
        // raw -128, whose negation 128 saturates to 127 and wraps back to -128; in an unsigned
        // format every nonzero operand has a negation out of range.
        const bounded_forms<Fixed> negation{-x, fixedpoint::neg_wrap(x), fixedpoint::neg_sat(x),
                                            fixedpoint::checked_neg(x),
                                            fixedpoint::overflowing_neg(x)};
        const std::string failure = mismatch_of(reference::negation(f, v), negation);
        if (!failure.empty()) run.mismatch(index, "-" + hex(v) + ": " + failure);
        // Unary plus has no bounded forms to compare, so it is checked against the operand itself,
        // apart from the negation's report.
        if (+x != x) run.mismatch(index, "+" + hex(v) + " is not itself");
      });
}

TYPED_TEST(FixedPointArithmeticOracle, ProductsAreRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  // The operands come from random_factor_patterns instead of the fixture's random_pair, which
  // draws the two patterns independently.
  TestFixture::for_each_pair(
      "product",
      [&](oracle::case_random& random) { return oracle::random_factor_patterns(f, random); },
      [&](Fixed a, Fixed b) -> std::string {
        // The index m picks the mode, its name and the reference direction together, so
        // rounding_modes, rounding_mode_names and all_directions must share one order.
        for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
          const rounding mode = test_support::rounding_modes[m];
          bounded_forms<Fixed> forms{
              std::nullopt, fixedpoint::mul_wrap(a, b, mode), fixedpoint::mul_sat(a, b, mode),
              fixedpoint::checked_mul(a, b, mode), fixedpoint::overflowing_mul(a, b, mode)};
          // The operator takes no mode and rounds to nearest even, so its result is comparable
          // with the reference in that mode alone; in the others the field stays empty.
          if (mode == rounding::to_nearest_even) forms.operator_result = a * b;
          // With 4 fraction bits, raw 3 times raw 8 is 24, and 24 / 16 = 1.5 raw units: 2 to
          // nearest even or toward positive, 1 toward zero or toward negative. For -1.5 the
          // answers are -2, -1 toward positive, -1 toward zero and -2 toward negative.
          const std::string failure =
              mismatch_of(reference::product(f, oracle::pattern_of(a), oracle::pattern_of(b),
                                             oracle::all_directions[m]),
                          forms);
          // Returns at the first failing mode, so a pair is reported once and later modes are not
          // tried for it.
          if (!failure.empty())
            return std::string(test_support::rounding_mode_names[m]) + ": " + failure;
        }
        return "";
      });
}

TYPED_TEST(FixedPointArithmeticOracle, ComparisonsOrderTheExactValues) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_pair(
      "comparison", TestFixture::random_pair, [&](Fixed a, Fixed b) -> std::string {
        // The sign of order carries the answer: below 0 when a is less, 0 when equal, above 0 when
        // greater.
        const int order = reference::compare(f, oracle::pattern_of(a), oracle::pattern_of(b));
        const std::strong_ordering expected = order < 0    ? std::strong_ordering::less
                                              : order == 0 ? std::strong_ordering::equal
                                                           : std::strong_ordering::greater;
        // Each operator is evaluated on its own against the same order, so one that disagrees with
        // <=> is caught even when <=> is right.
        const bool right = (a <=> b) == expected && (a == b) == (order == 0) &&
                           (a != b) == (order != 0) && (a < b) == (order < 0) &&
                           (a <= b) == (order <= 0) && (a > b) == (order > 0) &&
                           (a >= b) == (order >= 0);
        return right ? "" : "ordered wrongly; the exact order is " + std::to_string(order);
      });
}

}  // namespace
