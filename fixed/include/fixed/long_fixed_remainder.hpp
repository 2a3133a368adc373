#pragma once

// Remainders and the Euclidean division of long_fixed: those of q32_32
// (fixed_point_remainder.hpp) for the same raw values, bit for bit, with the same zero-divisor
// rule (fmod, remainder, remquo and rem_euclid give a; div_euclid gives max(), lowest() or 0 as
// a / 0 does in the checked arithmetic) and checked forms. long_fixed has no % operator: its
// operators keep their historical set.
//
//   fmod(a, b)         a - trunc(a / b) b, exact, of a's sign
//   remainder(a, b)    a - n b, n = a / b rounded to nearest even, exact
//   remquo(a, b, &q)   remainder, and the low 31 bits of |n| with the sign of a / b in q
//   div_euclid(a, b)   q of a = q b + r, 0 <= r < |b|: max() or lowest() beyond the range
//   rem_euclid(a, b)   that r

#include <optional>

#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_remainder.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed fmod(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(fmod(to_q32_32(a), to_q32_32(b)));
}
constexpr std::optional<long_fixed> checked_fmod(long_fixed a, long_fixed b) noexcept {
  return detail::optional_long_fixed(checked_fmod(to_q32_32(a), to_q32_32(b)));
}
constexpr long_fixed remainder(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(remainder(to_q32_32(a), to_q32_32(b)));
}
constexpr std::optional<long_fixed> checked_remainder(long_fixed a, long_fixed b) noexcept {
  return detail::optional_long_fixed(checked_remainder(to_q32_32(a), to_q32_32(b)));
}
constexpr long_fixed remquo(long_fixed a, long_fixed b, int* quotient) noexcept {
  return to_long_fixed(remquo(to_q32_32(a), to_q32_32(b), quotient));
}
constexpr std::optional<long_fixed> checked_remquo(long_fixed a, long_fixed b,
                                                   int* quotient) noexcept {
  return detail::optional_long_fixed(checked_remquo(to_q32_32(a), to_q32_32(b), quotient));
}
constexpr long_fixed div_euclid(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(div_euclid(to_q32_32(a), to_q32_32(b)));
}
constexpr std::optional<long_fixed> checked_div_euclid(long_fixed a, long_fixed b) noexcept {
  return detail::optional_long_fixed(checked_div_euclid(to_q32_32(a), to_q32_32(b)));
}
constexpr long_fixed rem_euclid(long_fixed a, long_fixed b) noexcept {
  return to_long_fixed(rem_euclid(to_q32_32(a), to_q32_32(b)));
}
constexpr std::optional<long_fixed> checked_rem_euclid(long_fixed a, long_fixed b) noexcept {
  return detail::optional_long_fixed(checked_rem_euclid(to_q32_32(a), to_q32_32(b)));
}

}  // namespace fixedpoint
