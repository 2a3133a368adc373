#pragma once

// asinh, acosh and atanh of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/inverse_hyperbolic.hpp.
//
// Outside the domain acosh returns 0 for x < 1 (acosh of the nearer end) and atanh max() for
// x >= 1 and lowest() for x <= -1 (the limits +-infinity at +-1), and the checked forms are
// empty there. None of them saturates.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its argument: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/inverse_hyperbolic.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed asinh(long_fixed x) noexcept {
  return detail::elementary::asinh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_asinh(long_fixed x) noexcept {
  return detail::elementary::asinh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed asinh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::asinh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_asinh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::asinh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed acosh(long_fixed x) noexcept {
  return detail::elementary::acosh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_acosh(long_fixed x) noexcept {
  return detail::elementary::acosh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed acosh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::acosh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_acosh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::acosh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed atanh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::atanh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_atanh(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::atanh_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
