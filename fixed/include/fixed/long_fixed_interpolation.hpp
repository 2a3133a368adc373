#pragma once

// Interpolation between two long_fixed values: that of q32_32 (fixed_point_interpolation.hpp)
// for the same raw values, bit for bit.
//
//   lerp(a, b, t, mode)      a + t (b - a) rounded once (by default to nearest even): exact at
//                            t = 0 and t = 1, monotonic in t; max() or lowest() beyond the range
//   inv_lerp(a, b, v, mode)  (v - a) / (b - a) rounded once; b = a gives max(), lowest() or 0
//   midpoint(a, b)           (a + b) / 2 without overflow, rounded toward a

#include <optional>

#include "fixed/fixed_point_interpolation.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed lerp(long_fixed a, long_fixed b, long_fixed t,
                          rounding mode = rounding::to_nearest_even) noexcept {
  return to_long_fixed(lerp(to_q32_32(a), to_q32_32(b), to_q32_32(t), mode));
}
constexpr std::optional<long_fixed> checked_lerp(
    long_fixed a, long_fixed b, long_fixed t, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::optional_long_fixed(checked_lerp(to_q32_32(a), to_q32_32(b), to_q32_32(t), mode));
}
constexpr long_fixed inv_lerp(long_fixed a, long_fixed b, long_fixed v,
                              rounding mode = rounding::to_nearest_even) noexcept {
  return to_long_fixed(inv_lerp(to_q32_32(a), to_q32_32(b), to_q32_32(v), mode));
}
constexpr std::optional<long_fixed> checked_inv_lerp(
    long_fixed a, long_fixed b, long_fixed v, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::optional_long_fixed(
      checked_inv_lerp(to_q32_32(a), to_q32_32(b), to_q32_32(v), mode));
}
constexpr long_fixed midpoint(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(midpoint(to_q32_32(a), to_q32_32(b)));
}

}  // namespace fixedpoint
