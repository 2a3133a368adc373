#pragma once

// std::numeric_limits for long_fixed: an exact, bounded, signed binary type of 64 bits that is
// not an integer type and wraps modulo 2^64.
//
// As for every type that is not a floating type, min() is the lowest finite value, so min() and
// lowest() are both -2^31; the smallest positive value 2^-32 is epsilon(), the distance from 1
// to the next value up, and also the distance between any two neighbouring values. digits and
// digits10 count the 63 value bits of the underlying integer V = value * 2^32, as they would for
// std::int64_t.
//
// round_error() is in units of the last place, as for floating types: 1, since the arithmetic
// rounds in fixed directions (multiplication toward minus infinity, division and right shifts
// toward zero, conversion from floating values up), each time by less than one unit of 2^-32.
// For the same reason round_style is round_indeterminate. traps is true because a division by
// zero ends the program. The members long_fixed has alike with every fixed_point (exact, bounded,
// modulo, radix 2, no exponents, infinities, NaNs or denormals) are
// detail/exact_binary_limits.hpp's.

#include <limits>

#include "fixed/detail/exact_binary_limits.hpp"
#include "fixed/long_fixed.hpp"

template <>
class std::numeric_limits<fixedpoint::long_fixed>
    : public fixedpoint::detail::exact_binary_limits<fixedpoint::long_fixed> {
  using value_type = fixedpoint::long_fixed;

 public:
  static constexpr value_type min() noexcept { return lowest(); }
  static constexpr value_type lowest() noexcept { return value_type(0U, -2147483647 - 1); }
  static constexpr value_type max() noexcept { return value_type(0xFFFFFFFFU, 2147483647); }

  static constexpr int digits = 63;
  static constexpr int digits10 = 18;

  static constexpr bool is_signed = true;
  static constexpr value_type epsilon() noexcept { return value_type(1U, 0); }
  static constexpr value_type round_error() noexcept { return value_type(std::int32_t{1}); }

  static constexpr bool traps = true;
  static constexpr float_round_style round_style = round_indeterminate;
};
