#pragma once

// The moves between a fixed_point and the model's description of its format
// (fixed_point_model.hpp), and the check of an operation's bounded forms against the model's
// answer. The formats the oracles run over are support/format_types.hpp's.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/format_patterns.hpp"

namespace oracle {

using test_support::from_pattern;
using test_support::pattern_of;

// What the forms of one operation gave; an empty optional stands for a form not taken.
template <class Fixed>
struct bounded_forms {
  std::optional<Fixed> operator_result;         // the operator, where it rounds in the mode checked
  std::optional<Fixed> wrapped;                 // the _wrap function
  std::optional<Fixed> saturated;               // the _sat function
  std::optional<std::optional<Fixed>> checked;  // the checked_ function
  std::optional<fixedpoint::overflowing_result<Fixed>> overflowing;  // the overflowing_ function
};

// The forms' results as patterns: all that their check needs, so that the check below is
// compiled once rather than once for each format.
struct bounded_patterns {
  std::optional<std::uint64_t> operator_result;
  std::optional<std::uint64_t> wrapped;
  std::optional<std::uint64_t> saturated;
  std::optional<std::optional<std::uint64_t>> checked;
  std::optional<std::pair<std::uint64_t, bool>> overflowing;  // the value and the flag
};

// "" when each form agrees with the answer: the operator, the wrapped form and the overflowing
// one's value are the wrapped answer, the saturated form the saturated one, the checked form the
// wrapped one or nothing on an overflow, the overflowing one's flag the overflow.
inline std::string mismatch_of(const bounded_answer& expected, const bounded_patterns& got) {
  const auto is = [](const std::optional<std::uint64_t>& v, std::uint64_t pattern) {
    return !v || *v == pattern;
  };
  bool right = is(got.operator_result, expected.wrapped) && is(got.wrapped, expected.wrapped) &&
               is(got.saturated, expected.saturated);
  if (got.checked) {
    right = right &&
            (expected.overflow ? !got.checked->has_value()
                               : got.checked->has_value() && **got.checked == expected.wrapped);
  }
  if (got.overflowing) {
    right = right && got.overflowing->first == expected.wrapped &&
            got.overflowing->second == expected.overflow;
  }
  if (right) return "";
  const auto text = [](const std::optional<std::uint64_t>& v) {
    return v ? hex(*v) : std::string("nothing");
  };
  std::string what = "expected wrapped " + hex(expected.wrapped) + ", saturated " +
                     hex(expected.saturated) + (expected.overflow ? " (overflow)" : "") + "; got";
  if (got.operator_result) what += " operator " + text(got.operator_result);
  if (got.wrapped) what += " wrapped " + text(got.wrapped);
  if (got.saturated) what += " saturated " + text(got.saturated);
  if (got.checked) what += " checked " + text(*got.checked);
  if (got.overflowing) {
    what += " overflowing " + hex(got.overflowing->first) +
            (got.overflowing->second ? " (flagged)" : " (not flagged)");
  }
  return what;
}

template <class Fixed>
std::optional<std::uint64_t> optional_pattern_of(const std::optional<Fixed>& v) {
  if (!v) return std::nullopt;
  return pattern_of(*v);
}

template <class Fixed>
std::string mismatch_of(const bounded_answer& expected, const bounded_forms<Fixed>& got) {
  bounded_patterns patterns{optional_pattern_of(got.operator_result),
                            optional_pattern_of(got.wrapped), optional_pattern_of(got.saturated),
                            std::nullopt, std::nullopt};
  if (got.checked) patterns.checked = optional_pattern_of(*got.checked);
  if (got.overflowing) {
    patterns.overflowing = std::pair{pattern_of(got.overflowing->value), got.overflowing->overflow};
  }
  return mismatch_of(expected, patterns);
}

}  // namespace oracle
