#pragma once

// exp(x) and exp2(x) = 2^x of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/exponential.hpp.
//
// exp saturates to max() from x = 21.487 on (e^x >= 2^31 - 2^-33) and is 0 below x = -22.87;
// exp2 saturates from x = 31 on and is 0 from x = -33 down. The checked forms are empty where the
// plain ones saturate.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed exp(long_fixed x) noexcept {
  return detail::elementary::exp_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_exp(long_fixed x) noexcept {
  return detail::elementary::exp_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed exp(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_exp(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed exp2(long_fixed x) noexcept {
  return detail::elementary::exp2_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_exp2(long_fixed x) noexcept {
  return detail::elementary::exp2_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed exp2(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_exp2(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
