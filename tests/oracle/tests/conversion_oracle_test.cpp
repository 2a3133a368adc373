// The ways out of long_fixed against exact arithmetic: trunc, round, ceil, floor and abs against
// GMP's rationals, to_long_double against its two roundings carried out in MPFR at the
// precision of long double.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_conversions.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::hex;

// Used for the expected and the actual results alike, so the two halves of a mismatch line up.
std::string conversions_text(const oracle::integer_conversions& c) {
  return "trunc " + std::to_string(c.truncated) + ", round " + std::to_string(c.rounded) +
         ", ceil " + std::to_string(c.ceiling) + ", floor " + std::to_string(c.floored);
}

class IntegerConversionOracle : public ::testing::TestWithParam<int> {};

// The parameter is the shard number, which selects the range of case indices to run.
TEST_P(IntegerConversionOracle, TruncRoundCeilFloorAndAbsAreExactOrWrapAsStated) {
  oracle::oracle_run run("integer conversions", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    // Each case draws from the stream of its own index, the index a mismatch reports.
    oracle::case_random random = run.random_for(index);
    const std::uint64_t raw = oracle::random_raw(random);
    // The model takes the raw pattern, so the expected results do not pass through long_fixed.
    const oracle::integer_conversions expected = oracle::reference_integer_conversions(raw);
    const std::uint64_t expected_abs = oracle::reference_abs(raw);
    // The cast keeps the bits, so patterns with the top bit set become negative values.
    const long_fixed v = long_fixed::from_raw(static_cast<std::int64_t>(raw));
    // Filled by position: the calls must keep the order of the struct's members, or right results
    // would be compared with the wrong expectations.
    const oracle::integer_conversions got{fixedpoint::trunc(v), fixedpoint::round(v),
                                          fixedpoint::ceil(v), fixedpoint::floor(v)};
    // Compared as a bit pattern, so the most negative value, whose magnitude 2^63 has no positive
    // int64_t, needs no case of its own.
    const std::uint64_t got_abs = fixedpoint::to_bits(fixedpoint::abs(v));
    // One condition covers all five results, so a case is reported once, with everything it gave.
    if (got.truncated != expected.truncated || got.rounded != expected.rounded ||
        got.ceiling != expected.ceiling || got.floored != expected.floored ||
        got_abs != expected_abs) {
      run.mismatch(index, hex(raw) + ": expected " + conversions_text(expected) + ", abs " +
                              hex(expected_abs) + "; got " + conversions_text(got) + ", abs " +
                              hex(got_abs));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, IntegerConversionOracle, ::testing::Range(0, oracle::shard_count));

class ToLongDoubleOracle : public ::testing::TestWithParam<int> {};

TEST_P(ToLongDoubleOracle, RoundsTheQuotientThenTheSum) {
  oracle::oracle_run run("to_long_double", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t raw = oracle::random_raw(random);
    const long double expected = oracle::reference_to_long_double(raw);
    const long double got =
        fixedpoint::to_long_double(long_fixed::from_raw(static_cast<std::int64_t>(raw)));
    // Zeros of opposite sign compare equal, so the sign bit is checked separately. A NaN equals
    // nothing and therefore counts as a mismatch.
    if (!(got == expected) || std::signbit(got) != std::signbit(expected)) {
      run.mismatch(index, hex(raw) + ": expected " + oracle::hex_float(expected) + ", got " +
                              oracle::hex_float(got));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ToLongDoubleOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
