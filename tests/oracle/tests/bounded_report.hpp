#pragma once

// The comparison of a saturating, checked and wrapping result with an oracle's bounded answer,
// for the reports of the oracle tests.

#include <cstdint>
#include <optional>
#include <string>

#include "fixed/long_fixed.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace oracle {

inline std::string pattern_text(fixedpoint::long_fixed v) {
  return hex(static_cast<std::uint64_t>(fixedpoint::to_raw(v)));
}

inline bool has_pattern(fixedpoint::long_fixed v, std::uint64_t pattern) {
  return static_cast<std::uint64_t>(fixedpoint::to_raw(v)) == pattern;
}

// "" when the saturating and checked results (and the wrapping one, where there is one) are
// those of the answer; a description otherwise.
inline std::string mismatch_of(const bounded_answer& expected, fixedpoint::long_fixed saturated,
                               const std::optional<fixedpoint::long_fixed>& checked,
                               const std::optional<fixedpoint::long_fixed>& wrapped = std::nullopt) {
  const bool checked_right =
      expected.overflow ? !checked.has_value() : checked && has_pattern(*checked, expected.wrapped);
  const bool wrapped_right = !wrapped || has_pattern(*wrapped, expected.wrapped);
  if (has_pattern(saturated, expected.saturated) && checked_right && wrapped_right) return "";
  return "expected saturated " + hex(expected.saturated) + ", wrapped " + hex(expected.wrapped) +
         (expected.overflow ? " (overflow)" : "") + "; got saturated " + pattern_text(saturated) +
         ", checked " + (checked ? pattern_text(*checked) : std::string("nothing")) +
         (wrapped ? ", wrapped " + pattern_text(*wrapped) : "");
}

}  // namespace oracle
