#include "bench/build_info.hpp"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>

namespace bench {

std::string_view program_version() noexcept {
  return FIXEDPOINT_BENCH_VERSION;
}

compiler_description describe_compiler() {
  compiler_description compiler;
#if defined(__clang__)
  compiler.id = "Clang";
#elif defined(__GNUC__)
  compiler.id = "GCC";
#else
  compiler.id = "unknown";
#endif
#if defined(__VERSION__)
  compiler.version = __VERSION__;
#endif
  compiler.cplusplus = __cplusplus;
  compiler.build_type = FIXEDPOINT_BENCH_BUILD_TYPE;
  return compiler;
}

std::optional<std::string> cpuinfo_field(std::istream& cpuinfo, std::string_view wanted) {
  constexpr std::string_view blanks = " \t";
  for (std::string line; std::getline(cpuinfo, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, colon);
    const std::size_t key_end = key.find_last_not_of(blanks);
    if (key_end == std::string_view::npos || key.substr(0, key_end + 1) != wanted) continue;
    const std::size_t value_start = line.find_first_not_of(blanks, colon + 1);
    if (value_start == std::string::npos) return std::string();
    const std::size_t value_end = line.find_last_not_of(blanks);
    return line.substr(value_start, value_end + 1 - value_start);
  }
  return std::nullopt;
}

std::optional<std::string> cpu_model_from_cpuinfo(std::istream& cpuinfo) {
  return cpuinfo_field(cpuinfo, "model name");
}

machine_description describe_machine() {
  machine_description machine;
  struct utsname names {};
  if (::uname(&names) == 0) {
    machine.system = names.sysname;
    machine.release = names.release;
    machine.version = names.version;
    machine.architecture = names.machine;
  }
  std::ifstream cpuinfo("/proc/cpuinfo");
  if (cpuinfo) machine.cpu_model = cpu_model_from_cpuinfo(cpuinfo);
  return machine;
}

}  // namespace bench
