#pragma once

// The plain and checked forms of the listed elementary functions (elementary_functions.hpp) on
// any format of the fixed-point template and in any rounding mode, where the library has them:
// fixedpoint::f(x, mode) where that overload exists, else fixedpoint::f(x) in the mode to
// nearest alone. A function, format and mode that the library does not offer is marked as
// missing, so that a loop over the list, the formats and the modes runs what exists and takes up
// each overload as it is added, with no list of its own. Only overloads that return the format
// (and an optional of it for the checked form) count: a function of two results is not one.

#include <concepts>
#include <cstddef>
#include <optional>

#include "fixed/elementary.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/rounding.hpp"
#include "support/elementary_functions.hpp"

namespace test_support {

// What the two forms gave for one argument (or pair).
template <class Fixed>
struct format_results {
  Fixed plain;
  std::optional<Fixed> checked;
};

template <class Fixed>
struct format_forms {
  // Whether the library has the function on Fixed in the mode (to nearest even: 0, ...: the
  // order of fixedpoint::rounding).
  bool in_mode[4] = {};
  format_results<Fixed> (*call)(Fixed a, Fixed b, fixedpoint::rounding mode) = nullptr;

  constexpr bool offers(fixedpoint::rounding mode) const {
    return in_mode[static_cast<std::size_t>(mode)];
  }
};

#define FIXEDPOINT_FORMAT_FORMS(family, name, arity, ...)                                \
  [] {                                                                                   \
    constexpr bool with_mode = [] {                                                      \
      if constexpr (arity == 1) {                                                        \
        return requires(Fixed a, fixedpoint::rounding m) {                               \
          { fixedpoint::name(a, m) } -> std::same_as<Fixed>;                             \
          { fixedpoint::checked_##name(a, m) } -> std::same_as<std::optional<Fixed>>;    \
        };                                                                               \
      } else {                                                                           \
        return requires(Fixed a, fixedpoint::rounding m) {                               \
          { fixedpoint::name(a, a, m) } -> std::same_as<Fixed>;                          \
          { fixedpoint::checked_##name(a, a, m) } -> std::same_as<std::optional<Fixed>>; \
        };                                                                               \
      }                                                                                  \
    }();                                                                                 \
    constexpr bool nearest_only = [] {                                                   \
      if constexpr (arity == 1) {                                                        \
        return requires(Fixed a) {                                                       \
          { fixedpoint::name(a) } -> std::same_as<Fixed>;                                \
          { fixedpoint::checked_##name(a) } -> std::same_as<std::optional<Fixed>>;       \
        };                                                                               \
      } else {                                                                           \
        return requires(Fixed a) {                                                       \
          { fixedpoint::name(a, a) } -> std::same_as<Fixed>;                             \
          { fixedpoint::checked_##name(a, a) } -> std::same_as<std::optional<Fixed>>;    \
        };                                                                               \
      }                                                                                  \
    }();                                                                                 \
    format_forms<Fixed> forms;                                                           \
    if constexpr (with_mode) {                                                           \
      for (bool& offered : forms.in_mode) offered = true;                                \
      forms.call = [](Fixed a, Fixed b, fixedpoint::rounding m) {                        \
        return detail::call_with_arity<arity>(                                           \
            [m](auto... v) {                                                             \
              return format_results<Fixed>{fixedpoint::name(v..., m),                    \
                                           fixedpoint::checked_##name(v..., m)};         \
            },                                                                           \
            a, b);                                                                       \
      };                                                                                 \
    } else if constexpr (nearest_only) {                                                 \
      forms.in_mode[0] = true;                                                           \
      forms.call = [](Fixed a, Fixed b, fixedpoint::rounding) {                          \
        return detail::call_with_arity<arity>(                                           \
            [](auto... v) {                                                              \
              return format_results<Fixed>{fixedpoint::name(v...),                       \
                                           fixedpoint::checked_##name(v...)};            \
            },                                                                           \
            a, b);                                                                       \
      };                                                                                 \
    }                                                                                    \
    return forms;                                                                        \
  }(),

// The forms of every listed function on Fixed, in the list's order.
template <class Fixed>
inline constexpr format_forms<Fixed> elementary_format_forms[] = {
    FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FORMAT_FORMS)};

#undef FIXEDPOINT_FORMAT_FORMS

template <class Fixed>
constexpr const format_forms<Fixed>& format_forms_of(elementary_function f) {
  return elementary_format_forms<Fixed>[static_cast<std::size_t>(f)];
}

}  // namespace test_support
