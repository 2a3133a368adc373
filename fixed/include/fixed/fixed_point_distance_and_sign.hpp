#pragma once

// Distances, signs and neighbours of the values of every fixed_point format:
//
//   abs_diff(a, b)     |a - b|, exact, in the unsigned format of the same width and fraction
//                      bits (as the integers' abs_diff): every distance fits there
//   dist(a, b)         |a - b| in the format itself: max() where it is beyond (a signed format's
//                      distance can reach 2^W - 1 units); checked_dist gives nothing there
//   copysign(m, s)     |m| with the sign of s (there is no -0: s = 0 counts as positive), so m
//                      itself in an unsigned format; |lowest()| gives max(), checked_copysign
//                      nothing
//   signum(v)          -1, 0 or 1 in the format: 1 is max() where the range stops below 1 (F = W,
//                      or F = W - 1 signed) and -1 is lowest() where the range stops above it
//                      (F = W signed); checked_signum gives nothing there
//   nextafter(v, to)   v one unit 2^-F toward to, or to where v is to: always in the range

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"

namespace fixedpoint {

namespace detail {

// |a - b| in raw units, below 2^W: the sign-extended patterns' difference in the order's
// direction.
template <class S>
constexpr std::uint64_t distance_of(S a, S b) noexcept {
  return a < b ? pattern_of(b) - pattern_of(a) : pattern_of(a) - pattern_of(b);
}

template <class S>
constexpr bounded_raw<S> distance_in(S a, S b) noexcept {
  const std::uint64_t d = distance_of(a, b);
  return from_parts(static_cast<S>(d), d > pattern_of(std::numeric_limits<S>::max()), false);
}

template <class S>
constexpr bounded_raw<S> with_sign_of(S magnitude, S sign) noexcept {
  if (is_negative_value(magnitude) == is_negative_value(sign)) return {magnitude, magnitude, false};
  return negate(magnitude);
}

// -1, 0 or 1 in raw units: 2^F of either sign, which fits where the storage's digits (its bits
// below the sign) exceed F for 1 and reach F for -1.
template <class S, int F>
constexpr bounded_raw<S> sign_of(S v) noexcept {
  constexpr int digits = std::numeric_limits<S>::digits;
  if (v == 0) return {S{0}, S{0}, false};
  const bool negative = is_negative_value(v);
  const std::int64_t sign = negative ? -1 : 1;
  return from_parts(static_cast<S>(scaled_pattern<F>(sign)), negative ? F > digits : F >= digits,
                    negative);
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<std::make_unsigned_t<S>, F> abs_diff(fixed_point<S, F> a,
                                                           fixed_point<S, F> b) noexcept {
  return fixed_point<std::make_unsigned_t<S>, F>::from_raw(
      static_cast<std::make_unsigned_t<S>>(detail::distance_of(a.raw(), b.raw())));
}

template <class S, int F>
constexpr fixed_point<S, F> dist(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return detail::as_saturated<S, F>(detail::distance_in(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_dist(fixed_point<S, F> a,
                                                        fixed_point<S, F> b) noexcept {
  return detail::as_checked<S, F>(detail::distance_in(a.raw(), b.raw()));
}

template <class S, int F>
constexpr fixed_point<S, F> copysign(fixed_point<S, F> magnitude, fixed_point<S, F> sign) noexcept {
  return detail::as_saturated<S, F>(detail::with_sign_of(magnitude.raw(), sign.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_copysign(fixed_point<S, F> magnitude,
                                                            fixed_point<S, F> sign) noexcept {
  return detail::as_checked<S, F>(detail::with_sign_of(magnitude.raw(), sign.raw()));
}

template <class S, int F>
constexpr fixed_point<S, F> signum(fixed_point<S, F> v) noexcept {
  return detail::as_saturated<S, F>(detail::sign_of<S, F>(v.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_signum(fixed_point<S, F> v) noexcept {
  return detail::as_checked<S, F>(detail::sign_of<S, F>(v.raw()));
}

template <class S, int F>
constexpr fixed_point<S, F> nextafter(fixed_point<S, F> v, fixed_point<S, F> to) noexcept {
  if (v == to) return to;
  const std::uint64_t step = v < to ? 1 : ~std::uint64_t{0};
  return fixed_point<S, F>::from_raw(static_cast<S>(detail::pattern_of(v.raw()) + step));
}

}  // namespace fixedpoint
