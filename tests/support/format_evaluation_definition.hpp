#pragma once

// The definition of function_on (format_evaluation.hpp), for the sources that instantiate it, one
// format each: fixedpoint::f(x, mode) where that overload exists, else fixedpoint::f(x) in the
// mode to nearest alone. A function, format and mode that the library does not offer is marked as
// missing, so that a loop over the list, the formats and the modes runs what exists and takes up
// each overload as it is added, with no list of its own. Only overloads that return the format
// (and an optional of it for the checked form) count: a function of two results is not one. A
// function listed for every format must be there, in every mode, on each format whose values are
// among long_fixed's.

#include <concepts>
#include <cstddef>
#include <optional>

#include "fixed/fixed_point_all.hpp"
#include "support/elementary_functions.hpp"
#include "support/format_evaluation.hpp"
#include "support/format_patterns.hpp"

namespace test_support {
namespace detail {

template <class Fixed>
format_outcome outcome_of(Fixed plain, std::optional<Fixed> checked) {
  format_outcome o{pattern_of(plain), std::nullopt};
  if (checked) o.checked = pattern_of(*checked);
  return o;
}

}  // namespace detail

#define FIXEDPOINT_FUNCTION_ON_FORMAT(family, name, arity, formats, ...)                           \
  [] {                                                                                             \
    constexpr bool with_mode = [] {                                                                \
      if constexpr (arity == 1) {                                                                  \
        return requires(Fixed a, fixedpoint::rounding m) {                                         \
          { fixedpoint::name(a, m) } -> std::same_as<Fixed>;                                       \
          { fixedpoint::checked_##name(a, m) } -> std::same_as<std::optional<Fixed>>;              \
        };                                                                                         \
      } else {                                                                                     \
        return requires(Fixed a, fixedpoint::rounding m) {                                         \
          { fixedpoint::name(a, a, m) } -> std::same_as<Fixed>;                                    \
          { fixedpoint::checked_##name(a, a, m) } -> std::same_as<std::optional<Fixed>>;           \
        };                                                                                         \
      }                                                                                            \
    }();                                                                                           \
    constexpr bool nearest_only = [] {                                                             \
      if constexpr (arity == 1) {                                                                  \
        return requires(Fixed a) {                                                                 \
          { fixedpoint::name(a) } -> std::same_as<Fixed>;                                          \
          { fixedpoint::checked_##name(a) } -> std::same_as<std::optional<Fixed>>;                 \
        };                                                                                         \
      } else {                                                                                     \
        return requires(Fixed a) {                                                                 \
          { fixedpoint::name(a, a) } -> std::same_as<Fixed>;                                       \
          { fixedpoint::checked_##name(a, a) } -> std::same_as<std::optional<Fixed>>;              \
        };                                                                                         \
      }                                                                                            \
    }();                                                                                           \
    static_assert(with_mode || function_formats::formats != function_formats::every_format,        \
                  #name " is listed for every format but is missing on one, or in a mode");        \
    function_on_format entry;                                                                      \
    if constexpr (with_mode) {                                                                     \
      for (bool& offered : entry.in_mode) offered = true;                                          \
      entry.evaluate = [](std::uint64_t a, std::uint64_t b, fixedpoint::rounding m) {              \
        return detail::call_with_arity<arity>(                                                     \
            [m](auto... v) {                                                                       \
              return detail::outcome_of(fixedpoint::name(v..., m),                                 \
                                        fixedpoint::checked_##name(v..., m));                      \
            },                                                                                     \
            from_pattern<Fixed>(a), from_pattern<Fixed>(b));                                       \
      };                                                                                           \
    } else if constexpr (nearest_only) {                                                           \
      entry.in_mode[0] = true;                                                                     \
      entry.evaluate = [](std::uint64_t a, std::uint64_t b, fixedpoint::rounding) {                \
        return detail::call_with_arity<arity>(                                                     \
            [](auto... v) {                                                                        \
              return detail::outcome_of(fixedpoint::name(v...), fixedpoint::checked_##name(v...)); \
            },                                                                                     \
            from_pattern<Fixed>(a), from_pattern<Fixed>(b));                                       \
      };                                                                                           \
    }                                                                                              \
    return entry;                                                                                  \
  }(),

template <class Fixed>
const function_on_format& function_on(elementary_function f) {
  static constexpr function_on_format table[] = {
      FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FUNCTION_ON_FORMAT)};
  return table[static_cast<std::size_t>(f)];
}

#undef FIXEDPOINT_FUNCTION_ON_FORMAT

}  // namespace test_support
