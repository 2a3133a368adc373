#pragma once

// A display reporter that prints nothing per run and, at the end, one table: each operation's
// time per operation, its native counterpart's, and their ratio against the target, from the
// medians of the repetitions (from the single run without repetitions); then the stopwatch
// check. A row whose target is infinite is there for reference: a dash for its target, never
// missed. The full results go to --benchmark_out as usual.
//
// Given a path, it also writes the same tables as a Markdown page there, headed by what makes a
// run reproducible: the command, the date and duration, the machine, the compiler and its flags,
// and the number of repetitions; the missed targets follow the tables.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace perf {

class table_reporter : public benchmark::BenchmarkReporter {
 public:
  // No Markdown page where markdown_path is empty. command is the suite's command line as run,
  // started the time the program started.
  table_reporter(std::string markdown_path, std::string command,
                 std::chrono::steady_clock::time_point started);

  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::string markdown_path_;
  std::string command_;
  std::chrono::steady_clock::time_point started_;
  int cores_ = 0;
  double load_average_ = -1;  // the one-minute load average at the start; negative if unknown
  // name -> aggregate name ("median", "max", ...; "" for a run without repetitions) -> run
  std::map<std::string, std::map<std::string, Run>> runs_;
  std::vector<std::string> errors_;
};

}  // namespace perf
