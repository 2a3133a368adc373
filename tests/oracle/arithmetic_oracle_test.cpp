// Multiplication, division and the shifts of long_fixed, and the records of the multiply and
// divide kernels, against GMP's exact integers.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"
#include "fixed/long_fixed.hpp"
#include "oracle/oracle_inputs.hpp"
#include "oracle/oracle_models.hpp"
#include "oracle/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::to_bits;
using oracle::hex;

// Runs random operands through the operators * / << >> of long_fixed, their assignment forms, and
// the wide_mul and wide_div kernels, and compares the results bit for bit with reference models.
// Each suite is split into shards: the test parameter picks a range of case indices, and each
// index gets its own generator, so a case depends on neither the cases before it nor the ones
// skipped. A case draws its operands, asks the model for the expected bits, runs the code under
// test on copies, and passes any difference to the run together with the index and the operands.
// The text helpers serve only those messages.
std::string record_text(const oracle::record& r) {
  std::string text = "(";
  // Words appear in index order, not as one number: words 1 and 2 print as (00000001, 00000002).
  for (std::size_t word = 0; word < r.size(); ++word) {
    if (word != 0) text += ", ";
    text += hex(r[word]).substr(10);  // the low eight digits
  }
  return text + ")";
}

// The int parameter is the shard number, handed to oracle_run by the test body.
class MultiplicationOracle : public ::testing::TestWithParam<int> {};

// Floor and truncation differ for negative products: raw -1 times raw 1 is exactly -1/2^32 of a
// raw unit, which floors to -1, where truncation would give 0.
TEST_P(MultiplicationOracle, IsTheFloorOfTheScaledProductModulo2To64) {
  oracle::oracle_run run("multiplication", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    const std::uint64_t expected = oracle::reference_product(a, b);
    // The cast keeps the bit pattern, so the random operands cover negative values too: all ones
    // becomes raw -1.
    const long_fixed left = long_fixed::from_raw(static_cast<std::int64_t>(a));
    const long_fixed right = long_fixed::from_raw(static_cast<std::int64_t>(b));
    const long_fixed product = left * right;
    // *= works on a copy, because left is compared with a below to show that neither form changed
    // its operands.
    long_fixed in_place = left;
    in_place *= right;
    if (to_bits(product) != expected || to_bits(in_place) != expected || to_bits(left) != a ||
        to_bits(right) != b) {
      run.mismatch(index, hex(a) + " * " + hex(b) + ": expected " + hex(expected) + ", * gives " +
                              hex(to_bits(product)) + ", *= gives " + hex(to_bits(in_place)) +
                              ", operands afterwards " + hex(to_bits(left)) + " and " +
                              hex(to_bits(right)));
    }
  }
}

// Range excludes its end, so the shards run from 0 to shard_count - 1.
INSTANTIATE_TEST_SUITE_P(Shards, MultiplicationOracle, ::testing::Range(0, oracle::shard_count));

class DivisionOracle : public ::testing::TestWithParam<int> {};

// Unlike the product, the quotient drops its fraction toward zero: raw -1 divided by raw 3 * 2^32
// is -1/3 of a raw unit and gives 0, not the -1 of a floor.
TEST_P(DivisionOracle, IsTheScaledQuotientTruncatedTowardZeroModulo2To64) {
  oracle::oracle_run run("division", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    if (b == 0) continue;  // the divide-error trap, tested elsewhere
    const std::uint64_t expected = oracle::reference_quotient(a, b);
    const long_fixed left = long_fixed::from_raw(static_cast<std::int64_t>(a));
    const long_fixed right = long_fixed::from_raw(static_cast<std::int64_t>(b));
    const long_fixed quotient = left / right;
    long_fixed in_place = left;
    in_place /= right;
    if (to_bits(quotient) != expected || to_bits(in_place) != expected || to_bits(left) != a ||
        to_bits(right) != b) {
      run.mismatch(index, hex(a) + " / " + hex(b) + ": expected " + hex(expected) + ", / gives " +
                              hex(to_bits(quotient)) + ", /= gives " + hex(to_bits(in_place)) +
                              ", operands afterwards " + hex(to_bits(left)) + " and " +
                              hex(to_bits(right)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, DivisionOracle, ::testing::Range(0, oracle::shard_count));

// >> hands the kernel the count negated in 16 bits: -32768 stays -32768.
int right_shift_count(std::int16_t n) {
  // Other counts just change sign: 3 becomes -3, and -5 becomes 5, so >> by -5 is expected to
  // equal << by 5. At -32768 both operators must give the same result. Plain negation there would
  // yield 32768, since n is promoted to int first.
  return n == INT16_MIN ? INT16_MIN : -n;
}

class ShiftOracle : public ::testing::TestWithParam<int> {};

TEST_P(ShiftOracle, MovesTheMagnitudeTheFullDistanceAndTruncatesTowardZero) {
  oracle::oracle_run run("shifts", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t v = oracle::random_raw(random);
    const std::int16_t n = oracle::random_shift_count(random);
    const std::uint64_t expected_left = oracle::reference_shift(v, n);
    // One model serves both directions: a positive count means left and a negative one right.
    const std::uint64_t expected_right = oracle::reference_shift(v, right_shift_count(n));
    const long_fixed value = long_fixed::from_raw(static_cast<std::int64_t>(v));
    long_fixed left_in_place = value;
    left_in_place <<= n;
    long_fixed right_in_place = value;
    right_in_place >>= n;
    // The order <<, <<=, >>, >>= is what the indices in the check and in the message rely on.
    const std::uint64_t got[] = {to_bits(value << n), to_bits(left_in_place), to_bits(value >> n),
                                 to_bits(right_in_place)};
    // The last test comes after all four shifts, so it also shows that none of them altered value.
    if (got[0] != expected_left || got[1] != expected_left || got[2] != expected_right ||
        got[3] != expected_right || to_bits(value) != v) {
      run.mismatch(index, hex(v) + " shifted by " + std::to_string(n) + ": expected << " +
                              hex(expected_left) + " and >> " + hex(expected_right) + ", got " +
                              hex(got[0]) + " (<<), " + hex(got[1]) + " (<<=), " + hex(got[2]) +
                              " (>>), " + hex(got[3]) + " (>>=)");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShiftOracle, ::testing::Range(0, oracle::shard_count));

class WideMulOracle : public ::testing::TestWithParam<int> {};

TEST_P(WideMulOracle, GivesThe128BitProductAndLeavesTheMagnitudes) {
  oracle::oracle_run run("wide_mul", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    const oracle::wide_mul_result expected = oracle::reference_wide_mul(a, b);
    // The kernel works on these pairs, which it may change, while a and b keep the inputs for the
    // message.
    fixedpoint::word_pair left;
    fixedpoint::word_pair right;
    fixedpoint::set_bits(left, a);
    fixedpoint::set_bits(right, b);
    fixedpoint::wide_record product;
    // The record starts with random words, and the model is not told of them, so a word that
    // wide_mul failed to write would almost surely show up as a mismatch.
    for (auto& word : product.word) word = static_cast<std::uint32_t>(random.next());
    fixedpoint::wide_mul(left, right, product);
    // The factors are compared with the model's a_after and b_after, not with a and b: the call is
    // expected to leave magnitudes behind, so a factor of raw -5 should read 5 afterwards.
    if (product.word != expected.product || to_bits(left) != expected.a_after ||
        to_bits(right) != expected.b_after) {
      run.mismatch(index, hex(a) + " * " + hex(b) + ": expected " + record_text(expected.product) +
                              ", got " + record_text(product.word) + "; factors afterwards " +
                              hex(to_bits(left)) + " and " + hex(to_bits(right)));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, WideMulOracle, ::testing::Range(0, oracle::shard_count));

// The labels follow the field order, so the before, expected and got lines of a message can be
// compared column by column.
std::string records_text(const oracle::division_records& r) {
  return "dividend " + record_text(r.dividend) + ", divisor " + record_text(r.divisor) +
         ", quotient " + record_text(r.quotient) + ", remainder " + record_text(r.remainder);
}

class WideDivOracle : public ::testing::TestWithParam<int> {};

TEST_P(WideDivOracle, GivesTheQuotientAndRemainderOfTheMagnitudes) {
  oracle::oracle_run run("wide_div", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::division_records before = oracle::random_division_records(random);
    if (!oracle::has_nonzero_divisor(before)) continue;  // the divide-error trap
    // The model receives all four records, including the old contents of quotient and remainder,
    // so its answer can account for words the kernel leaves as they were.
    const oracle::division_records expected = oracle::reference_wide_div(before);
    // The kernel gets copies of the records, so before still holds the inputs when a mismatch is
    // printed.
    fixedpoint::wide_record dividend{before.dividend};
    fixedpoint::wide_record divisor{before.divisor};
    fixedpoint::wide_record quotient{before.quotient};
    fixedpoint::wide_record remainder{before.remainder};
    fixedpoint::wide_div(dividend, divisor, quotient, remainder);
    // The fields are filled by position, so this order must stay that of division_records;
    // swapping two records would compare the wrong ones.
    const oracle::division_records got{dividend.word, divisor.word, quotient.word, remainder.word};
    // Dividend and divisor are checked as well as the results, because what the call leaves in its
    // inputs is part of the expected outcome.
    if (got.dividend != expected.dividend || got.divisor != expected.divisor ||
        got.quotient != expected.quotient || got.remainder != expected.remainder) {
      run.mismatch(index, "before: " + records_text(before) + "\nexpected: " +
                              records_text(expected) + "\ngot: " + records_text(got));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, WideDivOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
