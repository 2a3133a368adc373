#pragma once

// The N low bytes of a 64-bit pattern in a chosen order, and back: the one mechanism behind
// to_bytes and from_bytes of long_fixed and of every fixed_point format. Shifts only, so the
// result is the same on every host, in constant expressions too.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace fixedpoint::detail {

// std::endian::big: the most significant byte first; any other order (std::endian::little, and
// std::endian::native on a little-endian host): the least significant first.
template <std::size_t N>
constexpr std::array<std::byte, N> bytes_of_pattern(std::uint64_t pattern,
                                                    std::endian order) noexcept {
  static_assert(N >= 1 && N <= 8);
  std::array<std::byte, N> bytes{};
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t at = order == std::endian::big ? N - 1 - i : i;
    bytes[at] = static_cast<std::byte>(pattern >> (8 * i));
  }
  return bytes;
}

template <std::size_t N>
constexpr std::uint64_t pattern_of_bytes(std::span<const std::byte, N> bytes,
                                         std::endian order) noexcept {
  static_assert(N >= 1 && N <= 8);
  std::uint64_t pattern = 0;
  for (std::size_t i = 0; i < N; ++i) {
    const std::size_t at = order == std::endian::big ? N - 1 - i : i;
    pattern |= std::uint64_t{std::to_integer<std::uint8_t>(bytes[at])} << (8 * i);
  }
  return pattern;
}

}  // namespace fixedpoint::detail
