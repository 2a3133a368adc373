#pragma once

// The bytes of a long_fixed, for files and networks: the eight bytes of its 64-bit two's
// complement value V = int_part * 2^32 + frac_part, in the order asked for, whatever the host's
// (the same bytes as a q32_32 of the same raw value):
//
//   to_bytes(v, std::endian::big)              std::array<std::byte, 8>, the most significant
//                                               byte first: int_part's four, then frac_part's
//   from_bytes<long_fixed>(bytes, order)       the value of those bytes read in that order
//
// std::endian::little gives the bytes of a long_fixed as it lies in memory on a little-endian
// host (frac_part's four, then int_part's). On a big-endian host the two words lie low word first,
// each most significant byte first, an order that neither gives: the bytes here are of the value,
// not of the layout.

#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fixed/detail/byte_order.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr std::array<std::byte, 8> to_bytes(long_fixed v, std::endian order) noexcept {
  return detail::bytes_of_pattern<8>(static_cast<std::uint64_t>(to_raw(v)), order);
}

template <std::same_as<long_fixed> T>
constexpr T from_bytes(std::span<const std::byte, 8> bytes, std::endian order) noexcept {
  return long_fixed::from_raw(static_cast<std::int64_t>(detail::pattern_of_bytes(bytes, order)));
}

}  // namespace fixedpoint
