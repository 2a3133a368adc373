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
// zero ends the program.

#include <limits>

#include "fixed/long_fixed.hpp"

template <>
class std::numeric_limits<fixedpoint::long_fixed> {
  using value_type = fixedpoint::long_fixed;

 public:
  static constexpr bool is_specialized = true;

  static constexpr value_type min() noexcept { return lowest(); }
  static constexpr value_type lowest() noexcept { return value_type(0U, -2147483647 - 1); }
  static constexpr value_type max() noexcept { return value_type(0xFFFFFFFFU, 2147483647); }

  static constexpr int digits = 63;
  static constexpr int digits10 = 18;
  static constexpr int max_digits10 = 0;

  static constexpr bool is_signed = true;
  static constexpr bool is_integer = false;
  static constexpr bool is_exact = true;
  static constexpr int radix = 2;
  static constexpr value_type epsilon() noexcept { return value_type(1U, 0); }
  static constexpr value_type round_error() noexcept { return value_type(std::int32_t{1}); }

  static constexpr int min_exponent = 0;
  static constexpr int min_exponent10 = 0;
  static constexpr int max_exponent = 0;
  static constexpr int max_exponent10 = 0;

  static constexpr bool has_infinity = false;
  static constexpr bool has_quiet_NaN = false;
  static constexpr bool has_signaling_NaN = false;
  static constexpr float_denorm_style has_denorm = denorm_absent;
  static constexpr bool has_denorm_loss = false;
  // Zero, as for the other types without these values.
  static constexpr value_type infinity() noexcept { return value_type(); }
  static constexpr value_type quiet_NaN() noexcept { return value_type(); }
  static constexpr value_type signaling_NaN() noexcept { return value_type(); }
  static constexpr value_type denorm_min() noexcept { return value_type(); }

  static constexpr bool is_iec559 = false;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = true;

  static constexpr bool traps = true;
  static constexpr bool tinyness_before = false;
  static constexpr float_round_style round_style = round_indeterminate;
};
