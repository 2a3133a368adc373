#pragma once

// One oracle of the fixed-point template on one format: its cases, exhaustive where the format
// is narrow enough, random otherwise (each from its own stream, as in oracle_random.hpp), and the
// report of its mismatches (oracle_report.hpp).
//
// The random cases number FIXEDPOINT_ORACLE_CASES / 32 per format and operation: 31,250 in
// `make test`, 31,250,000 in `make sweep`. These oracles run as some 300 tests of random cases
// (one per wide format and operation) against about a dozen of the other oracles, so a full
// count each would multiply the time of both.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace oracle {

// The share of FIXEDPOINT_ORACLE_CASES that each format and operation runs.
inline constexpr std::uint64_t fixed_point_case_divisor = 32;

// The index of a mismatch is the case's number among the random ones, or the operands of an
// exhaustive run.
class fixed_point_run : public oracle_report {
 public:
  // case_divisor: the run takes FIXEDPOINT_ORACLE_CASES / case_divisor random cases.
  fixed_point_run(std::string oracle_name, const fixed_format& f,
                  std::uint64_t case_divisor = fixed_point_case_divisor)
      : oracle_report(std::move(oracle_name) + " of " + describe_format(f)),
        random_cases_(settings().case_count / case_divisor) {}
  ~fixed_point_run() {
    EXPECT_EQ(mismatches(), 0U) << name() << ": " << mismatches() << " mismatches, "
                                << random_cases_ << " random cases of " << describe(settings());
  }
  fixed_point_run(const fixed_point_run&) = delete;
  fixed_point_run& operator=(const fixed_point_run&) = delete;

  std::uint64_t random_cases() const { return random_cases_; }

  static std::string describe_format(const fixed_format& f) {
    return std::string(f.is_signed ? "int" : "uint") + std::to_string(f.width) + "_t with " +
           std::to_string(f.fraction_bits) + " fraction bits";
  }

 private:
  std::uint64_t random_cases_;
};

// Calls check(index, pattern) for every pattern of a format of up to 16 bits, and otherwise for
// the run's random cases, each drawn by draw(random).
template <class Draw, class Check>
void for_each_operand(fixed_point_run& run, const fixed_format& f, Draw draw, Check check) {
  if (f.width <= 16) {
    for (std::uint64_t v = 0; v <= f.mask(); ++v) check(v, v);
    return;
  }
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    case_random random = run.random_for(index);
    check(index, draw(random));
  }
}

// Calls check(index, a, b) for every pair of patterns of an 8-bit format, and otherwise for the
// run's random cases, each pair drawn by draw(random).
template <class Draw, class Check>
void for_each_pair(fixed_point_run& run, const fixed_format& f, Draw draw, Check check) {
  if (f.width <= 8) {
    for (std::uint64_t a = 0; a <= f.mask(); ++a) {
      for (std::uint64_t b = 0; b <= f.mask(); ++b) check(a << 8 | b, a, b);
    }
    return;
  }
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    case_random random = run.random_for(index);
    const auto [a, b] = draw(random);
    check(index, a, b);
  }
}

}  // namespace oracle
