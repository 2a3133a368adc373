// The fixed-point template's quotients, shifts and square roots against GMP's exact results, over
// a spread of formats (fixed_point_oracle_formats.hpp): / in every rounding mode, shifts by any
// count and the square root; each operator, and each of the saturating, checked, overflowing and
// wrapping forms, against the exact result rounded as it rounds, then fitted. Every pair of
// operands of the 8-bit formats (every operand of the 16-bit ones for the operations of one),
// random ones of the wider formats. The sums, differences, negation, products and comparisons are
// in fixed_point_arithmetic_oracle_test.cpp.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_sqrt.hpp"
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
using oracle::bounded_answer;
using oracle::bounded_forms;
using oracle::fixed_point_run;
using oracle::from_pattern;
using oracle::hex;
using oracle::mismatch_of;
namespace reference = oracle::fixed_point_reference;

using oracle::arithmetic::FixedPointArithmeticOracle;

TYPED_TEST_SUITE(FixedPointArithmeticOracle, test_support::format_types,
                 test_support::format_type_names);

// A zero divisor gives, in every form that gives a value, the bound of the dividend's sign (0
// for 0 / 0), flagged as an overflow.
bounded_answer with_zero_divisor_rule(bounded_answer answer, std::uint64_t divisor) {
  if (divisor == 0) answer.wrapped = answer.saturated;
  return answer;
}

TYPED_TEST(FixedPointArithmeticOracle, QuotientsAreRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_pair(
      "quotient",
      [&](oracle::case_random& random) { return oracle::random_division_patterns(f, random); },
      [&](Fixed a, Fixed b) -> std::string {
        for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
          const rounding mode = test_support::rounding_modes[m];
          bounded_forms<Fixed> forms{
              std::nullopt, fixedpoint::div_wrap(a, b, mode), fixedpoint::div_sat(a, b, mode),
              fixedpoint::checked_div(a, b, mode), fixedpoint::overflowing_div(a, b, mode)};
          if (mode == rounding::to_nearest_even) forms.operator_result = a / b;
          const std::string failure =
              mismatch_of(with_zero_divisor_rule(
                              reference::quotient(f, oracle::pattern_of(a), oracle::pattern_of(b),
                                                  oracle::all_directions[m]),
                              oracle::pattern_of(b)),
                          forms);
          if (!failure.empty())
            return std::string(test_support::rounding_mode_names[m]) + ": " + failure;
        }
        return "";
      });
}

// The counts tried: on every value of the 8-bit formats every count within the width and a little
// beyond it either way; on every value of the 16-bit ones two of those counts, in turn, so that
// each count meets every residue; now and then the ends of int; random ones on the wider formats.
template <class Check>
void for_each_shift(fixed_point_run& run, const oracle::fixed_format& f, Check check) {
  const int lowest = -f.width - 2;
  const int span = 2 * f.width + 5;
  if (f.width <= 16) {
    for (std::uint64_t v = 0; v <= f.mask(); ++v) {
      const auto case_of = [&](int count) { return v << 32 | static_cast<std::uint32_t>(count); };
      if (f.width <= 8) {
        for (int count = lowest; count < lowest + span; ++count) check(case_of(count), v, count);
      } else {
        for (std::uint64_t k = 0; k < 2; ++k) {
          const int count =
              lowest + static_cast<int>((v * 2 + k) % static_cast<std::uint64_t>(span));
          check(case_of(count), v, count);
        }
      }
      if (v % 16 == 0) {
        check(case_of(INT_MIN), v, INT_MIN);
        check(case_of(INT_MAX), v, INT_MAX);
      }
    }
    return;
  }
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t v = oracle::random_pattern(f, random);
    check(index, v, oracle::random_shift_count(f, random));
  }
}

TYPED_TEST(FixedPointArithmeticOracle, ShiftsScaleByPowersOfTwoThenFit) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  fixed_point_run run("shift", f);
  for_each_shift(run, f, [&](std::uint64_t index, std::uint64_t v, int count) {
    const Fixed x = from_pattern<Fixed>(v);
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const rounding mode = test_support::rounding_modes[m];
      // << is V * 2^n modulo 2^W and >> floor(V / 2^n), for any count: the floor's mode.
      bounded_forms<Fixed> left{
          std::nullopt, fixedpoint::shl_wrap(x, count, mode), fixedpoint::shl_sat(x, count, mode),
          fixedpoint::checked_shl(x, count, mode), fixedpoint::overflowing_shl(x, count, mode)};
      bounded_forms<Fixed> right{
          std::nullopt, fixedpoint::shr_wrap(x, count, mode), fixedpoint::shr_sat(x, count, mode),
          fixedpoint::checked_shr(x, count, mode), fixedpoint::overflowing_shr(x, count, mode)};
      if (mode == rounding::toward_negative) {
        left.operator_result = x << count;
        right.operator_result = x >> count;
      }
      const std::string left_failure =
          mismatch_of(reference::shift(f, v, count, oracle::all_directions[m]), left);
      const std::string right_failure =
          mismatch_of(reference::shift(f, v, -long{count}, oracle::all_directions[m]), right);
      const std::string where =
          " " + std::to_string(count) + ", " + test_support::rounding_mode_names[m] + ": ";
      if (!left_failure.empty()) run.mismatch(index, hex(v) + " <<" + where + left_failure);
      if (!right_failure.empty()) run.mismatch(index, hex(v) + " >>" + where + right_failure);
    }
  });
}

TYPED_TEST(FixedPointArithmeticOracle, SquareRootsAreTheExactRootRoundedAsChosen) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  fixed_point_run run("square root", f);
  oracle::for_each_operand(
      run, f, [&](oracle::case_random& random) { return oracle::random_pattern(f, random); },
      [&](std::uint64_t index, std::uint64_t v) {
        const Fixed x = from_pattern<Fixed>(v);
        for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
          const rounding mode = test_support::rounding_modes[m];
          // 0 for a negative value, max() for a root beyond the range; checked_sqrt gives
          // nothing for either.
          const bounded_forms<Fixed> forms{std::nullopt, std::nullopt, fixedpoint::sqrt(x, mode),
                                           fixedpoint::checked_sqrt(x, mode), std::nullopt};
          const std::string failure =
              mismatch_of(reference::square_root(f, v, oracle::all_directions[m]), forms);
          if (!failure.empty()) {
            run.mismatch(index, "sqrt " + hex(v) + ", " + test_support::rounding_mode_names[m] +
                                    ": " + failure);
          }
        }
      });
}

}  // namespace
