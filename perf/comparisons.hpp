#pragma once

// The rows of the performance table: an operation of the project timed against its native
// counterpart in the same run, each as a benchmark of its own.

#include <cstddef>
#include <string>
#include <vector>

namespace perf {

struct comparison {
  std::string operation;      // as the table shows it: "+=", "leg: long_fixed, step 1.0"
  std::string subject_name;   // the benchmark of the project's code
  std::string native_name;    // the benchmark of the native counterpart
  std::string native_label;   // what the native counterpart is: "int64_t", "__int128 / (idiv)"
  double target_ratio = 1.0;  // subject time over native time, at most
};

// Every benchmark sets this counter to the number of operations one of its iterations does;
// the table divides the time per iteration by it.
inline constexpr const char* operations_counter = "operations";

// The check of the stopwatch against steady_clock, and the counters it reports (nanoseconds
// unless said otherwise). The differences are steady_clock's span minus the stopwatch's reading.
inline constexpr const char* stopwatch_check_name = "stopwatch_check/long_fixed_leg";
namespace check_counters {
inline constexpr const char* least = "difference_min_ns";
inline constexpr const char* greatest = "difference_max_ns";
inline constexpr const char* mean = "difference_mean_ns";
inline constexpr const char* clock_reads = "clock_reads_ns";
inline constexpr const char* bound = "bound_ns";
inline constexpr const char* outside = "outside_bound";  // samples, a count
inline constexpr const char* samples = "samples";        // a count
}  // namespace check_counters

void add_comparison(comparison row);
const std::vector<comparison>& comparisons();

// A row of the table of the elementary functions, printed after the other rows: long_fixed's
// function against glibc's on the nearest double (converted there and back, to nearest) and,
// where it has one, libfixmath's Q16.16 function, all on the same arguments, in throughput and in
// latency, with the accuracy of both alternatives.
struct elementary_comparison {
  std::string function;         // "exp", "pow"
  std::string subject_name;     // the benchmark of long_fixed's function
  std::string glibc_name;       // the benchmark of the double function with its conversions
  std::string libfixmath_name;  // empty where libfixmath has no such function
  // The same three with each call waiting for the result of the one before.
  std::string subject_latency_name;
  std::string glibc_latency_name;
  std::string libfixmath_latency_name;
  double glibc_differing = 0;   // the share of glibc's results that are not the correctly rounded
  double libfixmath_error = 0;  // libfixmath's largest error, in units of 2^-16
  std::size_t accuracy_sample = 0;  // the number of arguments both accuracy figures are over
};
// long_fixed's function against glibc's, at most (the time ratio, in throughput and in latency
// alike), and against libfixmath's.
inline constexpr double elementary_glibc_target = 2.0;
inline constexpr double elementary_libfixmath_target = 1.0;

void add_elementary_comparison(elementary_comparison row);
const std::vector<elementary_comparison>& elementary_comparisons();

// Each registers its benchmarks and their rows, in the order the table lists them.
void register_leg_benchmarks();
void register_operator_benchmarks();
void register_overflow_benchmarks();
void register_conversion_benchmarks();
void register_rendering_benchmarks();
void register_text_benchmarks();
void register_stopwatch_benchmarks();
void register_trigonometric_benchmarks();
void register_elementary_benchmarks();

}  // namespace perf
