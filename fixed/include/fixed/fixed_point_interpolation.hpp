#pragma once

// Interpolation between two values of every fixed_point format:
//
//   lerp(a, b, t, mode)     a + t (b - a), computed exactly and rounded once by mode (by
//                           default to nearest, ties to even). So lerp(a, b, 0) is a and
//                           lerp(a, b, 1) is b exactly, lerp(a, a, t) is a, and the result is
//                           monotonic in t (the exact value is, and one rounding keeps the
//                           order), as std::lerp promises. A t outside [0, 1] extrapolates.
//   inv_lerp(a, b, v, mode) (v - a) / (b - a), computed exactly and rounded once by mode: the t
//                           of lerp(a, b, t) = v. For b = a it is what a division by 0 gives:
//                           max() for v > a, lowest() for v < a, 0 for v = a.
//   midpoint(a, b)          (a + b) / 2 without overflow, exact where a + b is even in the
//                           format's units and otherwise rounded toward a, as std::midpoint of
//                           integers: always in the range.
//
// lerp and inv_lerp give the nearer bound beyond the range (an extrapolation, or a v outside
// [a, b]), and their checked forms nothing.

#include <cstdint>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

// b - a exactly, as a sign and a magnitude (below 2^64 for any two values of one storage).
struct signed_magnitude {
  std::uint64_t magnitude = 0;
  bool negative = false;
};

template <class S>
constexpr signed_magnitude difference_of(S b, S a) noexcept {
  // The sign-extended patterns' difference modulo 2^64 is exact in the direction of the order.
  if (a <= b) return {pattern_of(b) - pattern_of(a), false};
  return {pattern_of(a) - pattern_of(b), true};
}

// a + t (b - a) in raw units: a * 2^F + t (b - a) over 2^F, rounded by mode.
template <class S, int F>
constexpr bounded_raw<S> interpolate(S a, S b, S t, rounding mode) noexcept {
  const signed_magnitude d = difference_of(b, a);
  const bool negative_product = is_negative_value(t) != d.negative;
  const uint128 product = multiply_64(magnitude_of(t), d.magnitude);
  // floor(±product / 2^F) and the part cut off, from 0 below one unit.
  uint128 whole = product;
  uint128 cut{};
  if constexpr (F > 0) {
    whole = product >> F;
    cut = product - (whole << F);
    if (negative_product && cut != uint128{}) {
      whole = whole + uint128{1, 0};
      cut = (uint128{1, 0} << F) - cut;
    }
  }
  // A whole part of 2^126 or more is far beyond every range (a is below 2^64 in magnitude).
  if ((whole.high >> 62) != 0) {
    const std::uint64_t low = negative_product ? 0 - whole.low : whole.low;
    return from_parts(static_cast<S>(pattern_of(a) + low), true, negative_product);
  }
  const uint128 floor = widened(a) + (negative_product ? -whole : whole);
  const bool negative = is_negative(floor);  // the exact value is below 0 when its floor is
  bool up = false;
  if constexpr (F > 0) {
    const uint128 half_unit = uint128{1, 0} << (F - 1);
    const bool half = cut >= half_unit;
    const bool below_half = (half ? cut - half_unit : cut) != uint128{};
    up = rounds_floor_up(mode, negative, (floor.low & 1) != 0, half, below_half);
  } else {
    static_cast<void>(mode);
  }
  const uint128 rounded = floor + uint128{up ? 1U : 0U, 0};
  return to_storage<S>(rounded, true, is_negative(rounded));
}

// (v - a) * 2^F / (b - a) rounded by mode; b = a as a division by 0.
template <class S, int F>
constexpr bounded_raw<S> inverse_interpolate(S a, S b, S v, rounding mode) noexcept {
  const signed_magnitude n = difference_of(v, a);
  const signed_magnitude d = difference_of(b, a);
  if (d.magnitude == 0) {
    const S value = n.magnitude == 0 ? S{0} : bound_for<S>(n.negative);
    return {value, value, true};
  }
  const bool negative = n.negative != d.negative && n.magnitude != 0;
  // n's magnitude is below 2^W, so below 2^(W + F) after the shift.
  if constexpr (width_of<S> + F <= 64) {
    return quotient_to_storage<S>(divide_magnitudes(n.magnitude << F, d.magnitude, negative, mode),
                                  negative);
  } else {
    return quotient_to_storage<S>(divide_shifted(n.magnitude, F, d.magnitude, negative, mode),
                                  negative);
  }
}

// (a + b) / 2 rounded toward a: a moved by half the distance, rounded down.
template <class S>
constexpr S midpoint_raw(S a, S b) noexcept {
  // In the storage's width, as std::midpoint of integers does it.
  using word = std::make_unsigned_t<S>;
  const bool down = a > b;
  const auto half =
      static_cast<word>(static_cast<word>(down ? static_cast<word>(a) - static_cast<word>(b)
                                               : static_cast<word>(b) - static_cast<word>(a)) >>
                        1);
  return static_cast<S>(down ? static_cast<word>(static_cast<word>(a) - half)
                             : static_cast<word>(static_cast<word>(a) + half));
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<S, F> lerp(fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> t,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(detail::interpolate<S, F>(a.raw(), b.raw(), t.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_lerp(
    fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> t,
    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(detail::interpolate<S, F>(a.raw(), b.raw(), t.raw(), mode));
}

template <class S, int F>
constexpr fixed_point<S, F> inv_lerp(fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> v,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(
      detail::inverse_interpolate<S, F>(a.raw(), b.raw(), v.raw(), mode));
}
// The same, or nothing for b = a or a result beyond the range.
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_inv_lerp(
    fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> v,
    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(
      detail::inverse_interpolate<S, F>(a.raw(), b.raw(), v.raw(), mode));
}

template <class S, int F>
constexpr fixed_point<S, F> midpoint(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return fixed_point<S, F>::from_raw(detail::midpoint_raw(a.raw(), b.raw()));
}

}  // namespace fixedpoint
