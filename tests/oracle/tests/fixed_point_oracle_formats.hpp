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

// "" when each form agrees with the answer: the operator, the wrapped form and the overflowing
// one's value are the wrapped answer, the saturated form the saturated one, the checked form the
// wrapped one or nothing on an overflow, the overflowing one's flag the overflow.
template <class Fixed>
std::string mismatch_of(const bounded_answer& expected, const bounded_forms<Fixed>& got) {
  const auto is = [](const std::optional<Fixed>& v, std::uint64_t pattern) {
    return !v || pattern_of(*v) == pattern;
  };
  bool right = is(got.operator_result, expected.wrapped) && is(got.wrapped, expected.wrapped) &&
               is(got.saturated, expected.saturated);
  if (got.checked) {
    right = right && (expected.overflow ? !got.checked->has_value()
                                        : got.checked->has_value() &&
                                              pattern_of(**got.checked) == expected.wrapped);
  }
  if (got.overflowing) {
    right = right && pattern_of(got.overflowing->value) == expected.wrapped &&
            got.overflowing->overflow == expected.overflow;
  }
  if (right) return "";
  const auto text = [](const std::optional<Fixed>& v) {
    return v ? hex(pattern_of(*v)) : std::string("nothing");
  };
  std::string what = "expected wrapped " + hex(expected.wrapped) + ", saturated " +
                     hex(expected.saturated) + (expected.overflow ? " (overflow)" : "") + "; got";
  if (got.operator_result) what += " operator " + text(got.operator_result);
  if (got.wrapped) what += " wrapped " + text(got.wrapped);
  if (got.saturated) what += " saturated " + text(got.saturated);
  if (got.checked) what += " checked " + text(*got.checked);
  if (got.overflowing) {
    what += " overflowing " + hex(pattern_of(got.overflowing->value)) +
            (got.overflowing->overflow ? " (flagged)" : " (not flagged)");
  }
  return what;
}

}  // namespace oracle
