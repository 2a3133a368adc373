#pragma once

// The plain and checked forms of the listed elementary functions (elementary_functions.hpp),
// fixedpoint::f and fixedpoint::checked_f, each called with two arguments of which a unary
// function ignores the second, so that a table of cases or a loop can hold any of them; and
// those that take a rounding mode, f(x, mode) and checked_f(x, mode).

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

// The same with a rounding mode after the arguments, fixedpoint::f(x, mode) and
// fixedpoint::checked_f(x, mode); null where long_fixed has f to nearest alone.
struct elementary_forms_in_mode {
  long_fixed (*plain)(long_fixed, long_fixed, fixedpoint::rounding) = nullptr;
  std::optional<long_fixed> (*checked)(long_fixed, long_fixed, fixedpoint::rounding) = nullptr;
};

// A template on the type, so that the forms of a function without the modes are never made.
#define FIXEDPOINT_FUNCTION_FORMS_IN_MODE(family, name, arity, ...)                    \
  []<class Fixed>() {                                                                  \
    constexpr bool with_mode = [] {                                                    \
      if constexpr (arity == 1) {                                                      \
        return requires(Fixed a, fixedpoint::rounding m) {                             \
          fixedpoint::name(a, m);                                                      \
        };                                                                             \
      } else {                                                                         \
        return requires(Fixed a, fixedpoint::rounding m) {                             \
          fixedpoint::name(a, a, m);                                                   \
        };                                                                             \
      }                                                                                \
    }();                                                                               \
    if constexpr (with_mode) {                                                         \
      return elementary_forms_in_mode{                                                 \
          [](Fixed a, Fixed b, fixedpoint::rounding m) {                               \
            return detail::call_with_arity<arity>(                                     \
                [m](auto... v) { return fixedpoint::name(v..., m); }, a, b);           \
          },                                                                           \
          [](Fixed a, Fixed b, fixedpoint::rounding m) {                               \
            return detail::call_with_arity<arity>(                                     \
                [m](auto... v) { return fixedpoint::checked_##name(v..., m); }, a, b); \
          }};                                                                          \
    } else {                                                                           \
      return elementary_forms_in_mode{};                                               \
    }                                                                                  \
  }.template operator()<long_fixed>(),

inline constexpr elementary_forms_in_mode elementary_function_forms_in_mode[] = {
    FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FUNCTION_FORMS_IN_MODE)};

#undef FIXEDPOINT_FUNCTION_FORMS_IN_MODE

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

constexpr const elementary_forms_in_mode& forms_in_mode(elementary_function f) {
  return elementary_function_forms_in_mode[static_cast<std::size_t>(f)];
}

}  // namespace test_support
