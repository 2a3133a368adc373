#pragma once

// What the program says about itself and where it ran: its version, the compiler that built it,
// and the machine (uname and the processor's model).

#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace bench {

// The project's version, as CMake's project() has it.
std::string_view program_version() noexcept;

struct compiler_description {
  std::string id;       // "GCC", "Clang" or "unknown"
  std::string version;  // the compiler's own __VERSION__ text
  long cplusplus = 0;   // __cplusplus
  std::string build_type;
};

compiler_description describe_compiler();

struct machine_description {
  std::string system;
  std::string release;
  std::string version;
  std::string architecture;
  std::optional<std::string> cpu_model;
};

// The value of the first line of a text in the form of /proc/cpuinfo whose key is wanted, if any.
std::optional<std::string> cpuinfo_field(std::istream& cpuinfo, std::string_view wanted);
// The value of its first "model name" line, if any.
std::optional<std::string> cpu_model_from_cpuinfo(std::istream& cpuinfo);

// uname's fields (empty when uname fails) and the model from /proc/cpuinfo where there is one.
machine_description describe_machine();

}  // namespace bench
