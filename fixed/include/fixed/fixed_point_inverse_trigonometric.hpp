/*
 * Each function comes as a plain and a checked form, and each form as two overloads whose
 * constraints are exact opposites, so one of the two is viable for any format. The overloads for
 * embedding formats widen the argument with q32_32_argument; the others pass the raw value on as a
 * magnitude and a sign. On both paths with_rounding turns the run-time mode into a template
 * argument, the kernel returns a function_result, and only the last step differs: plain_of makes a
 * value of it, checked_of an optional. A change to a kernel call therefore has to be made in both
 * forms to keep them in agreement.
 */
#pragma once

// asin, acos, atan, atan2 of every fixed_point format whose values embed in Q32.32 (every 8- and
// 16-bit format, every 32-bit one but the unsigned one without fraction bits, and Q32.32), and of
// every other format from its own raw values, correctly rounded: the exact value rounded once to a
// multiple of 2^-F in the direction mode (to nearest, ties to even, by default), saturated to max()
// or lowest() where that multiple is beyond the range, with the values outside the domain of
// long_fixed's functions (fixed/elementary/inverse_trigonometric.hpp,
// docs/elementary-functions.md). The checked forms are empty where the plain ones saturate or the
// argument is outside the domain. Q32.32's results are long_fixed's, bit for bit.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/inverse_circular.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail::elementary {

// Serves asin, acos and atan alike, Function choosing which. The magnitude passed on counts raw
// units, so F reaches the kernel only through output_of<S, F>: with 40 fraction bits, 0.5 arrives
// as 2^39 and not negative, -0.5 as 2^39 and negative.
template <inverse_function Function, class S, int F>
constexpr function_result fixed_point_inverse(fixed_point<S, F> x, rounding mode) noexcept {
  // The kernel takes the direction as a constant, M, while mode is known only at run time, hence
  // the generic lambda.
  return with_rounding(mode, [x]<rounding M>() {
    // The sign travels apart from the magnitude because the lowest signed 64-bit raw value has
    // magnitude 2^63, one more than its own type can hold.
    return inverse_of_wide_argument<Function, output_of<S, F>, M>(magnitude_of(x.raw()),
                                                                  is_negative_value(x.raw()));
  });
}

// Both arguments have the same scale 2^-F, so it cancels in y / x. The two signs are still needed
// separately: (1, 1) and (-1, -1) have the same quotient, but their angles are pi/4 and -3 pi/4.
template <class S, int F>
constexpr function_result fixed_point_atan2(fixed_point<S, F> y, fixed_point<S, F> x,
                                            rounding mode) noexcept {
  return with_rounding(mode, [x, y]<rounding M>() {
    // y's pair goes before x's. The pairs have the same types, so swapping them would still
    // compile and give the angle measured from the other axis.
    return atan2_of_wide_arguments<output_of<S, F>, M>(
        magnitude_of(y.raw()), is_negative_value(y.raw()), magnitude_of(x.raw()),
        is_negative_value(x.raw()));
  });
}

}  // namespace detail::elementary

// Widening to Q32.32 is exact for these formats: with 8 fraction bits, 0.5 is raw 128 and becomes
// 2^31. Its arcsine 0.5236 is 134.04 units of 2^-8, so the result is raw 134 to nearest.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> asin(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        // The target format goes into the kernel so that it can round straight to F bits. Rounding
        // to 32 bits first and to F afterwards could turn a value just below a tie into a tie and
        // then round it the wrong way.
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_asin(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// The result can leave the range although the argument is in the domain: in a signed 16-bit format
// with 14 fraction bits, acos(-1) is pi, or 51472 units, above the largest raw value 32767, so
// this gives max().
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> acos(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
// acos(1) gives an optional that holds zero, not an empty one, so callers must test for presence
// and not for a nonzero value.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_acos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// Every argument is in the domain, and the result stays within pi/2 of zero before rounding. With
// 8 fraction bits atan(1) is 201.06 units, hence raw 201.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> atan(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}
// Can be empty only because the angle does not fit the format, never because of the argument.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_atan(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x]<rounding M>() {
        return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent,
                                                  detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(x));
      }));
}

// The signs of y and x choose the quadrant: with 8 fraction bits, atan2(1, -1) is 3 pi/4, or
// 603.19 units, hence raw 603.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr fixed_point<S, F> atan2(fixed_point<S, F> y, fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::with_rounding(mode, [x, y]<rounding M>() {
        return detail::elementary::atan2_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(y), detail::elementary::q32_32_argument(x));
      }));
}
// In a signed 16-bit format with 14 fraction bits, whose values end below 2, atan2(1, -1) is about
// 2.356 and so gives nothing here.
template <class S, int F>
requires detail::elementary::embeds_in_q32_32<S, F>
constexpr std::optional<fixed_point<S, F>> checked_atan2(
    fixed_point<S, F> y, fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::with_rounding(mode, [x, y]<rounding M>() {
        return detail::elementary::atan2_result<detail::elementary::output_of<S, F>, M>(
            detail::elementary::q32_32_argument(y), detail::elementary::q32_32_argument(x));
      }));
}

// asin, acos, atan and atan2 of the formats whose values are not all Q32.32's: the 64-bit ones
// but Q32.32 and the unsigned 32-bit one without fraction bits, from the format's own raw values.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> asin(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arcsine>(x,
                                                                                             mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_asin(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arcsine>(x,
                                                                                             mode));
}

// In the unsigned 32-bit format without fraction bits only 0 and 1 lie in the domain: acos(0) is
// 1.57 and rounds to 2, acos(1) is 0.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> acos(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arccosine>(
          x, mode));
}
// In that same integer format every argument from 2 up gives nothing.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_acos(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arccosine>(
          x, mode));
}

template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> atan(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arctangent>(
          x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_atan(fixed_point<S, F> x,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(
      detail::elementary::fixed_point_inverse<detail::elementary::inverse_function::arctangent>(
          x, mode));
}

// Arguments of an unsigned format are never negative, so their angle lies between 0 and pi/2.
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr fixed_point<S, F> atan2(
    fixed_point<S, F> y, fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::plain_of<S, F>(detail::elementary::fixed_point_atan2(y, x, mode));
}
template <class S, int F>
requires(!detail::elementary::embeds_in_q32_32<S, F>) constexpr std::optional<
    fixed_point<S, F>> checked_atan2(fixed_point<S, F> y, fixed_point<S, F> x,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::elementary::checked_of<S, F>(detail::elementary::fixed_point_atan2(y, x, mode));
}

}  // namespace fixedpoint
