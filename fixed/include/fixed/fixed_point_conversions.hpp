#pragma once

// fixed_point to and from other formats and integers of every type, with the rounding chosen
// and the overflow wrapped, saturated or checked. An integer type is read as the format with no
// fraction bits: the same kernel (detail::rescale) does all of it.
//
//   fixed_point_cast<To>(v, mode)          v in To, rounded by mode (by default to nearest,
//                                          ties to even), modulo 2^W of To: what the explicit
//                                          constructor gives with the default mode
//   fixed_point_cast_sat<To>(v, mode)      the same, or To's lowest() or max() by v's sign
//   checked_fixed_point_cast<To>(v, mode)  the same, or nothing where it does not fit
//   from_integer_wrap<To>(n)               n * 2^F modulo 2^W: what the constructor gives
//   from_integer_sat<To>(n)                n, or lowest() or max() where it does not fit
//   checked_from_integer<To>(n)            n, or nothing where it does not fit
//   to_integer_wrap<I>(v, mode)            v rounded to an integer by mode (by default toward
//                                          zero, as a conversion of a floating value is),
//                                          modulo the range of I as a conversion to I is
//   to_integer_sat<I>(v, mode)             the same, or the least or greatest I
//   checked_to_integer<I>(v, mode)         the same, or nothing where it does not fit
//
//   from_floating<To>(x, mode)             x rounded to a multiple of 2^-F by mode (by default
//                                          to nearest, ties to even); beyond the range, an
//                                          infinity included, lowest() or max() by the sign;
//                                          NaN gives 0: what the explicit constructor gives
//   checked_from_floating<To>(x, mode)     the same, or nothing for NaN, an infinity or a value
//                                          that rounds beyond the range
//   to_floating<T>(v)                      raw / 2^F rounded once to nearest, ties to even, in
//                                          T: what the explicit conversion gives
//
// Where the target holds every value of the source (the constructor is implicit then) every
// form is exact and none overflows. floor, ceil and round to an integer are the modes
// rounding::toward_negative, toward_positive and to_nearest_even of the to_integer forms.

#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/floating_scaling.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/integer_value.hpp"
#include "fixed/rounding.hpp"
#include "fixed/standard_floating.hpp"

namespace fixedpoint {

// --- between formats -----------------------------------------------------------------------

template <fixed_point_type To, class S, int F>
constexpr To fixed_point_cast(fixed_point<S, F> v,
                              rounding mode = rounding::to_nearest_even) noexcept {
  using T = typename To::storage_type;
  return To::from_raw(detail::rescale<T, To::fraction_bits, S, F>(v.raw(), mode).wrapped);
}
template <fixed_point_type To, class S, int F>
constexpr To fixed_point_cast_sat(fixed_point<S, F> v,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  using T = typename To::storage_type;
  return To::from_raw(detail::rescale<T, To::fraction_bits, S, F>(v.raw(), mode).saturated);
}
template <fixed_point_type To, class S, int F>
constexpr std::optional<To> checked_fixed_point_cast(
    fixed_point<S, F> v, rounding mode = rounding::to_nearest_even) noexcept {
  using T = typename To::storage_type;
  const auto r = detail::rescale<T, To::fraction_bits, S, F>(v.raw(), mode);
  if (r.overflow) return std::nullopt;
  return To::from_raw(r.wrapped);
}

// --- from integers -------------------------------------------------------------------------

template <fixed_point_type To, integer_value I>
constexpr To from_integer_wrap(I n) noexcept {
  using T = typename To::storage_type;
  return To::from_raw(
      detail::rescale<T, To::fraction_bits, I, 0>(n, rounding::toward_zero).wrapped);
}
template <fixed_point_type To, integer_value I>
constexpr To from_integer_sat(I n) noexcept {
  using T = typename To::storage_type;
  return To::from_raw(
      detail::rescale<T, To::fraction_bits, I, 0>(n, rounding::toward_zero).saturated);
}
template <fixed_point_type To, integer_value I>
constexpr std::optional<To> checked_from_integer(I n) noexcept {
  using T = typename To::storage_type;
  const auto r = detail::rescale<T, To::fraction_bits, I, 0>(n, rounding::toward_zero);
  if (r.overflow) return std::nullopt;
  return To::from_raw(r.wrapped);
}

// --- to integers ---------------------------------------------------------------------------

template <integer_value I, class S, int F>
constexpr I to_integer_wrap(fixed_point<S, F> v, rounding mode = rounding::toward_zero) noexcept {
  return detail::rescale<I, 0, S, F>(v.raw(), mode).wrapped;
}
template <integer_value I, class S, int F>
constexpr I to_integer_sat(fixed_point<S, F> v, rounding mode = rounding::toward_zero) noexcept {
  return detail::rescale<I, 0, S, F>(v.raw(), mode).saturated;
}
template <integer_value I, class S, int F>
constexpr std::optional<I> checked_to_integer(fixed_point<S, F> v,
                                              rounding mode = rounding::toward_zero) noexcept {
  const auto r = detail::rescale<I, 0, S, F>(v.raw(), mode);
  if (r.overflow) return std::nullopt;
  return r.wrapped;
}

// --- floating values, at the exact scale 2^F -------------------------------------------------

template <fixed_point_type To, standard_floating T>
constexpr To from_floating(T x, rounding mode = rounding::to_nearest_even) noexcept {
  return To::from_raw(
      detail::scale_floating<typename To::storage_type, To::fraction_bits>(x, mode).raw);
}
template <fixed_point_type To, standard_floating T>
constexpr std::optional<To> checked_from_floating(
    T x, rounding mode = rounding::to_nearest_even) noexcept {
  const auto c = detail::scale_floating<typename To::storage_type, To::fraction_bits>(x, mode);
  if (!c.in_range) return std::nullopt;
  return To::from_raw(c.raw);
}
template <standard_floating T, class S, int F>
constexpr T to_floating(fixed_point<S, F> v) noexcept {
  return detail::scaled_to_floating<T, F>(v.raw());
}

}  // namespace fixedpoint
