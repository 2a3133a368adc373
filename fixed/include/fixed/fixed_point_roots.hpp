#pragma once

// cbrt, hypot and rsqrt of every fixed_point format (rsqrt of the formats whose values embed in
// Q32.32, every 8- and 16-bit format, every 32-bit one but the unsigned one without fraction
// bits, and Q32.32, from their Q32.32 values, and of the others from their own raw values),
// correctly rounded: the exact value rounded once to a multiple of 2^-F in the
// direction mode (to nearest, ties to even, by default), saturated to max() or lowest() where
// that multiple is beyond the range, with the values outside the domain of long_fixed's functions
// (fixed/elementary/roots.hpp, fixed/elementary/reciprocal_root.hpp,
// docs/elementary-functions.md). The checked forms are empty where the plain ones saturate or the
// argument is outside the domain. Q32.32's results are long_fixed's, bit for bit.

#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/reciprocal_root.hpp"
#include "fixed/elementary/detail/roots.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

template <class S, int F>
constexpr function_result fixed_point_cbrt(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return cbrt_of_magnitude<output_of<S, F>, M>(magnitude_of(x.raw()), is_negative_value(x.raw()));
  });
}

template <class S, int F>
constexpr function_result fixed_point_hypot(fixed_point<S, F> x, fixed_point<S, F> y,
                                            rounding mode) noexcept {
  return with_rounding(mode, [x, y]<rounding M>() {
    return hypot_of_magnitudes<output_of<S, F>, M>(magnitude_of(x.raw()), magnitude_of(y.raw()));
  });
}

template <class S, int F>
constexpr function_result fixed_point_rsqrt(fixed_point<S, F> x, rounding mode) noexcept {
  return with_rounding(mode, [x]<rounding M>() {
    return rsqrt_of_wide_argument<output_of<S, F>, M>(magnitude_of(x.raw()),
                                                      is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

template <class S, int F>
constexpr fixed_point<S, F> cbrt(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_cbrt(x, mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_cbrt(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_cbrt(x, mode));
}

template <class S, int F>
constexpr fixed_point<S, F> hypot(fixed_point<S, F> x, fixed_point<S, F> y,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_hypot(x, y, mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_hypot(
    fixed_point<S, F> x, fixed_point<S, F> y, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_hypot(x, y, mode));
}

template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> rsqrt(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::rsqrt_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_rsqrt(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::rsqrt_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// rsqrt of the formats whose values are not all Q32.32's: the 64-bit ones but Q32.32 and the
// unsigned 32-bit one without fraction bits, from the format's own raw value.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> rsqrt(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_rsqrt(x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_rsqrt(fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_rsqrt(x, mode));
}

}  // namespace fixedpoint
