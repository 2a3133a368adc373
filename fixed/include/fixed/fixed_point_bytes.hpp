#pragma once

// The bytes of a fixed_point value, for files and networks: the raw integer's sizeof(Storage)
// bytes, two's complement for a signed storage, in the order asked for, whatever the host's:
//
//   to_bytes(v, std::endian::big)           std::array<std::byte, sizeof v>, the most
//                                            significant byte first (std::endian::little: the
//                                            least significant first)
//   from_bytes<q16_16>(bytes, order)         the value of those bytes read in that order; bytes
//                                            is a std::span<const std::byte, sizeof(T)> (a
//                                            std::array of that size converts to one)
//
// from_bytes(to_bytes(v, order), order) is v for every v and order; every pattern of bytes is a
// value. std::endian::native gives the host's order, the bytes of the value in memory.

#include <array>
#include <bit>
#include <cstddef>
#include <span>

#include "fixed/detail/byte_order.hpp"
#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"

namespace fixedpoint {

template <class S, int F>
constexpr std::array<std::byte, sizeof(S)> to_bytes(fixed_point<S, F> v,
                                                    std::endian order) noexcept {
  return detail::bytes_of_pattern<sizeof(S)>(detail::pattern_of(v.raw()), order);
}

template <fixed_point_type T>
constexpr T from_bytes(std::span<const std::byte, sizeof(T)> bytes, std::endian order) noexcept {
  using S = typename T::storage_type;
  return T::from_raw(static_cast<S>(detail::pattern_of_bytes(bytes, order)));
}

}  // namespace fixedpoint
