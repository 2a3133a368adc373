#pragma once

// What the oracles of the roundings to an integer, the remainders, the interpolation, the
// distances, signs and reciprocal share: the check of a plain function and its checked form
// against the answer of fixed_point_everyday_model.hpp, and the cases of one format.

#include <cstdint>
#include <optional>
#include <string>

#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"

namespace oracle {

// "" when the plain form gives the answer's saturated pattern and the checked form its wrapped
// one, or nothing where the answer has no result in the range.
template <class Fixed>
std::string plain_and_checked_mismatch(const bounded_answer& expected, Fixed plain,
                                       std::optional<Fixed> checked) {
  return mismatch_of(
      expected, bounded_forms<Fixed>{std::nullopt, std::nullopt, plain, checked, std::nullopt});
}

// "" when the patterns are the same.
inline std::string pattern_mismatch(std::uint64_t expected, std::uint64_t got) {
  if (got == expected) return "";
  return "expected " + hex(expected) + ", got " + hex(got);
}

// "" when v is the pattern.
template <class Fixed>
std::string pattern_mismatch(std::uint64_t expected, Fixed v) {
  return pattern_mismatch(expected, pattern_of(v));
}

// The first mismatch of the named checks, prefixed with its name.
inline void note(std::string& failure, const char* what, const std::string& mismatch) {
  if (failure.empty() && !mismatch.empty()) failure = std::string(what) + ": " + mismatch;
}

// check(a) on every pattern of the format up to 16 bits, random ones otherwise; a failure's
// text goes to the report with the operand.
template <class Fixed, class Check>
void for_each_everyday_operand(const std::string& name, Check check) {
  constexpr fixed_format f = format_of<Fixed>();
  fixed_point_run run(name, f);
  for_each_operand(
      run, f, [&](case_random& random) { return random_pattern(f, random); },
      [&](std::uint64_t index, std::uint64_t v) {
        const std::string failure = check(from_pattern<Fixed>(v));
        if (!failure.empty()) run.mismatch(index, hex(v) + ": " + failure);
      });
}

// check(a, b, random) on every pair of patterns of an 8-bit format, random pairs drawn by draw
// otherwise; random is the case's own stream, for any further operand.
template <class Fixed, class Draw, class Check>
void for_each_everyday_pair(const std::string& name, Draw draw, Check check) {
  constexpr fixed_format f = format_of<Fixed>();
  fixed_point_run run(name, f);
  for_each_pair(run, f, draw, [&](std::uint64_t index, std::uint64_t a, std::uint64_t b) {
    case_random random = run.random_for(index ^ 0x5A5A5A5A5A5A5A5AULL);
    const std::string failure = check(from_pattern<Fixed>(a), from_pattern<Fixed>(b), random);
    if (!failure.empty()) run.mismatch(index, hex(a) + ", " + hex(b) + ": " + failure);
  });
}

}  // namespace oracle
