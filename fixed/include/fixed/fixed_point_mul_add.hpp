#pragma once

// The fused product and sum of fixed_point, for every format: a * b + c with one rounding, the
// exact value of the product plus the addend rounded once to a unit 2^-F (by default to nearest,
// ties to even) and then fitted. Not the same as a * b + c, which rounds the product first and
// may wrap in between: to nearest even and toward zero, the rounding of the sum can differ from
// the sum of the rounded product, and a product beyond the range may come back into it.
//
//   mul_add(a, b, c)              a * b + c, saturated: beyond the range lowest() or max() by the
//   add_prod(acc, a, b)           sign of the exact result; add_prod is mul_add(a, b, acc)
//   checked_mul_add, checked_add_prod
//                                 std::optional, empty when the result is beyond the range
//   overflowing_mul_add           the wrapped result and whether it differs from the exact one
//   mul_add_wrap                  modulo 2^W
//
// Every form takes the direction of its rounding as a fixedpoint::rounding last.

#include <cstdint>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_signed.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

// (a * b + c * 2^F) / 2^F rounded by mode: the exact sum in units 2^-2F, then one rounding.
// Up to 32 bits and for the signed 64-bit storage with F below 64, the sum is a signed 128-bit
// number: the product's magnitude is at most 2^126 and c * 2^F at most 2^126 (the unsigned
// 32-bit ones below 2^64 each). Otherwise (unsigned 64-bit, or F = 64) it takes three limbs:
// both terms are below 2^128 in magnitude.
template <class S, int F>
constexpr bounded_raw<S> multiply_add(S a, S b, S c, rounding mode) noexcept {
  constexpr bool is_signed = std::is_signed_v<S>;
  if constexpr (width_of<S> <= 32 || (is_signed && F < 64)) {
    const uint128 product =
        is_signed ? multiply_signed_64(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b))
                  : multiply_64(pattern_of(a), pattern_of(b));
    const uint128 exact = product + (widened(c) << F);
    const bool negative = is_negative(exact);
    if constexpr (F == 0) {
      static_cast<void>(mode);
      return to_storage<S>(exact, true, negative);
    } else {
      return to_storage<S>(shift_right_rounded(exact, true, F, mode), true, negative);
    }
  } else {
    wide_unsigned<3> exact = exact_product<3>(a, b);
    add_in_place(exact, shift_left(sign_extended<3>(c), F));
    return round_to_storage<S>(exact, F, mode);
  }
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<S, F> mul_add(fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> c,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(detail::multiply_add<S, F>(a.raw(), b.raw(), c.raw(), mode));
}
template <class S, int F>
constexpr fixed_point<S, F> add_prod(fixed_point<S, F> acc, fixed_point<S, F> a,
                                     fixed_point<S, F> b,
                                     rounding mode = rounding::to_nearest_even) noexcept {
  return mul_add(a, b, acc, mode);
}

template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_mul_add(
    fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> c,
    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(detail::multiply_add<S, F>(a.raw(), b.raw(), c.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_add_prod(
    fixed_point<S, F> acc, fixed_point<S, F> a, fixed_point<S, F> b,
    rounding mode = rounding::to_nearest_even) noexcept {
  return checked_mul_add(a, b, acc, mode);
}

template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_mul_add(
    fixed_point<S, F> a, fixed_point<S, F> b, fixed_point<S, F> c,
    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_overflowing<S, F>(detail::multiply_add<S, F>(a.raw(), b.raw(), c.raw(), mode));
}

template <class S, int F>
constexpr fixed_point<S, F> mul_add_wrap(fixed_point<S, F> a, fixed_point<S, F> b,
                                         fixed_point<S, F> c,
                                         rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_wrapped<S, F>(detail::multiply_add<S, F>(a.raw(), b.raw(), c.raw(), mode));
}

}  // namespace fixedpoint
