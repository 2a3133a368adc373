// The measurements file of one perf process and the merge of several: what is written is read
// back, a damaged file is refused, and the merge takes each figure's median over the processes
// (the least, greatest or total for the aggregates that are such).

#include "measurements.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using perf::measurement;
using perf::process_measurements;

// Each of the three rows sits under an aggregate that the merge treats in its own way: the median
// row varies in its time, the min and sum rows only in a counter, their time staying 1.0.
process_measurements process_with(double median_ns, double least_counter, double total_counter) {
  process_measurements p;
  p.runs["elementary/sqrt/long_fixed"]["median"] = {median_ns, {{"operations", 1024}}};
  p.runs["stopwatch_check/long_fixed_leg"]["min"] = {1.0, {{"difference_min_ns", least_counter}}};
  p.runs["stopwatch_check/long_fixed_leg"]["sum"] = {1.0, {{"samples", total_counter}}};
  return p;
}

TEST(PerfMeasurements, WhatIsWrittenIsReadBack) {
  // The values are compared exactly after the round trip, so the text must carry enough digits:
  // 0.1 + 0.2 is a double next to 0.3, not 0.3 itself, and 1e-300 needs its exponent.
  process_measurements p = process_with(0.1 + 0.2, -3.5, 1e-300);
  p.runs["plain/run"][""] = {12.0, {}};  // a run without repetitions
  p.repetitions = 5;
  p.seconds = 41.25;
  p.load_average = 9.07;
  p.cores = 15;
  // The spaces, quotes and bar must come back as part of one value.
  p.command = "build/release/perf/long_fixed_perf '--benchmark_filter=a|b'";
  p.errors = {"bad/row: it failed"};
  std::stringstream file;
  perf::write_measurements(file, p);
  const auto read = perf::read_measurements(file);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->repetitions, 5);
  EXPECT_EQ(read->seconds, 41.25);
  EXPECT_EQ(read->load_average, 9.07);
  EXPECT_EQ(read->cores, 15);
  EXPECT_EQ(read->command, p.command);
  EXPECT_EQ(read->errors, p.errors);
  // Equal sizes, together with the lookup of every written name below, rule out extra runs as well
  // as lost ones; at() throws on a missing name, which fails the test.
  ASSERT_EQ(read->runs.size(), p.runs.size());
  for (const auto& [name, by_aggregate] : p.runs) {
    for (const auto& [aggregate, m] : by_aggregate) {
      const measurement& got = read->runs.at(name).at(aggregate);
      EXPECT_EQ(got.nanoseconds_per_operation, m.nanoseconds_per_operation) << name;
      EXPECT_EQ(got.counters, m.counters) << name;
    }
  }
}

TEST(PerfMeasurements, ADamagedFileIsRefused) {
  // In order: a run without its time, a time that is no number, a counter without its value, a
  // count that is no number, an unknown key, and a line without tabs.
  for (const char* text :
       {"run\tname\tmedian\n", "run\tname\tmedian\tfast\n", "run\tname\tmedian\t1.5\toperations\n",
        "repetitions\tmany\n", "unknown\t3\n", "something else\n"}) {
    std::istringstream file(text);
    EXPECT_FALSE(perf::read_measurements(file).has_value()) << text;
  }
}

TEST(PerfMeasurements, TheMergeTakesTheMedianOverTheProcesses) {
  // Of an odd number the middle one, whatever the order; of an even number the mean of the two
  // middle ones.
  const auto median_of = [](const std::vector<double>& times) {
    std::vector<process_measurements> processes;
    for (const double t : times) processes.push_back(process_with(t, 0, 0));
    return perf::merged(processes)
        .at("elementary/sqrt/long_fixed")
        .at("median")
        .nanoseconds_per_operation;
  };
  EXPECT_EQ(median_of({30.0, 10.0, 20.0}), 20.0);
  EXPECT_EQ(median_of({40.0, 10.0, 20.0, 30.0}), 25.0);
  EXPECT_EQ(median_of({7.0}), 7.0);
}

TEST(PerfMeasurements, TheMergeKeepsTheLeastTheGreatestAndTheTotal) {
  // The figures are chosen so that a median would show: it would give 1.0 for the least, 0 for the
  // greatest and 100 for the total, where -2.0, 10.0 and 400 are expected.
  const std::vector<process_measurements> processes = {
      process_with(1, -2.0, 100), process_with(2, 5.0, 250), process_with(3, 1.0, 50)};
  std::vector<process_measurements> with_greatest = processes;
  // The counters are 0, 10, 0, so the greatest is in neither the first process nor the last.
  for (std::size_t i = 0; i < with_greatest.size(); ++i) {
    with_greatest[i].runs["stopwatch_check/long_fixed_leg"]["max"] = {
        1.0, {{"difference_max_ns", 10.0 * static_cast<double>(i % 2)}}};
  }
  const perf::measurement_table merged = perf::merged(with_greatest);
  const auto& check = merged.at("stopwatch_check/long_fixed_leg");
  EXPECT_EQ(check.at("min").counters.at("difference_min_ns"), -2.0);
  EXPECT_EQ(check.at("max").counters.at("difference_max_ns"), 10.0);
  EXPECT_EQ(check.at("sum").counters.at("samples"), 400.0);
  EXPECT_EQ(merged.at("elementary/sqrt/long_fixed").at("median").counters.at("operations"), 1024);
}

TEST(PerfMeasurements, ARowOfSomeProcessesOnlyIsTheMedianOfThose) {
  std::vector<process_measurements> processes = {process_with(1, 0, 0), process_with(9, 0, 0),
                                                 process_with(5, 0, 0)};
  // The middle process lacks the row. The median of 3 and 5 is 4, whereas counting the missing row
  // as 0 would give 3.
  processes[0].runs["only/here"]["median"] = {3.0, {}};
  processes[2].runs["only/here"]["median"] = {5.0, {}};
  EXPECT_EQ(perf::merged(processes).at("only/here").at("median").nanoseconds_per_operation, 4.0);
}

}  // namespace
