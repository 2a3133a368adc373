// The double and long double constructors against the conversion carried out step by step in
// MPFR, on random values of every binade and on the places where the steps turn.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fixed/long_fixed.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/child_process.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::conversion_family;

constexpr std::size_t family_count = static_cast<std::size_t>(conversion_family::tie_53) + 1;

struct conversion_tally {
  std::array<std::uint64_t, family_count> cases{};
  std::uint64_t rejected = 0;
  // Ties among the cases of the tie_64 and tie_53 families.
  std::uint64_t ties_64 = 0;
  std::uint64_t ties_53 = 0;

  std::uint64_t of(conversion_family family) const {
    return cases[static_cast<std::size_t>(family)];
  }
};

// The conversion of a value the oracle rejects ends the program with the floating-point error;
// a few of them per shard are run in a child process to see that it does.
constexpr int rejections_run_per_shard = 3;

template <class Floating>
void expect_rejected_by_the_constructor(Floating x) {
  const test_support::child_result result =
      test_support::run_in_child([x] { const long_fixed converted(x); });
  EXPECT_TRUE(result.exited && result.exit_status == 3 &&
              result.standard_error ==
                  "Floating point error: Domain.\nAbnormal program termination\n")
      << oracle::hex_float(x) << " was not rejected: exit status " << result.exit_status
      << ", standard error \"" << result.standard_error << "\"";
}

template <class Floating, class Generate, class Model>
conversion_tally run_conversion_oracle(oracle::oracle_run& run, Generate generate, Model model) {
  conversion_tally tally;
  int rejections_run = 0;
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::conversion_input<Floating> input = generate(random);
    ++tally.cases[static_cast<std::size_t>(input.family)];
    const oracle::conversion_result expected = model(input.value);
    if (!expected.converts) {
      ++tally.rejected;
      if (rejections_run < rejections_run_per_shard) {
        ++rejections_run;
        expect_rejected_by_the_constructor(input.value);
      }
      continue;
    }
    if (input.family == conversion_family::tie_64 && expected.product_was_64_bit_tie) {
      ++tally.ties_64;
    }
    if (input.family == conversion_family::tie_53 && expected.product_was_53_bit_tie) {
      ++tally.ties_53;
    }
    const long_fixed converted(input.value);
    const std::uint64_t got = fixedpoint::to_bits(converted);
    if (got != expected.bits) {
      run.mismatch(index, oracle::hex_float(input.value) + ": expected " +
                              oracle::hex(expected.bits) + ", got " + oracle::hex(got));
    }
  }
  return tally;
}

// The families must reach what they are there for: a generator that no longer makes ties would
// otherwise pass unnoticed. Checked only where a shard has cases enough for the counts to mean
// something.
constexpr std::uint64_t cases_for_tallies = 20'000;

class DoubleConstructorOracle : public ::testing::TestWithParam<int> {};

TEST_P(DoubleConstructorOracle, GivesTheWordsOfTheStepsInMpfr) {
  oracle::oracle_run run("double constructor", GetParam());
  oracle::conversion_model model;
  const conversion_tally tally =
      run_conversion_oracle<double>(run, oracle::random_double_for_conversion,
                                    [&model](double x) { return model.from_double(x); });
  if (run.size() < cases_for_tallies) return;
  EXPECT_GT(tally.rejected, run.size() / 100);
  EXPECT_GT(tally.ties_64, tally.of(conversion_family::tie_64) * 9 / 10);
  EXPECT_GT(tally.ties_53, tally.of(conversion_family::tie_53) * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Shards, DoubleConstructorOracle, ::testing::Range(0, oracle::shard_count));

class LongDoubleConstructorOracle : public ::testing::TestWithParam<int> {};

TEST_P(LongDoubleConstructorOracle, GivesTheWordsOfTheStepsInMpfr) {
  oracle::oracle_run run("long double constructor", GetParam());
  oracle::conversion_model model;
  const conversion_tally tally = run_conversion_oracle<long double>(
      run, oracle::random_long_double_for_conversion,
      [&model](long double x) { return model.from_long_double(x); });
  if (run.size() < cases_for_tallies) return;
  EXPECT_GT(tally.rejected, run.size() / 100);
  EXPECT_GT(tally.ties_64, tally.of(conversion_family::tie_64) * 9 / 10);
}

INSTANTIATE_TEST_SUITE_P(Shards, LongDoubleConstructorOracle,
                         ::testing::Range(0, oracle::shard_count));

}  // namespace
