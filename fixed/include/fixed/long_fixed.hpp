#pragma once

// long_fixed: a signed 64-bit fixed-point number, 32 integer bits over 32 fraction bits.
//
// The value is V / 2^32 for the signed 64-bit integer V = int_part * 2^32 + frac_part, so it
// ranges from -2^31 to 2^31 - 2^-32 in steps of 2^-32, and every bit pattern is a value. Its
// operators, comparisons and floating constructors keep the benchmark's historical semantics,
// frozen and stated in one place: fixed/historical/behaviour.hpp. The words and the kernels
// beneath them are the benchmark's own layer, fixed/historical/.

#include <compare>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "fixed/historical/behaviour.hpp"
#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"

namespace fixedpoint {

// Operands are passed by value (8 bytes, trivially copyable), but for the operand of += and -=
// and both operands of the six comparisons, which the benchmark's counting loop uses: passed by
// value there, GCC 12 splits the loop's bound and step into their two words and joins them again,
// and the pass grows from its four instructions (sub, add, cmp, jl) to five or seven.
class long_fixed : public word_pair {
 public:
  constexpr long_fixed() noexcept = default;
  constexpr long_fixed(std::int32_t value) noexcept : word_pair{0, value} {}
  constexpr long_fixed(std::int16_t value) noexcept : word_pair{0, std::int32_t{value}} {}
  // The two words, stored unchanged: (0x80000000, 1) is 1.5.
  constexpr long_fixed(std::uint32_t fraction_word, std::int32_t integer_word) noexcept
      : word_pair{fraction_word, integer_word} {}
  // The conversions that may end the program (see historical/behaviour.hpp); they never throw.
  // from_floating (long_fixed_exact_conversions.hpp) converts at the exact scale 2^32 instead,
  // rounded as chosen, and saturates where these end the program.
  long_fixed(double value) noexcept;
  long_fixed(long double value) noexcept;

  // The value raw / 2^32: from_raw(to_raw(v)) is v for every v, and to_raw(from_raw(r)) is r.
  static constexpr long_fixed from_raw(std::int64_t raw) noexcept {
    long_fixed v;
    set_bits(v, static_cast<std::uint64_t>(raw));
    return v;
  }

  constexpr long_fixed& operator+=(const long_fixed& other) noexcept {
    wide_add(*this, other);
    return *this;
  }
  constexpr long_fixed& operator-=(const long_fixed& other) noexcept {
    wide_sub(*this, other);
    return *this;
  }

  // *this = the exact product rounded toward minus infinity to a multiple of 2^-32, the integer
  // part wrapping modulo 2^32. Works on copies of both operands, so a *= a squares a.
  constexpr long_fixed& operator*=(long_fixed other) noexcept {
    // Copied as 64-bit patterns: a copy of the objects lets GCC load each of them as two
    // words and join them again.
    word_pair left;
    set_bits(left, to_bits(*this));
    word_pair right;
    set_bits(right, to_bits(other));
    wide_record product;
    wide_mul(left, right, product);
    set_bits(*this, (std::uint64_t{product.word[2]} << 32) | product.word[1]);
    return *this;
  }

  // *this = the quotient truncated toward zero to a multiple of 2^-32, the integer part
  // wrapping modulo 2^32. A zero divisor ends the program with "Divide error" before anything
  // is written. The records are built before dividing, so a /= a gives 1 for every non-zero a.
  constexpr long_fixed& operator/=(long_fixed other) noexcept {
    // The dividend is the 96-bit number V * 2^32 with its sign in word 2; the divisor is V with
    // its sign in word 1 and a word 2 of 0, not a sign extension.
    wide_record dividend;
    dividend.word[0] = 0;
    dividend.word[1] = frac_part;
    dividend.word[2] = static_cast<std::uint32_t>(int_part);
    wide_record divisor;
    divisor.word[0] = other.frac_part;
    divisor.word[1] = static_cast<std::uint32_t>(other.int_part);
    divisor.word[2] = 0;
    wide_record quotient;
    wide_record remainder;
    wide_div(dividend, divisor, quotient, remainder);
    set_bits(*this, (std::uint64_t{quotient.word[1]} << 32) | quotient.word[0]);
    return *this;
  }

  // Shifts by count bits as wide_shift does: left for a count of 0 or more, right toward zero
  // for a negative one, by the full distance (64 or more in magnitude gives 0).
  constexpr long_fixed& operator<<=(std::int16_t count) noexcept {
    wide_shift(*this, count);
    return *this;
  }
  // The same with the count negated in 16 bits, so -32768 stays -32768 (a right shift to 0).
  constexpr long_fixed& operator>>=(std::int16_t count) noexcept {
    wide_shift(*this, negated_count(count));
    return *this;
  }

 private:
  static constexpr std::int16_t negated_count(std::int16_t count) noexcept {
    return static_cast<std::int16_t>(-count);  // modular: -(-32768) is -32768
  }
};

constexpr int operator<(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) < to_raw(b);
}
constexpr int operator<=(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) <= to_raw(b);
}
constexpr int operator>(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) > to_raw(b);
}
constexpr int operator>=(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) >= to_raw(b);
}
constexpr int operator==(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) == to_raw(b);
}
constexpr int operator!=(const long_fixed& a, const long_fixed& b) noexcept {
  return to_raw(a) != to_raw(b);
}

// The three-way order of the values, for callers that compare generically (a struct with a
// long_fixed member may default its comparisons). The six operators above keep answering 1 or 0.
constexpr std::strong_ordering operator<=>(long_fixed a, long_fixed b) noexcept {
  return to_raw(a) <=> to_raw(b);
}

constexpr long_fixed operator-(long_fixed v) noexcept {
  long_fixed result = v;
  wide_negate(result);
  return result;
}
constexpr long_fixed operator+(long_fixed a, long_fixed b) noexcept {
  long_fixed result = a;
  result += b;
  return result;
}
constexpr long_fixed operator-(long_fixed a, long_fixed b) noexcept {
  long_fixed result = a;
  result -= b;
  return result;
}
// a * b rounded toward minus infinity, a / b truncated toward zero, both wrapping modulo 2^64
// in the raw value; neither operand changes.
constexpr long_fixed operator*(long_fixed a, long_fixed b) noexcept {
  long_fixed result = a;
  result *= b;
  return result;
}
constexpr long_fixed operator/(long_fixed a, long_fixed b) noexcept {
  long_fixed result = a;
  result /= b;
  return result;
}

// v shifted by n as <<= and >>= shift it; v does not change.
constexpr long_fixed operator<<(long_fixed v, std::int16_t n) noexcept {
  long_fixed result = v;
  result <<= n;
  return result;
}
constexpr long_fixed operator>>(long_fixed v, std::int16_t n) noexcept {
  long_fixed result = v;
  result >>= n;
  return result;
}

// The integer types every value of which is a whole long_fixed: the signed ones of at most 32
// bits and the unsigned ones narrower than 32 bits (bool excluded).
template <class T>
concept whole_operand = std::integral<T> && !std::same_as<T, bool> &&
                        (std::is_signed_v<T> ? sizeof(T) <= 4 : sizeof(T) < 4);

// An integer on either side of +, -, * and / is the whole long_fixed of its value, so 2 * x and
// x * 2 give the same words and are constant expressions. Wider integers (unsigned, 64-bit) are
// not taken here: on the left they go through the long double forms below, as before.
template <whole_operand I>
constexpr long_fixed operator+(I a, long_fixed b) noexcept {
  return long_fixed(static_cast<std::int32_t>(a)) + b;
}
template <whole_operand I>
constexpr long_fixed operator+(long_fixed a, I b) noexcept {
  return a + long_fixed(static_cast<std::int32_t>(b));
}
template <whole_operand I>
constexpr long_fixed operator-(I a, long_fixed b) noexcept {
  return long_fixed(static_cast<std::int32_t>(a)) - b;
}
template <whole_operand I>
constexpr long_fixed operator-(long_fixed a, I b) noexcept {
  return a - long_fixed(static_cast<std::int32_t>(b));
}
template <whole_operand I>
constexpr long_fixed operator*(I a, long_fixed b) noexcept {
  return long_fixed(static_cast<std::int32_t>(a)) * b;
}
template <whole_operand I>
constexpr long_fixed operator*(long_fixed a, I b) noexcept {
  return a * long_fixed(static_cast<std::int32_t>(b));
}
template <whole_operand I>
constexpr long_fixed operator/(I a, long_fixed b) noexcept {
  return long_fixed(static_cast<std::int32_t>(a)) / b;
}
template <whole_operand I>
constexpr long_fixed operator/(long_fixed a, I b) noexcept {
  return a / long_fixed(static_cast<std::int32_t>(b));
}

// A long double on the left is first converted by the long double constructor, with its
// ceiling of the scaled fraction and its fatal range check, then combined with b as above.
inline long_fixed operator*(long double x, long_fixed b) noexcept {
  return long_fixed(x) * b;
}
inline long_fixed operator/(long double x, long_fixed b) noexcept {
  return long_fixed(x) / b;
}
inline long_fixed operator+(long double x, long_fixed b) noexcept {
  return long_fixed(x) + b;
}
inline long_fixed operator-(long double x, long_fixed b) noexcept {
  return long_fixed(x) - b;
}

// What the kernels and callers rely on: a long_fixed is its 64-bit pattern (copied whole by
// memcpy), and passes in one register.
static_assert(std::is_trivially_copyable_v<long_fixed>);
static_assert(std::is_standard_layout_v<long_fixed>);
static_assert(sizeof(long_fixed) == 8 && alignof(long_fixed) == 4);

}  // namespace fixedpoint
