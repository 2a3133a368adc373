/*
 * Writes one process's figures as tab-separated lines, reads them back, and reduces the figures of
 * several processes to one table. The writer and the reader depend on each other's field order, on
 * "-" standing for an empty aggregate name and on numbers that survive the trip through text, so a
 * change to one needs the matching change in the other. The merge works on parsed processes in
 * memory and keeps nothing between calls.
 */
#include "measurements.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace perf {
namespace {

// Seventeen significant digits are enough for strtod to return the same double: 0.1 is written as
// 0.10000000000000001 and reads back as 0.1.
std::string exact_text(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  std::string field;
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// A number as the writer printed it; "nan" and "inf" included (Google Benchmark's coefficient of
// variation of a counter whose mean is 0 is not a number).
std::optional<double> number(const std::string& text) {
  // On empty text strtod converts nothing and leaves end at the start, which is also the end of
  // the text, so the check below would accept it as 0.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole text must be consumed: "1.5x" stops at the x and is refused.
  if (end != text.c_str() + text.size()) return std::nullopt;
  return value;
}

// The median of the values that are numbers, or not a number where none is.
double median(std::vector<double> values) {
  // NaN has to go before the sort, whose ordering requirement it breaks.
  std::erase_if(values, [](double v) { return std::isnan(v); });
  if (values.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  // 3, 1, 2 sort to 1, 2, 3 and give 2; 1, 2, 4, 10 give (2 + 4) / 2 = 3.
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Needs at least one value, since the least and greatest are dereferenced unchecked; merged
// creates a counter's list only by pushing a value into it. For 2, 3, 7, "min" gives 2, "max" 7,
// "sum" 12 and any other aggregate the median, 3.
double combined(const std::string& aggregate, const std::vector<double>& values) {
  if (aggregate == "min") return *std::min_element(values.begin(), values.end());
  if (aggregate == "max") return *std::max_element(values.begin(), values.end());
  if (aggregate == "sum") {
    double total = 0;
    for (const double v : values) total += v;
    return total;
  }
  return median(values);
}

}  // namespace

void write_measurements(std::ostream& out, const process_measurements& process) {
  out << "repetitions\t" << process.repetitions << "\n"
      << "seconds\t" << exact_text(process.seconds) << "\n"
      << "load_average\t" << exact_text(process.load_average) << "\n"
      << "cores\t" << process.cores << "\n"
      << "command\t" << process.command << "\n";
  for (const std::string& error : process.errors) out << "error\t" << error << "\n";
  for (const auto& [name, by_aggregate] : process.runs) {
    for (const auto& [aggregate, m] : by_aggregate) {
      out << "run\t" << name << "\t" << (aggregate.empty() ? "-" : aggregate) << "\t"
          << exact_text(m.nanoseconds_per_operation);
      for (const auto& [counter, value] : m.counters)
        out << "\t" << counter << "=" << exact_text(value);
      out << "\n";
    }
  }
}

std::optional<process_measurements> read_measurements(std::istream& in) {
  process_measurements process;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = fields_of(line);
    // These two hold free text, so they are taken before the branch that requires a number.
    if (f.size() == 2 && (f[0] == "command" || f[0] == "error")) {
      if (f[0] == "command") {
        process.command = f[1];
      } else {
        process.errors.push_back(f[1]);
      }
      continue;
    }
    if (f.size() == 2 && f[0] != "run") {
      const std::optional<double> value = number(f[1]);
      if (!value) return std::nullopt;
      if (f[0] == "repetitions") {
        process.repetitions = static_cast<std::int64_t>(*value);
      } else if (f[0] == "seconds") {
        process.seconds = *value;
      } else if (f[0] == "load_average") {
        process.load_average = *value;
      } else if (f[0] == "cores") {
        process.cores = static_cast<int>(*value);
      } else {
        return std::nullopt;
      }
      continue;
    }
    // A blank line has no fields; testing the size first keeps f[0] from being read, and the line
    // is refused.
    if (f.size() < 4 || f[0] != "run") return std::nullopt;
    const std::optional<double> ns = number(f[3]);
    if (!ns) return std::nullopt;
    measurement m{*ns, {}};
    for (std::size_t i = 4; i < f.size(); ++i) {
      const auto equals = f[i].find('=');
      // Without an equals sign the value is empty and the function returns, so the substr that
      // cuts out the counter's name sees only a real position.
      const std::optional<double> value =
          equals == std::string::npos ? std::nullopt : number(f[i].substr(equals + 1));
      if (!value) return std::nullopt;
      m.counters[f[i].substr(0, equals)] = *value;
    }
    process.runs[f[1]][f[2] == "-" ? std::string() : f[2]] = std::move(m);
  }
  return process;
}

// Gathers first and reduces afterwards, because a median needs all its values at once. A figure
// that a process lacks shortens its list instead of counting as 0.
measurement_table merged(const std::vector<process_measurements>& processes) {
  // name -> aggregate -> the times, and each counter's values, over the processes
  struct figures {
    std::vector<double> times;
    std::map<std::string, std::vector<double>> counters;
  };
  std::map<std::string, std::map<std::string, figures>> gathered;
  for (const process_measurements& process : processes) {
    for (const auto& [name, by_aggregate] : process.runs) {
      for (const auto& [aggregate, m] : by_aggregate) {
        figures& f = gathered[name][aggregate];
        f.times.push_back(m.nanoseconds_per_operation);
        for (const auto& [counter, value] : m.counters) f.counters[counter].push_back(value);
      }
    }
  }
  measurement_table table;
  for (const auto& [name, by_aggregate] : gathered) {
    for (const auto& [aggregate, f] : by_aggregate) {
      measurement& m = table[name][aggregate];
      // Times take the median whatever the aggregate: "min" times of 5, 6 and 9 give 6, where a
      // "min" counter would give 5.
      m.nanoseconds_per_operation = median(f.times);
      for (const auto& [counter, values] : f.counters) {
        m.counters[counter] = combined(aggregate, values);
      }
    }
  }
  return table;
}

}  // namespace perf
