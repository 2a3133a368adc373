#pragma once

// One oracle of the fixed-point template on one format: its cases, exhaustive where the format
// is narrow enough, random otherwise (each from its own stream, as in oracle_random.hpp), and the
// report of its mismatches.
//
// The random cases number FIXEDPOINT_ORACLE_CASES / 32 per format and operation: 31,250 in
// `make test`, 31,250,000 in `make sweep`. These oracles run as some 300 tests of random cases
// (one per wide format and operation) against about a dozen of the other oracles, so a full
// count each would multiply the time of both.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "oracle/models/fixed_point_model.hpp"
#include "oracle/inputs/oracle_random.hpp"

namespace oracle {

// The share of FIXEDPOINT_ORACLE_CASES that each format and operation runs.
inline constexpr std::uint64_t fixed_point_case_divisor = 32;

class fixed_point_run {
 public:
  fixed_point_run(std::string oracle_name, const fixed_format& f)
      : name_(std::move(oracle_name) + " of " + describe_format(f)),
        stream_(name_hash(name_)),
        settings_(settings_from_environment()),
        random_cases_(settings_.case_count / fixed_point_case_divisor) {}
  ~fixed_point_run() {
    EXPECT_EQ(mismatches_, 0U) << name_ << ": " << mismatches_ << " mismatches, " << random_cases_
                               << " random cases of " << describe(settings_);
  }
  fixed_point_run(const fixed_point_run&) = delete;
  fixed_point_run& operator=(const fixed_point_run&) = delete;

  std::uint64_t random_cases() const { return random_cases_; }
  case_random random_for(std::uint64_t index) const {
    return case_random(settings_.seed, stream_, index);
  }

  // Reports the first few mismatches in full; the destructor fails the test with the count.
  // index is the case's number among the random ones, or the operands of an exhaustive run.
  void mismatch(std::uint64_t index, const std::string& what) {
    if (++mismatches_ <= reported_in_full) {
      ADD_FAILURE() << name_ << ", case " << index << " of " << describe(settings_) << ":\n"
                    << what;
    }
  }

  static std::string describe_format(const fixed_format& f) {
    return std::string(f.is_signed ? "int" : "uint") + std::to_string(f.width) + "_t with " +
           std::to_string(f.fraction_bits) + " fraction bits";
  }

 private:
  static constexpr std::uint64_t reported_in_full = 10;

  std::string name_;
  std::uint64_t stream_;
  oracle_settings settings_;
  std::uint64_t random_cases_;
  std::uint64_t mismatches_ = 0;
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
