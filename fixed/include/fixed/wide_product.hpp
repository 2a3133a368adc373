#pragma once

// The full 128-bit product of two unsigned 64-bit numbers in the shape that the elementary
// functions use, high half first: detail::multiply_64 (fixed/detail/uint128.hpp) in other words.

#include <cstdint>

#include "fixed/detail/uint128.hpp"

namespace fixedpoint {

// An unsigned 128-bit number as two 64-bit halves.
struct uint128_parts {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(uint128_parts, uint128_parts) noexcept = default;
};

constexpr uint128_parts multiply_64(std::uint64_t a, std::uint64_t b) noexcept {
  const detail::uint128 product = detail::multiply_64(a, b);
  return {product.high, product.low};
}

}  // namespace fixedpoint
