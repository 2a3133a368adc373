// The built benchmark program: its exit status and its seven lines, its report when standard
// output cannot be written, and its options as they reach the text report.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "benchmark_program.hpp"

namespace {

using benchmark_program::lines_of;
using benchmark_program::program_run;
using benchmark_program::run_benchmark;

// A time: at most six decimals and no trailing zeros, or a short scientific form.
const std::string time_pattern =
    "(0|[1-9][0-9]*|[0-9]+\\.[0-9]{0,5}[1-9]|[1-9](\\.[0-9]{0,5}[1-9])?e[-+][0-9]{2,4})";

// The first seven lines are the program's seven lines: the two comparisons' titles, each
// followed by the dbl_class and the long_fixed time.
void expect_seven_lines(const std::vector<std::string>& lines) {
  ASSERT_GE(lines.size(), 7U);
  const std::regex floating_line("dbl_class time  = " + time_pattern);
  const std::regex fixed_line("long_fixed time = " + time_pattern);
  EXPECT_EQ(lines[0], "Comparison with decimal positions");
  EXPECT_TRUE(std::regex_match(lines[1], floating_line)) << lines[1];
  EXPECT_TRUE(std::regex_match(lines[2], fixed_line)) << lines[2];
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Comparison without decimal positions");
  EXPECT_TRUE(std::regex_match(lines[5], floating_line)) << lines[5];
  EXPECT_TRUE(std::regex_match(lines[6], fixed_line)) << lines[6];
}

TEST(BenchmarkProgram, WritesSevenLinesAndExitsWithZero) {
  const program_run run = run_benchmark();
  ASSERT_EQ(run.exit_status, 0);
  ASSERT_FALSE(run.output.empty());
  EXPECT_EQ(run.output.back(), '\n');
  const std::vector<std::string> lines = lines_of(run.output);
  ASSERT_EQ(lines.size(), 7U) << run.output;
  expect_seven_lines(lines);
}

// A write that fails is reported, on standard error and in the status (not 0, and not 3, the mark
// of the fatal arithmetic paths), with its cause; nothing else is written there.
struct write_failure_case {
  const char* redirections;  // standard error to the pipe, then standard output elsewhere
  const char* message;
};

TEST(BenchmarkProgram, ReportsAFailedWriteOfItsOutput) {
  const write_failure_case cases[] = {
      {"2>&1 >/dev/full",
       "fixed_vs_float: cannot write standard output: No space left on device\n"},
      {"2>&1 >&-", "fixed_vs_float: cannot write standard output: Bad file descriptor\n"},
      {"--repeat 2 --types 2>&1 >/dev/full",
       "fixed_vs_float: cannot write standard output: No space left on device\n"},
      {"--json 2>&1 >/dev/full",
       "fixed_vs_float: cannot write standard output: No space left on device\n"},
      {"--help 2>&1 >/dev/full",
       "fixed_vs_float: cannot write standard output: No space left on device\n"},
      {"--version 2>&1 >&-", "fixed_vs_float: cannot write standard output: Bad file descriptor\n"},
  };
  for (const write_failure_case& example : cases) {
    const program_run run = run_benchmark(example.redirections);
    EXPECT_NE(run.exit_status, 0) << example.redirections;
    EXPECT_NE(run.exit_status, 3) << example.redirections;
    EXPECT_NE(run.exit_status, -1) << example.redirections << ": ended by a signal";
    EXPECT_EQ(run.output, example.message) << example.redirections;
  }
}

// A wrong argument: one line on standard error that names it, then the usage line, status 2, and
// nothing on standard output; the option table's tests check every message.
struct wrong_argument_case {
  const char* arguments;
  const char* message;
};

TEST(BenchmarkProgram, WrongArgumentsGiveTheUsageAndStatusTwo) {
  const wrong_argument_case cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--repeat", "--repeat needs a count of repetitions"},
      {"--repeat 0", "the count of --repeat must be a positive whole number, not '0'"},
      {"--repeat 100001", "the count of --repeat must be at most 100000, not '100001'"},
      {"--json=1", "--json takes no value"},
      {"--types extra", "unexpected argument 'extra'"},
  };
  const std::string usage =
      "usage: fixed_vs_float [--repeat N] [--json] [--types] [--help] [--version]\n";
  for (const wrong_argument_case& example : cases) {
    const std::string arguments = example.arguments;
    const program_run output = run_benchmark(arguments + " 2>/dev/null");
    EXPECT_EQ(output.exit_status, 2) << arguments;
    EXPECT_EQ(output.output, "") << arguments;
    const program_run error = run_benchmark(arguments + " 2>&1 >/dev/null");
    EXPECT_EQ(error.exit_status, 2) << arguments;
    EXPECT_EQ(error.output, "fixed_vs_float: " + std::string(example.message) + "\n" + usage)
        << arguments;
  }
}

TEST(BenchmarkProgram, HelpAndVersion) {
  const program_run help = run_benchmark("--help 2>&1");
  EXPECT_EQ(help.exit_status, 0);
  EXPECT_TRUE(help.output.starts_with(
      "usage: fixed_vs_float [--repeat N] [--json] [--types] [--help] [--version]\n\n"))
      << help.output;
  const program_run version = run_benchmark("--version 2>&1");
  EXPECT_EQ(version.exit_status, 0);
  EXPECT_EQ(version.output, "fixed_vs_float " PROJECT_VERSION "\n");
}

// The times of one row of the spread, in microseconds.
struct spread_row {
  std::string name;
  double least = 0.0;
  double median = 0.0;
  double greatest = 0.0;
  double ratio = 0.0;  // 0 where the row has none
};

spread_row parsed_row(const std::string& line) {
  std::istringstream fields(line);
  spread_row row;
  fields >> row.name >> row.least >> row.median >> row.greatest;
  if (!(fields >> row.ratio)) row.ratio = 0.0;
  return row;
}

// After the seven lines: a blank line, the count of repetitions, the column headings, and for
// each comparison its title and one row per leg; the legend of the last column ends it. Each row
// is ordered least <= median <= greatest, and the medians are those of the seven lines.
TEST(BenchmarkProgram, RepeatWritesTheMediansThenTheSpread) {
  const program_run run = run_benchmark("--repeat 5");
  ASSERT_EQ(run.exit_status, 0);
  const std::vector<std::string> lines = lines_of(run.output);
  ASSERT_EQ(lines.size(), 17U) << run.output;
  expect_seven_lines(lines);
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8],
            "5 repetitions of each leg after one warm-up, in us (one count of the stopwatch is "
            "0.8381 us)");
  EXPECT_EQ(lines[9], "                     least    median  greatest   dbl_class / row");
  EXPECT_EQ(lines[10], "Comparison with decimal positions");
  EXPECT_EQ(lines[13], "Comparison without decimal positions");
  EXPECT_EQ(lines[16],
            "dbl_class / row: the median over the repetitions of dbl_class's time divided by the "
            "row's");

  const std::regex row_line("  (dbl_class |long_fixed)( +[0-9]+\\.[0-9]){3}( +[0-9]+\\.[0-9]{2})?");
  const std::size_t seven_line_of_row[] = {1, 2, 5, 6};
  const std::size_t rows[] = {11, 12, 14, 15};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string& line = lines[rows[i]];
    ASSERT_TRUE(std::regex_match(line, row_line)) << line;
    const spread_row row = parsed_row(line);
    EXPECT_EQ(row.name, i % 2 == 0 ? "dbl_class" : "long_fixed");
    EXPECT_LE(row.least, row.median) << line;
    EXPECT_LE(row.median, row.greatest) << line;
    EXPECT_EQ(row.ratio > 0.0, i % 2 == 1) << line;
    const std::string& seven_line = lines[seven_line_of_row[i]];
    const std::string median_text = seven_line.substr(seven_line.find('=') + 2);
    // The table rounds to 0.1 us; the seven lines to six significant digits below 1e-4 s
    // (scientific notation), otherwise to six decimals of a second (slow legs under emulation).
    const double seven_line_rounding = median_text.find('e') != std::string::npos ? 1e-3 : 0.5;
    EXPECT_NEAR(std::stod(median_text) * 1e6, row.median, 0.05 + seven_line_rounding + 1e-9)
        << seven_line << '\n'
        << line;
  }
}

TEST(BenchmarkProgram, TypesAddTheirRowsAfterTheSevenLines) {
  const program_run run = run_benchmark("--types");
  ASSERT_EQ(run.exit_status, 0);
  const std::vector<std::string> lines = lines_of(run.output);
  ASSERT_EQ(lines.size(), 19U) << run.output;
  expect_seven_lines(lines);
  const std::regex rows[] = {std::regex("float time      = " + time_pattern),
                             std::regex("int64_t time    = " + time_pattern),
                             std::regex("UQ16\\.16 time    = " + time_pattern),
                             std::regex("Q32\\.32 time     = " + time_pattern)};
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Comparison with decimal positions, further types");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "Comparison without decimal positions, further types");
  for (std::size_t row = 0; row < std::size(rows); ++row) {
    EXPECT_TRUE(std::regex_match(lines[9 + row], rows[row])) << lines[9 + row];
    EXPECT_TRUE(std::regex_match(lines[15 + row], rows[row])) << lines[15 + row];
  }

  const program_run repeated = run_benchmark("--types --repeat 2");
  ASSERT_EQ(repeated.exit_status, 0);
  const std::vector<std::string> repeated_lines = lines_of(repeated.output);
  // The spread: its three heading lines, each comparison's title and six rows, the legend.
  ASSERT_EQ(repeated_lines.size(), 19U + 18U) << repeated.output;
  for (const std::size_t first_row : {23U, 30U}) {
    EXPECT_TRUE(repeated_lines[first_row].starts_with("  dbl_class  ")) << first_row;
    EXPECT_TRUE(repeated_lines[first_row + 1].starts_with("  long_fixed  ")) << first_row;
    EXPECT_TRUE(repeated_lines[first_row + 2].starts_with("  float  ")) << first_row;
    EXPECT_TRUE(repeated_lines[first_row + 3].starts_with("  int64_t  ")) << first_row;
    EXPECT_TRUE(repeated_lines[first_row + 4].starts_with("  UQ16.16  ")) << first_row;
    EXPECT_TRUE(repeated_lines[first_row + 5].starts_with("  Q32.32  ")) << first_row;
  }
}

}  // namespace
