// The saturating, checked and rounded arithmetic against GMP's exact rationals: every operation
// in every rounding mode, its saturating, checked and wrapping forms each against the rounded
// exact result.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/bounded_inputs.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/tests/bounded_report.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::rounding;
using oracle::mismatch_of;
using oracle::hex;

// Runs the bounded arithmetic of long_fixed on random operands and compares each result, bit for
// bit, with a reference model. Each suite is split into shards: oracle_run gives a shard its range
// of case indices and a generator for each index. The operands go as raw 64-bit patterns to the
// model and, through from_raw, to the functions under test. mismatch_of returns an empty string on
// agreement, and any other text is passed to run.mismatch with the index and the operands.
constexpr rounding modes[] = {rounding::to_nearest_even, rounding::toward_zero,
                              rounding::toward_negative, rounding::toward_positive};
// Parallel to modes, and oracle::all_directions is read with the same index, so all three must
// list the modes in the same order. A swap would compare one mode with the answer for another, or
// name the wrong mode in a report.
const char* const mode_names[] = {"to nearest even", "toward zero", "toward negative",
                                  "toward positive"};

// The int parameter is the shard number. The fixture holds no state, so the shards share nothing
// through it.
class BoundedSumOracle : public ::testing::TestWithParam<int> {};

TEST_P(BoundedSumOracle, AddSubtractAndNegateSaturateOrReportExactlyTheOverflows) {
  oracle::oracle_run run("bounded sum", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    // Separate statements fix the order of the two draws; as arguments of one call they could be
    // evaluated in either order, and an index would no longer name one definite case.
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    const long_fixed x = long_fixed::from_raw(static_cast<std::int64_t>(a));
    const long_fixed y = long_fixed::from_raw(static_cast<std::int64_t>(b));
    // These operations are exact until they overflow, so no mode is involved. No wrapping result
    // is passed, and mismatch_of then skips that comparison; the checked form must be empty on
    // overflow and otherwise hold the expected pattern.
    const std::string sum = mismatch_of(oracle::reference_bounded_sum(a, b),
                                        fixedpoint::add_sat(x, y), fixedpoint::checked_add(x, y));
    const std::string difference =
        mismatch_of(oracle::reference_bounded_difference(a, b), fixedpoint::sub_sat(x, y),
                    fixedpoint::checked_sub(x, y));
    // Only the pattern 8000000000000000, which is -2^63, has a negation outside the signed 64-bit
    // range.
    const std::string negation = mismatch_of(oracle::reference_bounded_negation(a),
                                             fixedpoint::neg_sat(x), fixedpoint::checked_neg(x));
    // The three outcomes are tested separately, so one index can report up to three mismatches.
    if (!sum.empty()) run.mismatch(index, hex(a) + " + " + hex(b) + ": " + sum);
    if (!difference.empty()) run.mismatch(index, hex(a) + " - " + hex(b) + ": " + difference);
    if (!negation.empty()) run.mismatch(index, hex(a) + " negated: " + negation);
  }
}

// Range excludes its end, so the shards run from 0 to shard_count - 1.
INSTANTIATE_TEST_SUITE_P(Shards, BoundedSumOracle, ::testing::Range(0, oracle::shard_count));

class RoundedProductOracle : public ::testing::TestWithParam<int> {};

TEST_P(RoundedProductOracle, IsTheExactProductRoundedAsChosenThenFitted) {
  oracle::oracle_run run("rounded product", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::operand_pair operands = oracle::random_factors(random);
    const long_fixed x = long_fixed::from_raw(static_cast<std::int64_t>(operands.a));
    const long_fixed y = long_fixed::from_raw(static_cast<std::int64_t>(operands.b));
    for (std::size_t m = 0; m < std::size(modes); ++m) {
      // With 32 fraction bits the raw product is a * b / 2^32. For raw -3 and 2^31 that is -1.5,
      // which the four modes, in table order, round to -2, -1, -2 and -1.
      const std::string failure =
          mismatch_of(oracle::reference_rounded_product(operands.a, operands.b,
                                                        oracle::all_directions[m]),
                      fixedpoint::mul_sat(x, y, modes[m]), fixedpoint::checked_mul(x, y, modes[m]),
                      fixedpoint::mul_wrap(x, y, modes[m]));
      if (!failure.empty()) {
        run.mismatch(index, hex(operands.a) + " * " + hex(operands.b) + ", " + mode_names[m] +
                                ": " + failure);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RoundedProductOracle, ::testing::Range(0, oracle::shard_count));

class RoundedQuotientOracle : public ::testing::TestWithParam<int> {};

TEST_P(RoundedQuotientOracle, IsTheExactQuotientRoundedAsChosenThenFitted) {
  oracle::oracle_run run("rounded quotient", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::operand_pair operands = oracle::random_division_operands(random);
    const long_fixed x = long_fixed::from_raw(static_cast<std::int64_t>(operands.a));
    const long_fixed y = long_fixed::from_raw(static_cast<std::int64_t>(operands.b));
    for (std::size_t m = 0; m < std::size(modes); ++m) {
      // div_wrap ends the program on a zero divisor, as / does.
      const std::optional<long_fixed> wrapped =
          operands.b == 0 ? std::nullopt
                          : std::optional<long_fixed>(fixedpoint::div_wrap(x, y, modes[m]));
      // For a zero divisor, wrapped is empty and its comparison is skipped, while div_sat and
      // checked_div are still called and held to the model's answer.
      const std::string failure =
          mismatch_of(oracle::reference_rounded_quotient(operands.a, operands.b,
                                                         oracle::all_directions[m]),
                      fixedpoint::div_sat(x, y, modes[m]), fixedpoint::checked_div(x, y, modes[m]),
                      wrapped);
      if (!failure.empty()) {
        run.mismatch(index, hex(operands.a) + " / " + hex(operands.b) + ", " + mode_names[m] +
                                ": " + failure);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RoundedQuotientOracle, ::testing::Range(0, oracle::shard_count));

class RoundedShiftOracle : public ::testing::TestWithParam<int> {};

TEST_P(RoundedShiftOracle, IsTheExactScalingRoundedAsChosenThenFitted) {
  oracle::oracle_run run("rounded shift", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t v = oracle::random_raw(random);
    const std::int16_t n = oracle::random_shift_count(random);
    const long_fixed x = long_fixed::from_raw(static_cast<std::int64_t>(v));
    for (std::size_t m = 0; m < std::size(modes); ++m) {
      const std::string left =
          mismatch_of(oracle::reference_rounded_shift(v, n, oracle::all_directions[m]),
                      fixedpoint::shl_sat(x, n, modes[m]), fixedpoint::checked_shl(x, n, modes[m]));
      // A right shift by n is expected to equal a left shift by -n. The negation is done in int,
      // because -(-32768) does not fit in 16 bits. For v = 3 and n = 1 the exact value is 1.5,
      // giving 2, 1, 1 and 2 in table order.
      const std::string right =
          mismatch_of(oracle::reference_rounded_shift(v, -int{n}, oracle::all_directions[m]),
                      fixedpoint::shr_sat(x, n, modes[m]), fixedpoint::checked_shr(x, n, modes[m]));
      if (!left.empty()) {
        run.mismatch(index, hex(v) + " shl " + std::to_string(n) + ", " + mode_names[m] + ": " +
                                left);
      }
      if (!right.empty()) {
        run.mismatch(index, hex(v) + " shr " + std::to_string(n) + ", " + mode_names[m] + ": " +
                                right);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RoundedShiftOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
