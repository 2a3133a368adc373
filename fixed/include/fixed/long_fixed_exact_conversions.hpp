#pragma once

// Conversions between long_fixed and float, double and long double at the exact scale 2^32:
// the value of a long_fixed is V / 2^32 for its raw value V, and nothing else.
//
// The constructors long_fixed(double) and long_fixed(long double) and to_long_double() keep the
// scale of the fraction word 2^32 - 1 (fraction_scale): to_long_double of one half (fraction
// word 0x80000000) reads 0.50000000011641532..., to_floating<long double> reads 0.5; and they
// end the program on a value out of range, where these saturate or give nothing.
//
//   from_floating(x, mode)          x rounded to a multiple of 2^-32 by mode (by default to
//                                   nearest, ties to even); beyond the range, an infinity
//                                   included, lowest() or max() by the sign; NaN gives 0
//   checked_from_floating(x, mode)  the same, or nothing for NaN, an infinity or a value that
//                                   rounds beyond the range
//   to_floating<T>(v)               V / 2^32 rounded once to nearest, ties to even, in T (exact
//                                   where T has 63 significand bits or more)
//
// All of it is integer arithmetic on the formats' fields, whatever the floating-point unit's
// rounding mode, and usable in constant expressions. The formats: float and double are IEEE
// binary32 and binary64; long double is the x87 80-bit format on x86, IEEE binary128 on aarch64
// and s390x, and double on 32-bit ARM. Of the x87 encodings that the processor rejects as
// invalid operands, the pseudo-infinities and pseudo-NaNs are taken for NaN, and so are the
// unnormals; the pseudo-denormals are read by their value.

#include <bit>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>

#include "fixed/detail/floating_decoding.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

// float, double and long double.
template <class T>
concept standard_floating =
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, long double>;

namespace exact_conversion_detail {

struct converted {
  std::int64_t raw = 0;  // the rounded value, or the bound that it passes
  bool in_range = false;
};

// |x| * 2^32 rounded to an integer by mode in sign-magnitude, then signed.
constexpr converted from_decoded(const detail::decoded_floating& x, rounding mode) noexcept {
  constexpr std::int64_t lowest_raw = INT64_MIN;
  constexpr std::int64_t max_raw = INT64_MAX;
  const converted saturated{x.negative ? lowest_raw : max_raw, false};
  if (x.kind == detail::floating_class::infinite) return saturated;
  if (!x.is_number()) return {0, false};
  const detail::leading_64_bits d = detail::cut_to_64_bits(x);
  const int scale = d.exponent + 32;  // |x| * 2^32 = (significand + f) * 2^scale
  const bool rest = d.half || d.below_half;
  // The magnitude cut off toward zero to an integer, and the part cut off.
  std::uint64_t kept = 0;
  bool half = false;
  bool below_half = false;
  if (scale >= 0) {
    // A non-zero f comes with a significand of 2^63 or more: scaled up, that is beyond the range.
    if (scale >= 64 || (scale > 0 && rest) || (d.significand << scale) >> scale != d.significand) {
      return saturated;
    }
    kept = d.significand << scale;
    half = d.half;  // f is cut off only where scale is 0
    below_half = d.below_half;
  } else {
    // From 65 places on the part cut off lies below one half and is not 0 when anything is: as
    // with 65 places.
    const int places = scale < -65 ? 65 : -scale;  // 1 to 65
    kept = places >= 64 ? 0 : d.significand >> places;
    half = places <= 64 && ((d.significand >> (places - 1)) & 1) != 0;
    const std::uint64_t below_mask =
        places >= 65 ? ~std::uint64_t{0} : (std::uint64_t{1} << (places - 1)) - 1;
    below_half = (d.significand & below_mask) != 0 || rest;
  }
  const bool up = rounds_magnitude_up(mode, x.negative, (kept & 1) != 0, half, below_half);
  const std::uint64_t limit = static_cast<std::uint64_t>(max_raw) + (x.negative ? 1 : 0);
  if (kept > limit || (up && kept == limit)) return saturated;
  const std::uint64_t magnitude = kept + (up ? 1 : 0);
  const std::uint64_t bits = x.negative ? 0 - magnitude : magnitude;
  return {static_cast<std::int64_t>(bits), true};
}

// 2^exponent in T, for an exponent in T's normal range.
template <standard_floating T>
constexpr T power_of_two(int exponent) noexcept {
  if constexpr (sizeof(T) == sizeof(std::uint32_t)) {
    return std::bit_cast<T>(static_cast<std::uint32_t>(exponent + 127) << 23);
  } else {
    static_assert(sizeof(T) == sizeof(std::uint64_t) && std::numeric_limits<T>::digits == 53);
    return std::bit_cast<T>(static_cast<std::uint64_t>(exponent + 1023) << 52);
  }
}

}  // namespace exact_conversion_detail

template <standard_floating T>
constexpr long_fixed from_floating(T x, rounding mode = rounding::to_nearest_even) noexcept {
  const exact_conversion_detail::converted c =
      exact_conversion_detail::from_decoded(detail::decode_floating(x), mode);
  return long_fixed::from_raw(c.raw);
}

template <standard_floating T>
constexpr std::optional<long_fixed> checked_from_floating(
    T x, rounding mode = rounding::to_nearest_even) noexcept {
  const exact_conversion_detail::converted c =
      exact_conversion_detail::from_decoded(detail::decode_floating(x), mode);
  if (!c.in_range) return std::nullopt;
  return long_fixed::from_raw(c.raw);
}

// V / 2^32 in T, rounded once to nearest with ties to even (see the top of this file for how it
// differs from to_long_double). A V of T's significand width or less converts exactly; a wider
// one is first rounded in integers to that width, to a multiple of 2^places, and that integer
// and the scaling by 2^(places - 32) are then exact in T.
template <standard_floating T>
constexpr T to_floating(long_fixed v) noexcept {
  constexpr int digits = std::numeric_limits<T>::digits;
  const std::int64_t raw = to_raw(v);
  const T exact_scale = T{0x1p-32L};
  if constexpr (digits >= 63) {
    return static_cast<T>(raw) * exact_scale;  // V always fits the significand
  } else {
    // -2^digits <= V <= 2^digits, in one unsigned comparison.
    constexpr std::uint64_t exact_limit = std::uint64_t{1} << digits;
    if (static_cast<std::uint64_t>(raw) + exact_limit <= 2 * exact_limit) {
      return static_cast<T>(raw) * exact_scale;
    }
    // |V| has the significant bits of V ^ (V >> 63), but for a power of 2, which is exact at
    // any places.
    const int width = 64 - std::countl_zero(static_cast<std::uint64_t>(raw ^ (raw >> 63)));
    const int places = width - digits;  // 1 or more
    // Nearest even is symmetric, so V is rounded in two's complement.
    const std::int64_t floor = raw >> places;
    const std::uint64_t cut_off =
        static_cast<std::uint64_t>(raw) & ((std::uint64_t{1} << places) - 1);
    const std::uint64_t half = std::uint64_t{1} << (places - 1);
    const bool up = rounds_floor_up(rounding::to_nearest_even, raw < 0, (floor & 1) != 0,
                                    (cut_off & half) != 0, (cut_off & (half - 1)) != 0);
    const std::int64_t rounded = floor + (up ? 1 : 0);  // at most 2^digits in magnitude
    return static_cast<T>(rounded) * exact_conversion_detail::power_of_two<T>(places - 32);
  }
}

}  // namespace fixedpoint
