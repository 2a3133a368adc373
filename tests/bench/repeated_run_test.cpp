// The repeated run, driven through legs that log their runs instead of timing a loop: the warm-up,
// the alternation of the legs, and which time lands where.

#include "bench/repeated_run.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// One entry per run of a leg: its letter and the comparison's step.
std::string run_log;
int run_count = 0;

// Each run returns a time that tells the leg and the position of the run.
template <char letter>
double logged_leg(timing::stopwatch&, const bench::comparison& constants) {
  run_log += letter;
  run_log += constants.step == 1.0 ? '1' : 'd';
  run_log += ' ';
  ++run_count;
  return (letter == 'a' ? 1000.0 : 2000.0) + run_count;
}

template <char letter>
std::int64_t logged_passes(const bench::comparison&) {
  return letter == 'a' ? 11 : 22;
}

constexpr bench::leg_type legs[] = {
    {"first", logged_leg<'a'>, logged_passes<'a'>},
    {"second", logged_leg<'b'>, logged_passes<'b'>},
};

TEST(RepeatedRun, WarmsUpEachLegThenAlternatesThem) {
  run_log.clear();
  run_count = 0;
  timing::stopwatch watch;
  const bench::run_results results = bench::run_repeated(watch, legs, bench::comparisons, 3, true);
  EXPECT_EQ(run_log, "ad bd ad bd ad bd ad bd a1 b1 a1 b1 a1 b1 a1 b1 ");
  EXPECT_EQ(results.repetitions, 3);
  EXPECT_TRUE(results.warm_up);
  ASSERT_EQ(results.comparisons.size(), 2U);
  // The warm-up's times (runs 1, 2, 9 and 10) are not kept.
  const std::vector<std::vector<double>> expected[] = {
      {{1003.0, 1005.0, 1007.0}, {2004.0, 2006.0, 2008.0}},
      {{1011.0, 1013.0, 1015.0}, {2012.0, 2014.0, 2016.0}},
  };
  for (std::size_t c = 0; c < 2; ++c) {
    const bench::comparison_times& times = results.comparisons[c];
    EXPECT_EQ(times.title, bench::comparisons[c].title);
    EXPECT_EQ(times.step, bench::comparisons[c].step);
    EXPECT_EQ(times.limit, bench::comparisons[c].limit);
    ASSERT_EQ(times.legs.size(), 2U);
    EXPECT_EQ(times.legs[0].type, "first");
    EXPECT_EQ(times.legs[1].type, "second");
    EXPECT_EQ(times.legs[0].passes, 11);
    EXPECT_EQ(times.legs[1].passes, 22);
    EXPECT_EQ(times.legs[0].seconds, expected[c][0]);
    EXPECT_EQ(times.legs[1].seconds, expected[c][1]);
  }
}

TEST(RepeatedRun, SingleRunWithoutWarmUp) {
  run_log.clear();
  run_count = 0;
  timing::stopwatch watch;
  const bench::run_results results = bench::run_repeated(watch, legs, bench::comparisons, 1, false);
  EXPECT_EQ(run_log, "ad bd a1 b1 ");
  EXPECT_FALSE(results.warm_up);
  EXPECT_EQ(results.comparisons[1].legs[1].seconds, std::vector<double>{2004.0});
}

}  // namespace
