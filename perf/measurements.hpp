#pragma once

// What one process of the suite measured, as the table reporter keeps it: each benchmark's time
// per operation and counters by aggregate ("median", "min", "max", "sum"; "" for a run without
// repetitions), with the process's repetitions, duration, load average and command. A process
// writes it to a file (--measurements_out); the merge (--merge) reads the files of several
// processes and takes, figure by figure, the median across them, so that no single address layout
// decides a row.
//
// The file is text, a line a figure, fields separated by tabs:
//   run <name> <aggregate, "-" for none> <ns per operation> [<counter>=<value>]...
//   repetitions|seconds|load_average|cores|command|error <value>

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace perf {

struct measurement {
  double nanoseconds_per_operation = 0;
  std::map<std::string, double> counters;
};

// benchmark name -> aggregate name -> measurement
using measurement_table = std::map<std::string, std::map<std::string, measurement>>;

struct process_measurements {
  measurement_table runs;
  std::int64_t repetitions = 1;
  double seconds = 0;
  double load_average = -1;  // the one-minute load average at the start; negative if unknown
  int cores = 0;
  std::string command;
  std::vector<std::string> errors;  // "name: message" of each benchmark that failed
};

void write_measurements(std::ostream& out, const process_measurements& process);
// Nothing where a line is not of the form above.
std::optional<process_measurements> read_measurements(std::istream& in);

// Each time and counter the median over the processes that have it (of an even number, the mean
// of the middle two); a counter of the "min" aggregate the least, of "max" the greatest and of
// "sum" the total.
measurement_table merged(const std::vector<process_measurements>& processes);

}  // namespace perf
