#pragma once

// Arithmetic of long_fixed that does not wrap unseen, beside the operators, which keep wrapping
// modulo 2^64 without report (* rounding toward minus infinity, / and right shifts toward zero).
//
//   saturating  add_sat, sub_sat, mul_sat, div_sat, neg_sat, shl_sat, shr_sat: a result beyond
//               the range becomes lowest() (-2^31) or max() (2^31 - 2^-32), by the sign of the
//               exact result.
//   checked     checked_add, checked_sub, checked_mul, checked_div, checked_neg, checked_shl,
//               checked_shr: std::optional<long_fixed>, empty when the result is beyond the
//               range or the divisor is 0.
//   wrapping    mul_wrap, div_wrap: * and / with a chosen rounding, modulo 2^64 as they are.
//
// Every function that rounds takes the direction as a fixedpoint::rounding, by default the one
// of the operator it stands beside, so that mul_sat(a, b) and a * b agree wherever a * b does
// not wrap. The range test is made on the rounded result: a product just below lowest() that
// rounds up to it is in range. Nothing here ends the program but div_wrap by 0, as / does.
//
// Each operation is computed once, as the rounded exact result with its wrapped and saturated
// forms and an overflow flag (detail below); the families pick one of the three.

#include <cstdint>
#include <optional>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/historical/fatal_errors.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

// The result of one operation on raw values.
struct bounded_result {
  std::int64_t wrapped = 0;    // the rounded exact result modulo 2^64
  std::int64_t saturated = 0;  // the same clamped to [lowest_raw, max_raw]
  bool overflow = false;       // the two differ, or there is no result (a zero divisor)
};

// The bound beyond which a result of this sign lies.
constexpr std::int64_t bound_for(bool negative) noexcept {
  return negative ? lowest_raw : max_raw;
}
constexpr bounded_result bounded_from_parts(std::int64_t wrapped, bool overflow,
                                            bool negative) noexcept {
  return {wrapped, overflow ? bound_for(negative) : wrapped, overflow};
}

constexpr bounded_result bounded_add(std::int64_t a, std::int64_t b) noexcept {
  std::int64_t sum = 0;
  const bool overflow = __builtin_add_overflow(a, b, &sum);
  // After an overflow the wrapped sum has the sign opposite to the exact one.
  return {sum, overflow ? (sum >> 63) ^ lowest_raw : sum, overflow};
}

constexpr bounded_result bounded_subtract(std::int64_t a, std::int64_t b) noexcept {
  std::int64_t difference = 0;
  const bool overflow = __builtin_sub_overflow(a, b, &difference);
  return {difference, overflow ? (difference >> 63) ^ lowest_raw : difference, overflow};
}

constexpr bounded_result bounded_negate(std::int64_t v) noexcept {
  const bool overflow = v == lowest_raw;
  const std::int64_t wrapped = as_signed(0 - as_bits(v));
  return {wrapped, overflow ? max_raw : wrapped, overflow};
}

// a * b / 2^32 rounded: the 128-bit product, biased for the rounding (it has 2 bits of room:
// its magnitude is at most 2^126), then cut to bits 32 to 127.
constexpr bounded_result bounded_multiply(std::int64_t a, std::int64_t b, rounding mode) noexcept {
  const uint128 product = multiply_signed_64(a, b);
  const bool negative = is_negative(product);
  const std::uint64_t bias = floor_bias(mode, negative, ((product.low >> 32) & 1) != 0, 32);
  // Bits 32 to 127 of the biased product, in two words.
  const std::uint64_t biased_low = product.low + bias;
  const std::int64_t biased_high = as_signed(product.high + (biased_low < bias ? 1U : 0U));
  const std::uint64_t rounded_low = (as_bits(biased_high) << 32) | (biased_low >> 32);
  const std::int64_t rounded_high = biased_high >> 32;
  // In range when the upper part is the sign extension of the lower.
  const bool overflow = rounded_high != (as_signed(rounded_low) >> 63);
  return bounded_from_parts(as_signed(rounded_low), overflow, negative);
}

// a * 2^32 / b rounded, in sign-magnitude: the magnitudes' quotient and remainder, then the
// rounding of the magnitude and the sign. A zero divisor has no result: the saturated one is
// taken by the dividend's sign, and 0 / 0 gives 0.
constexpr bounded_result bounded_divide(std::int64_t a, std::int64_t b, rounding mode) noexcept {
  if (b == 0) return {0, a < 0 ? lowest_raw : (a > 0 ? max_raw : 0), true};
  const bool negative = (a < 0) != (b < 0) && a != 0;
  const std::uint64_t dividend = magnitude(a);
  const std::uint64_t divisor = magnitude(b);
  const auto [quotient, rest] = divide_96_by_64({dividend << 32, dividend >> 32}, divisor);
  // The part cut off is rest / divisor: one half or more when rest >= divisor - rest.
  const std::uint64_t complement = divisor - rest.low;
  const bool half = rest.low >= complement;
  const bool below_half = half ? rest.low != complement : rest.low != 0;
  const bool up = rounds_magnitude_up(mode, negative, (quotient.low & 1) != 0, half, below_half);
  const std::uint64_t magnitude = quotient.low + (up ? 1 : 0);
  const bool carried = up && magnitude == 0;
  const std::uint64_t limit = as_bits(max_raw) + (negative ? 1 : 0);
  const bool overflow = quotient.high != 0 || carried || magnitude > limit;
  const std::uint64_t wrapped = negative ? 0 - magnitude : magnitude;
  return bounded_from_parts(as_signed(wrapped), overflow, negative);
}

// v * 2^count for a count of 0 or more; v / 2^-count rounded for a negative one.
constexpr bounded_result bounded_shift(std::int64_t v, int count, rounding mode) noexcept {
  const bool negative = v < 0;
  if (count >= 0) {
    if (count >= 64) return bounded_from_parts(0, v != 0, negative);
    const std::int64_t shifted = as_signed(as_bits(v) << count);
    return bounded_from_parts(shifted, (shifted >> count) != v, negative);
  }
  // From 64 places on, every value gives what 64 gives: a magnitude below one half, and one
  // half only for -2^63, whose floor -1 is odd.
  const int places = count < -64 ? 64 : -count;  // 1 to 64
  const std::int64_t floor = (v >> (places - 1)) >> 1;
  const std::uint64_t cut_off = places == 64 ? as_bits(v) : as_bits(v) & ((1ULL << places) - 1);
  const std::uint64_t half_bit = 1ULL << (places - 1);
  const bool up = rounds_floor_up(mode, negative, (floor & 1) != 0, (cut_off & half_bit) != 0,
                                  (cut_off & (half_bit - 1)) != 0);
  return bounded_from_parts(floor + (up ? 1 : 0), false, negative);
}

constexpr long_fixed saturated_of(const bounded_result& r) noexcept {
  return long_fixed::from_raw(r.saturated);
}
constexpr std::optional<long_fixed> checked_of(const bounded_result& r) noexcept {
  if (r.overflow) return std::nullopt;
  return long_fixed::from_raw(r.wrapped);
}

}  // namespace detail

// --- saturating ----------------------------------------------------------------------------

// a + b and a - b, exact, or the bound they pass.
constexpr long_fixed add_sat(long_fixed a, long_fixed b) noexcept {
  return detail::saturated_of(detail::bounded_add(to_raw(a), to_raw(b)));
}
constexpr long_fixed sub_sat(long_fixed a, long_fixed b) noexcept {
  return detail::saturated_of(detail::bounded_subtract(to_raw(a), to_raw(b)));
}

// a * b rounded by mode (by default as *, toward minus infinity), or the bound it passes.
constexpr long_fixed mul_sat(long_fixed a, long_fixed b,
                             rounding mode = rounding::toward_negative) noexcept {
  return detail::saturated_of(detail::bounded_multiply(to_raw(a), to_raw(b), mode));
}

// a / b rounded by mode (by default as /, toward zero), or the bound it passes. A zero divisor
// gives max() for a positive a, lowest() for a negative one, and 0 for 0 / 0.
constexpr long_fixed div_sat(long_fixed a, long_fixed b,
                             rounding mode = rounding::toward_zero) noexcept {
  return detail::saturated_of(detail::bounded_divide(to_raw(a), to_raw(b), mode));
}

// -v; -lowest() gives max().
constexpr long_fixed neg_sat(long_fixed v) noexcept {
  return detail::saturated_of(detail::bounded_negate(to_raw(v)));
}

// v * 2^n, or the bound it passes, for n of 0 or more; a negative n shifts right, v / 2^-n
// rounded by mode (by default as >>, toward zero). Any count is exact in direction and
// distance: 64 or more to the left saturates every value but 0.
constexpr long_fixed shl_sat(long_fixed v, std::int16_t n,
                             rounding mode = rounding::toward_zero) noexcept {
  return detail::saturated_of(detail::bounded_shift(to_raw(v), n, mode));
}
// shl_sat by -n, negated as an int: shr_sat(v, -32768) is a left shift by 32768, unlike
// v >> -32768, which negates the count in 16 bits and so shifts right.
constexpr long_fixed shr_sat(long_fixed v, std::int16_t n,
                             rounding mode = rounding::toward_zero) noexcept {
  return detail::saturated_of(detail::bounded_shift(to_raw(v), -int{n}, mode));
}

// --- checked -------------------------------------------------------------------------------
// The same results, or nothing where the saturating form would saturate or the divisor is 0.

constexpr std::optional<long_fixed> checked_add(long_fixed a, long_fixed b) noexcept {
  return detail::checked_of(detail::bounded_add(to_raw(a), to_raw(b)));
}
constexpr std::optional<long_fixed> checked_sub(long_fixed a, long_fixed b) noexcept {
  return detail::checked_of(detail::bounded_subtract(to_raw(a), to_raw(b)));
}
constexpr std::optional<long_fixed> checked_mul(
    long_fixed a, long_fixed b, rounding mode = rounding::toward_negative) noexcept {
  return detail::checked_of(detail::bounded_multiply(to_raw(a), to_raw(b), mode));
}
constexpr std::optional<long_fixed> checked_div(long_fixed a, long_fixed b,
                                                rounding mode = rounding::toward_zero) noexcept {
  return detail::checked_of(detail::bounded_divide(to_raw(a), to_raw(b), mode));
}
constexpr std::optional<long_fixed> checked_neg(long_fixed v) noexcept {
  return detail::checked_of(detail::bounded_negate(to_raw(v)));
}
constexpr std::optional<long_fixed> checked_shl(long_fixed v, std::int16_t n,
                                                rounding mode = rounding::toward_zero) noexcept {
  return detail::checked_of(detail::bounded_shift(to_raw(v), n, mode));
}
constexpr std::optional<long_fixed> checked_shr(long_fixed v, std::int16_t n,
                                                rounding mode = rounding::toward_zero) noexcept {
  return detail::checked_of(detail::bounded_shift(to_raw(v), -int{n}, mode));
}

// --- wrapping, rounded as chosen -----------------------------------------------------------

// a * b rounded by mode, modulo 2^64: mul_wrap(a, b, rounding::toward_negative) is a * b.
constexpr long_fixed mul_wrap(long_fixed a, long_fixed b, rounding mode) noexcept {
  return long_fixed::from_raw(detail::bounded_multiply(to_raw(a), to_raw(b), mode).wrapped);
}

// a / b rounded by mode, modulo 2^64: div_wrap(a, b, rounding::toward_zero) is a / b. A zero
// divisor ends the program with "Divide error", as / does.
constexpr long_fixed div_wrap(long_fixed a, long_fixed b, rounding mode) noexcept {
  if (to_raw(b) == 0) divide_error();
  return long_fixed::from_raw(detail::bounded_divide(to_raw(a), to_raw(b), mode).wrapped);
}

}  // namespace fixedpoint
