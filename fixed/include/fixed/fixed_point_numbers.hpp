#pragma once

// The constants of <numbers> for every fixed_point format that holds them:
// std::numbers::pi_v<q16_16> and the others (e_v, log2e_v, log10e_v, inv_pi_v, inv_sqrtpi_v,
// ln2_v, ln10_v, sqrt2_v, sqrt3_v, inv_sqrt3_v, egamma_v, phi_v), each the constant rounded to
// the nearest multiple of 2^-F. A format too narrow for a constant (pi_v<q1_31>, e_v of an 8-bit
// format with 7 fraction bits) has no such specialization, and the standard's own template makes
// its use ill-formed.

#include <limits>
#include <numbers>

#include "fixed/detail/mathematical_constants.hpp"
#include "fixed/fixed_point.hpp"

namespace fixedpoint::detail::constants {

// Whether the format's largest value is at least c rounded to the format.
template <class S, int F>
constexpr bool holds(uint128 c) noexcept {
  const uint128 largest{static_cast<std::uint64_t>(std::numeric_limits<S>::max()), 0};
  return nearest_scaled(c, F) <= largest;
}

// The constant c in the format, where it holds it.
template <class S, int F>
constexpr fixed_point<S, F> nearest(uint128 c) noexcept {
  return fixed_point<S, F>::from_raw(static_cast<S>(nearest_scaled(c, F).low));
}

}  // namespace fixedpoint::detail::constants

namespace std::numbers {

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::e)) inline constexpr fixedpoint::
    fixed_point<S, F> e_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::e);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::log2e)) inline constexpr fixedpoint::
    fixed_point<S, F> log2e_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::log2e);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::log10e)) inline constexpr fixedpoint::
    fixed_point<S, F> log10e_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::log10e);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::pi)) inline constexpr fixedpoint::
    fixed_point<S, F> pi_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::pi);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::inv_pi)) inline constexpr fixedpoint::
    fixed_point<S, F> inv_pi_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::inv_pi);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::inv_sqrtpi)) inline constexpr fixedpoint::
    fixed_point<S, F> inv_sqrtpi_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::inv_sqrtpi);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::ln2)) inline constexpr fixedpoint::
    fixed_point<S, F> ln2_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::ln2);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::ln10)) inline constexpr fixedpoint::
    fixed_point<S, F> ln10_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::ln10);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::sqrt2)) inline constexpr fixedpoint::
    fixed_point<S, F> sqrt2_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::sqrt2);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::sqrt3)) inline constexpr fixedpoint::
    fixed_point<S, F> sqrt3_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::sqrt3);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::inv_sqrt3)) inline constexpr fixedpoint::
    fixed_point<S, F> inv_sqrt3_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::inv_sqrt3);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::egamma)) inline constexpr fixedpoint::
    fixed_point<S, F> egamma_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::egamma);

template <class S, int F>
requires(fixedpoint::detail::constants::holds<S, F>(
    fixedpoint::detail::constants::phi)) inline constexpr fixedpoint::
    fixed_point<S, F> phi_v<fixedpoint::fixed_point<S, F>> =
        fixedpoint::detail::constants::nearest<S, F>(fixedpoint::detail::constants::phi);

}  // namespace std::numbers
