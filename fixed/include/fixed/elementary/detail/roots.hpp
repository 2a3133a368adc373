#pragma once

// The kernels of sqrt, cbrt and hypot (roots.hpp), for every output format and rounding mode.
//
// sqrt, cbrt and hypot, correctly rounded: each result is the exact root rounded once to a
// multiple of 2^-F in the rounding mode. A root is algebraic, so it is decided exactly in integer
// arithmetic, without an error bound to argue: for x = V / 2^F (and y = W / 2^F) in a format
// with F fraction bits,
//
//   sqrt(x) * 2^F     = sqrt(V * 2^F)
//   cbrt(x) * 2^F     = cbrt(V * 2^(2F))
//   hypot(x, y) * 2^F = sqrt(V^2 + W^2)
//
// and the rounded integer is found from r = floor(root(N)) by one exact comparison: to nearest
// with the midpoint r + 1/2, in a directed mode with r itself (the root is exact when N is r^2,
// or r^3). None of the three is ever halfway between two multiples of 2^-F: a square root of an
// integer N that ends in .5 would make 4N = (2r + 1)^2, even equal to odd, and a cube root would
// make 8N = (2r + 1)^3, likewise. So "ties to even" never applies.
//
// N fits 128 bits for every format whose arguments embed in Q32.32, long_fixed's among them. In
// the other 64-bit formats cbrt's N reaches 2^192 (|V| < 2^64, F up to 64) and is taken in three
// limbs; hypot's V^2 + W^2 reaches 2^129 only in an unsigned one, where a sum of 2^128 or more
// has a root of 2^64 or more, beyond every range. Outside the domain and the range: sqrt of a
// negative value is 0; a root beyond the range saturates to max() (hypot from 2^31 up in
// long_fixed), cbrt's to lowest() for a negative one. The checked forms return no value there.

#include <cstdint>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// sqrt(n) rounded in the direction Mode (the root being non-negative): r or r + 1 for
// r = floor(sqrt(n)), by n - r^2 against r to nearest (the root is r + 1/2 exactly when
// n - r^2 = r + 1/4, never for an integer n), against 0 toward plus infinity.
template <rounding Mode>
constexpr uint128 rounded_square_root(uint128 n) noexcept {
  const std::uint64_t r = floor_square_root(n);
  const uint128 excess = n - multiply_64(r, r);  // at most 2r
  bool up = false;
  if constexpr (Mode == rounding::to_nearest_even)
    up = below(uint128{r, 0}, excess);
  else if constexpr (Mode == rounding::toward_positive)
    up = excess != uint128{};
  return uint128{r, 0} + uint128{up ? 1U : 0U, 0};
}

// The nearest integer to sqrt(n).
constexpr std::uint64_t nearest_square_root(uint128 n) noexcept {
  return rounded_square_root<rounding::to_nearest_even>(n).low;
}

// A non-negative root rounded to Out (max() beyond the range).
template <output_format Out>
constexpr function_result root_in_range(uint128 root) noexcept {
  if (root.high != 0) return function_result::saturated(false, Out);
  return function_result::rounded(root.low, false, Out);
}

// sqrt(x) for x = raw / 2^F; 0 outside the domain (x < 0).
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result sqrt_result(std::int64_t raw) noexcept {
  if (raw < 0) return function_result::outside_domain(0);
  // V * 2^F < 2^128.
  const auto v = static_cast<std::uint64_t>(raw);
  const uint128 n = uint128{v, 0} << Out.fraction_bits;
  return root_in_range<Out>(rounded_square_root<Mode>(n));
}

// cbrt(x) for x = V / 2^F of the magnitude |V| and the sign `negative`, from r = floor(cbrt(N))
// for N = |V| 2^(2F): the nearest integer to the root is r + 1 exactly when N > (r + 1/2)^3,
// that is 8 (N - r^3) > 12 r^2 + 6 r + 1.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result cbrt_of_magnitude(std::uint64_t m, bool negative) noexcept {
  if constexpr (Out.width + 2 * Out.fraction_bits <= 128) {
    const uint128 n = uint128{m, 0} << (2 * Out.fraction_bits);
    const std::uint64_t r = floor_cube_root(n);
    const uint128 r_squared = multiply_64(r, r);
    const uint128 excess = n - multiply_128_by_64(r_squared, r);
    bool up = false;
    if constexpr (Mode == rounding::to_nearest_even) {
      const uint128 threshold = multiply_128_by_64(r_squared, 12) + uint128{6 * r + 1, 0};
      up = below(threshold, excess << 3);
    } else {
      up = rounds_away(Mode, negative) && excess != uint128{};
    }
    return function_result::rounded(r + (up ? 1 : 0), negative, Out);
  } else {
    // N < 2^192; r < 2^64, the excess N - r^3 <= 3 r^2 + 3 r < 2^130.
    const wide_unsigned<3> n =
        shift_left(wide_unsigned<3>::from_u64(m), static_cast<unsigned>(2 * Out.fraction_bits));
    const std::uint64_t r = floor_cube_root(n);
    const wide_unsigned<3> excess = n - cube_of(r);
    bool up = false;
    if constexpr (Mode == rounding::to_nearest_even) {
      const wide_unsigned<1> w = wide_unsigned<1>::from_u64(r);
      wide_unsigned<3> threshold = resize<3>(multiply_u64(multiply_full(w, w), 12));
      const uint128 linear = multiply_64(r, 6);
      add_in_place(threshold, wide_unsigned<3>{{linear.low, linear.high, 0}});
      add_u64_in_place(threshold, 1);
      up = threshold < shift_left(excess, 3);
    } else {
      up = rounds_away(Mode, negative) && !excess.is_zero();
    }
    // r + 1 = 2^64 (x near 1 in UQ0.64) is beyond every range.
    if (up && r == ~std::uint64_t{0}) return function_result::saturated(negative, Out);
    return function_result::rounded(r + (up ? 1 : 0), negative, Out);
  }
}

// cbrt(x) for x = raw / 2^F, raw a signed value of the format.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result cbrt_result(std::int64_t raw) noexcept {
  return cbrt_of_magnitude<Out, Mode>(magnitude(raw), raw < 0);
}

// hypot(x, y) = sqrt(V^2 + W^2) for the magnitudes |V| and |W|; saturated beyond the range.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result hypot_of_magnitudes(std::uint64_t a, std::uint64_t b) noexcept {
  const uint128 a_squared = multiply_64(a, a);
  const uint128 sum = a_squared + multiply_64(b, b);
  // Only magnitudes above 2^63, an unsigned 64-bit format's, carry out of 128 bits.
  if constexpr (Out.width == 64 && !Out.is_signed) {
    if (below(sum, a_squared)) return function_result::saturated(false, Out);
  }
  return root_in_range<Out>(rounded_square_root<Mode>(sum));
}

// hypot(x, y) for the signed raw values V and W of the format.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result hypot_result(std::int64_t x, std::int64_t y) noexcept {
  return hypot_of_magnitudes<Out, Mode>(magnitude(x), magnitude(y));
}

}  // namespace fixedpoint::detail::elementary
