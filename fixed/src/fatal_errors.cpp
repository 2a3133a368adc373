#include "fixed/historical/fatal_errors.hpp"

#include <unistd.h>

#include <string_view>

namespace fixedpoint {
namespace {

[[noreturn]] void write_and_exit(std::string_view message) noexcept {
  const char* next = message.data();
  std::size_t left = message.size();
  while (left > 0) {
    const ssize_t written = ::write(STDERR_FILENO, next, left);
    if (written <= 0) break;  // nowhere left to report to; end all the same
    next += written;
    left -= static_cast<std::size_t>(written);
  }
  ::_exit(3);
}

}  // namespace

void floating_point_domain_error() noexcept {
  write_and_exit("Floating point error: Domain.\nAbnormal program termination\n");
}

void divide_error() noexcept { write_and_exit("Divide error\r\n"); }

}  // namespace fixedpoint
