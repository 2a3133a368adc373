#pragma once

// The fused product and sum of long_fixed: a * b + c with one rounding, the exact value rounded
// once to a unit 2^-32 (by default to nearest, ties to even) and then fitted, as for the
// fixed_point format of the same raw value (fixed_point_mul_add.hpp), whose kernel it is.
//
//   mul_add(a, b, c), add_prod(acc, a, b)   saturated: beyond the range lowest() or max() by
//                                           the sign of the exact result
//   checked_mul_add, checked_add_prod       std::optional, empty beyond the range
//   mul_add_wrap                            modulo 2^64 in the raw value
//
// The operators round a product toward minus infinity, which commutes with adding c: so
// mul_add(a, b, c, rounding::toward_negative) is a * b + c wherever neither wraps. Nothing here
// ends the program.

#include <cstdint>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point_mul_add.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

constexpr bounded_raw<std::int64_t> long_fixed_multiply_add(long_fixed a, long_fixed b,
                                                            long_fixed c, rounding mode) noexcept {
  return multiply_add<std::int64_t, 32>(to_raw(a), to_raw(b), to_raw(c), mode);
}

}  // namespace detail

constexpr long_fixed mul_add(long_fixed a, long_fixed b, long_fixed c,
                             rounding mode = rounding::to_nearest_even) noexcept {
  return long_fixed::from_raw(detail::long_fixed_multiply_add(a, b, c, mode).saturated);
}
constexpr long_fixed add_prod(long_fixed acc, long_fixed a, long_fixed b,
                              rounding mode = rounding::to_nearest_even) noexcept {
  return mul_add(a, b, acc, mode);
}

constexpr std::optional<long_fixed> checked_mul_add(
    long_fixed a, long_fixed b, long_fixed c, rounding mode = rounding::to_nearest_even) noexcept {
  const auto r = detail::long_fixed_multiply_add(a, b, c, mode);
  if (r.overflow) return std::nullopt;
  return long_fixed::from_raw(r.wrapped);
}
constexpr std::optional<long_fixed> checked_add_prod(
    long_fixed acc, long_fixed a, long_fixed b,
    rounding mode = rounding::to_nearest_even) noexcept {
  return checked_mul_add(a, b, acc, mode);
}

constexpr long_fixed mul_add_wrap(long_fixed a, long_fixed b, long_fixed c,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return long_fixed::from_raw(detail::long_fixed_multiply_add(a, b, c, mode).wrapped);
}

}  // namespace fixedpoint
