// The performance suite: long_fixed, dbl_class, the benchmark's legs, the rendering of times and
// the stopwatch, each against its native counterpart in the same run, summed up in one table.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "comparisons.hpp"
#include "table_reporter.hpp"
#include "timing/calibration.hpp"
#include "timing/stopwatch.hpp"

namespace perf {
namespace {

std::vector<comparison>& comparison_list() {
  static std::vector<comparison> rows;
  return rows;
}

std::vector<elementary_comparison>& elementary_comparison_list() {
  static std::vector<elementary_comparison> rows;
  return rows;
}

}  // namespace

void add_elementary_comparison(elementary_comparison row) {
  elementary_comparison_list().push_back(std::move(row));
}

const std::vector<elementary_comparison>& elementary_comparisons() {
  return elementary_comparison_list();
}

void add_comparison(comparison row) {
  comparison_list().push_back(std::move(row));
}

const std::vector<comparison>& comparisons() {
  return comparison_list();
}

namespace {

// The command line as a shell would read it back: an argument with characters other than these
// in single quotes.
std::string command_line(int argc, char** argv) {
  std::string command;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0) command += ' ';
    const bool plain =
        !argument.empty() && argument.find_first_not_of(
                                 "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                 "_-+=/.,:") == std::string_view::npos;
    if (plain) {
      command += argument;
      continue;
    }
    command += '\'';
    for (const char c : argument) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += '\'';
  }
  return command;
}

// Takes --markdown_out=PATH out of the arguments, which Google Benchmark would refuse, and
// returns PATH ("" where it is not given).
std::string take_markdown_path(int& argc, char** argv) {
  constexpr std::string_view flag = "--markdown_out=";
  std::string path;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && argument.substr(0, flag.size()) == flag) {
      path = argument.substr(flag.size());
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return path;
}

}  // namespace

}  // namespace perf

// Beside Google Benchmark's flags: --markdown_out=PATH writes the table as a Markdown page there.
int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::string command = perf::command_line(argc, argv);
  const std::string markdown_path = perf::take_markdown_path(argc, argv);
  // As in the benchmark, the stopwatch runs with its calibrated correction.
  const timing::count_correction_setup calibration;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  perf::register_leg_benchmarks();
  perf::register_operator_benchmarks();
  perf::register_overflow_benchmarks();
  perf::register_conversion_benchmarks();
  perf::register_rendering_benchmarks();
  perf::register_text_benchmarks();
  perf::register_stopwatch_benchmarks();
  perf::register_trigonometric_benchmarks();
  perf::register_elementary_benchmarks();

  perf::table_reporter table(markdown_path, command, started);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
