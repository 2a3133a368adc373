#pragma once

// The benchmark's own multiword kernels beneath long_fixed's *, / and shifts, with the side
// effects they have always had (what is frozen is stated in behaviour.hpp). Multiword results
// and the operands of the division live in a wide_record: four 32-bit words, least significant
// first.
// Every kernel changes its operands or fills its result records in place and returns nothing;
// results wrap modulo their widths without report.
//
// The multiply, divide and shift kernels work in sign-magnitude: a negative operand is replaced
// in place by its magnitude (its 64-bit two's-complement negation read as unsigned, so -2^63 has
// the magnitude 2^63), the work is done on magnitudes, and the result is negated when exactly
// one factor or operand was negative. Division and right shifts therefore truncate toward zero.

#include <cstddef>
#include <cstdint>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/historical/fatal_errors.hpp"
#include "fixed/historical/words.hpp"

namespace fixedpoint {

namespace detail {

// Words first and first + 1 of a record as one 64-bit number, the first word low.
constexpr std::uint64_t word_pair_at(const wide_record& record, std::size_t first) noexcept {
  return (std::uint64_t{record.word[first + 1]} << 32) | record.word[first];
}
constexpr void set_word_pair_at(wide_record& record, std::size_t first,
                                std::uint64_t bits) noexcept {
  record.word[first] = static_cast<std::uint32_t>(bits);
  record.word[first + 1] = static_cast<std::uint32_t>(bits >> 32);
}

// Masks word 3 of a record down to digit 7, clearing digit 6.
inline constexpr std::uint32_t digit_7_of_word_3 = 0xFFFF0000U;

// The same for any D, here from 2^64 on, when the quotient has at most 32 bits: restoring
// shift-and-subtract, one quotient bit per step, the divisor aligned with N's top bit, so that
// there are bit_width(N) - bit_width(D) + 1 steps and none when N has fewer bits than D.
constexpr division_96 divide_bitwise(detail::uint128 numerator,
                                     detail::uint128 denominator) noexcept {
  division_96 result{{}, numerator};
  detail::uint128& quotient_bits = result.quotient;
  detail::uint128& rest = result.rest;
  const int numerator_width = detail::bit_width(numerator);
  const int denominator_width = detail::bit_width(denominator);
  if (numerator_width < denominator_width) return result;
  const int alignment = numerator_width - denominator_width;
  detail::uint128 step_divisor = denominator << alignment;
  for (int step = 0; step <= alignment; ++step) {
    // Both are below 2^96, so bit 127 of the difference is the borrow out of the whole.
    const detail::uint128 difference = rest - step_divisor;
    const std::uint64_t not_smaller = (difference.high >> 63) ^ 1U;
    const std::uint64_t keep_difference = 0 - not_smaller;
    const std::uint64_t keep_rest = ~keep_difference;
    rest = (difference & detail::uint128{keep_difference, keep_difference}) |
           (rest & detail::uint128{keep_rest, keep_rest});
    quotient_bits = (quotient_bits << 1) | detail::uint128{not_smaller, 0};
    step_divisor = step_divisor >> 1;
  }
  return result;
}

// The 64-bit number in words first and first + 1 negated in place when negative is all ones.
constexpr void negate_word_pair_if(wide_record& record, std::size_t first,
                                   std::uint64_t negative) noexcept {
  set_word_pair_at(record, first, (word_pair_at(record, first) ^ negative) - negative);
}

}  // namespace detail

// product = a * b, the exact signed 128-bit two's-complement product in words 0 to 3.
// Afterwards a negative factor holds its magnitude, so callers pass copies. a, b and product
// are three distinct objects.
constexpr void wide_mul(word_pair& a, word_pair& b, wide_record& product) noexcept {
  const std::uint64_t a_bits = to_bits(a);
  const std::uint64_t b_bits = to_bits(b);
  set_bits(a, detail::magnitude(detail::as_signed(a_bits)));
  set_bits(b, detail::magnitude(detail::as_signed(b_bits)));

  if constexpr (detail::has_int128) {
    // There the signed product is one 64-by-64-bit multiplication.
    const detail::uint128 exact =
        detail::multiply_signed_64(detail::as_signed(a_bits), detail::as_signed(b_bits));
    product.word[0] = static_cast<std::uint32_t>(exact.low);
    product.word[1] = static_cast<std::uint32_t>(exact.low >> 32);
    product.word[2] = static_cast<std::uint32_t>(exact.high);
    product.word[3] = static_cast<std::uint32_t>(exact.high >> 32);
  } else {
    // Words 1 and 2, bits 32 to 95 of the product, straight from the factors' words, modulo
    // 2^64: with a = a1 * 2^32 + a0 for the signed a1 = int_part, and b alike, they are
    // a1 * b1 * 2^32 + (a1 * b0 + a0 * b1) + floor(a0 * b0 / 2^32), and the middle sum is
    // (a1 + a0) * (b1 + b0) - a1 * b1 - a0 * b0: three multiplications, no sign to correct.
    const std::uint64_t a0 = a_bits & 0xFFFFFFFFU;
    const std::uint64_t b0 = b_bits & 0xFFFFFFFFU;
    const std::uint64_t a1 = static_cast<std::uint64_t>(
        std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(a_bits >> 32))});
    const std::uint64_t b1 = static_cast<std::uint64_t>(
        std::int64_t{static_cast<std::int32_t>(static_cast<std::uint32_t>(b_bits >> 32))});
    const std::uint64_t low_by_low = a0 * b0;
    const std::uint64_t high_by_high = a1 * b1;
    const std::uint64_t cross_sum = (a1 + a0) * (b1 + b0) - high_by_high - low_by_low;
    const std::uint64_t middle_words = (high_by_high << 32) + cross_sum + (low_by_low >> 32);
    product.word[0] = static_cast<std::uint32_t>(low_by_low);
    product.word[1] = static_cast<std::uint32_t>(middle_words);
    product.word[2] = static_cast<std::uint32_t>(middle_words >> 32);
    // Word 3 from the signed product of the patterns. Where a caller reads no word 3, as
    // long_fixed's * does not, the optimiser drops this part.
    const detail::uint128 exact =
        detail::multiply_signed_64(detail::as_signed(a_bits), detail::as_signed(b_bits));
    product.word[3] = static_cast<std::uint32_t>(exact.high >> 32);
  }
}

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
// divisor's digit 6 is set to 0 when N's digit 5 (the high half of word 2) is not 0, and kept
// otherwise. Words 0 and 3 of the dividend, word 3 of the quotient and digit 7 (the high half
// of word 3) of divisor and remainder keep what they held. The records are those of a long
// division in 16-bit digits, which works in the low half of the divisor's word 3.
//
// A zero D ends the program through divide_error(), whatever the dividend, 0 included.
//
// A D below 2^64 (every divisor in the callers' layout) is divided by the core's 128-by-64-bit
// division (detail/division_128.hpp: the processor's instruction on x86-64 where it cannot trap,
// the divisor's reciprocal elsewhere), a wider D bit by bit. The four records are distinct
// objects.
constexpr void wide_div(wide_record& dividend, wide_record& divisor, wide_record& quotient,
                        wide_record& remainder) noexcept {
  using detail::set_word_pair_at;
  using detail::word_pair_at;

  // All ones for a negative operand. The signs decide no branch: they are as good as random.
  const std::uint64_t dividend_negative = 0 - std::uint64_t{dividend.word[2] >> 31};
  const std::uint64_t divisor_negative = 0 - std::uint64_t{divisor.word[1] >> 31};
  detail::negate_word_pair_if(dividend, 1, dividend_negative);
  detail::negate_word_pair_if(divisor, 0, divisor_negative);
  const detail::uint128 numerator{word_pair_at(dividend, 0), dividend.word[2]};
  const detail::uint128 denominator{word_pair_at(divisor, 0), divisor.word[2]};
  if (denominator.low == 0 && denominator.high == 0) divide_error();

  const detail::division_96 result = denominator.high == 0
                                         ? detail::divide_96_by_64(numerator, denominator.low)
                                         : detail::divide_bitwise(numerator, denominator);

  if ((numerator.high >> 16) != 0) divisor.word[3] &= detail::digit_7_of_word_3;
  set_word_pair_at(quotient, 0, result.quotient.low);
  quotient.word[2] = static_cast<std::uint32_t>(result.quotient.high);
  set_word_pair_at(remainder, 0, result.rest.low);
  remainder.word[2] = static_cast<std::uint32_t>(result.rest.high);
  remainder.word[3] &= detail::digit_7_of_word_3;
  detail::negate_word_pair_if(quotient, 0, dividend_negative ^ divisor_negative);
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
constexpr void wide_shift(word_pair& value, std::int16_t count) noexcept {
  const std::uint64_t bits = to_bits(value);
  const int distance = count;
  std::uint64_t shifted = 0;
  if (distance >= 0) {
    // Shifting the magnitude left and restoring the sign gives the bits of a plain left shift:
    // both are v * 2^n modulo 2^64.
    if (distance < 64) shifted = bits << distance;
  } else if (distance > -64) {
    // The magnitude shifted right with the sign restored is v / 2^n truncated toward zero:
    // floor((v + 2^n - 1) / 2^n) for a negative v, and that is an arithmetic shift of v plus
    // the low n bits of its sign mask. No branch on the sign.
    const int distance_right = -distance;  // 1 to 63
    const std::uint64_t bias = detail::sign_mask(detail::as_signed(bits)) >> (64 - distance_right);
    shifted = static_cast<std::uint64_t>(static_cast<std::int64_t>(bits + bias) >> distance_right);
  }
  set_bits(value, shifted);
}

}  // namespace fixedpoint
