// The figures of the reports: median, least, greatest and the ratios to the reference leg.

#include "bench/statistics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct median_case {
  std::vector<double> values;
  double median;
};

TEST(Statistics, MedianOfOddAndEvenCounts) {
  const median_case cases[] = {
      {{7.0}, 7.0},
      {{3.0, 1.0, 2.0}, 2.0},
      {{5.0, 1.0, 4.0, 2.0}, 3.0},  // the mean of the middle two
      {{1.0, 2.0}, 1.5},
      {{2.0, 2.0, 9.0, 9.0, 9.0}, 9.0},
      {{1e-5, 3e-5, 2e-5, 1e300, 1e300}, 3e-5},  // order of the input does not matter
      {{nan, 4.0, 1.0, nan}, 2.5},               // NaN left out
      {{inf, 1.0, 2.0}, 2.0},
      {{inf, 1.0}, inf},
  };
  for (const median_case& example : cases)
    EXPECT_EQ(bench::median(example.values), example.median)
        << ::testing::PrintToString(example.values);
  EXPECT_TRUE(std::isnan(bench::median(std::vector<double>{})));
  EXPECT_TRUE(std::isnan(bench::median(std::vector<double>{nan, nan})));
}

TEST(Statistics, RatiosPairTheRepetitions) {
  const std::vector<double> reference{4.0, 9.0, 1.0, 0.0};
  const std::vector<double> times{2.0, 3.0, 0.0, 0.0};
  const std::vector<double> quotients = bench::ratios(reference, times);
  ASSERT_EQ(quotients.size(), 4U);
  EXPECT_EQ(quotients[0], 2.0);
  EXPECT_EQ(quotients[1], 3.0);
  EXPECT_EQ(quotients[2], inf);
  EXPECT_TRUE(std::isnan(quotients[3]));
  EXPECT_EQ(bench::ratios(reference, std::vector<double>{2.0}).size(), 1U);
}

TEST(Statistics, SummaryOfEachLegAgainstTheFirst) {
  bench::comparison_times comparison;
  comparison.legs = {
      {"dbl_class", 40501, {40e-6, 38e-6, 39e-6, 60e-6}},
      {"long_fixed", 40501, {20e-6, 19e-6, 13e-6, 15e-6}},
      {"empty", 0, {}},
  };
  const std::vector<bench::leg_summary> summaries = bench::summarise(comparison);
  ASSERT_EQ(summaries.size(), 3U);

  EXPECT_EQ(summaries[0].least, 38e-6);
  EXPECT_EQ(summaries[0].median, (39e-6 + 40e-6) / 2.0);
  EXPECT_EQ(summaries[0].greatest, 60e-6);
  EXPECT_FALSE(summaries[0].has_ratios);
  EXPECT_TRUE(summaries[0].ratios.empty());

  EXPECT_EQ(summaries[1].least, 13e-6);
  EXPECT_EQ(summaries[1].median, (15e-6 + 19e-6) / 2.0);
  EXPECT_EQ(summaries[1].greatest, 20e-6);
  EXPECT_TRUE(summaries[1].has_ratios);
  const std::vector<double> expected_ratios{40e-6 / 20e-6, 38e-6 / 19e-6, 39e-6 / 13e-6,
                                            60e-6 / 15e-6};
  EXPECT_EQ(summaries[1].ratios, expected_ratios);
  // The median of the ratios (2, 2, 3, 4), not the ratio of the medians.
  EXPECT_EQ(summaries[1].median_ratio, (expected_ratios[0] + expected_ratios[2]) / 2.0);
  EXPECT_NE(summaries[1].median_ratio, summaries[0].median / summaries[1].median);

  EXPECT_TRUE(std::isnan(summaries[2].least));
  EXPECT_TRUE(std::isnan(summaries[2].median));
  EXPECT_TRUE(std::isnan(summaries[2].greatest));
  EXPECT_TRUE(std::isnan(summaries[2].median_ratio));
}

}  // namespace
