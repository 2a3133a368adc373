#pragma once

// Word and multiword integer kernels beneath long_fixed.
//
// The 64-bit operand (word_pair) is two 32-bit words, low word first, read together as one
// signed two's-complement integer: the layout of a long_fixed. Multiword results and the
// operands of the division live in a wide_record: four 32-bit words, least significant first.
// Every kernel changes its first operand (or fills its result records) in place and returns
// nothing; results wrap modulo their widths without report.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "fixed/fatal_errors.hpp"

namespace fixedpoint {

// Two 32-bit words in the long_fixed layout: the value int_part * 2^32 + frac_part.
struct word_pair {
  std::uint32_t frac_part = 0;  // low word
  std::int32_t int_part = 0;    // high word, carries the sign
};

// 16 bytes: words 0 to 3, word 0 least significant.
struct wide_record {
  std::array<std::uint32_t, 4> word{};
};

// The two words as one 64-bit pattern, and back. The int_part conversions are modular.
constexpr std::uint64_t to_bits(const word_pair& v) {
  return (std::uint64_t{static_cast<std::uint32_t>(v.int_part)} << 32) | v.frac_part;
}
constexpr void set_bits(word_pair& v, std::uint64_t bits) {
  v.frac_part = static_cast<std::uint32_t>(bits);
  v.int_part = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}
// The signed value int_part * 2^32 + frac_part.
constexpr std::int64_t to_raw(const word_pair& v) {
  return static_cast<std::int64_t>(to_bits(v));
}

// value = -value over 64 bits; the most negative value and 0 are their own negations.
constexpr void wide_negate(word_pair& value) {
  set_bits(value, 0 - to_bits(value));
}

// destination = destination + source, modulo 2^64. destination and source may be one object.
constexpr void wide_add(word_pair& destination, const word_pair& source) {
  set_bits(destination, to_bits(destination) + to_bits(source));
}

// destination = destination - source, modulo 2^64. destination and source may be one object.
constexpr void wide_sub(word_pair& destination, const word_pair& source) {
  set_bits(destination, to_bits(destination) - to_bits(source));
}

// The multiply, divide and shift kernels work in sign-magnitude: a negative operand is replaced
// in place by its magnitude (its 64-bit two's-complement negation read as unsigned, so -2^63 has
// the magnitude 2^63), the work is done on magnitudes, and the result is negated when exactly
// one factor or operand was negative. Division and right shifts therefore truncate toward zero.

// product = a * b, the exact signed 128-bit two's-complement product in words 0 to 3.
// Afterwards a negative factor holds its magnitude, so callers pass copies. a, b and product
// are three distinct objects.
constexpr void wide_mul(word_pair& a, word_pair& b, wide_record& product) {
  int negative_count = 0;
  if (a.int_part < 0) {
    wide_negate(a);
    ++negative_count;
  }
  if (b.int_part < 0) {
    wide_negate(b);
    ++negative_count;
  }
  const std::uint64_t a0 = a.frac_part;
  const std::uint64_t a1 = static_cast<std::uint32_t>(a.int_part);
  const std::uint64_t b0 = b.frac_part;
  const std::uint64_t b1 = static_cast<std::uint32_t>(b.int_part);
  const std::uint64_t low_by_low = a0 * b0;
  const std::uint64_t high_by_low = a1 * b0;
  const std::uint64_t low_by_high = a0 * b1;
  const std::uint64_t high_by_high = a1 * b1;
  // Column sums: each stays far below 2^64, and the top one is exactly the product / 2^64.
  const std::uint64_t middle =
      (low_by_low >> 32) + (high_by_low & 0xFFFFFFFFU) + (low_by_high & 0xFFFFFFFFU);
  std::uint64_t high = high_by_high + (high_by_low >> 32) + (low_by_high >> 32) + (middle >> 32);
  std::uint64_t low = (middle << 32) | (low_by_low & 0xFFFFFFFFU);
  if (negative_count == 1) {
    high = ~high + (low == 0 ? 1U : 0U);
    low = 0 - low;
  }
  product.word[0] = static_cast<std::uint32_t>(low);
  product.word[1] = static_cast<std::uint32_t>(low >> 32);
  product.word[2] = static_cast<std::uint32_t>(high);
  product.word[3] = static_cast<std::uint32_t>(high >> 32);
}

namespace wide_detail {

// An unsigned number of up to 96 bits: bits 0-63, and bits 64 up.
struct magnitude_96 {
  std::uint64_t low = 0;
  std::uint64_t high = 0;
};

constexpr int bit_width(const magnitude_96& v) {
  return v.high != 0 ? 128 - std::countl_zero(v.high) : 64 - std::countl_zero(v.low);
}

// v * 2^distance for 0 <= distance < 128 when no bit moves beyond bit 127.
constexpr magnitude_96 shifted_left(const magnitude_96& v, int distance) {
  if (distance == 0) return v;
  if (distance >= 64) return {0, v.low << (distance - 64)};
  return {v.low << distance, (v.high << distance) | (v.low >> (64 - distance))};
}

// Words first and first + 1 of a record as one 64-bit number, the first word low.
constexpr std::uint64_t word_pair_at(const wide_record& record, std::size_t first) {
  return (std::uint64_t{record.word[first + 1]} << 32) | record.word[first];
}
constexpr void set_word_pair_at(wide_record& record, std::size_t first, std::uint64_t bits) {
  record.word[first] = static_cast<std::uint32_t>(bits);
  record.word[first + 1] = static_cast<std::uint32_t>(bits >> 32);
}

// Masks word 3 of a record down to digit 7, clearing digit 6.
inline constexpr std::uint32_t digit_7_of_word_3 = 0xFFFF0000U;

}  // namespace wide_detail

// Divides the 96-bit dividend in words 0-2 by the divisor in words 0-2, in sign-magnitude.
//
// Signs: a negative dividend (bit 31 of word 2) has words 1-2 negated in place as one 64-bit
// number, word 0 left as it is; a negative divisor (bit 31 of word 1) has words 0-1 negated in
// place, word 2 left as it is. N (dividend words 0-2) and D (divisor words 0-2) are then read
// as unsigned. The callers' layout keeps dividend word 0 and divisor word 2 at 0, which makes N
// and D the magnitudes of the signed 96-bit dividend and 64-bit divisor.
//
// Results: quotient words 0-2 = q = floor(N / D), with words 0-1 then negated as one 64-bit
// number when exactly one operand was negative (word 2 keeps bits 64-95 of q); remainder
// words 0-2 = N - q * D, never negative, and its digit 6 (the low half of word 3) = 0. The
// digit-aligned long division this mirrors uses the divisor's digit 6 as working storage and
// leaves 0 there when the dividend's digit 5 (the high half of word 2) is not 0; otherwise
// digit 6 is unchanged. Words 0 and 3 of the dividend, word 3 of the quotient and digit 7 (the
// high half of word 3) of divisor and remainder keep what they held.
//
// A zero D ends the program through divide_error(), whatever the dividend, 0 included.
//
// Restoring shift-and-subtract on 64-bit words, one quotient bit per step and no division
// instruction. The divisor is aligned with the dividend's top bit rather than its top 16-bit
// digit, so there are bit_width(N) - bit_width(D) + 1 steps: never more than 16 * (kr - kd + 1)
// for kr and kd the indexes of the top non-zero digits, and none when N is 0 or has fewer
// significant digits (or bits) than D. The four records are distinct objects.
constexpr void wide_div(wide_record& dividend, wide_record& divisor, wide_record& quotient,
                        wide_record& remainder) {
  using wide_detail::magnitude_96;
  using wide_detail::set_word_pair_at;
  using wide_detail::word_pair_at;

  int negative_count = 0;
  if ((dividend.word[2] >> 31) != 0) {
    set_word_pair_at(dividend, 1, 0 - word_pair_at(dividend, 1));
    ++negative_count;
  }
  if ((divisor.word[1] >> 31) != 0) {
    set_word_pair_at(divisor, 0, 0 - word_pair_at(divisor, 0));
    ++negative_count;
  }
  const magnitude_96 numerator{word_pair_at(dividend, 0), dividend.word[2]};
  const magnitude_96 denominator{word_pair_at(divisor, 0), divisor.word[2]};
  if (denominator.low == 0 && denominator.high == 0) divide_error();

  magnitude_96 quotient_bits{};
  magnitude_96 rest = numerator;
  const int numerator_width = wide_detail::bit_width(numerator);
  const int denominator_width = wide_detail::bit_width(denominator);
  if (numerator_width >= denominator_width) {
    const int alignment = numerator_width - denominator_width;
    magnitude_96 step_divisor = wide_detail::shifted_left(denominator, alignment);
    for (int step = 0; step <= alignment; ++step) {
      // Both are below 2^96, so bit 63 of the high difference is the borrow out of the whole.
      const std::uint64_t low_borrow = rest.low < step_divisor.low ? 1U : 0U;
      const std::uint64_t difference_low = rest.low - step_divisor.low;
      const std::uint64_t difference_high = rest.high - step_divisor.high - low_borrow;
      const std::uint64_t not_smaller = (difference_high >> 63) ^ 1U;
      const std::uint64_t keep_difference = 0 - not_smaller;
      rest.low = (difference_low & keep_difference) | (rest.low & ~keep_difference);
      rest.high = (difference_high & keep_difference) | (rest.high & ~keep_difference);
      quotient_bits.high = (quotient_bits.high << 1) | (quotient_bits.low >> 63);
      quotient_bits.low = (quotient_bits.low << 1) | not_smaller;
      step_divisor.low = (step_divisor.low >> 1) | (step_divisor.high << 63);
      step_divisor.high >>= 1;
    }
  }

  if ((numerator.high >> 16) != 0) divisor.word[3] &= wide_detail::digit_7_of_word_3;
  set_word_pair_at(quotient, 0, quotient_bits.low);
  quotient.word[2] = static_cast<std::uint32_t>(quotient_bits.high);
  set_word_pair_at(remainder, 0, rest.low);
  remainder.word[2] = static_cast<std::uint32_t>(rest.high);
  remainder.word[3] &= wide_detail::digit_7_of_word_3;
  if (negative_count == 1) set_word_pair_at(quotient, 0, 0 - word_pair_at(quotient, 0));
}

// Shifts value in place by count bits in sign-magnitude: the magnitude moves left for a count of
// 0 or more and right (logically) for a negative one, then a negative value's sign is restored.
// For v the signed value before the call, left by n gives v * 2^n modulo 2^64 and right by n
// gives v / 2^n truncated toward zero (-3 right by 1 is -1).
//
// Counts of magnitude 32 or more shift by the full distance, not modulo 32, so that a shift
// means the same for every count: left by 32 to 63 moves the fraction word into the integer
// word, right by 32 to 63 the other way, and 64 or more in either direction gives 0. -32768
// shifts right by 32768 and so gives 0; it is also what v >> -32768 hands over, being its own
// 16-bit negation, and gives the same 0 that a left shift by 32768 would.
constexpr void wide_shift(word_pair& value, std::int16_t count) {
  const bool negative = value.int_part < 0;
  if (negative) wide_negate(value);
  const int distance = count;
  const std::uint64_t magnitude = to_bits(value);
  std::uint64_t shifted = 0;
  if (distance >= 0) {
    if (distance < 64) shifted = magnitude << distance;
  } else if (distance > -64) {
    shifted = magnitude >> -distance;
  }
  set_bits(value, shifted);
  if (negative) wide_negate(value);
}

}  // namespace fixedpoint
