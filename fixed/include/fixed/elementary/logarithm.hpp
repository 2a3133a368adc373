#pragma once

// ln x, log2 x and log10 x of a long_fixed, correctly rounded: the exact value rounded once to
// the nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is
// found, and why it is the correctly rounded one: detail/logarithm.hpp.
//
// Outside the domain (x <= 0) each returns lowest() (the limit -infinity at 0, saturated), and
// the checked forms are empty.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed log(long_fixed x) noexcept {
  return detail::elementary::log_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_log(long_fixed x) noexcept {
  return detail::elementary::log_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed log(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_log(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed log2(long_fixed x) noexcept {
  return detail::elementary::log2_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_log2(long_fixed x) noexcept {
  return detail::elementary::log2_result<detail::elementary::long_fixed_output,
                                         rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed log2(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_log2(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log2_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed log10(long_fixed x) noexcept {
  return detail::elementary::log10_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(x))
      .plain();
}
constexpr std::optional<long_fixed> checked_log10(long_fixed x) noexcept {
  return detail::elementary::log10_result<detail::elementary::long_fixed_output,
                                          rounding::to_nearest_even>(to_raw(x))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed log10(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log10_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_log10(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log10_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
