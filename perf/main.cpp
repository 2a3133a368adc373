// The performance suite: long_fixed, dbl_class, the benchmark's legs, the rendering of times and
// the stopwatch, each against its native counterpart in the same run, summed up in one table.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comparisons.hpp"
#include "measurements.hpp"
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

// Takes every --NAME=VALUE of the flag out of the arguments, which Google Benchmark would refuse,
// and returns their values in order.
std::vector<std::string> take_flag(int& argc, char** argv, std::string_view name) {
  const std::string flag = "--" + std::string(name) + "=";
  std::vector<std::string> values;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (i > 0 && argument.substr(0, flag.size()) == flag) {
      values.emplace_back(argument.substr(flag.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return values;
}

std::string last_or_empty(const std::vector<std::string>& values) {
  return values.empty() ? std::string() : values.back();
}

// The report from the measurement files of earlier processes.
int merge(const std::vector<std::string>& files, const output_paths& paths,
          const std::string& command) {
  std::vector<process_measurements> processes;
  for (const std::string& path : files) {
    std::ifstream file(path);
    std::optional<process_measurements> process;
    if (file) process = read_measurements(file);
    if (!process) {
      std::cerr << "error: " << path << " is not a measurements file of this suite\n";
      return 1;
    }
    processes.push_back(std::move(*process));
  }
  return write_report(std::cout, std::cerr, processes, paths, command) ? 0 : 1;
}

}  // namespace

}  // namespace perf

// Beside Google Benchmark's flags: --markdown_out=PATH writes the tables as a Markdown page there,
// --svg_out=PATH the chart of the ratios, --measurements_out=PATH the measurements for a merge;
// --merge=PATH, once for each process's measurements file, runs nothing and writes the table,
// page and chart of the median over those processes.
int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::string command = perf::command_line(argc, argv);
  const perf::output_paths paths{
      perf::last_or_empty(perf::take_flag(argc, argv, "markdown_out")),
      perf::last_or_empty(perf::take_flag(argc, argv, "svg_out")),
      perf::last_or_empty(perf::take_flag(argc, argv, "measurements_out"))};
  const std::vector<std::string> merged_files = perf::take_flag(argc, argv, "merge");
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
  // The rows, and the accuracy figures, are the registration's: a merge registers too.
  if (!merged_files.empty()) return perf::merge(merged_files, paths, command);

  perf::table_reporter table(paths, command, started);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
