#pragma once

// The kernel of rsqrt (reciprocal_root.hpp).
//
// rsqrt(x) = 1 / sqrt(x) of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32. Like the other roots (roots.hpp) it is algebraic and decided exactly
// in integer arithmetic, without an error bound to argue: for x = V / 2^32 > 0,
//
//   rsqrt(x) * 2^32 = sqrt(2^96 / V),
//
// r = floor(sqrt(2^96 / V)) = floor(sqrt(floor(2^96 / V))) (a floor of a root of a floor is the
// floor of the root), and the nearest integer is r + 1 exactly when 2^96 / V > (r + 1/2)^2, that
// is 2^98 > (2r + 1)^2 V, one exact comparison. The root is never halfway: 2^98 = (2r + 1)^2 V
// would make the odd (2r + 1)^2 divide 2^98, so r = 0 and V = 2^98, beyond the range. The exact
// results, the powers of 4 (V = 4^n, rsqrt = 2^(48 - n) / 2^32), come out of the same comparison.
// The result is at most 2^16 (at V = 1), so it never saturates.
//
// Outside the domain (x <= 0): max(), the limit +infinity at 0, and the checked form is empty.

#include <cstdint>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"

namespace fixedpoint::detail::elementary {

// 1 / sqrt(x) for x = raw / 2^32; max() outside the domain (x <= 0).
constexpr function_result rsqrt_result(std::int64_t raw) noexcept {
  if (raw <= 0) return function_result::outside_domain(INT64_MAX);
  const auto v = static_cast<std::uint64_t>(raw);
  // floor(2^96 / V) from (2^96 - 1) / V: one more where V divides 2^96 (the rest is V - 1).
  const division_96 q = divide_96_by_64({~std::uint64_t{0}, 0xFFFF'FFFF}, v);
  const uint128 floor_quotient = q.rest.low == v - 1 ? q.quotient + uint128{1, 0} : q.quotient;
  const std::uint64_t r = floor_square_root(floor_quotient);  // at most 2^48
  // (2r + 1)^2 V is below 2^98 + 2^83, well within 128 bits.
  const uint128 odd_square = multiply_64(2 * r + 1, 2 * r + 1);
  const bool round_up =
      below(multiply_128_by_64(odd_square, v), uint128{0, std::uint64_t{1} << 34});
  return function_result::value(static_cast<std::int64_t>(round_up ? r + 1 : r));
}

}  // namespace fixedpoint::detail::elementary
