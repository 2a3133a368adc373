#pragma once

// sin, cos and tan of long_fixed, correctly rounded: the exact value rounded once to the nearest
// multiple of 2^-32, in integer arithmetic only, the same words on every platform. How each
// result is found, and why it is the correctly rounded one: detail/circular.hpp.
//
// tan saturates to max() or lowest() where its rounded value is outside the range, near the
// poles k pi + pi/2 (within about 2^-31 of them); its checked form has no value there. sin and
// cos always have one.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/circular.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed sin(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::sine,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_sin(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::sine,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed sin(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::sine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_sin(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::sine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

constexpr long_fixed cos(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::cosine,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_cos(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::cosine,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed cos(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::cosine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_cos(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::cosine,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

constexpr long_fixed tan(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::tangent,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_tan(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::tangent,
                                             detail::elementary::long_fixed_output,
                                             rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed tan(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::tangent,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_tan(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::circular_result<
                   detail::elementary::circular_function::tangent,
                   detail::elementary::long_fixed_output, M>(to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
