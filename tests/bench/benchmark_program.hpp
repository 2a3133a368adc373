#pragma once

// Runs the built benchmark program (BENCHMARK_PROGRAM, under the cross emulator where there is
// one) in a child shell, for the tests of its output.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace benchmark_program {

struct program_run {
  std::string output;
  int exit_status = -1;
};

// Runs the program in a child shell with the arguments and redirections given, and collects what
// reaches the shell's standard output.
inline program_run run_benchmark(const std::string& redirections = "") {
  program_run run;
  const std::string command = std::string(BENCHMARK_PROGRAM) + " " + redirections;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 256> buffer{};
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.output.append(buffer.data(), got);
  const int status = ::pclose(pipe);
  if (WIFEXITED(status)) run.exit_status = WEXITSTATUS(status);
  return run;
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace benchmark_program
