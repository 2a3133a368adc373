#pragma once

// The integers of long_fixed as long_fixed values, and a value's fraction: those of q32_32
// (fixed_point_rounding_to_integer.hpp) for the same raw value, bit for bit. The historical
// floor, ceil, round and trunc (long_fixed_conversions.hpp) return a std::int32_t and stay as
// they are; the forms that return a long_fixed are named apart:
//
//   floor_fixed(v), ceil_fixed(v), trunc_fixed(v)  toward minus infinity, plus infinity, zero
//   round_fixed(v)                                 to nearest, halves away from zero
//   roundeven_fixed(v)                             to nearest, halves to even
//   frac(v)                                        v - floor(v), in [0, 1)
//   modf(v)                                        trunc(v) and v - trunc(v), of v's sign
//
// All are exact. ceil_fixed of a value above 2147483647, and round_fixed and roundeven_fixed of
// one from 2147483647.5 on, would be 2147483648, beyond the range: they give max() there, and
// their checked forms (checked_ceil_fixed, checked_round_fixed, checked_roundeven_fixed)
// nothing. The others always fit.

#include <optional>

#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_rounding_to_integer.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed floor_fixed(long_fixed v) noexcept {
  return to_long_fixed(floor(to_q32_32(v)));
}
constexpr long_fixed ceil_fixed(long_fixed v) noexcept {
  return to_long_fixed(ceil(to_q32_32(v)));
}
constexpr long_fixed trunc_fixed(long_fixed v) noexcept {
  return to_long_fixed(trunc(to_q32_32(v)));
}
constexpr long_fixed round_fixed(long_fixed v) noexcept {
  return to_long_fixed(round(to_q32_32(v)));
}
constexpr long_fixed roundeven_fixed(long_fixed v) noexcept {
  return to_long_fixed(roundeven(to_q32_32(v)));
}
constexpr std::optional<long_fixed> checked_ceil_fixed(long_fixed v) noexcept {
  return detail::optional_long_fixed(checked_ceil(to_q32_32(v)));
}
constexpr std::optional<long_fixed> checked_round_fixed(long_fixed v) noexcept {
  return detail::optional_long_fixed(checked_round(to_q32_32(v)));
}
constexpr std::optional<long_fixed> checked_roundeven_fixed(long_fixed v) noexcept {
  return detail::optional_long_fixed(checked_roundeven(to_q32_32(v)));
}

constexpr long_fixed frac(long_fixed v) noexcept {
  return to_long_fixed(frac(to_q32_32(v)));
}

constexpr modf_result<long_fixed> modf(long_fixed v) noexcept {
  const modf_result<q32_32> parts = modf(to_q32_32(v));
  return {to_long_fixed(parts.integral), to_long_fixed(parts.fraction)};
}
// std::modf's form: the fraction, with the integral part stored at *integral (not null).
constexpr long_fixed modf(long_fixed v, long_fixed* integral) noexcept {
  const modf_result<long_fixed> parts = modf(v);
  *integral = parts.integral;
  return parts.fraction;
}

}  // namespace fixedpoint
