#pragma once

// exp10, expm1 and log1p of every fixed_point format whose values embed in Q32.32 (every 8- and
// 16-bit format, every 32-bit one but the unsigned one without fraction bits, and Q32.32), and of
// every other format from its own raw value, correctly rounded: the exact value
// rounded once to a multiple of 2^-F in the direction mode (to nearest, ties to even, by default),
// saturated to max() or lowest() where that multiple is beyond the range, with the values outside
// the domain of long_fixed's functions (fixed/elementary/exponential_variants.hpp,
// docs/elementary-functions.md). The checked forms are empty where the plain ones saturate or the
// argument is outside the domain. Q32.32's results are long_fixed's, bit for bit.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/exponential_variants.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

// exp10 (Exp10) or expm1 of a format whose values are not all Q32.32's.
template <bool Exp10, class S, int F>
constexpr function_result fixed_point_exp_variant(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return exp_variant_of_wide_argument<output_of<S, F>, M, Exp10>(magnitude_of(x.raw()),
                                                                   is_negative_value(x.raw()));
  });
}

template <class S, int F>
constexpr function_result fixed_point_log1p(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return log1p_of_wide_argument<output_of<S, F>, M>(magnitude_of(x.raw()),
                                                      is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> exp10(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::exp10_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_exp10(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::exp10_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> expm1(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::expm1_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_expm1(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::expm1_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> log1p(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::log1p_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_log1p(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::log1p_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// exp10, expm1 and log1p of the formats whose values are not all Q32.32's: the 64-bit ones but
// Q32.32 and the unsigned 32-bit one without fraction bits, from the format's own raw value.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> exp10(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_exp_variant<true>(x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_exp10(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_exp_variant<true>(x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> expm1(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_exp_variant<false>(x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_expm1(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_exp_variant<false>(x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> log1p(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_log1p(x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_log1p(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_log1p(x, mode));
}

}  // namespace fixedpoint
