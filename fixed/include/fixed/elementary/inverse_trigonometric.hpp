#pragma once

// asin, acos, atan and atan2 of long_fixed, correctly rounded: the exact value rounded once to
// the nearest multiple of 2^-32, in integer arithmetic only, the same words on every platform.
// How each result is found, and why it is the correctly rounded one: detail/inverse_circular.hpp.
//
// Outside the domain [-1, 1], asin gives asin of the nearer end, -1 or 1, and acos gives acos of
// the nearer end (0 above 1, pi rounded below -1); their checked forms have no value there.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/inverse_circular.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed asin(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_asin(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed asin(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arcsine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_asin(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arcsine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

constexpr long_fixed acos(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_acos(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed acos(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arccosine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_acos(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arccosine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

constexpr long_fixed atan(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_atan(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent,
                                            detail::elementary::long_fixed_output,
                                            rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed atan(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arctangent,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_atan(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::inverse_result<
                   detail::elementary::inverse_function::arctangent,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

constexpr long_fixed atan2(long_fixed y, long_fixed x) noexcept {
  return detail::elementary::atan2_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(y), to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_atan2(long_fixed y, long_fixed x) noexcept {
  return detail::elementary::atan2_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(y), to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed atan2(long_fixed y, long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::atan2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(y), to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_atan2(long_fixed y, long_fixed x,
                                                  rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::atan2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(y), to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
