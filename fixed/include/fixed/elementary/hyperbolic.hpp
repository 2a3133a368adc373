#pragma once

// sinh, cosh and tanh of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/hyperbolic.hpp.
//
// sinh saturates to max() from x = 22.18 on and to lowest() from x = -22.18 down (-2^31 itself
// is a value); cosh saturates to max() from |x| = 22.18 on; tanh is in range everywhere, +-1
// from |x| = 11.78 on. The checked forms are empty where the plain ones saturate.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its argument: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/hyperbolic.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed sinh(long_fixed x) noexcept {
  return detail::elementary::sinh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_sinh(long_fixed x) noexcept {
  return detail::elementary::sinh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed sinh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sinh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_sinh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sinh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed cosh(long_fixed x) noexcept {
  return detail::elementary::cosh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_cosh(long_fixed x) noexcept {
  return detail::elementary::cosh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed cosh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cosh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_cosh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cosh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed tanh(long_fixed x) noexcept {
  return detail::elementary::tanh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_tanh(long_fixed x) noexcept {
  return detail::elementary::tanh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed tanh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::tanh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_tanh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::tanh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
