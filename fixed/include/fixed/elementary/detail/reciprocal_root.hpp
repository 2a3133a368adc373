#pragma once

// The kernel of rsqrt (reciprocal_root.hpp), for every output format and rounding mode.
//
// rsqrt(x) = 1 / sqrt(x), correctly rounded: the exact value rounded once to a multiple of 2^-F
// in the rounding mode. Like the other roots (roots.hpp) it is algebraic and decided exactly in
// integer arithmetic, without an error bound to argue: for x = V / 2^32 > 0 (the argument as a
// Q32.32 raw value) and N = 2^(2F + 32),
//
//   rsqrt(x) * 2^F = sqrt(N / V),
//
// r = floor(sqrt(N / V)) = floor(sqrt(floor(N / V))) (a floor of a root of a floor is the floor
// of the root), and the rounded integer is r or r + 1 by one exact comparison: to nearest, r + 1
// exactly when N / V > (r + 1/2)^2, that is 4N > (2r + 1)^2 V; in a directed mode, the root is
// exact when r^2 V = N. The exact results, the powers of 4 (a dyadic x whose root is a multiple
// of 2^-F is one: rsqrt(4) = 1/2, rsqrt(1/16) = 4), come out of the same comparisons.
// Halfway, 4N = (2r + 1)^2 V, makes the odd (2r + 1)^2 divide a power of two, so r = 0 and
// V = 2^(2F + 34): x = 4^(F + 1), whose rsqrt 2^-(F + 1) is half a unit (rsqrt(4) in a format
// without fraction bits); it rounds to even, 0. In long_fixed, V = 2^98 is beyond the range, so
// it is never halfway there. The result is at most 2^(F/2), at the least positive x: 2^16 in
// long_fixed, which never saturates; a format with fewer integer bits saturates to max().
//
// Outside the domain (x <= 0): max(), the limit +infinity at 0, and the checked form is empty.

#include <cstdint>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// 1 / sqrt(x) for x = raw / 2^32, rounded to Out in the direction Mode; max() outside the domain
// (x <= 0).
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result rsqrt_result(std::int64_t raw) noexcept {
  static_assert(Out.fraction_bits <= 32, "N = 2^(2F + 32) is below 2^97");
  if (raw <= 0) return function_result::outside_domain(function_result::saturated(false, Out).raw);
  const auto v = static_cast<std::uint64_t>(raw);
  const uint128 n = uint128{1, 0} << (2 * Out.fraction_bits + 32);
  // floor(N / V) from (N - 1) / V: one more where V divides N (the rest is V - 1).
  const division_96 q = divide_96_by_64(n - uint128{1, 0}, v);
  const uint128 floor_quotient = q.rest.low == v - 1 ? q.quotient + uint128{1, 0} : q.quotient;
  const std::uint64_t r = floor_square_root(floor_quotient);  // at most 2^48
  bool up = false;
  if constexpr (Mode == rounding::to_nearest_even) {
    // (2r + 1)^2 V is below 4N + 2^83, well within 128 bits.
    const uint128 odd_square = multiply_64(2 * r + 1, 2 * r + 1);
    const uint128 scaled = multiply_128_by_64(odd_square, v);
    const uint128 four_n = n << 2;
    up = below(scaled, four_n) || (scaled == four_n && (r & 1) != 0);
  } else if constexpr (Mode == rounding::toward_positive) {
    up = multiply_128_by_64(multiply_64(r, r), v) != n;  // r^2 V <= N
  }
  return function_result::rounded(r + (up ? 1 : 0), false, Out);
}

// 1 / sqrt(x) for x = +-m / 2^F in a format whose values are not all Q32.32's (a 64-bit one other
// than Q32.32, or the unsigned 32-bit one without fraction bits), from the format's own raw value,
// rounded to Out in the direction Mode; max() outside the domain (x <= 0). Exact, as above, with
// N = 2^(3F) (up to 2^192): rsqrt(x) 2^F = sqrt(N / m). Q = floor(N / m) and the rest rho = N mod m
// come from one long division; from Q = 2^128 on the root is 2^64 or more, beyond every range (x
// below 2^(F - 128), from F = 43 on), so it saturates. r = floor(sqrt(Q)) = floor(sqrt(N / m)),
// and N / m = r^2 + r + D + rho / m with the whole D = Q - r^2 - r, so that N / m lies above
// (r + 1/2)^2 = r^2 + r + 1/4 exactly when D > 0, or D = 0 and 4 rho > m: the rounding to nearest
// without a product beyond 128 bits; halfway (D = 0, 4 rho = m) only at x = 4^(F + 1), as above,
// which the formats of F up to 20 hold. In a directed mode the root is exact when Q = r^2 and
// rho = 0: at the even powers of two, x = 4^k with 2^-k a multiple of 2^-F.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result rsqrt_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (negative || m == 0)
    return function_result::outside_domain(function_result::saturated(false, Out).raw);
  const wide_division<4> d =
      divide_u64(wide_unsigned<4>::power_of_two(static_cast<unsigned>(3 * f)), m);
  if (bit_width(d.quotient) > 128) return function_result::saturated(false, Out);
  const uint128 q{d.quotient.limbs[0], d.quotient.limbs[1]};
  const std::uint64_t r = floor_square_root(q);
  const uint128 r_square = multiply_64(r, r);
  bool up = false;
  if constexpr (Mode == rounding::to_nearest_even) {
    const uint128 below_midpoint = r_square + uint128{r, 0};  // r^2 + r, below 2^128
    const uint128 four_rest = uint128{d.remainder, 0} << 2;
    const uint128 m_128{m, 0};
    up = below_midpoint < q ||
         (q == below_midpoint && (m_128 < four_rest || (four_rest == m_128 && (r & 1) != 0)));
  } else if constexpr (Mode == rounding::toward_positive) {
    up = q != r_square || d.remainder != 0;
  }
  const std::uint64_t largest = Out.largest_magnitude(false);
  if (r > largest || (r == largest && up)) return function_result::saturated(false, Out);
  return function_result::rounded(r + (up ? 1 : 0), false, Out);
}

}  // namespace fixedpoint::detail::elementary
