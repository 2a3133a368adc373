#pragma once

// sin, cos, tan of every fixed_point format whose values embed in Q32.32 (every 8- and 16-bit
// format, every 32-bit one but the unsigned one without fraction bits, and Q32.32), and of every
// other format from its own raw value (fixed/elementary/detail/circular_wide.hpp), correctly
// rounded: the exact value rounded once to a multiple of 2^-F in the direction mode (to nearest,
// ties to even, by default), saturated to max() or lowest() where that multiple is beyond the
// range, with the values outside the domain of long_fixed's functions
// (fixed/elementary/trigonometric.hpp, docs/elementary-functions.md). The checked forms are empty
// where the plain ones saturate or the argument is outside the domain. Q32.32's results are
// long_fixed's, bit for bit.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/circular.hpp"
#include "fixed/elementary/detail/circular_wide.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

template <circular_function Function, class S, int F>
constexpr function_result fixed_point_circular(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return circular_of_wide_argument<Function, output_of<S, F>, M>(magnitude_of(x.raw()),
                                                                   is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> sin(fixed_point<S, F> x,
                                rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::sine,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_sin(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::sine,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> cos(fixed_point<S, F> x,
                                rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::cosine,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_cos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::cosine,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> tan(fixed_point<S, F> x,
                                rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::tangent,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_tan(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::circular_result<detail::elementary::circular_function::tangent,
                                                   detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// sin, cos and tan of the formats whose values are not all Q32.32's: the 64-bit ones but Q32.32
// and the unsigned 32-bit one without fraction bits, from the format's own raw value.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> sin(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::sine>(x,
                                                                                            mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_sin(fixed_point<S, F> x,
                                   rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::sine>(x,
                                                                                            mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> cos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::cosine>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_cos(fixed_point<S, F> x,
                                   rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::cosine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> tan(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::tangent>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_tan(fixed_point<S, F> x,
                                   rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_circular<detail::elementary::circular_function::tangent>(
          x, mode));
}

}  // namespace fixedpoint
