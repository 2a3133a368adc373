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
#include <limits>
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

// Whether 2^e1 + 2^e2 + 2^e3 < 2^63: a sum of terms of those magnitudes, biased for a rounding,
// is a signed 64-bit number.
constexpr bool below_2_to_63(int e1, int e2, int e3) noexcept {
  if (e1 > 62 || e2 > 62 || e3 > 62) return false;
  return (std::uint64_t{1} << e1) + (std::uint64_t{1} << e2) + (std::uint64_t{1} << e3) <
         (std::uint64_t{1} << 63);
}

// (a * b + c * 2^F) / 2^F rounded by mode: the exact sum in units 2^-2F, biased for the rounding,
// then cut once.
//   - In a signed 64-bit integer where it has room: the product's magnitude is at most 2^(2W-2)
//     signed, below 2^2W unsigned; c * 2^F's at most 2^(W-1+F), below 2^(W+F); the bias below
//     2^F (Q16.16, and every format up to 16 bits).
//   - Otherwise up to 32 bits, and for the signed 64-bit storage with F below 64, in a signed
//     128-bit number: the product's magnitude is at most 2^126 and c * 2^F's at most 2^126, the
//     sum's at most 2^127 - 2^63, with room for a bias below 2^63.
//   - Otherwise (unsigned 64-bit, or F = 64) in three limbs: both terms are below 2^128.
template <class S, int F>
constexpr bounded_raw<S> multiply_add(S a, S b, S c, rounding mode) noexcept {
  constexpr bool is_signed = std::is_signed_v<S>;
  constexpr int width = width_of<S>;
  if constexpr (is_signed ? below_2_to_63(2 * width - 2, width - 1 + F, F)
                          : below_2_to_63(2 * width, width + F, F)) {
    const std::int64_t exact =
        static_cast<std::int64_t>(a) * static_cast<std::int64_t>(b) + as_signed(pattern_of(c) << F);
    const bool negative = exact < 0;
    std::int64_t rounded = exact;
    if constexpr (F > 0) {
      const bool odd = ((as_bits(exact) >> F) & 1) != 0;
      rounded = (exact + as_signed(floor_bias(mode, negative, odd, F))) >> F;
    } else {
      static_cast<void>(mode);
    }
    const bool fits = rounded >= static_cast<std::int64_t>(std::numeric_limits<S>::lowest()) &&
                      rounded <= static_cast<std::int64_t>(std::numeric_limits<S>::max());
    return from_parts(static_cast<S>(rounded), !fits, negative);
  } else if constexpr (width <= 32 || (is_signed && F < 64)) {
    const uint128 product =
        is_signed ? multiply_signed_64(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b))
                  : multiply_64(pattern_of(a), pattern_of(b));
    const uint128 exact = product + (widened(c) << F);
    const bool negative = is_negative(exact);
    if constexpr (F == 0) {
      static_cast<void>(mode);
      return to_storage<S>(exact, true, negative);
    } else {
      return to_storage<S>(shift_right_biased(exact, true, negative, F, mode), true, negative);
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
