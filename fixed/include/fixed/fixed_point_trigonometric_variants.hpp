#pragma once

// sinpi, cospi and sincos of every fixed_point format whose values embed in Q32.32 (every 8- and
// 16-bit format, every 32-bit one but the unsigned one without fraction bits, and Q32.32), and of
// every other format from its own raw value (fixed/elementary/detail/circular_wide.hpp),
// correctly rounded: the exact value rounded once to a multiple of 2^-F in the direction mode (to
// nearest, ties to even, by default), saturated to max() or lowest() where that multiple is beyond
// the range (+-1 in a format that does not hold it), as long_fixed's functions are
// (fixed/elementary/trigonometric_variants.hpp, docs/elementary-functions.md). The checked forms
// are empty where the plain ones saturate; checked_sincos where either result does. sincos gives
// sin(x, mode) and cos(x, mode) of the format together, from one reduction of the argument.
// Q32.32's results are long_fixed's, bit for bit.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/circular_variants.hpp"
#include "fixed/elementary/detail/circular_wide.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/trigonometric_variants.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

template <circular_function Function, class S, int F>
constexpr function_result fixed_point_circular_pi(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return circular_pi_of_wide_argument<Function, output_of<S, F>, M>(magnitude_of(x.raw()),
                                                                      is_negative_value(x.raw()));
  });
}

template <class S, int F>
constexpr sine_and_cosine fixed_point_sincos(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return sincos_of_wide_argument<output_of<S, F>, M>(magnitude_of(x.raw()),
                                                       is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> sinpi(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sinpi_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_sinpi(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sinpi_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> cospi(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::cospi_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_cospi(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::cospi_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr sincos_pair<fixed_point<S, F>> sincos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  const detail::elementary::sine_and_cosine r =
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sincos_results<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      });
  return {detail::elementary::plain_of<S, F>(r.sine), detail::elementary::plain_of<S, F>(r.cosine)};
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<sincos_pair<fixed_point<S, F>>> checked_sincos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  const detail::elementary::sine_and_cosine r =
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sincos_results<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      });
  return detail::elementary::checked_pair(detail::elementary::checked_of<S, F>(r.sine),
                                          detail::elementary::checked_of<S, F>(r.cosine));
}

// sinpi, cospi and sincos of the formats whose values are not all Q32.32's: the 64-bit ones but
// Q32.32 and the unsigned 32-bit one without fraction bits, from the format's own raw value.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> sinpi(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_circular_pi<detail::elementary::circular_function::sine>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_sinpi(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_circular_pi<detail::elementary::circular_function::sine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> cospi(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_circular_pi<detail::elementary::circular_function::cosine>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_cospi(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_circular_pi<detail::elementary::circular_function::cosine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr sincos_pair<
    fixed_point<S, F>> sincos(fixed_point<S, F> x,
                              rounding mode = rounding::to_nearest_even) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::fixed_point_sincos(x, mode);
  return {detail::elementary::plain_of<S, F>(r.sine), detail::elementary::plain_of<S, F>(r.cosine)};
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    sincos_pair<fixed_point<S, F>>> checked_sincos(fixed_point<S, F> x,
                                                   rounding mode =
                                                       rounding::to_nearest_even) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::fixed_point_sincos(x, mode);
  return detail::elementary::checked_pair(detail::elementary::checked_of<S, F>(r.sine),
                                          detail::elementary::checked_of<S, F>(r.cosine));
}

}  // namespace fixedpoint
