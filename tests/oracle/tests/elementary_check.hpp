#pragma once

// What the oracle tests check of a listed elementary function at one case: the plain form gives
// the expected value, and the checked form the same or, where the expected result has none, no
// value.

#include <cstdint>
#include <optional>
#include <string>

#include "fixed/long_fixed.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/elementary_function_forms.hpp"

namespace oracle {

// "f(0x..., 0x...)": the call of the case.
inline std::string call_text(elementary_function f, const arguments& args) {
  std::string text =
      std::string(test_support::name_of(f)) + "(" + hex(static_cast<std::uint64_t>(args.a));
  if (test_support::is_binary(f)) text += ", " + hex(static_cast<std::uint64_t>(args.b));
  return text + ")";
}

// Empty where both forms agree with the expected result, else what they give.
inline std::string elementary_mismatch(elementary_function f, const arguments& args,
                                       const elementary_result& expected) {
  if (expected.undecided) return "the oracle cannot round its value";
  const fixedpoint::long_fixed a = fixedpoint::long_fixed::from_raw(args.a);
  const fixedpoint::long_fixed b = fixedpoint::long_fixed::from_raw(args.b);
  const fixedpoint::long_fixed plain = test_support::plain(f, a, b);
  const std::optional<fixedpoint::long_fixed> checked = test_support::checked(f, a, b);
  const bool checked_right = expected.has_value
                                 ? checked.has_value() && to_raw(*checked) == expected.raw
                                 : !checked.has_value();
  if (to_raw(plain) == expected.raw && checked_right) return {};
  const auto text_of = [](std::int64_t raw) { return hex(static_cast<std::uint64_t>(raw)); };
  return "expected " + text_of(expected.raw) + (expected.has_value ? "" : " (checked: no value)") +
         ", plain gives " + text_of(to_raw(plain)) + ", checked " +
         (checked ? text_of(to_raw(*checked)) : "no value");
}

}  // namespace oracle
