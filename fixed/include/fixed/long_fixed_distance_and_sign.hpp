#pragma once

// Distances, signs and neighbours of long_fixed values: those of q32_32
// (fixed_point_distance_and_sign.hpp) for the same raw values, bit for bit.
//
//   abs_diff(a, b)    |a - b| exactly, as the unsigned format fixed_point<std::uint64_t, 32>
//   dist(a, b)        |a - b| as a long_fixed: max() beyond it, checked_dist nothing
//   copysign(m, s)    |m| with the sign of s: |lowest()| gives max(), checked_copysign nothing
//   signum(v)         -1, 0 or 1
//   nextafter(v, to)  v one unit 2^-32 toward to, or to where v is to

#include <cstdint>
#include <optional>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_distance_and_sign.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr fixed_point<std::uint64_t, 32> abs_diff(long_fixed a, long_fixed b) noexcept {
  return abs_diff(to_q32_32(a), to_q32_32(b));
}
constexpr long_fixed dist(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(dist(to_q32_32(a), to_q32_32(b)));
}
constexpr std::optional<long_fixed> checked_dist(long_fixed a, long_fixed b) noexcept {
  return detail::optional_long_fixed(checked_dist(to_q32_32(a), to_q32_32(b)));
}
constexpr long_fixed copysign(long_fixed magnitude, long_fixed sign) noexcept {
  return to_long_fixed(copysign(to_q32_32(magnitude), to_q32_32(sign)));
}
constexpr std::optional<long_fixed> checked_copysign(long_fixed magnitude,
                                                     long_fixed sign) noexcept {
  return detail::optional_long_fixed(checked_copysign(to_q32_32(magnitude), to_q32_32(sign)));
}
constexpr long_fixed signum(long_fixed v) noexcept {
  return to_long_fixed(signum(to_q32_32(v)));
}
constexpr long_fixed nextafter(long_fixed v, long_fixed to) noexcept {
  return to_long_fixed(nextafter(to_q32_32(v), to_q32_32(to)));
}

}  // namespace fixedpoint
