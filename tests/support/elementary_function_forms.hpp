#pragma once

// The plain and checked forms of the listed elementary functions (elementary_functions.hpp),
// fixedpoint::f and fixedpoint::checked_f, each called with two arguments of which a unary
// function ignores the second, so that a table of cases or a loop can hold any of them.

#include <cstddef>
#include <optional>

#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "support/elementary_functions.hpp"

namespace test_support {

using fixedpoint::long_fixed;

struct elementary_forms {
  long_fixed (*plain)(long_fixed, long_fixed);
  std::optional<long_fixed> (*checked)(long_fixed, long_fixed);
};

#define FIXEDPOINT_FUNCTION_FORMS(family, name, arity, ...)                                 \
  elementary_forms{[](long_fixed a, long_fixed b) {                                         \
                     return detail::call_with_arity<arity>(                                 \
                         [](auto... v) { return fixedpoint::name(v...); }, a, b);           \
                   },                                                                       \
                   [](long_fixed a, long_fixed b) {                                         \
                     return detail::call_with_arity<arity>(                                 \
                         [](auto... v) { return fixedpoint::checked_##name(v...); }, a, b); \
                   }},

inline constexpr elementary_forms elementary_function_forms[] = {
    FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FUNCTION_FORMS)};

#undef FIXEDPOINT_FUNCTION_FORMS

constexpr const elementary_forms& forms(elementary_function f) {
  return elementary_function_forms[static_cast<std::size_t>(f)];
}
constexpr long_fixed plain(elementary_function f, long_fixed a, long_fixed b = {}) {
  return forms(f).plain(a, b);
}
constexpr std::optional<long_fixed> checked(elementary_function f, long_fixed a,
                                            long_fixed b = {}) {
  return forms(f).checked(a, b);
}

}  // namespace test_support
