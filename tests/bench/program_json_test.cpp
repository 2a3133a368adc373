// The built benchmark program's JSON report, read back by a JSON parser (nlohmann/json): its
// medians, spreads and ratios recomputed from the repetitions it reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "benchmark_program.hpp"

namespace {

using benchmark_program::program_run;
using benchmark_program::run_benchmark;
using nlohmann::json;

// A wrong exit status is recorded but does not stop the function; output that is not valid JSON
// makes parse throw, which ends the test as failed.
json report_of(const std::string& arguments) {
  const program_run run = run_benchmark(arguments);
  EXPECT_EQ(run.exit_status, 0) << arguments;
  return json::parse(run.output);
}

// Takes a copy because sorting reorders it, while callers still need the times in order of
// repetition. Sorted 1, 2, 3, 4 has middle 2 and gives (2 + 3) / 2 = 2.5; an odd count gives the
// middle element itself. The values must be non-empty and free of NaN, which has no place in the
// sort order.
double median_of(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Every figure of every leg recomputed from its times and those of the reference leg, dbl_class.
void expect_consistent(const json& report, int repetitions, const std::vector<std::string>& types) {
  // The ASSERT checks guard the indexing below them. In a helper they return only from the helper,
  // so the calling test goes on.
  ASSERT_EQ(report["repetitions"], repetitions);
  const json& comparisons = report["comparisons"];
  ASSERT_EQ(comparisons.size(), 2U);
  const double resolution_us = report["stopwatch"]["resolution_us"].get<double>();
  for (const json& comparison : comparisons) {
    const json& legs = comparison["legs"];
    ASSERT_EQ(legs.size(), types.size());
    // The first leg is the divisor's counterpart in every ratio, so the list of types passed in
    // must begin with dbl_class.
    const std::vector<double> reference = legs[0]["seconds"].get<std::vector<double>>();
    for (std::size_t leg = 0; leg < legs.size(); ++leg) {
      const json& figures = legs[leg];
      SCOPED_TRACE(comparison["title"].get<std::string>() + ", " + types[leg]);
      EXPECT_EQ(figures["type"], types[leg]);
      const std::vector<double> seconds = figures["seconds"].get<std::vector<double>>();
      ASSERT_EQ(seconds.size(), static_cast<std::size_t>(repetitions));
      // Compared exactly, not within a tolerance: the times must be written with enough digits to
      // read back as the same doubles, and the median formed by the same arithmetic.
      EXPECT_EQ(figures["median"].get<double>(), median_of(seconds));
      EXPECT_EQ(figures["least"].get<double>(), *std::min_element(seconds.begin(), seconds.end()));
      EXPECT_EQ(figures["greatest"].get<double>(),
                *std::max_element(seconds.begin(), seconds.end()));
      // Every time is a whole number of counts of the stopwatch.
      for (const double time : seconds) {
        // Seconds to microseconds, then to counts: at 0.8381 us a count, 1.6762e-6 s gives 2. The
        // tolerance absorbs only the rounding of this arithmetic.
        const double counts = time * 1e6 / resolution_us;
        EXPECT_NEAR(counts, std::round(counts), 1e-6) << time;
      }
      if (leg == 0) {
        EXPECT_FALSE(figures.contains("ratios"));
        continue;
      }
      const json& ratios = figures["ratios"];
      EXPECT_EQ(ratios["of"], "dbl_class / " + types[leg]);
      ASSERT_EQ(ratios["values"].size(), seconds.size());
      std::vector<double> quotients;
      // Ratios pair the times of the same repetition; their median is in general not the ratio of
      // the two medians.
      for (std::size_t i = 0; i < seconds.size(); ++i) {
        // A leg time of 0 gives infinity, or NaN when the reference time is 0 too. JSON has no
        // number for either, so null is expected in its place.
        const double quotient = reference[i] / seconds[i];
        if (std::isfinite(quotient))
          EXPECT_EQ(ratios["values"][i].get<double>(), quotient) << i;
        else
          EXPECT_TRUE(ratios["values"][i].is_null()) << i;
        // Infinity sorts as the greatest value and stays in; only NaN is dropped. Reference times
        // 2, 0, 3 over 1, 0, 0 leave 2 and infinity, whose median is infinite and so reported as
        // null.
        if (!std::isnan(quotient)) quotients.push_back(quotient);
      }
      const double median_ratio = median_of(quotients);
      if (std::isfinite(median_ratio))
        EXPECT_EQ(ratios["median"].get<double>(), median_ratio);
      else
        EXPECT_TRUE(ratios["median"].is_null());
    }
  }
}

TEST(BenchmarkProgramJson, RepeatedRunWithEveryType) {
  const json report = report_of("--json --repeat 5 --types");
  EXPECT_EQ(report["program"], "fixed_vs_float");
  EXPECT_EQ(report["version"], PROJECT_VERSION);
  EXPECT_EQ(report["warm_up"], true);
  EXPECT_EQ(report["stopwatch"]["resolution_us"], 0.8381);
  EXPECT_TRUE(report["stopwatch"]["count_correction"].is_number_unsigned());
  EXPECT_EQ(report["machine"]["system"], "Linux");
  EXPECT_TRUE(report["machine"]["cpu_model"].is_string() ||
              report["machine"]["cpu_model"].is_null());
  EXPECT_FALSE(report["compiler"]["version"].get<std::string>().empty());
  expect_consistent(report, 5,
                    {"dbl_class", "long_fixed", "float", "int64_t", "UQ16.16", "Q32.32"});

  // Legs are indexed in the order of the list above: 1 is long_fixed, 3 is int64_t, 2 is float.
  // 40500 steps of 1.23456789 reach about 49999.9995, just short of the limit, so a further pass
  // makes 40501. With a step of 1, float holds each sum exactly and needs 50000.
  const json& first = report["comparisons"][0];
  EXPECT_EQ(first["title"], "Comparison with decimal positions");
  EXPECT_EQ(first["step"], 1.23456789);
  EXPECT_EQ(first["limit"], 50000.0);
  EXPECT_EQ(first["legs"][1]["passes"], 40501);
  EXPECT_EQ(first["legs"][3]["passes"], 40501);
  EXPECT_EQ(report["comparisons"][1]["legs"][2]["passes"], 50000);
}

// Four times make the median fall between the second and third in order, the branch that the odd
// counts of the other tests do not reach for the times.
TEST(BenchmarkProgramJson, EvenCountTakesTheMeanOfTheMiddleTwo) {
  expect_consistent(report_of("--repeat 4 --json"), 4, {"dbl_class", "long_fixed"});
}

// Without --repeat, the plain program's single run: no warm-up, one time per leg.
TEST(BenchmarkProgramJson, SingleRunWithoutRepeat) {
  // With one time per leg, least, median and greatest must all equal it, and the median ratio is
  // the single quotient.
  const json report = report_of("--json");
  EXPECT_EQ(report["warm_up"], false);
  expect_consistent(report, 1, {"dbl_class", "long_fixed"});
}

}  // namespace
