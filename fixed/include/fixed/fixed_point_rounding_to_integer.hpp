#pragma once

// The integers of every fixed_point format, in the format itself, and a value's fraction:
//
//   floor(v)      the greatest integer not above v
//   ceil(v)       the least integer not below v
//   trunc(v)      v rounded toward zero
//   round(v)      v rounded to the nearest integer, halves away from zero (as std::round)
//   roundeven(v)  v rounded to the nearest integer, halves to the even one (as C23's roundeven)
//   frac(v)       v - floor(v), from 0 up to 1 (1 excluded), whatever v's sign
//   modf(v)       trunc(v) and v - trunc(v), both of v's sign, as std::modf gives them; as a
//                 pair {integral, fraction}, or std::modf's way with the integral part stored
//                 through a pointer
//
// Every result is exact. Where it is beyond the range, the plain form gives the nearer bound,
// lowest() or max() (as sqrt and the conversions from floating do), and the checked form
// (checked_floor, checked_ceil, checked_round, checked_roundeven, checked_frac) gives nothing.
// That happens only at the top and in the formats with fewer than two integer bits:
//   - ceil of a value above the greatest integer of the format, and round and roundeven from
//     that integer + 1/2 on (in q16_16, ceil(32767.25) and round(32767.5) would be 32768: max()
//     is given);
//   - any integer other than 0 in a format with no integer bit (F = W): floor of a negative
//     value (-1), ceil of a positive one (1), round of a value from one half away;
//   - 1 in a format whose range stops below it (int32 with F = 31, uint32 with F = 32);
//   - frac of a negative value of a signed format with F = W, whose fraction is one half or
//     more.
// trunc and modf always fit.

#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"

namespace fixedpoint {

namespace detail {

// The directions of a rounding to an integer.
enum class to_integer { floor, ceil, trunc, nearest_away, nearest_even };

// The amount that, added to raw before its fraction bits are cut off (a floor), rounds it by
// mode: none for floor, one unit less one raw unit for ceil (and trunc below 0), one half for
// halves away from zero (one raw unit less below 0), one half less one raw unit plus the floor's
// last bit for halves to even. below_one is 2^F - 1, odd the floor's last bit.
constexpr std::uint64_t integer_bias(to_integer mode, bool negative, std::uint64_t below_one,
                                     bool odd) noexcept {
  const std::uint64_t half = (below_one >> 1) + 1;
  switch (mode) {
    case to_integer::floor:
      return 0;
    case to_integer::ceil:
      return below_one;
    case to_integer::trunc:
      return negative ? below_one : 0;
    case to_integer::nearest_away:
      return negative ? half - 1 : half;
    case to_integer::nearest_even:
      return half - 1 + (odd ? 1 : 0);
  }
  return 0;
}

// The integer raw / 2^F rounded by mode, in raw units: modulo 2^W, clamped and flagged.
template <class S, int F>
constexpr bounded_raw<S> round_to_integer(S raw, to_integer mode) noexcept {
  constexpr int width = width_of<S>;
  const bool negative = is_negative_value(raw);
  if constexpr (F == 0) {
    static_cast<void>(mode);
    return {raw, raw, false};
  } else if constexpr (F < width) {
    constexpr std::uint64_t below_one = (std::uint64_t{1} << F) - 1;
    const std::uint64_t pattern = pattern_of(raw);
    const std::uint64_t bias = integer_bias(mode, negative, below_one, ((pattern >> F) & 1) != 0);
    // max() ends in F ones, so the rounded integer passes the greatest one exactly where raw +
    // bias passes max(); bias is below 2^F, never above max(). The lowest integer is lowest()
    // itself, which nothing rounds below.
    const bool beyond = raw > static_cast<S>(pattern_of(std::numeric_limits<S>::max()) - bias);
    return from_parts(static_cast<S>((pattern + bias) & ~below_one), beyond, false);
  } else {
    // No integer bit: the value is raw / 2^W, its floor -1 or 0, its fraction the pattern, and
    // of the integers -1, 0 and 1 only 0 is in the range (and is 0 modulo 2^W, as are -1 and 1).
    constexpr std::uint64_t below_one = ~std::uint64_t{0} >> (64 - width);
    const std::uint64_t fraction = pattern_of(raw) & below_one;
    // The bias carries the fraction to the next integer where it passes below_one.
    const bool carry = fraction > below_one - integer_bias(mode, negative, below_one, negative);
    const int integer = (negative ? -1 : 0) + (carry ? 1 : 0);
    return from_parts(S{0}, integer != 0, integer < 0);
  }
}

// raw / 2^F - floor(raw / 2^F) in raw units: the low F bits, beyond the range only where they
// are every bit of a signed storage and the value is negative.
template <class S, int F>
constexpr bounded_raw<S> fraction_of(S raw) noexcept {
  if constexpr (F < width_of<S>) {
    const auto fraction = static_cast<S>(pattern_of(raw) & ((std::uint64_t{1} << F) - 1));
    return {fraction, fraction, false};
  } else {
    // The fraction is raw + 2^W for a negative raw, above max().
    return from_parts(raw, is_negative_value(raw), false);
  }
}

template <class S, int F>
constexpr fixed_point<S, F> saturated_integer(fixed_point<S, F> v, to_integer mode) noexcept {
  return as_saturated<S, F>(round_to_integer<S, F>(v.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_integer(fixed_point<S, F> v,
                                                           to_integer mode) noexcept {
  return as_checked<S, F>(round_to_integer<S, F>(v.raw(), mode));
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<S, F> floor(fixed_point<S, F> v) noexcept {
  return detail::saturated_integer(v, detail::to_integer::floor);
}
template <class S, int F>
constexpr fixed_point<S, F> ceil(fixed_point<S, F> v) noexcept {
  return detail::saturated_integer(v, detail::to_integer::ceil);
}
template <class S, int F>
constexpr fixed_point<S, F> trunc(fixed_point<S, F> v) noexcept {
  return detail::saturated_integer(v, detail::to_integer::trunc);
}
template <class S, int F>
constexpr fixed_point<S, F> round(fixed_point<S, F> v) noexcept {
  return detail::saturated_integer(v, detail::to_integer::nearest_away);
}
template <class S, int F>
constexpr fixed_point<S, F> roundeven(fixed_point<S, F> v) noexcept {
  return detail::saturated_integer(v, detail::to_integer::nearest_even);
}

template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_floor(fixed_point<S, F> v) noexcept {
  return detail::checked_integer(v, detail::to_integer::floor);
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_ceil(fixed_point<S, F> v) noexcept {
  return detail::checked_integer(v, detail::to_integer::ceil);
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_round(fixed_point<S, F> v) noexcept {
  return detail::checked_integer(v, detail::to_integer::nearest_away);
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_roundeven(fixed_point<S, F> v) noexcept {
  return detail::checked_integer(v, detail::to_integer::nearest_even);
}

template <class S, int F>
constexpr fixed_point<S, F> frac(fixed_point<S, F> v) noexcept {
  return detail::as_saturated<S, F>(detail::fraction_of<S, F>(v.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_frac(fixed_point<S, F> v) noexcept {
  return detail::as_checked<S, F>(detail::fraction_of<S, F>(v.raw()));
}

// The parts of modf: v = integral + fraction, both of v's sign (or 0), |fraction| < 1.
template <class T>
struct modf_result {
  T integral{};
  T fraction{};

  friend constexpr bool operator==(const modf_result&, const modf_result&) noexcept = default;
};

template <class S, int F>
constexpr modf_result<fixed_point<S, F>> modf(fixed_point<S, F> v) noexcept {
  const fixed_point<S, F> integral = trunc(v);
  return {integral, v - integral};  // exact: |v - trunc(v)| < 1 and of v's sign
}
// std::modf's form: the fraction, with the integral part stored at *integral (not null).
template <class S, int F>
constexpr fixed_point<S, F> modf(fixed_point<S, F> v, fixed_point<S, F>* integral) noexcept {
  const modf_result<fixed_point<S, F>> parts = modf(v);
  *integral = parts.integral;
  return parts.fraction;
}

}  // namespace fixedpoint
