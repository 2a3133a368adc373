#pragma once

// sinh, cosh and tanh of every fixed_point format whose values embed in Q32.32 (every 8- and
// 16-bit format, every 32-bit one but the unsigned one without fraction bits, and Q32.32),
// correctly rounded: the exact value rounded once to a multiple of 2^-F in the direction mode (to
// nearest, ties to even, by default), saturated to max() or lowest() where that multiple is beyond
// the range, with the values outside the domain of long_fixed's functions
// (fixed/elementary/hyperbolic.hpp, docs/elementary-functions.md). The checked forms are
// empty where the plain ones saturate or the argument is outside the domain. Q32.32's results are
// long_fixed's, bit for bit.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/hyperbolic.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

// sinh (Function sine) or cosh of a format whose values are not all Q32.32's.
template <hyperbolic_function Function, class S, int F>
constexpr function_result fixed_point_sinh_cosh(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return sinh_cosh_of_wide_argument<Function, output_of<S, F>, M>(magnitude_of(x.raw()),
                                                                    is_negative_value(x.raw()));
  });
}

template <class S, int F>
constexpr function_result fixed_point_tanh(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return tanh_of_wide_argument<output_of<S, F>, M>(magnitude_of(x.raw()),
                                                     is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> sinh(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sinh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_sinh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::sinh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> cosh(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::cosh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_cosh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::cosh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> tanh(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::tanh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_tanh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::tanh_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// sinh, cosh and tanh of the formats whose values are not all Q32.32's: the 64-bit ones but Q32.32
// and the unsigned 32-bit one without fraction bits, from the format's own raw value.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> sinh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_sinh_cosh<detail::elementary::hyperbolic_function::sine>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_sinh(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_sinh_cosh<detail::elementary::hyperbolic_function::sine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> cosh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_sinh_cosh<detail::elementary::hyperbolic_function::cosine>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_cosh(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_sinh_cosh<detail::elementary::hyperbolic_function::cosine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> tanh(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_tanh(x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_tanh(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_tanh(x, mode));
}

}  // namespace fixedpoint
