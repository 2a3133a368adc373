#pragma once

// What the oracle tests share: the shards of a run, and the report of mismatches, which names
// the seed and the case so that any of them can be run again.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <ios>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "oracle/inputs/oracle_random.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

// Each oracle runs as this many CTest tests (GoogleTest parameters 0 to shard_count - 1), which
// CTest can run in parallel.
inline constexpr int shard_count = 8;

// What every run of an oracle has: its name, the stream of its cases under the seed of the
// settings, and the report of its mismatches. The run that holds it fails the test with the
// count when it ends.
class oracle_report {
 public:
  oracle_report(const oracle_report&) = delete;
  oracle_report& operator=(const oracle_report&) = delete;

  case_random random_for(std::uint64_t index) const {
    return case_random(settings_.seed, stream_, index);
  }

  // Reports the first few mismatches in full.
  void mismatch(std::uint64_t index, const std::string& what) {
    if (++mismatches_ <= reported_in_full) {
      ADD_FAILURE() << name_ << ", case " << index << " of " << describe(settings_) << ":\n"
                    << what;
    }
  }

 protected:
  explicit oracle_report(std::string oracle_name)
      : name_(std::move(oracle_name)),
        stream_(name_hash(name_)),
        settings_(settings_from_environment()) {}
  ~oracle_report() = default;

  const std::string& name() const { return name_; }
  const oracle_settings& settings() const { return settings_; }
  std::uint64_t mismatches() const { return mismatches_; }

 private:
  static constexpr std::uint64_t reported_in_full = 10;

  std::string name_;
  std::uint64_t stream_;
  oracle_settings settings_;
  std::uint64_t mismatches_ = 0;
};

// One shard of one oracle: its settings, its cases and its report.
class oracle_run : public oracle_report {
 public:
  // share_divisor: the run takes FIXEDPOINT_ORACLE_CASES / share_divisor cases in all.
  oracle_run(std::string oracle_name, int shard, std::uint64_t share_divisor = 1)
      : oracle_report(std::move(oracle_name)),
        range_(shard_cases(settings().case_count / share_divisor, shard, shard_count)) {}

  ~oracle_run() {
    EXPECT_EQ(mismatches(), 0U) << name() << ": " << mismatches() << " mismatches in cases "
                                << range_.first << " to " << range_.end << ", "
                                << describe(settings());
  }
  oracle_run(const oracle_run&) = delete;
  oracle_run& operator=(const oracle_run&) = delete;

  std::uint64_t first() const { return range_.first; }
  std::uint64_t end() const { return range_.end; }
  std::uint64_t size() const { return range_.end - range_.first; }

 private:
  case_range range_;
};

// The share of FIXEDPOINT_ORACLE_CASES that the oracle of a listed function runs (its divisor):
// a tenth for the functions made of the others' kernels (exp's and log's for exp10, expm1,
// log1p and the hyperbolic functions and their inverses, sin's and cos's for sinpi and cospi,
// the integer roots for rsqrt), whose own oracles run them at the full count; all of it for the
// others.
constexpr std::uint64_t case_share_divisor(test_support::elementary_function f) {
  using enum test_support::elementary_function;
  switch (f) {
    case exp10:
    case expm1:
    case log1p:
    case sinh:
    case cosh:
    case tanh:
    case asinh:
    case acosh:
    case atanh:
    case sinpi:
    case cospi:
    case rsqrt:
      return 10;
    default:
      return 1;
  }
}

// A listed function as the parameter of an oracle test: its place in its family's list, which
// GoogleTest prints (as four bytes) in the test's CTest name, so that the names stay as they are
// when a function joins another family.
template <test_support::function_family Family>
struct family_member {
  std::int32_t place = 0;

  static std::vector<family_member> all() {
    std::vector<family_member> members;
    for (std::size_t i = 0; i < test_support::functions_of<Family>().size(); ++i)
      members.push_back({static_cast<std::int32_t>(i)});
    return members;
  }
  test_support::elementary_function function() const {
    return test_support::functions_of<Family>()[static_cast<std::size_t>(place)];
  }
};

inline std::string hex(std::uint64_t bits) {
  std::ostringstream text;
  text << "0x" << std::hex << std::setw(16) << std::setfill('0') << bits;
  return text.str();
}

template <class Floating>
std::string hex_float(Floating x) {
  std::ostringstream text;
  text << std::hexfloat << x;
  return text.str();
}

}  // namespace oracle
