#pragma once

// A signed 64-bit value and its bit pattern, and the magnitude of a signed value: the modular
// conversions that every kernel on raw values uses, defined once.

#include <cstdint>

namespace fixedpoint::detail {

// The least and the greatest signed 64-bit values: the bounds of a raw value.
inline constexpr std::int64_t lowest_raw = INT64_MIN;
inline constexpr std::int64_t max_raw = INT64_MAX;

// The two's-complement pattern of v, and the value of a pattern (modulo 2^64 both ways).
constexpr std::uint64_t as_bits(std::int64_t v) noexcept {
  return static_cast<std::uint64_t>(v);
}
constexpr std::int64_t as_signed(std::uint64_t bits) noexcept {
  return static_cast<std::int64_t>(bits);
}

// |v| as an unsigned number, exact for every v: the magnitude of -2^63 is 2^63.
constexpr std::uint64_t magnitude(std::int64_t v) noexcept {
  return v < 0 ? 0 - as_bits(v) : as_bits(v);
}

// All ones for a negative v, 0 otherwise.
constexpr std::uint64_t sign_mask(std::int64_t v) noexcept {
  return 0 - (as_bits(v) >> 63);
}

}  // namespace fixedpoint::detail
