#include "table_reporter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>
#include <string>

#include "bench/build_info.hpp"
#include "comparisons.hpp"

namespace perf {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

double nanoseconds_per_unit(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kSecond:
      return 1e9;
    case benchmark::kMillisecond:
      return 1e6;
    case benchmark::kMicrosecond:
      return 1e3;
    case benchmark::kNanosecond:
      break;
  }
  return 1.0;
}

double counter(const Run& run, const char* name) {
  const auto found = run.counters.find(name);
  return found == run.counters.end() ? 0.0 : found->second.value;
}

double nanoseconds_per_operation(const Run& run) {
  const double operations = counter(run, operations_counter);
  const double per_iteration = run.GetAdjustedRealTime() * nanoseconds_per_unit(run.time_unit);
  return operations > 0.0 ? per_iteration / operations : per_iteration;
}

std::string processor_model() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  return bench::cpu_model_from_cpuinfo(cpuinfo).value_or("unknown processor");
}

std::string current_date() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
  return text;
}

std::string formatted(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

bool table_reporter::ReportContext(const Context&) {
  return true;
}

void table_reporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      errors_.push_back(run.benchmark_name() + ": " + run.error_message);
      continue;
    }
    const bool summary = run.run_type == Run::RT_Aggregate || run.repetitions <= 1;
    if (summary) runs_[run.run_name.str()][run.aggregate_name] = run;
  }
}

void table_reporter::Finalize() {
  std::ostream& out = GetOutputStream();
  // The median where there are repetitions, otherwise the single run.
  const auto summary_of = [this](const std::string& name, const char* aggregate) -> const Run* {
    const auto found = runs_.find(name);
    if (found == runs_.end()) return nullptr;
    for (const char* key : {aggregate, ""}) {
      const auto run = found->second.find(key);
      if (run != found->second.end()) return &run->second;
    }
    return nullptr;
  };

  std::int64_t repetitions = 1;
  for (const auto& [name, by_aggregate] : runs_) {
    for (const auto& [aggregate, run] : by_aggregate) {
      repetitions = std::max<std::int64_t>(repetitions, run.repetitions);
    }
  }

  out << "\nlong_fixed against native code, ns per operation, median of " << repetitions
      << (repetitions == 1 ? " run" : " repetitions") << "\n"
      << processor_model() << ", " << current_date() << "\n\n";
  char line[256];
  std::snprintf(line, sizeof line, "%-42s %10s  %-22s %10s %7s %7s\n", "operation", "ns/op",
                "native", "ns/op", "ratio", "target");
  out << line << std::string(103, '-') << "\n";
  int missed = 0;
  for (const comparison& row : comparisons()) {
    const Run* subject = summary_of(row.subject_name, "median");
    const Run* native = summary_of(row.native_name, "median");
    if (subject == nullptr || native == nullptr) continue;  // filtered out or failed
    const double subject_ns = nanoseconds_per_operation(*subject);
    const double native_ns = nanoseconds_per_operation(*native);
    const double ratio = subject_ns / native_ns;
    const bool met = ratio <= row.target_ratio;
    if (!met) ++missed;
    std::snprintf(line, sizeof line, "%-42s %10s  %-22s %10s %7.2f %7s%s\n", row.operation.c_str(),
                  formatted("%.3f", subject_ns).c_str(), row.native_label.c_str(),
                  formatted("%.3f", native_ns).c_str(), ratio,
                  std::isfinite(row.target_ratio) ? formatted("%.2f", row.target_ratio).c_str()
                                                  : "-",
                  met ? "" : "  missed");
    out << line;
  }

  if (const Run* check = summary_of(stopwatch_check_name, "median")) {
    const Run* lowest = summary_of(stopwatch_check_name, "min");
    const Run* highest = summary_of(stopwatch_check_name, "max");
    const Run* total = summary_of(stopwatch_check_name, "sum");
    const double least = counter(lowest != nullptr ? *lowest : *check, check_counters::least);
    const double greatest =
        counter(highest != nullptr ? *highest : *check, check_counters::greatest);
    const Run& counts = total != nullptr ? *total : *check;
    const double outside = counter(counts, check_counters::outside);
    const double samples = counter(counts, check_counters::samples);
    out << "\nstopwatch check: steady_clock span of a long_fixed leg minus the stopwatch's reading,"
        << " over " << formatted("%.0f", samples) << " legs\n"
        << "  median of means " << formatted("%.1f", counter(*check, check_counters::mean))
        << " ns, least " << formatted("%.1f", least) << " ns, greatest "
        << formatted("%.1f", greatest) << " ns; allowed 0 to "
        << formatted("%.1f", counter(*check, check_counters::bound)) << " ns (one count, 838.1 ns,"
        << " + the clock reads at the two ends, "
        << formatted("%.1f", counter(*check, check_counters::clock_reads)) << " ns)\n"
        << "  " << formatted("%.0f", outside) << " outside ("
        << formatted("%.3f", samples > 0.0 ? 100.0 * outside / samples : 0.0) << "%): ";
    // A span in which the process is interrupted between a steady_clock read and the
    // stopwatch's own read comes out long by the interruption; a wrong reading of the timer
    // would put every span off, or a whole tick (55 ms) off.
    const bool agrees = outside <= 0.001 * samples && least >= 0.0;
    out << (agrees ? "the stopwatch agrees with steady_clock (at most 0.1% of the spans outside)\n"
                   : "the stopwatch does NOT agree with steady_clock\n");
  }

  bool elementary_heading = false;
  for (const elementary_comparison& row : elementary_comparisons()) {
    const Run* subject = summary_of(row.subject_name, "median");
    const Run* glibc = summary_of(row.glibc_name, "median");
    if (subject == nullptr || glibc == nullptr) continue;
    if (!elementary_heading) {
      elementary_heading = true;
      out << "\nelementary functions, ns per call: long_fixed (correctly rounded), glibc on the "
             "nearest double (converted there and back, to nearest), libfixmath (Q16.16);\n"
             "the share of glibc's results that are not the correctly rounded one, libfixmath's "
             "largest error in units of 2^-16; targets: "
          << formatted("%.1f", elementary_glibc_target) << "x glibc, "
          << formatted("%.1f", elementary_libfixmath_target) << "x libfixmath\n\n";
      std::snprintf(line, sizeof line, "%-10s %10s %10s %7s %10s %10s %7s %12s  %s\n", "function",
                    "long_fixed", "glibc", "ratio", "glibc off", "libfixmath", "ratio",
                    "its error", "arguments");
      out << line << std::string(103, '-') << "\n";
    }
    const double subject_ns = nanoseconds_per_operation(*subject);
    const double glibc_ns = nanoseconds_per_operation(*glibc);
    const double glibc_ratio = subject_ns / glibc_ns;
    bool met = glibc_ratio <= elementary_glibc_target;
    std::string libfixmath_ns = "-", libfixmath_ratio = "-", libfixmath_error = "-";
    if (const Run* peer = row.libfixmath_name.empty() ? nullptr : summary_of(row.libfixmath_name, "median")) {
      const double peer_ns = nanoseconds_per_operation(*peer);
      libfixmath_ns = formatted("%.3f", peer_ns);
      libfixmath_ratio = formatted("%.2f", subject_ns / peer_ns);
      libfixmath_error = formatted("%.0f", row.libfixmath_error);
      met = met && subject_ns / peer_ns <= elementary_libfixmath_target;
    }
    if (!met) ++missed;
    std::snprintf(line, sizeof line, "%-10s %10s %10s %7.2f %9s%% %10s %7s %12s  %zu%s\n",
                  row.function.c_str(), formatted("%.3f", subject_ns).c_str(),
                  formatted("%.3f", glibc_ns).c_str(), glibc_ratio,
                  formatted("%.2f", 100.0 * row.glibc_differing).c_str(), libfixmath_ns.c_str(),
                  libfixmath_ratio.c_str(), libfixmath_error.c_str(), row.accuracy_sample,
                  met ? "" : "  missed");
    out << line;
  }

  if (missed != 0) out << "\n" << missed << " target(s) missed\n";
  for (const std::string& error : errors_) out << "error: " << error << "\n";
}

}  // namespace perf
