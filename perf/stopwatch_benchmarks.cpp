// The stopwatch: a start and a stop against two reads of std::chrono::steady_clock, and a check
// that its reading of a leg agrees with steady_clock's measurement of the same span.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "bench/counting_leg.hpp"
#include "comparisons.hpp"
#include "fixed/long_fixed.hpp"
#include "timing/stopwatch.hpp"

namespace perf {
namespace {

using clock_type = std::chrono::steady_clock;
using fixedpoint::long_fixed;

void time_start_stop(benchmark::State& state) {
  timing::stopwatch watch;
  for (auto _ : state) {
    watch.start();
    watch.stop();
  }
  benchmark::DoNotOptimize(watch.time());
  state.counters[operations_counter] = 1;
}

void time_two_clock_reads(benchmark::State& state) {
  for (auto _ : state) {
    const clock_type::time_point start = clock_type::now();
    benchmark::DoNotOptimize(start);
    const clock_type::time_point stop = clock_type::now();
    benchmark::DoNotOptimize(stop);
  }
  state.counters[operations_counter] = 1;
}

double nanoseconds_between(clock_type::time_point start, clock_type::time_point stop) {
  return std::chrono::duration<double, std::nano>(stop - start).count();
}

// The median time from a steady_clock read before the stopwatch's start to one after its stop,
// with nothing in between: what the clock reads at the two ends add to the outer span.
double clock_read_cost_ns(timing::stopwatch& watch) {
  std::vector<double> spans(501);
  for (double& span : spans) {
    const clock_type::time_point start = clock_type::now();
    watch.start();
    watch.stop();
    const clock_type::time_point stop = clock_type::now();
    span = nanoseconds_between(start, stop);
  }
  std::nth_element(spans.begin(), spans.begin() + 250, spans.end());
  return spans[250];
}

// Each iteration times one long_fixed leg (step 1.23456789) with the stopwatch and, around it,
// with steady_clock. The outer span holds the stopwatch's span, which the stopwatch truncates to
// whole counts, so outer - reading lies in [0, one count + the clock reads' cost].
void check_stopwatch_against_steady_clock(benchmark::State& state) {
  const long_fixed limit(static_cast<double>(50000.0F));
  const long_fixed step(1.23456789);
  long_fixed value;
  long_fixed accumulator;
  timing::stopwatch watch;
  const double reads_ns = clock_read_cost_ns(watch);
  const double bound_ns = timing::us_per_count * 1000.0 + reads_ns;

  double least = std::numeric_limits<double>::infinity();
  double greatest = -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  std::int64_t outside = 0;
  std::int64_t samples = 0;
  for (auto _ : state) {
    const clock_type::time_point start = clock_type::now();
    bench::run_counting_leg(watch, value, accumulator, limit, step);
    const clock_type::time_point stop = clock_type::now();
    const double difference = nanoseconds_between(start, stop) - watch.time() * 1e9;
    least = std::min(least, difference);
    greatest = std::max(greatest, difference);
    sum += difference;
    if (difference < 0.0 || difference > bound_ns) ++outside;
    ++samples;
  }
  state.counters[operations_counter] = 1;
  state.counters[check_counters::least] = least;
  state.counters[check_counters::greatest] = greatest;
  state.counters[check_counters::mean] = sum / static_cast<double>(samples);
  state.counters[check_counters::clock_reads] = reads_ns;
  state.counters[check_counters::bound] = bound_ns;
  state.counters[check_counters::outside] = static_cast<double>(outside);
  state.counters[check_counters::samples] = static_cast<double>(samples);
}

}  // namespace

void register_stopwatch_benchmarks() {
  benchmark::RegisterBenchmark("stopwatch/start_stop", time_start_stop);
  benchmark::RegisterBenchmark("stopwatch/native", time_two_clock_reads);
  add_comparison({"stopwatch start + stop", "stopwatch/start_stop", "stopwatch/native",
                  "2 steady_clock reads", 2.0});

  // The spread over the repetitions matters here, not only the median.
  benchmark::RegisterBenchmark(stopwatch_check_name, check_stopwatch_against_steady_clock)
      ->ComputeStatistics("max",
                          [](const std::vector<double>& values) {
                            return *std::max_element(values.begin(), values.end());
                          })
      ->ComputeStatistics("min",
                          [](const std::vector<double>& values) {
                            return *std::min_element(values.begin(), values.end());
                          })
      ->ComputeStatistics("sum", [](const std::vector<double>& values) {
        double total = 0.0;
        for (const double value : values) total += value;
        return total;
      });
}

}  // namespace perf
