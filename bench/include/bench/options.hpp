#pragma once

// The program's command line: the options, their parsing, and the answers that need no timed run
// (--help, --version and the report of a wrong argument).

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace bench {

// The greatest count of --repeat: some 20 s of legs with --types.
inline constexpr int max_repetitions = 100000;

// The exit status after a wrong argument.
inline constexpr int usage_error_status = 2;

struct options {
  int repetitions = 0;  // 0: the plain program's single run, without a warm-up
  bool json = false;
  bool types = false;
  bool help = false;
  bool version = false;
};

struct parsed_arguments {
  options chosen;
  std::string error;  // the first wrong argument's message; empty when all are right
};

// The arguments after the program's name, read from left to right up to the first wrong one.
parsed_arguments parse_arguments(std::span<const std::string_view> arguments);
parsed_arguments parse_arguments(int argc, const char* const* argv);

std::string usage_line();
void write_help(std::ostream& out);

// After a wrong argument: its message and the usage line on err, and usage_error_status. For
// --help (before --version): the help on out, and 0; for --version: the version line on out,
// and 0. Otherwise nothing is written and nullopt says that the program is to run.
std::optional<int> answer_without_running(const parsed_arguments& parsed, std::ostream& out,
                                          std::ostream& err);

}  // namespace bench
