#pragma once

// Runs a function in a forked child and collects what it wrote and how it ended, for the paths
// that end the program (the bytes on standard error, the exit status, and whether buffered
// standard output reached the pipe).

#include <functional>
#include <string>

namespace test_support {

struct child_result {
  bool exited = false;  // ended through exit or _exit, not by a signal
  int exit_status = -1;
  std::string standard_output;
  std::string standard_error;
};

child_result run_in_child(const std::function<void()>& body);

}  // namespace test_support
