// The decimal text of long_fixed against GMP's exact integers: every fixed-precision text is the
// exact value rounded as stated, every shortest text is the one the definition picks (no text
// with fewer decimals reads back, and of those as short the nearest, then the even), and every
// random decimal text reads as its exact value rounded once.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <system_error>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::hex;

// Checks the writing and reading of decimal text case by case against exact references. Each test
// draws its inputs from the random stream of a case index, asks the reference for the answer, runs
// the library and reports a difference under that index, so one case can be replayed alone. Both
// writing tests go through this helper, where a negative precision selects the shortest form; the
// reading test calls from_chars directly.
std::string written(std::uint64_t raw, int precision) {
  // Room for the longest integer part, "-2147483648." with 12 characters, and 68 decimals.
  std::array<char, 80> text{};
  const long_fixed v = long_fixed::from_raw(static_cast<std::int64_t>(raw));
  const auto result = precision < 0
                          ? to_chars(text.data(), text.data() + text.size(), v)
                          : to_chars(text.data(), text.data() + text.size(), v, precision);
  // No decimal text equals this string, so a failed write shows up as an ordinary mismatch.
  if (result.ec != std::errc{}) return "(error)";
  return std::string(text.data(), result.ptr);
}

class FixedTextOracle : public ::testing::TestWithParam<int> {};

TEST_P(FixedTextOracle, IsTheExactValueRoundedToNearestEven) {
  // The name seeds the stream of cases, so renaming the run changes its inputs. Its destructor
  // fails the test if any mismatch was counted, including those past the few printed in full.
  oracle::oracle_run run("fixed text", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    // The value is drawn before the precision; swapping the draws would change what a reported
    // case index stands for.
    const std::uint64_t raw = oracle::random_raw_for_text(random);
    const int precision = oracle::random_precision(random);
    const std::string expected = oracle::reference_fixed_text(raw, precision);
    const std::string got = written(raw, precision);
    if (got != expected) {
      run.mismatch(index, hex(raw) + " with precision " + std::to_string(precision) +
                              ": expected " + expected + ", got " + got);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, FixedTextOracle, ::testing::Range(0, oracle::shard_count));

class ShortestTextOracle : public ::testing::TestWithParam<int> {};

TEST_P(ShortestTextOracle, IsTheShortestThatReadsBackThenTheNearest) {
  oracle::oracle_run run("shortest text", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t raw = oracle::random_raw_for_text(random);
    const std::string expected = oracle::reference_shortest_text(raw);
    // Comparing whole strings checks the length and the choice among equally short texts at once.
    const std::string got = written(raw, -1);
    if (got != expected) run.mismatch(index, hex(raw) + ": expected " + expected + ", got " + got);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ShortestTextOracle, ::testing::Range(0, oracle::shard_count));

class FromCharsOracle : public ::testing::TestWithParam<int> {};

TEST_P(FromCharsOracle, IsTheExactValueRoundedOnceOrOutOfRange) {
  oracle::oracle_run run("from_chars", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::string text = oracle::random_decimal_text(random);
    const oracle::text_reading expected = oracle::reference_from_chars(text);
    // A recognizable starting value, so that a failed read can be shown to leave its target
    // untouched.
    constexpr std::int64_t before = 0x5555'5555'5555'5555;
    long_fixed v = long_fixed::from_raw(before);
    const auto read = from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed even when its value is out of range.
    const bool whole_text = read.ptr == text.data() + text.size();
    // In range, the error must be clear and the raw value exact; out of range, the error must say
    // so and v must still hold its starting value.
    const bool as_expected =
        whole_text &&
        (expected.in_range
             ? read.ec == std::errc{} && to_raw(v) == static_cast<std::int64_t>(expected.raw)
             : read.ec == std::errc::result_out_of_range && to_raw(v) == before);
    if (!as_expected) {
      run.mismatch(
          index, "\"" + text + "\": expected " +
                     (expected.in_range ? hex(expected.raw) : std::string("out of range")) +
                     "; got error " + std::to_string(static_cast<int>(read.ec)) + ", " +
                     hex(static_cast<std::uint64_t>(to_raw(v))) + ", read " +
                     std::to_string(read.ptr - text.data()) + " of " + std::to_string(text.size()) +
                     " characters");
    }
  }
}

// Range leaves out its end, so the shards are 0 to shard_count - 1, as oracle_run expects.
INSTANTIATE_TEST_SUITE_P(Shards, FromCharsOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
