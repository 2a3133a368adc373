#pragma once

// The ways out of a long_fixed: to a long double, onto an output stream, to a 32-bit signed
// integer by truncation, rounding (halves away from zero), ceiling and floor, and the magnitude.
//
// The integer conversions rest on one sign test (less than zero) and on the long_fixed
// operators, so they wrap where those operators wrap: ceil of a value above 2147483647 is
// -2147483648, round of 2147483647.5 is -2147483648 and of values above it -2147483647, round of
// a value strictly between -2147483648 and -2147483647.5 is 2147483647. trunc and floor are
// exact for every value.
//
// All of them are free functions found by argument-dependent lookup, so an unqualified
// round(v) picks these for a long_fixed even where std::round is visible. Inside namespace
// fixedpoint, though, an unqualified call with a double or an int would reach these through
// long_fixed's converting constructors: qualify std::round and friends there.

#include <cstdint>
#include <ostream>

#include "fixed/long_fixed.hpp"

namespace fixedpoint {

namespace detail {

constexpr bool is_negative(long_fixed v) noexcept {
  return v < long_fixed(std::int16_t{0});
}

// int_part read as unsigned plus frac_part / fraction_scale, the quotient formed first.
constexpr long double unsigned_words_to_long_double(word_pair v) noexcept {
  const long double fraction = static_cast<long double>(v.frac_part) / fraction_scale;
  return static_cast<long double>(static_cast<std::uint32_t>(v.int_part)) + fraction;
}

// 32-bit wrapping steps: 2147483647 + 1 is -2147483648 and -2147483648 - 1 is 2147483647.
constexpr std::int32_t plus_one_wrapping(std::int32_t value) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1U);
}
constexpr std::int32_t minus_one_wrapping(std::int32_t value) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) - 1U);
}

}  // namespace detail

// ±(i + w / 4294967295) for the integer word i (read as unsigned) and the fraction word w of v,
// or of -v when v is negative. The fraction scale is the one of the floating constructors, so
// one half (fraction word 0x80000000) reads as 0.50000000011641532... and a fraction word
// 0xFFFFFFFF adds exactly 1. The most negative value, its own negation, reads as -2147483648;
// the largest as 2147483648. The value at the exact scale, V / 2^32 (one half reading 0.5), is
// to_floating<long double> in long_fixed_exact_conversions.hpp.
constexpr long double to_long_double(long_fixed v) noexcept {
  if (detail::is_negative(v)) {
    long_fixed magnitude = v;
    wide_negate(magnitude);
    return -detail::unsigned_words_to_long_double(magnitude);
  }
  return detail::unsigned_words_to_long_double(v);
}

// Writes to_long_double(v) with the stream's own long double insertion, under its current
// width, precision, flags and locale, and nothing else.
inline std::ostream& operator<<(std::ostream& os, long_fixed v) {
  return os << to_long_double(v);
}

// -v for a negative v, v otherwise. The most negative value comes back unchanged, being its own
// negation.
constexpr long_fixed abs(long_fixed v) noexcept {
  if (detail::is_negative(v)) return -v;
  return v;
}

// v rounded toward zero, for every value: a negative value's magnitude loses its fraction word
// and is negated back.
constexpr std::int32_t trunc(long_fixed v) noexcept {
  if (detail::is_negative(v)) {
    long_fixed magnitude = abs(v);
    magnitude.frac_part = 0;
    wide_negate(magnitude);
    return magnitude.int_part;
  }
  return v.int_part;
}

// v rounded to the nearest integer, halves away from zero, for -2147483647.5 <= v < 2147483647.5;
// beyond that the addition or subtraction of one half wraps (see the top of this file).
constexpr std::int32_t round(long_fixed v) noexcept {
  if (v.frac_part == 0) return v.int_part;
  // One half as the words that the double constructor makes from 0.5; the word pair keeps this
  // free of floating point and usable in constant expressions.
  const long_fixed half(0x80000000U, 0);
  if (detail::is_negative(v)) return trunc(v - half);
  return trunc(v + half);
}

// The ceiling of v for v <= 2147483647; above that the 32-bit addition of 1 wraps to
// -2147483648.
constexpr std::int32_t ceil(long_fixed v) noexcept {
  if (v.frac_part == 0) return v.int_part;
  if (detail::is_negative(v)) return trunc(v);
  return detail::plus_one_wrapping(trunc(v));
}

// The floor of v, for every value.
constexpr std::int32_t floor(long_fixed v) noexcept {
  if (v.frac_part == 0) return v.int_part;
  if (detail::is_negative(v)) return detail::minus_one_wrapping(trunc(v));
  return trunc(v);
}

}  // namespace fixedpoint
