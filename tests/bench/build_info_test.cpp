// What the program says about itself: the processor's model read from text in the form of
// /proc/cpuinfo, the version, and the compiler.

#include "bench/build_info.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

struct cpuinfo_case {
  const char* text;
  std::optional<std::string> model;
};

TEST(BuildInfo, ModelFromCpuinfo) {
  const cpuinfo_case cases[] = {
      {"processor\t: 0\nvendor_id\t: AuthenticAMD\nmodel\t\t: 1\n"
       "model name\t: AMD EPYC 7B13 64-Core Processor\nmodel name\t: second\n",
       "AMD EPYC 7B13 64-Core Processor"},
      {"model name :   spaces around  \t\n", "spaces around"},
      {"model name\t:\n", ""},
      {"model\t\t: 1\nmodel names\t: no\n", std::nullopt},  // other keys that start alike
      // aarch64 and s390x give no model name.
      {"processor\t: 0\nBogoMIPS\t: 50.00\nCPU implementer\t: 0x41\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const cpuinfo_case& example : cases) {
    std::istringstream cpuinfo(example.text);
    EXPECT_EQ(bench::cpu_model_from_cpuinfo(cpuinfo), example.model) << example.text;
  }
}

TEST(BuildInfo, VersionAndCompiler) {
  EXPECT_EQ(bench::program_version(), PROJECT_VERSION);
  const bench::compiler_description compiler = bench::describe_compiler();
  EXPECT_EQ(compiler.id, EXPECTED_COMPILER_ID);
  EXPECT_NE(compiler.version.find(EXPECTED_COMPILER_VERSION), std::string::npos)
      << compiler.version;
  EXPECT_GE(compiler.cplusplus, 202002L);
}

TEST(BuildInfo, MachineFromUname) {
  const bench::machine_description machine = bench::describe_machine();
  EXPECT_EQ(machine.system, "Linux");
  EXPECT_FALSE(machine.release.empty());
  EXPECT_FALSE(machine.architecture.empty());
}

}  // namespace
