#pragma once

// sinpi(x) = sin(pi x), cospi(x) = cos(pi x) and sincos(x) = {sin x, cos x} of a long_fixed, each
// result correctly rounded: the exact value rounded once to the nearest multiple of 2^-32 (ties to
// even), in integer arithmetic only. How each result is found, and why it is the correctly rounded
// one: detail/circular_variants.hpp. Every result is in range, so the checked forms always have
// a value; sincos's are those of sin and cos, from one reduction of the argument.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its argument: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), every result staying in range.

#include <optional>

#include "fixed/elementary/detail/circular_variants.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

// sin x and cos x together, of long_fixed (sincos_result) or of a fixed_point format.
template <class T>
struct sincos_pair {
  T sin;
  T cos;

  friend constexpr bool operator==(const sincos_pair&, const sincos_pair&) noexcept = default;
};

using sincos_result = sincos_pair<long_fixed>;

namespace detail::elementary {

// Both results of sincos in T, or nothing where either is out of range.
template <class T>
constexpr std::optional<sincos_pair<T>> checked_pair(std::optional<T> sine,
                                                     std::optional<T> cosine) noexcept {
  if (!sine || !cosine) return std::nullopt;
  return sincos_pair<T>{*sine, *cosine};
}

}  // namespace detail::elementary

constexpr long_fixed sinpi(long_fixed x) noexcept {
  return detail::elementary::sinpi_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_sinpi(long_fixed x) noexcept {
  return detail::elementary::sinpi_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed sinpi(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sinpi_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_sinpi(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::sinpi_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr long_fixed cospi(long_fixed x) noexcept {
  return detail::elementary::cospi_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_cospi(long_fixed x) noexcept {
  return detail::elementary::cospi_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed cospi(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cospi_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_cospi(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::cospi_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

constexpr sincos_result sincos(long_fixed x) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::sincos_results(to_raw(x));
  return {r.sine.plain(), r.cosine.plain()};
}
constexpr std::optional<sincos_result> checked_sincos(long_fixed x) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::sincos_results(to_raw(x));
  return detail::elementary::checked_pair(r.sine.checked(), r.cosine.checked());
}
// Rounded in the direction mode.
constexpr sincos_result sincos(long_fixed x, rounding mode) noexcept {
  const detail::elementary::sine_and_cosine r =
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sincos_results<detail::elementary::long_fixed_output, M>(
            to_raw(x));
      });
  return {r.sine.plain(), r.cosine.plain()};
}
constexpr std::optional<sincos_result> checked_sincos(long_fixed x, rounding mode) noexcept {
  const detail::elementary::sine_and_cosine r =
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sincos_results<detail::elementary::long_fixed_output, M>(
            to_raw(x));
      });
  return detail::elementary::checked_pair(r.sine.checked(), r.cosine.checked());
}

}  // namespace fixedpoint
