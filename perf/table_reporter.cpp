#include "table_reporter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>

#include "bench/build_info.hpp"
#include "comparisons.hpp"
#include "perf_build.hpp"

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

bool under_hypervisor() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  const std::string flags = bench::cpuinfo_field(cpuinfo, "flags").value_or("") + ' ';
  return flags.find("hypervisor ") != std::string::npos;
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

// A table as both outputs show it: the console pads each cell to its column's width after the
// column's gap; the Markdown page sets the cells in code where they are names of code.
struct column {
  const char* title;
  const char* gap;
  int width;
  bool left_aligned;
  bool code;
};

struct table_row {
  std::vector<std::string> cells;
  bool missed = false;
};

constexpr column operation_columns[] = {
    {"operation", "", 42, true, true}, {"ns/op", " ", 10, false, false},
    {"native", "  ", 22, true, true},  {"ns/op", " ", 10, false, false},
    {"ratio", " ", 7, false, false},   {"target", " ", 7, false, false}};

constexpr column elementary_columns[] = {
    {"function", "", 10, true, true},     {"long_fixed", " ", 10, false, false},
    {"glibc", " ", 10, false, false},     {"ratio", " ", 7, false, false},
    {"glibc off", " ", 10, false, false}, {"libfixmath", " ", 10, false, false},
    {"ratio", " ", 7, false, false},      {"its error", " ", 12, false, false},
    {"arguments", "  ", 0, true, false}};

// Everything the run reports, once, for the console and for the page alike.
struct report {
  std::int64_t repetitions = 1;
  std::vector<table_row> operations;
  std::vector<std::string> stopwatch_check;  // its lines; empty where it did not run
  std::string elementary_heading;
  std::vector<table_row> elementary;
  std::vector<std::string> missed;  // one line per missed row, in the tables' order
  std::vector<std::string> errors;
};

template <std::size_t columns>
void write_text_line(std::ostream& out, const column (&layout)[columns],
                     const std::vector<std::string>& cells, bool missed) {
  for (std::size_t i = 0; i < columns; ++i) {
    char cell[256];
    std::snprintf(cell, sizeof cell, layout[i].left_aligned ? "%s%-*s" : "%s%*s", layout[i].gap,
                  layout[i].width, cells[i].c_str());
    out << cell;
  }
  out << (missed ? "  missed\n" : "\n");
}

template <std::size_t columns>
void write_text_table(std::ostream& out, const column (&layout)[columns],
                      const std::vector<table_row>& rows) {
  std::vector<std::string> titles;
  for (const column& c : layout) titles.emplace_back(c.title);
  write_text_line(out, layout, titles, false);
  out << std::string(103, '-') << "\n";
  for (const table_row& row : rows) write_text_line(out, layout, row.cells, row.missed);
}

// A table cell's text with its pipes escaped, which would end the cell even inside code.
std::string markdown_cell(const std::string& text) {
  std::string cell;
  for (const char c : text) {
    if (c == '|') cell += '\\';
    cell += c;
  }
  return cell;
}

template <std::size_t columns>
void write_markdown_table(std::ostream& out, const column (&layout)[columns],
                          const std::vector<table_row>& rows) {
  out << "|";
  for (const column& c : layout) out << " " << c.title << " |";
  out << " |\n|";
  for (const column& c : layout) out << (c.left_aligned ? ":---|" : "---:|");
  out << ":---|\n";
  for (const table_row& row : rows) {
    out << "|";
    for (std::size_t i = 0; i < columns; ++i) {
      const bool code = layout[i].code && row.cells[i] != "-";
      out << " " << (code ? "`" : "") << markdown_cell(row.cells[i]) << (code ? "`" : "") << " |";
    }
    out << (row.missed ? " missed |\n" : " |\n");
  }
}

void write_text(std::ostream& out, const report& r) {
  out << "\nlong_fixed against native code, ns per operation, median of " << r.repetitions
      << (r.repetitions == 1 ? " run" : " repetitions") << "\n"
      << processor_model() << ", " << current_date() << "\n\n";
  write_text_table(out, operation_columns, r.operations);
  if (!r.stopwatch_check.empty()) {
    out << "\n";
    for (const std::string& line : r.stopwatch_check) out << line << "\n";
  }
  if (!r.elementary.empty()) {
    out << "\n" << r.elementary_heading << "\n\n";
    write_text_table(out, elementary_columns, r.elementary);
  }
  if (!r.missed.empty()) out << "\n" << r.missed.size() << " target(s) missed\n";
  for (const std::string& error : r.errors) out << "error: " << error << "\n";
}

struct run_description {
  std::string command;
  std::string date;
  double seconds;
  int cores;
  double load_average;
};

void write_markdown(std::ostream& out, const report& r, const run_description& run) {
  out << "# Performance\n\n"
      << "Written by the performance suite's own run (`make perf` runs it and rewrites this "
         "page); what each row compares, and what bounds the targets a run misses, is in "
         "[performance-suite.md](performance-suite.md).\n\n"
      << "| run | |\n|:---|:---|\n"
      << "| command | `" << markdown_cell(run.command) << "` |\n"
      << "| date | " << run.date << "; the run took " << formatted("%.0f", run.seconds) << " s |\n"
      << "| machine | " << processor_model() << ", " << run.cores << " cores"
      << (under_hypervisor() ? ", under a hypervisor" : "");
  if (run.load_average >= 0) {
    out << "; load average " << formatted("%.2f", run.load_average) << " at the start";
  }
  out << " |\n"
      << "| compiler | " << build::compiler << " (`" << build::compiler_path << "`), "
      << build::build_type << " build |\n"
      << "| flags | `" << build::flags << "`" << build::file_flags << " |\n"
      << "| repetitions | the median of " << r.repetitions << " per row |\n\n"
      << "## Operations against native code\n\n"
      << "Nanoseconds per operation; the ratio is the first time over the second, and the target "
         "its largest allowed value (a dash: a row for reference, without a target).\n\n";
  write_markdown_table(out, operation_columns, r.operations);
  if (!r.stopwatch_check.empty()) {
    out << "\n## Stopwatch check\n\n";
    for (const std::string& line : r.stopwatch_check) {
      const auto text = line.find_first_not_of(' ');
      out << "- " << line.substr(text) << "\n";
    }
  }
  if (!r.elementary.empty()) {
    out << "\n## Elementary functions\n\n" << r.elementary_heading << "\n\n";
    write_markdown_table(out, elementary_columns, r.elementary);
  }
  out << "\n## Missed targets\n\n";
  if (r.missed.empty()) out << "None.\n";
  for (const std::string& line : r.missed) out << "- " << line << "\n";
  for (const std::string& error : r.errors) out << "\nError: " << error << "\n";
}

}  // namespace

table_reporter::table_reporter(std::string markdown_path, std::string command,
                               std::chrono::steady_clock::time_point started)
    : markdown_path_(std::move(markdown_path)), command_(std::move(command)), started_(started) {}

bool table_reporter::ReportContext(const Context& context) {
  cores_ = context.cpu_info.num_cpus;
  if (!context.cpu_info.load_avg.empty()) load_average_ = context.cpu_info.load_avg.front();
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

  report r;
  r.errors = errors_;
  for (const auto& [name, by_aggregate] : runs_) {
    for (const auto& [aggregate, run] : by_aggregate) {
      r.repetitions = std::max<std::int64_t>(r.repetitions, run.repetitions);
    }
  }

  for (const comparison& row : comparisons()) {
    const Run* subject = summary_of(row.subject_name, "median");
    const Run* native = summary_of(row.native_name, "median");
    if (subject == nullptr || native == nullptr) continue;  // filtered out or failed
    const double subject_ns = nanoseconds_per_operation(*subject);
    const double native_ns = nanoseconds_per_operation(*native);
    const double ratio = subject_ns / native_ns;
    const bool missed = ratio > row.target_ratio;
    const std::string target =
        std::isfinite(row.target_ratio) ? formatted("%.2f", row.target_ratio) : "-";
    r.operations.push_back({{row.operation, formatted("%.3f", subject_ns), row.native_label,
                             formatted("%.3f", native_ns), formatted("%.2f", ratio), target},
                            missed});
    if (missed) {
      r.missed.push_back("`" + row.operation + "`: " + formatted("%.3f", ratio) + " times `" +
                         row.native_label + "`, target " + target);
    }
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
    // A span in which the process is interrupted between a steady_clock read and the
    // stopwatch's own read comes out long by the interruption; a wrong reading of the timer
    // would put every span off, or a whole tick (55 ms) off.
    const bool agrees = outside <= 0.001 * samples && least >= 0.0;
    r.stopwatch_check = {
        "stopwatch check: steady_clock span of a long_fixed leg minus the stopwatch's reading, "
        "over " +
            formatted("%.0f", samples) + " legs",
        "  median of means " + formatted("%.1f", counter(*check, check_counters::mean)) +
            " ns, least " + formatted("%.1f", least) + " ns, greatest " +
            formatted("%.1f", greatest) + " ns; allowed 0 to " +
            formatted("%.1f", counter(*check, check_counters::bound)) +
            " ns (one count, 838.1 ns, + the clock reads at the two ends, " +
            formatted("%.1f", counter(*check, check_counters::clock_reads)) + " ns)",
        "  " + formatted("%.0f", outside) + " outside (" +
            formatted("%.3f", samples > 0.0 ? 100.0 * outside / samples : 0.0) + "%): " +
            (agrees ? "the stopwatch agrees with steady_clock (at most 0.1% of the spans outside)"
                    : "the stopwatch does NOT agree with steady_clock")};
  }

  r.elementary_heading =
      "elementary functions, ns per call: long_fixed (correctly rounded), glibc on the nearest "
      "double (converted there and back, to nearest), libfixmath (Q16.16);\nthe share of "
      "glibc's results that are not the correctly rounded one, libfixmath's largest error in "
      "units of 2^-16; targets: " +
      formatted("%.1f", elementary_glibc_target) + "x glibc, " +
      formatted("%.1f", elementary_libfixmath_target) + "x libfixmath";
  for (const elementary_comparison& row : elementary_comparisons()) {
    const Run* subject = summary_of(row.subject_name, "median");
    const Run* glibc = summary_of(row.glibc_name, "median");
    if (subject == nullptr || glibc == nullptr) continue;
    const double subject_ns = nanoseconds_per_operation(*subject);
    const double glibc_ns = nanoseconds_per_operation(*glibc);
    const double glibc_ratio = subject_ns / glibc_ns;
    bool met = glibc_ratio <= elementary_glibc_target;
    std::string libfixmath_ns = "-", libfixmath_ratio = "-", libfixmath_error = "-";
    double peer_ratio = 0;  // 0 where libfixmath has no such function
    if (const Run* peer =
            row.libfixmath_name.empty() ? nullptr : summary_of(row.libfixmath_name, "median")) {
      const double peer_ns = nanoseconds_per_operation(*peer);
      libfixmath_ns = formatted("%.3f", peer_ns);
      peer_ratio = subject_ns / peer_ns;
      libfixmath_ratio = formatted("%.2f", peer_ratio);
      libfixmath_error = formatted("%.0f", row.libfixmath_error);
      met = met && peer_ratio <= elementary_libfixmath_target;
    }
    r.elementary.push_back(
        {{row.function, formatted("%.3f", subject_ns), formatted("%.3f", glibc_ns),
          formatted("%.2f", glibc_ratio), formatted("%.2f", 100.0 * row.glibc_differing) + "%",
          libfixmath_ns, libfixmath_ratio, libfixmath_error, std::to_string(row.accuracy_sample)},
         !met});
    if (!met) {
      std::string line = "`" + row.function + "`: " + formatted("%.3f", glibc_ratio) +
                         " times glibc's (target " + formatted("%.1f", elementary_glibc_target);
      if (peer_ratio > 0) {
        line += "), " + formatted("%.3f", peer_ratio) + " times libfixmath's (target " +
                formatted("%.1f", elementary_libfixmath_target);
      }
      r.missed.push_back(line + ")");
    }
  }

  write_text(GetOutputStream(), r);
  if (markdown_path_.empty()) return;
  const run_description run{
      command_, current_date(),
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(), cores_,
      load_average_};
  std::ofstream page(markdown_path_);
  write_markdown(page, r, run);
  page.close();
  if (!page) {
    GetErrorStream() << "error: could not write " << markdown_path_ << "\n";
  } else {
    GetOutputStream() << "\nwritten to " << markdown_path_ << "\n";
  }
}

}  // namespace perf
