#pragma once

// The kernels of sqrt, cbrt and hypot (roots.hpp).
//
// sqrt, cbrt and hypot of long_fixed, correctly rounded: each result is the exact root rounded
// once to the nearest multiple of 2^-32. A root is algebraic, so it is decided exactly in integer
// arithmetic, without an error bound to argue: for x = V / 2^32,
//
//   sqrt(x) * 2^32     = sqrt(V * 2^32)
//   cbrt(x) * 2^32     = cbrt(V * 2^64)
//   hypot(x, y) * 2^32 = sqrt(X^2 + Y^2)          (X, Y the raw values of x and y)
//
// and the nearest integer to the root of an integer N is found from r = floor(root(N)) by one
// exact comparison. None of the three is ever halfway between two multiples of 2^-32: a square
// root of an integer N that ends in .5 would make 4N = (2r + 1)^2, even equal to odd, and a cube
// root would make 8N = (2r + 1)^3, likewise. So "ties to even" never applies.
//
// Outside the domain and the range: sqrt of a negative value is 0, hypot
// from 2^31 up saturates to max(). The checked forms return no value there.

#include <cstdint>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"

namespace fixedpoint::detail::elementary {

// The nearest integer to sqrt(n): r or r + 1 for r = floor(sqrt(n)), by n - r^2 against r (the
// root is r + 1/2 exactly when n - r^2 = r + 1/4, never for an integer n).
constexpr std::uint64_t nearest_square_root(uint128 n) noexcept {
  const std::uint64_t r = floor_square_root(n);
  const uint128 excess = n - multiply_64(r, r);  // at most 2r
  return below(uint128{r, 0}, excess) ? r + 1 : r;
}

// sqrt(x) for x = raw / 2^32; 0 outside the domain (x < 0).
constexpr function_result sqrt_result(std::int64_t raw) noexcept {
  if (raw < 0) return function_result::outside_domain(0);
  // V * 2^32 < 2^95; the root is below 2^48.
  const auto v = static_cast<std::uint64_t>(raw);
  return function_result::value(static_cast<std::int64_t>(nearest_square_root({v << 32, v >> 32})));
}

// cbrt(x) for x = raw / 2^32, from the nearest integer to cbrt(|V| 2^64): r or r + 1 for
// r = floor(cbrt(N)), r + 1 exactly when N > (r + 1/2)^3, that is 8 (N - r^3) > 12 r^2 + 6 r + 1.
constexpr function_result cbrt_result(std::int64_t raw) noexcept {
  const uint128 n{0, magnitude(raw)};
  const std::uint64_t r = floor_cube_root(n);
  const uint128 r_squared = multiply_64(r, r);
  const uint128 excess = n - multiply_128_by_64(r_squared, r);
  const uint128 threshold = multiply_128_by_64(r_squared, 12) + uint128{6 * r + 1, 0};
  const auto root = static_cast<std::int64_t>(below(threshold, excess << 3) ? r + 1 : r);
  return function_result::value(raw < 0 ? -root : root);
}

// hypot(x, y) = sqrt(X^2 + Y^2) for the raw values X and Y; saturated from 2^31 up.
constexpr function_result hypot_result(std::int64_t x, std::int64_t y) noexcept {
  const std::uint64_t a = magnitude(x);
  const std::uint64_t b = magnitude(y);
  const std::uint64_t r = nearest_square_root(multiply_64(a, a) + multiply_64(b, b));
  if (r > static_cast<std::uint64_t>(INT64_MAX)) return function_result::saturated(false);
  return function_result::value(static_cast<std::int64_t>(r));
}

}  // namespace fixedpoint::detail::elementary
