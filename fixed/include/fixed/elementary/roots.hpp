#pragma once

// sqrt, cbrt and hypot of long_fixed, correctly rounded: each result is the exact root rounded
// once to the nearest multiple of 2^-32, decided exactly in integer arithmetic
// (detail/roots.hpp). sqrt of a negative value is 0, outside the domain; hypot from 2^31 up
// saturates to max(). The checked forms have no value there.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/roots.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed sqrt(long_fixed x) noexcept {
  return detail::elementary::sqrt_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_sqrt(long_fixed x) noexcept {
  return detail::elementary::sqrt_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed sqrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sqrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_sqrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sqrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed cbrt(long_fixed x) noexcept {
  return detail::elementary::cbrt_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_cbrt(long_fixed x) noexcept {
  return detail::elementary::cbrt_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed cbrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cbrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_cbrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cbrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed hypot(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::hypot_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(x), to_raw(y))
      .plain();
}
constexpr std::optional<long_fixed> checked_hypot(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::hypot_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(x), to_raw(y))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed hypot(long_fixed x, long_fixed y, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::hypot_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x), to_raw(y));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_hypot(long_fixed x, long_fixed y,
                                                  rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::hypot_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x), to_raw(y));
             })
      .checked();
}

}  // namespace fixedpoint
