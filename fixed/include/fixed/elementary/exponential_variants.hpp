#pragma once

// exp10(x) = 10^x, expm1(x) = e^x - 1 and log1p(x) = ln(1 + x) of a long_fixed, correctly
// rounded: the exact value rounded once to the nearest multiple of 2^-32 (ties to even), in
// integer arithmetic only. How each result is found, and why it is the correctly rounded one:
// detail/exponential_variants.hpp.
//
// exp10 saturates to max() from x = 9.3319 on and is 0 below x = -9.9336; expm1 saturates from
// x = 21.4876 on and is -1 below x = -22.87; log1p returns lowest() for x <= -1 (the limit
// -infinity at -1). The checked forms are empty where the plain ones saturate or x is outside the
// domain.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its argument: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/exponential_variants.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed exp10(long_fixed x) noexcept {
  return detail::elementary::exp10_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_exp10(long_fixed x) noexcept {
  return detail::elementary::exp10_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed exp10(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp10_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_exp10(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::exp10_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed expm1(long_fixed x) noexcept {
  return detail::elementary::expm1_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_expm1(long_fixed x) noexcept {
  return detail::elementary::expm1_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed expm1(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::expm1_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_expm1(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::expm1_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed log1p(long_fixed x) noexcept {
  return detail::elementary::log1p_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_log1p(long_fixed x) noexcept {
  return detail::elementary::log1p_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed log1p(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log1p_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_log1p(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::log1p_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
