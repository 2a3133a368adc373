// The tables of legs: their types in the order of the reports, and the passes each makes in both
// comparisons, counted outside the stopwatch.

#include "bench/legs.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> names_of(std::span<const bench::leg_type> legs) {
  std::vector<std::string_view> names;
  for (const bench::leg_type& leg : legs) names.push_back(leg.name);
  return names;
}

const bench::leg_type& leg_named(std::string_view name) {
  for (const auto table : {bench::program_legs(), bench::further_legs()})
    for (const bench::leg_type& leg : table)
      if (leg.name == name) return leg;
  throw std::invalid_argument("no leg of that name");
}

TEST(Legs, ProgramLegsFirstTheReferenceThenLongFixed) {
  EXPECT_EQ(names_of(bench::program_legs()),
            (std::vector<std::string_view>{"dbl_class", "long_fixed"}));
  EXPECT_EQ(names_of(bench::further_legs()),
            (std::vector<std::string_view>{"float", "int64_t", "UQ16.16", "Q32.32"}));
}

TEST(Legs, ComparisonsOfTheProgram) {
  ASSERT_EQ(std::size(bench::comparisons), 2U);
  EXPECT_EQ(bench::comparisons[0].title, "Comparison with decimal positions");
  EXPECT_EQ(bench::comparisons[0].step, 1.23456789);
  EXPECT_EQ(bench::comparisons[1].title, "Comparison without decimal positions");
  EXPECT_EQ(bench::comparisons[1].step, 1.0);
  for (const bench::comparison& constants : bench::comparisons) EXPECT_EQ(constants.limit, 50000.0);
}

struct passes_case {
  std::string_view leg;
  std::int64_t with_decimals;
  std::int64_t whole_step;
};

TEST(Legs, PassesOfEachType) {
  // float's step is 1.23456788063..., and every sum is rounded to binary32: the sums fall short
  // of the exact multiples and the loop needs five passes more (worked out apart from the
  // program, each exact sum rounded to binary32).
  const passes_case cases[] = {
      {"dbl_class", 40501, 50000},
      {"long_fixed", 40501, 50000},
      {"int64_t", 40501, 50000},  // in units of 2^-32, the very passes of long_fixed
      {"float", 40506, 50000},
      // Steps rounded to nearest at 2^-16 and 2^-32 (80909 and 5302428712 units), the sums exact:
      // ceil(50000 / step) passes.
      {"UQ16.16", 40500, 50000},
      {"Q32.32", 40501, 50000},
  };
  for (const passes_case& example : cases) {
    const bench::leg_type& leg = leg_named(example.leg);
    EXPECT_EQ(leg.passes(bench::comparisons[0]), example.with_decimals) << example.leg;
    EXPECT_EQ(leg.passes(bench::comparisons[1]), example.whole_step) << example.leg;
  }
}

TEST(Legs, EachLegGivesTheStopwatchsTime) {
  timing::stopwatch watch;
  for (const auto table : {bench::program_legs(), bench::further_legs()}) {
    for (const bench::leg_type& leg : table) {
      const double seconds = leg.run(watch, bench::comparisons[1]);
      EXPECT_GE(seconds, 0.0) << leg.name;
      EXPECT_EQ(seconds, watch.time()) << leg.name;
    }
  }
}

}  // namespace
