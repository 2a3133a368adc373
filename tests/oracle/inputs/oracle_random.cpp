/*
 * Reads the seed and case count of a run from the environment, with the header's defaults as
 * fallback, and prints them back as variable settings that repeat the run.
 */
#include "oracle/inputs/oracle_random.hpp"

#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace oracle {

namespace {

// The variable's value as a number, or fallback when it is not set or not a number.
std::uint64_t number_from_environment(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  errno = 0;
  // Base 0 lets the prefix choose the base: 0x10 is 16, 10 is ten and 010 is octal 8.
  const unsigned long long value = std::strtoull(text, &end, 0);
  // errno catches values beyond 64 bits, and end catches trailing characters, as in 10k.
  if (errno != 0 || *end != '\0' || *text == '-') {
    std::cerr << name << "=" << text << " is not a number; using " << fallback << "\n";
    return fallback;
  }
  return value;
}

}  // namespace

oracle_settings settings_from_environment() {
  return {number_from_environment("FIXEDPOINT_ORACLE_SEED", default_seed),
          number_from_environment("FIXEDPOINT_ORACLE_CASES", default_case_count)};
}

std::string describe(const oracle_settings& settings) {
  std::ostringstream text;
  text << "seed 0x" << std::hex << settings.seed << std::dec << ", " << settings.case_count
       << " cases (FIXEDPOINT_ORACLE_SEED=0x" << std::hex << settings.seed << std::dec
       << " FIXEDPOINT_ORACLE_CASES=" << settings.case_count << " to repeat)";
  return text.str();
}

}  // namespace oracle
