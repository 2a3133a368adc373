#pragma once

// Floating values to and from raw values of any fixed-point format at the exact scale 2^F: the
// value of a raw integer V of the storage S is V / 2^F, nothing else. long_fixed's exact
// conversions are the instance S = std::int64_t, F = 32; fixed_point's are every other.
//
// All of it is integer arithmetic on the formats' fields (detail/floating_decoding.hpp),
// whatever the floating-point unit's rounding mode, and usable in constant expressions.

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "fixed/detail/floating_decoding.hpp"
#include "fixed/rounding.hpp"
#include "fixed/standard_floating.hpp"

namespace fixedpoint::detail {

template <class S>
struct scaled_floating {
  S raw{};                // the rounded value, or the bound that it passes (0 for NaN)
  bool in_range = false;  // false for NaN, an infinity and a value that rounds beyond the range
};

// |x| * 2^F rounded to an integer by mode in sign-magnitude, then signed and in S; beyond the
// range, an infinity included, the bound by x's sign; NaN and the invalid x87 encodings give 0.
template <class S, int F>
constexpr scaled_floating<S> scale_decoded(const decoded_floating& x, rounding mode) noexcept {
  const scaled_floating<S> saturated{
      x.negative ? std::numeric_limits<S>::lowest() : std::numeric_limits<S>::max(), false};
  if (x.kind == floating_class::infinite) return saturated;
  if (!x.is_number()) return {S{0}, false};
  const leading_64_bits d = cut_to_64_bits(x);
  const int scale = d.exponent + F;  // |x| * 2^F = (significand + f) * 2^scale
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
  const std::uint64_t limit = x.negative
                                  ? 0 - static_cast<std::uint64_t>(std::numeric_limits<S>::lowest())
                                  : static_cast<std::uint64_t>(std::numeric_limits<S>::max());
  if (kept > limit || (up && kept == limit)) return saturated;
  const std::uint64_t magnitude = kept + (up ? 1 : 0);
  return {static_cast<S>(x.negative ? 0 - magnitude : magnitude), true};
}

template <class S, int F, standard_floating T>
constexpr scaled_floating<S> scale_floating(T x, rounding mode) noexcept {
  return scale_decoded<S, F>(decode_floating(x), mode);
}

// 2^exponent in T, for an exponent in T's normal range, from its bits (float and double, and a
// long double that is double).
template <standard_floating T>
constexpr T floating_power_of_two(int exponent) noexcept {
  if constexpr (sizeof(T) == sizeof(std::uint32_t)) {
    return std::bit_cast<T>(static_cast<std::uint32_t>(exponent + 127) << 23);
  } else {
    static_assert(sizeof(T) == sizeof(std::uint64_t) && std::numeric_limits<T>::digits == 53);
    return std::bit_cast<T>(static_cast<std::uint64_t>(exponent + 1023) << 52);
  }
}

// 2^-places for places from 0 to 64, by halvings, exact in every T: for constant expressions.
template <standard_floating T>
constexpr T inverse_power_of_two(int places) noexcept {
  T scale = 1;
  for (int i = 0; i < places; ++i) scale *= T{0.5L};
  return scale;
}

// V / 2^F in T, rounded once to nearest with ties to even. A V of T's significand width or less
// converts exactly; a wider one is first rounded in integers to that width, to a multiple of
// 2^places, and that integer and the scaling by 2^(places - F) are then exact in T.
template <standard_floating T, int F, class S>
constexpr T scaled_to_floating(S raw) noexcept {
  constexpr int digits = std::numeric_limits<T>::digits;
  constexpr T exact_scale = inverse_power_of_two<T>(F);
  // V as a signed or an unsigned 64-bit integer, as S is.
  using wide = std::conditional_t<std::is_signed_v<S>, std::int64_t, std::uint64_t>;
  const auto v = static_cast<wide>(raw);
  if constexpr (digits >= std::numeric_limits<S>::digits) {
    return static_cast<T>(v) * exact_scale;  // V always fits the significand
  } else {
    const auto bits = static_cast<std::uint64_t>(v);
    // |V| <= 2^digits: exact. For a signed V in one unsigned comparison, before any count of bits.
    constexpr std::uint64_t exact_limit = std::uint64_t{1} << digits;
    if (std::is_signed_v<S> ? bits + exact_limit <= 2 * exact_limit : bits <= exact_limit) {
      return static_cast<T>(v) * exact_scale;
    }
    // |V| has the significant bits of V ^ (V >> 63) for a signed V, but for a power of 2, which
    // is exact at any places.
    const std::uint64_t significant =
        std::is_signed_v<S> ? bits ^ static_cast<std::uint64_t>(v >> 63) : bits;
    const int width = 64 - std::countl_zero(significant);
    if (width <= digits) return static_cast<T>(v) * exact_scale;
    const int places = width - digits;  // 1 or more
    // Nearest even is symmetric, so V is rounded in two's complement.
    const wide floor = v >> places;
    const std::uint64_t cut_off = bits & ((std::uint64_t{1} << places) - 1);
    const std::uint64_t half = std::uint64_t{1} << (places - 1);
    const bool negative = std::is_signed_v<S> && (bits >> 63) != 0;
    const bool up = rounds_floor_up(rounding::to_nearest_even, negative, (floor & 1) != 0,
                                    (cut_off & half) != 0, (cut_off & (half - 1)) != 0);
    const wide rounded = floor + (up ? 1 : 0);  // at most 2^digits in magnitude
    return static_cast<T>(rounded) * floating_power_of_two<T>(places - F);
  }
}

}  // namespace fixedpoint::detail
