// The text report, written from results made up here: the seven lines with the medians, the
// further types' blocks and the spread of the repetitions, character for character.

#include "bench/text_report.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "rendering/time_rendering.hpp"

namespace {

std::string report_of(const bench::run_results& results) {
  std::ostringstream out;
  bench::install_time_rendering(out);
  bench::write_text_report(out, results);
  return out.str();
}

bench::comparison_times comparison(std::string_view title, std::vector<bench::leg_times> legs) {
  return {title, 50000.0, 1.0, std::move(legs)};
}

TEST(TextReport, TimeLineOfEachType) {
  std::ostringstream out;
  bench::install_time_rendering(out);
  bench::write_time_line(out, "dbl_class", 4.77717e-05);
  bench::write_time_line(out, "long_fixed", 0.0549316);
  bench::write_time_line(out, "float", 2.0);
  bench::write_time_line(out, "a_longer_name", 1e-5);
  EXPECT_EQ(out.str(),
            "dbl_class time  = 4.77717e-05\n"
            "long_fixed time = 0.054932\n"
            "float time      = 2\n"
            "a_longer_name time = 1e-05\n");
}

TEST(TextReport, SingleRunIsTheSevenLines) {
  bench::run_results results{1, false, {}};
  results.comparisons = {
      comparison("Comparison with decimal positions",
                 {{"dbl_class", 40501, {4.77717e-05}}, {"long_fixed", 40501, {1.59239e-05}}}),
      comparison("Comparison without decimal positions",
                 {{"dbl_class", 50000, {5.8667e-05}}, {"long_fixed", 50000, {2.01144e-05}}}),
  };
  EXPECT_EQ(report_of(results),
            "Comparison with decimal positions\n"
            "dbl_class time  = 4.77717e-05\n"
            "long_fixed time = 1.59239e-05\n"
            "\n"
            "Comparison without decimal positions\n"
            "dbl_class time  = 5.8667e-05\n"
            "long_fixed time = 2.01144e-05\n");
}

TEST(TextReport, RepetitionsGiveMediansThenTheSpread) {
  bench::run_results results{4, true, {}};
  results.comparisons = {
      comparison("Comparison with decimal positions",
                 {{"dbl_class", 40501, {40e-6, 38e-6, 39e-6, 60e-6}},
                  {"long_fixed", 40501, {20e-6, 19e-6, 13e-6, 15e-6}},
                  {"int64_t", 40501, {10e-6, 10e-6, 13e-6, 13e-6}}}),
      comparison("Comparison without decimal positions",
                 {{"dbl_class", 50000, {50e-6, 50e-6, 50e-6, 50e-6}},
                  {"long_fixed", 50000, {100e-6, 25e-6, 25e-6, 0.0}},
                  {"int64_t", 50000, {25e-6, 25e-6, 25e-6, 25e-6}}}),
  };
  EXPECT_EQ(report_of(results),
            "Comparison with decimal positions\n"
            "dbl_class time  = 3.95e-05\n"
            "long_fixed time = 1.7e-05\n"
            "\n"
            "Comparison without decimal positions\n"
            "dbl_class time  = 5e-05\n"
            "long_fixed time = 2.5e-05\n"
            "\n"
            "Comparison with decimal positions, further types\n"
            "int64_t time    = 1.15e-05\n"
            "\n"
            "Comparison without decimal positions, further types\n"
            "int64_t time    = 2.5e-05\n"
            "\n"
            "4 repetitions of each leg after one warm-up, in us (one count of the stopwatch is "
            "0.8381 us)\n"
            "                     least    median  greatest   dbl_class / row\n"
            "Comparison with decimal positions\n"
            "  dbl_class           38.0      39.5      60.0\n"
            "  long_fixed          13.0      17.0      20.0              2.50\n"
            "  int64_t             10.0      11.5      13.0              3.90\n"
            "Comparison without decimal positions\n"
            "  dbl_class           50.0      50.0      50.0\n"
            "  long_fixed           0.0      25.0     100.0              2.00\n"
            "  int64_t             25.0      25.0      25.0              2.00\n"
            "dbl_class / row: the median over the repetitions of dbl_class's time divided by the "
            "row's\n");
}

TEST(TextReport, OneRepetitionIsSingular) {
  bench::run_results results{1, true, {}};
  results.comparisons = {
      comparison("Comparison with decimal positions",
                 {{"dbl_class", 40501, {4e-05}}, {"long_fixed", 40501, {2e-05}}})};
  const std::string report = report_of(results);
  EXPECT_NE(report.find("\n1 repetition of each leg after one warm-up"), std::string::npos)
      << report;
  EXPECT_NE(report.find("  long_fixed          20.0      20.0      20.0              2.00\n"),
            std::string::npos)
      << report;
}

}  // namespace
