#pragma once

// uint128: the one unsigned 128-bit value of the core, its low 64 bits first, with the
// arithmetic that the kernels wider than a word need. Every operation is modulo 2^128 and usable
// in constant expressions. The full products of two 64-bit numbers are here too: where the
// compiler has a 128-bit integer (x86-64, aarch64) each is one 64-by-64-bit multiplication;
// elsewhere (i686, 32-bit Arm) it is put together from four 32-by-32-bit products.

#include <bit>
#include <compare>
#include <cstdint>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/platform.hpp"

namespace fixedpoint::detail {

struct uint128 {
  std::uint64_t low = 0;   // bits 0 to 63
  std::uint64_t high = 0;  // bits 64 to 127

  friend constexpr bool operator==(uint128, uint128) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(uint128 a, uint128 b) noexcept {
    return a.high != b.high ? a.high <=> b.high : a.low <=> b.low;
  }

  friend constexpr uint128 operator+(uint128 a, uint128 b) noexcept {
    const std::uint64_t sum_low = a.low + b.low;
    return {sum_low, a.high + b.high + (sum_low < a.low ? 1U : 0U)};
  }
  friend constexpr uint128 operator-(uint128 a, uint128 b) noexcept {
    return {a.low - b.low, a.high - b.high - (a.low < b.low ? 1U : 0U)};
  }
  friend constexpr uint128 operator-(uint128 a) noexcept { return uint128{} - a; }

  friend constexpr uint128 operator&(uint128 a, uint128 b) noexcept {
    return {a.low & b.low, a.high & b.high};
  }
  friend constexpr uint128 operator|(uint128 a, uint128 b) noexcept {
    return {a.low | b.low, a.high | b.high};
  }

  // Shifts by 0 to 127 places; bits beyond either end are lost.
  friend constexpr uint128 operator<<(uint128 v, int places) noexcept {
    if (places == 0) return v;
    if (places >= 64) return {0, v.low << (places - 64)};
    return {v.low << places, (v.high << places) | (v.low >> (64 - places))};
  }
  friend constexpr uint128 operator>>(uint128 v, int places) noexcept {
    if (places == 0) return v;
    if (places >= 64) return {v.high >> (places - 64), 0};
    return {(v.low >> places) | (v.high << (64 - places)), v.high >> places};
  }
};

constexpr int countl_zero(uint128 v) noexcept {
  return v.high != 0 ? std::countl_zero(v.high) : 64 + std::countl_zero(v.low);
}
constexpr int bit_width(uint128 v) noexcept {
  return 128 - countl_zero(v);
}
// Bit 127, the sign of a two's-complement reading.
constexpr bool is_negative(uint128 v) noexcept {
  return (v.high >> 63) != 0;
}

// a * b, exact.
constexpr uint128 multiply_64(std::uint64_t a, std::uint64_t b) noexcept {
#if FIXEDPOINT_HAS_INT128
  const native_uint128 product = static_cast<native_uint128>(a) * b;
  return {static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(product >> 64)};
#else
  constexpr std::uint64_t half_mask = 0xFFFF'FFFFU;
  const std::uint64_t low_by_low = (a & half_mask) * (b & half_mask);
  const std::uint64_t low_by_high = (a & half_mask) * (b >> 32);
  const std::uint64_t high_by_low = (a >> 32) * (b & half_mask);
  const std::uint64_t high_by_high = (a >> 32) * (b >> 32);
  // Below 3 * 2^32: no carry is lost.
  const std::uint64_t middle =
      (low_by_low >> 32) + (low_by_high & half_mask) + (high_by_low & half_mask);
  return {(middle << 32) | (low_by_low & half_mask),
          high_by_high + (low_by_high >> 32) + (high_by_low >> 32) + (middle >> 32)};
#endif
}

// a * b for signed a and b, as the two's-complement pattern of the exact product (whose
// magnitude is at most 2^126, so bit 127 is its sign).
constexpr uint128 multiply_signed_64(std::int64_t a, std::int64_t b) noexcept {
#if FIXEDPOINT_HAS_INT128
  const auto product = static_cast<native_uint128>(native_int128{a} * b);
  return {static_cast<std::uint64_t>(product), static_cast<std::uint64_t>(product >> 64)};
#else
  // A negative factor's pattern is its value + 2^64: the unsigned product exceeds the signed
  // one by 2^64 times the other factor's pattern for each, modulo 2^128.
  const uint128 product = multiply_64(as_bits(a), as_bits(b));
  const std::uint64_t correction = (sign_mask(a) & as_bits(b)) + (sign_mask(b) & as_bits(a));
  return {product.low, product.high - correction};
#endif
}

}  // namespace fixedpoint::detail
