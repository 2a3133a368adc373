#pragma once

// long_fixed: a signed 64-bit fixed-point number, 32 integer bits over 32 fraction bits.
//
// The value is V / 2^32 for the signed 64-bit integer V = int_part * 2^32 + frac_part, so it
// ranges from -2^31 to 2^31 - 2^-32 in steps of 2^-32, and every bit pattern is a value. A
// negative value that is not whole keeps its floor in int_part and the distance above the
// floor in frac_part: -1.5 is int_part -2, frac_part 0x80000000.
//
// Integer arithmetic wraps modulo 2^64 without report. Conversion from a floating value takes
// the ceiling of the fraction scaled by fraction_scale (2^32 - 1, not 2^32) and ends the
// program when the magnitude is 2^32 or more, infinite or not a number. Comparisons answer
// the integer 1 or 0 and order every pair of values exactly.

#include <cstdint>

#include "fixed/wide_kernels.hpp"

namespace fixedpoint {

// The scale of the fraction word in conversions to and from floating values.
inline constexpr long double fraction_scale = 4294967295.0L;

class long_fixed : public word_pair {
 public:
  constexpr long_fixed() = default;
  constexpr long_fixed(std::int32_t value) : word_pair{0, value} {}
  constexpr long_fixed(std::int16_t value) : word_pair{0, std::int32_t{value}} {}
  // The two words, stored unchanged: (0x80000000, 1) is 1.5.
  constexpr long_fixed(std::uint32_t fraction_word, std::int32_t integer_word)
      : word_pair{fraction_word, integer_word} {}
  long_fixed(double value);
  long_fixed(long double value);

  constexpr long_fixed& operator+=(const long_fixed& other) {
    wide_add(*this, other);
    return *this;
  }
  constexpr long_fixed& operator-=(const long_fixed& other) {
    wide_sub(*this, other);
    return *this;
  }
};

constexpr int operator<(const long_fixed& a, const long_fixed& b) { return to_raw(a) < to_raw(b); }
constexpr int operator<=(const long_fixed& a, const long_fixed& b) {
  return to_raw(a) <= to_raw(b);
}
constexpr int operator>(const long_fixed& a, const long_fixed& b) { return to_raw(a) > to_raw(b); }
constexpr int operator>=(const long_fixed& a, const long_fixed& b) {
  return to_raw(a) >= to_raw(b);
}
constexpr int operator==(const long_fixed& a, const long_fixed& b) {
  return to_raw(a) == to_raw(b);
}
constexpr int operator!=(const long_fixed& a, const long_fixed& b) {
  return to_raw(a) != to_raw(b);
}

constexpr long_fixed operator-(const long_fixed& v) {
  long_fixed result = v;
  wide_negate(result);
  return result;
}
constexpr long_fixed operator+(const long_fixed& a, const long_fixed& b) {
  long_fixed result = a;
  result += b;
  return result;
}
constexpr long_fixed operator-(const long_fixed& a, const long_fixed& b) {
  long_fixed result = a;
  result -= b;
  return result;
}

}  // namespace fixedpoint
