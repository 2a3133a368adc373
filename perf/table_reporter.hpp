#pragma once

// A display reporter that prints nothing per run and, at the end, one table: each operation's
// time per operation, its native counterpart's, and their ratio against the target, from the
// medians of the repetitions (from the single run without repetitions); then the stopwatch
// check and the elementary functions' tables, throughput and latency. A row whose target is
// infinite is there for reference: a dash for its target, never missed. The full results go to
// --benchmark_out as usual.
//
// Given paths, it also writes the same tables as a Markdown page, headed by what makes a run
// reproducible (the command, the date and duration, the machine, the compiler and its flags, the
// number of processes and repetitions; the missed targets follow the tables), the ratios as an
// SVG chart (ratio_chart.hpp), and its measurements for a later merge (measurements.hpp).
// write_report makes the same outputs from the measurements of several processes, merged.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "measurements.hpp"

namespace perf {

// Where to write what; nothing where a path is empty.
struct output_paths {
  std::string markdown;
  std::string svg;
  std::string measurements;
};

class table_reporter : public benchmark::BenchmarkReporter {
 public:
  // command is the suite's command line as run, started the time the program started.
  table_reporter(output_paths paths, std::string command,
                 std::chrono::steady_clock::time_point started);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  output_paths paths_;
  std::chrono::steady_clock::time_point started_;
  process_measurements measured_;
};

// The table on out, and the page and the chart where the paths say, from the median over the
// processes of each figure; merge_command the command that merged them (empty for one process's
// own report). False where a file could not be written (said on error).
bool write_report(std::ostream& out, std::ostream& error,
                  const std::vector<process_measurements>& processes, const output_paths& paths,
                  const std::string& merge_command);

}  // namespace perf
