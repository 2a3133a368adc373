#pragma once

// The plain and checked forms of the listed elementary functions of long_fixed that take a
// rounding mode after their arguments, fixedpoint::f(x, mode) and fixedpoint::checked_f(x, mode),
// as elementary_function_forms.hpp has those to nearest: each called with two arguments of which
// a unary function ignores the second. A header of its own, so that the sources that want the
// forms to nearest alone do not compile every function in every mode.

#include <cstddef>
#include <optional>

#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"
#include "support/elementary_functions.hpp"

namespace test_support {

using fixedpoint::long_fixed;

// The forms that take a rounding mode, null where long_fixed has f to nearest alone.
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

constexpr const elementary_forms_in_mode& forms_in_mode(elementary_function f) {
  return elementary_function_forms_in_mode[static_cast<std::size_t>(f)];
}

}  // namespace test_support
