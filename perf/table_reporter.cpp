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
#include "elementary_arguments.hpp"
#include "perf_build.hpp"
#include "ratio_chart.hpp"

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

double counter(const measurement& m, const char* name) {
  const auto found = m.counters.find(name);
  return found == m.counters.end() ? 0.0 : found->second;
}

measurement measured(const Run& run) {
  measurement m;
  for (const auto& [name, c] : run.counters) m.counters[name] = c.value;
  const double operations = counter(m, operations_counter);
  const double per_iteration = run.GetAdjustedRealTime() * nanoseconds_per_unit(run.time_unit);
  m.nanoseconds_per_operation = operations > 0.0 ? per_iteration / operations : per_iteration;
  return m;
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

constexpr column latency_columns[] = {
    {"function", "", 10, true, true},      {"long_fixed", " ", 10, false, false},
    {"glibc", " ", 10, false, false},      {"ratio", " ", 7, false, false},
    {"libfixmath", " ", 10, false, false}, {"ratio", " ", 7, false, false}};

// Everything the run reports, once, for the console, the page and the chart alike.
struct report {
  std::size_t processes = 1;
  std::int64_t repetitions = 1;
  std::vector<table_row> operations;
  std::vector<std::string> stopwatch_check;  // its lines; empty where it did not run
  std::string elementary_heading;
  std::vector<table_row> elementary;
  std::string latency_heading;
  std::vector<table_row> latency;
  std::vector<chart_bar> bars;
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

// "the median of 25 repetitions", "the median over 5 processes of each one's median of 5
// repetitions"
std::string medians_of(const report& r) {
  const std::string repetitions =
      r.repetitions == 1 ? std::string("1 run")
                         : "the median of " + std::to_string(r.repetitions) + " repetitions";
  if (r.processes == 1) return repetitions;
  return "the median over " + std::to_string(r.processes) + " processes of " +
         (r.repetitions == 1 ? "each one's run" : "each one's " + repetitions.substr(4));
}

void write_text(std::ostream& out, const report& r) {
  out << "\nlong_fixed against native code, ns per operation, " << medians_of(r) << "\n"
      << processor_model() << ", " << current_date() << "\n\n";
  write_text_table(out, operation_columns, r.operations);
  if (!r.stopwatch_check.empty()) {
    out << "\n";
    for (const std::string& line : r.stopwatch_check) out << line << "\n";
  }
  if (!r.elementary.empty()) {
    out << "\n" << r.elementary_heading << "\n\n";
    write_text_table(out, elementary_columns, r.elementary);
    out << "\n" << r.latency_heading << "\n\n";
    write_text_table(out, latency_columns, r.latency);
  }
  if (!r.missed.empty()) out << "\n" << r.missed.size() << " target(s) missed\n";
  for (const std::string& error : r.errors) out << "error: " << error << "\n";
}

std::string joined_load_averages(const std::vector<process_measurements>& processes) {
  std::string text;
  for (const process_measurements& p : processes) {
    if (p.load_average < 0) continue;
    text += (text.empty() ? "" : ", ") + formatted("%.2f", p.load_average);
  }
  return text;
}

void write_markdown(std::ostream& out, const report& r,
                    const std::vector<process_measurements>& processes,
                    const std::string& merge_command, const std::string& chart_file) {
  double seconds = 0;
  for (const process_measurements& p : processes) seconds += p.seconds;
  const process_measurements& first = processes.front();
  out << "# Performance\n\n"
      << "Written by the performance suite's own run (`make perf` runs it and rewrites this "
         "page); what each row compares, and what bounds the targets a run misses, is in "
         "[performance-suite.md](performance-suite.md).\n\n"
      << "| run | |\n|:---|:---|\n"
      << "| command | `" << markdown_cell(first.command) << "`";
  if (processes.size() > 1) {
    out << ", in " << processes.size() << " processes one after the other (each its own output "
        << "files), merged by `" << markdown_cell(merge_command) << "`";
  }
  out << " |\n"
      << "| date | " << current_date() << "; the run took " << formatted("%.0f", seconds) << " s"
      << (processes.size() > 1 ? " (the processes' times added up)" : "") << " |\n"
      << "| machine | " << processor_model() << ", " << first.cores << " cores"
      << (under_hypervisor() ? ", under a hypervisor" : "");
  const std::string loads = joined_load_averages(processes);
  if (!loads.empty()) {
    out << "; load average " << loads << " at the start"
        << (processes.size() > 1 ? " of each process" : "");
  }
  out << " |\n"
      << "| compiler | " << build::compiler << " (`" << build::compiler_path << "`), "
      << build::build_type << " build |\n"
      << "| flags | `" << build::flags << "`" << build::file_flags << " |\n"
      << "| repetitions | " << medians_of(r) << ", per row |\n\n";
  if (!chart_file.empty()) {
    out << "![The ratios of the tables below, with their targets](" << chart_file << ")\n\n";
  }
  out << "## Operations against native code\n\n"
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
    out << "\n### Latency\n\n" << r.latency_heading << "\n\n";
    write_markdown_table(out, latency_columns, r.latency);
  }
  out << "\n## Missed targets\n\n";
  if (r.missed.empty()) out << "None.\n";
  for (const std::string& line : r.missed) out << "- " << line << "\n";
  for (const std::string& error : r.errors) out << "\nError: " << error << "\n";
}

report report_of(const measurement_table& runs) {
  // The median where there are repetitions, otherwise the single run.
  const auto summary_of = [&runs](const std::string& name,
                                  const char* aggregate) -> const measurement* {
    const auto found = runs.find(name);
    if (found == runs.end()) return nullptr;
    for (const char* key : {aggregate, ""}) {
      const auto run = found->second.find(key);
      if (run != found->second.end()) return &run->second;
    }
    return nullptr;
  };
  const auto median_ns = [&summary_of](const std::string& name) -> double {
    const measurement* m = name.empty() ? nullptr : summary_of(name, "median");
    return m == nullptr ? 0.0 : m->nanoseconds_per_operation;
  };

  report r;
  for (const comparison& row : comparisons()) {
    const double subject_ns = median_ns(row.subject_name);
    const double native_ns = median_ns(row.native_name);
    if (subject_ns <= 0 || native_ns <= 0) continue;  // filtered out or failed
    const double ratio = subject_ns / native_ns;
    const bool missed = ratio > row.target_ratio;
    const std::string target =
        std::isfinite(row.target_ratio) ? formatted("%.2f", row.target_ratio) : "-";
    r.operations.push_back({{row.operation, formatted("%.3f", subject_ns), row.native_label,
                             formatted("%.3f", native_ns), formatted("%.2f", ratio), target},
                            missed});
    r.bars.push_back({row.operation + " against " + row.native_label, ratio, row.target_ratio});
    if (missed) {
      r.missed.push_back("`" + row.operation + "`: " + formatted("%.3f", ratio) + " times `" +
                         row.native_label + "`, target " + target);
    }
  }

  if (const measurement* check = summary_of(stopwatch_check_name, "median")) {
    const measurement* lowest = summary_of(stopwatch_check_name, "min");
    const measurement* highest = summary_of(stopwatch_check_name, "max");
    const measurement* total = summary_of(stopwatch_check_name, "sum");
    const double least = counter(lowest != nullptr ? *lowest : *check, check_counters::least);
    const double greatest =
        counter(highest != nullptr ? *highest : *check, check_counters::greatest);
    const measurement& counts = total != nullptr ? *total : *check;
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

  const std::string targets = "targets: " + formatted("%.1f", elementary_glibc_target) +
                              "x glibc, " + formatted("%.1f", elementary_libfixmath_target) +
                              "x libfixmath";
  r.elementary_heading =
      "elementary functions, throughput, ns per call: long_fixed (correctly rounded), glibc on "
      "the nearest double (converted there and back, to nearest), libfixmath (Q16.16), each over "
      "a stream of " +
      std::to_string(stream_length) +
      " arguments that no branch predictor learns;\nthe share of glibc's results that are not "
      "the correctly rounded one, libfixmath's largest error in units of 2^-16; " +
      targets;
  r.latency_heading =
      "elementary functions, latency, ns per call: the same calls on the same arguments, each "
      "call's argument made from the result of the one before (one AND with a hidden zero and "
      "one OR, the same in every chain), so that no two calls overlap; " +
      targets;
  const auto ratio_cell = [](double ratio) {
    return ratio > 0 ? formatted("%.2f", ratio) : std::string("-");
  };
  const auto ns_cell = [](double ns) { return ns > 0 ? formatted("%.3f", ns) : std::string("-"); };
  for (const elementary_comparison& row : elementary_comparisons()) {
    const double subject_ns = median_ns(row.subject_name);
    const double glibc_ns = median_ns(row.glibc_name);
    if (subject_ns <= 0 || glibc_ns <= 0) continue;
    const double peer_ns = median_ns(row.libfixmath_name);
    const double subject_latency = median_ns(row.subject_latency_name);
    const double glibc_latency = median_ns(row.glibc_latency_name);
    const double peer_latency = median_ns(row.libfixmath_latency_name);
    const double glibc_ratio = subject_ns / glibc_ns;
    const double peer_ratio = peer_ns > 0 ? subject_ns / peer_ns : 0;  // 0: no such function
    const double glibc_latency_ratio =
        subject_latency > 0 && glibc_latency > 0 ? subject_latency / glibc_latency : 0;
    const double peer_latency_ratio =
        subject_latency > 0 && peer_latency > 0 ? subject_latency / peer_latency : 0;

    const bool throughput_met =
        glibc_ratio <= elementary_glibc_target && peer_ratio <= elementary_libfixmath_target;
    const bool latency_met = glibc_latency_ratio <= elementary_glibc_target &&
                             peer_latency_ratio <= elementary_libfixmath_target;
    r.elementary.push_back(
        {{row.function, formatted("%.3f", subject_ns), formatted("%.3f", glibc_ns),
          formatted("%.2f", glibc_ratio), formatted("%.2f", 100.0 * row.glibc_differing) + "%",
          ns_cell(peer_ns), ratio_cell(peer_ratio),
          peer_ns > 0 ? formatted("%.0f", row.libfixmath_error) : "-",
          std::to_string(row.accuracy_sample)},
         !throughput_met});
    if (subject_latency > 0) {
      r.latency.push_back(
          {{row.function, ns_cell(subject_latency), ns_cell(glibc_latency),
            ratio_cell(glibc_latency_ratio), ns_cell(peer_latency), ratio_cell(peer_latency_ratio)},
           !latency_met});
    }
    const auto bar = [&](const char* against, double ratio, double target) {
      if (ratio > 0) r.bars.push_back({row.function + " against " + against, ratio, target});
    };
    bar("glibc", glibc_ratio, elementary_glibc_target);
    bar("glibc, latency", glibc_latency_ratio, elementary_glibc_target);
    bar("libfixmath", peer_ratio, elementary_libfixmath_target);
    bar("libfixmath, latency", peer_latency_ratio, elementary_libfixmath_target);

    const auto missed_line = [&](const char* form, double versus_glibc, double versus_peer) {
      std::string line = "`" + row.function + "`, " + form + ": " +
                         formatted("%.3f", versus_glibc) + " times glibc's (target " +
                         formatted("%.1f", elementary_glibc_target);
      if (versus_peer > 0) {
        line += "), " + formatted("%.3f", versus_peer) + " times libfixmath's (target " +
                formatted("%.1f", elementary_libfixmath_target);
      }
      r.missed.push_back(line + ")");
    };
    if (!throughput_met) missed_line("throughput", glibc_ratio, peer_ratio);
    if (!latency_met) missed_line("latency", glibc_latency_ratio, peer_latency_ratio);
  }
  return r;
}

// The chart's path as the page links it: relative to the page's folder where both share it.
std::string chart_link(const output_paths& paths) {
  if (paths.svg.empty()) return "";
  const auto folder = [](const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  };
  const std::string page_folder = folder(paths.markdown);
  if (paths.svg.compare(0, page_folder.size(), page_folder) == 0) {
    return paths.svg.substr(page_folder.size());
  }
  return paths.svg;
}

template <class Write>
bool write_file(std::ostream& error, const std::string& path, Write write) {
  if (path.empty()) return true;
  std::ofstream file(path);
  write(file);
  file.close();
  if (!file) error << "error: could not write " << path << "\n";
  return static_cast<bool>(file);
}

}  // namespace

bool write_report(std::ostream& out, std::ostream& error,
                  const std::vector<process_measurements>& processes, const output_paths& paths,
                  const std::string& merge_command) {
  if (processes.empty()) return false;
  report r = report_of(processes.size() == 1 ? processes.front().runs : merged(processes));
  r.processes = processes.size();
  for (const process_measurements& p : processes) {
    r.repetitions = std::max(r.repetitions, p.repetitions);
    for (const std::string& e : p.errors) r.errors.push_back(e);
  }
  write_text(out, r);
  bool written = write_file(error, paths.markdown, [&](std::ostream& page) {
    write_markdown(page, r, processes, merge_command, chart_link(paths));
  });
  written = write_file(error, paths.svg,
                       [&](std::ostream& chart) {
                         write_ratio_chart(
                             chart, "long_fixed's time over the other's, " + medians_of(r), r.bars);
                       }) &&
            written;
  for (const std::string* path : {&paths.markdown, &paths.svg}) {
    if (!path->empty()) out << "written to " << *path << "\n";
  }
  return written;
}

table_reporter::table_reporter(output_paths paths, std::string command,
                               std::chrono::steady_clock::time_point started)
    : paths_(std::move(paths)), started_(started) {
  measured_.command = std::move(command);
}

bool table_reporter::ReportContext(const Context& context) {
  measured_.cores = context.cpu_info.num_cpus;
  if (!context.cpu_info.load_avg.empty())
    measured_.load_average = context.cpu_info.load_avg.front();
  return true;
}

void table_reporter::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    if (run.error_occurred) {
      measured_.errors.push_back(run.benchmark_name() + ": " + run.error_message);
      continue;
    }
    measured_.repetitions = std::max<std::int64_t>(measured_.repetitions, run.repetitions);
    const bool summary = run.run_type == Run::RT_Aggregate || run.repetitions <= 1;
    if (summary) measured_.runs[run.run_name.str()][run.aggregate_name] = measured(run);
  }
}

void table_reporter::Finalize() {
  measured_.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  write_file(GetErrorStream(), paths_.measurements,
             [&](std::ostream& file) { write_measurements(file, measured_); });
  write_report(GetOutputStream(), GetErrorStream(), {measured_}, paths_, "");
}

}  // namespace perf
