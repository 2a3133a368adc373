#pragma once

// The arithmetic of fixed_point on raw values, for every storage type of 8 to 64 bits, signed or
// unsigned: each operation computed once as its exact result, rounded where it must be, with
// the result modulo 2^W (W the storage's bits), the result clamped to the storage's range, and
// whether the two differ. The operators take the first; the saturating, checked, overflowing
// and wrapping families pick among the three.
//
// No signed arithmetic can overflow here: sums and differences go through the compiler's
// overflow builtins, products and patterns are computed in unsigned integers (std::uint64_t,
// or uint128 for the 64-bit storage), and a value goes back into its storage by a conversion,
// which is modular since C++20.

#include <bit>
#include <climits>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail {

// The storage types of fixed_point.
template <class S>
concept fixed_point_storage = std::same_as<S, std::int8_t> || std::same_as<S, std::uint8_t> ||
    std::same_as<S, std::int16_t> || std::same_as<S, std::uint16_t> ||
    std::same_as<S, std::int32_t> || std::same_as<S, std::uint32_t> ||
    std::same_as<S, std::int64_t> || std::same_as<S, std::uint64_t>;

// The bits of an integer type, its sign bit included.
template <class T>
inline constexpr int width_of = static_cast<int>(sizeof(T)) * CHAR_BIT;

template <class T>
constexpr bool is_negative_value(T v) noexcept {
  if constexpr (std::is_signed_v<T>) {
    return v < 0;
  } else {
    static_cast<void>(v);
    return false;
  }
}

// The two's-complement pattern of v modulo 2^64, and |v| (exact: |INT64_MIN| is 2^63).
template <class T>
constexpr std::uint64_t pattern_of(T v) noexcept {
  return static_cast<std::uint64_t>(v);
}
template <class T>
constexpr std::uint64_t magnitude_of(T v) noexcept {
  return is_negative_value(v) ? 0 - pattern_of(v) : pattern_of(v);
}

// v sign-extended (for a signed T) or zero-extended to 128 bits.
template <class T>
constexpr uint128 widened(T v) noexcept {
  return {pattern_of(v), is_negative_value(v) ? ~std::uint64_t{0} : 0};
}

constexpr uint128 complement(uint128 v) noexcept {
  return {~v.low, ~v.high};
}

// The result of one operation in the storage S.
template <class S>
struct bounded_raw {
  S wrapped{};            // the rounded exact result modulo 2^W
  S saturated{};          // the same clamped to the range of S
  bool overflow = false;  // the two differ, or there is no result (a zero divisor)
};

// The bound beyond which an exact result of this sign lies.
template <class S>
constexpr S bound_for(bool negative) noexcept {
  return negative ? std::numeric_limits<S>::lowest() : std::numeric_limits<S>::max();
}

template <class S>
constexpr bounded_raw<S> from_parts(S wrapped, bool overflow, bool negative) noexcept {
  return {wrapped, overflow ? bound_for<S>(negative) : wrapped, overflow};
}

// Whether the 128-bit number q, read in two's complement when is_signed and as an unsigned
// number otherwise, is a value of T.
template <class T>
constexpr bool fits_in(uint128 q, bool is_signed) noexcept {
  const bool negative = is_signed && is_negative(q);
  if (negative) {
    // q = low - 2^64 where high is all ones: in range when low read as signed is negative and
    // not below the lowest value.
    return std::is_signed_v<T> && q.high == ~std::uint64_t{0} && as_signed(q.low) < 0 &&
           as_signed(q.low) >= static_cast<std::int64_t>(std::numeric_limits<T>::lowest());
  }
  return q.high == 0 && q.low <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}

// floor(exact / 2^places) rounded by mode, for places from 1 to 127: exact is read in two's
// complement when is_signed (so the shift fills with its sign), as unsigned otherwise.
constexpr uint128 shift_right_rounded(uint128 exact, bool is_signed, int places,
                                      rounding mode) noexcept {
  const bool negative = is_signed && is_negative(exact);
  // An arithmetic shift is the complement of the logical shift of the complement.
  const uint128 floor = negative ? complement(complement(exact) >> places) : exact >> places;
  const uint128 cut = exact - ((exact >> places) << places);
  const uint128 half_bit = uint128{1, 0} << (places - 1);
  const bool half = cut >= half_bit;
  const bool below_half = (half ? cut - half_bit : cut) != uint128{};
  const bool up = rounds_floor_up(mode, negative, (floor.low & 1) != 0, half, below_half);
  return floor + uint128{up ? 1U : 0U, 0};
}

// floor(exact / 2^places) rounded by mode, for places from 1 to 63 and an exact value with
// 2^places of room for the bias before the top of its reading (is_signed as above): biased for
// the rounding, then cut to bits places to places + 127. Quicker than shift_right_rounded.
constexpr uint128 shift_right_biased(uint128 exact, bool is_signed, bool negative, int places,
                                     rounding mode) noexcept {
  const std::uint64_t bias = floor_bias(mode, negative, ((exact.low >> places) & 1) != 0, places);
  const uint128 biased = exact + uint128{bias, 0};
  const std::uint64_t low = (biased.low >> places) | (biased.high << (64 - places));
  const std::uint64_t high =
      is_signed ? as_bits(as_signed(biased.high) >> places) : biased.high >> places;
  return {low, high};
}

// The exact value q (read as fits_in reads it) in S: modulo 2^W, clamped, and the flag.
template <class S>
constexpr bounded_raw<S> to_storage(uint128 q, bool is_signed, bool negative) noexcept {
  return from_parts(static_cast<S>(q.low), !fits_in<S>(q, is_signed), negative);
}

// --- sums, differences, negation ---------------------------------------------------------------

template <class S>
constexpr bounded_raw<S> add(S a, S b) noexcept {
  S sum{};
  const bool overflow = __builtin_add_overflow(a, b, &sum);
  // Past a bound the exact sum lies on b's side of a.
  return from_parts(sum, overflow, is_negative_value(b));
}

template <class S>
constexpr bounded_raw<S> subtract(S a, S b) noexcept {
  S difference{};
  const bool overflow = __builtin_sub_overflow(a, b, &difference);
  // Below the lowest value for a positive b (every b of an unsigned S), above max() otherwise.
  const bool negative = std::is_signed_v<S> ? !is_negative_value(b) : true;
  return from_parts(difference, overflow, negative);
}

template <class S>
constexpr bounded_raw<S> negate(S v) noexcept {
  const auto wrapped = static_cast<S>(0 - pattern_of(v));
  if constexpr (std::is_signed_v<S>) {
    return from_parts(wrapped, v == std::numeric_limits<S>::lowest(), false);
  } else {
    return from_parts(wrapped, v != 0, true);
  }
}

// --- products ------------------------------------------------------------------------------------

// a * b / 2^F rounded by mode. Up to 32 bits the exact product fits a 64-bit integer (signed,
// or unsigned for an unsigned S); the 64-bit storage takes the 128-bit product.
template <class S, int F>
constexpr bounded_raw<S> multiply(S a, S b, rounding mode) noexcept {
  constexpr bool is_signed = std::is_signed_v<S>;
  if constexpr (width_of<S> <= 32) {
    using exact_type = std::conditional_t<is_signed, std::int64_t, std::uint64_t>;
    const exact_type product = static_cast<exact_type>(a) * static_cast<exact_type>(b);
    const bool negative = is_negative_value(product);
    exact_type rounded = product;
    if constexpr (F > 0) {
      // Biased for the rounding, then cut toward minus infinity. The sum has room: the bias is
      // below 2^32, the product's magnitude at most 2^62 signed, 2^64 - 2^33 + 1 unsigned.
      const bool odd = ((pattern_of(product) >> F) & 1) != 0;
      const auto bias = static_cast<exact_type>(floor_bias(mode, negative, odd, F));
      rounded = (product + bias) >> F;
    } else {
      static_cast<void>(mode);
    }
    const bool fits = rounded >= static_cast<exact_type>(std::numeric_limits<S>::lowest()) &&
                      rounded <= static_cast<exact_type>(std::numeric_limits<S>::max());
    return from_parts(static_cast<S>(rounded), !fits, negative);
  } else {
    const uint128 product =
        is_signed ? multiply_signed_64(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b))
                  : multiply_64(pattern_of(a), pattern_of(b));
    const bool negative = is_signed && is_negative(product);
    if constexpr (F == 0) {
      static_cast<void>(mode);
      return to_storage<S>(product, is_signed, negative);
    } else if constexpr (F < 64) {
      // The product has room for the bias: its magnitude is at most 2^126 signed, below
      // 2^128 - 2^64 unsigned.
      return to_storage<S>(shift_right_biased(product, is_signed, negative, F, mode), is_signed,
                           negative);
    } else {
      return to_storage<S>(shift_right_rounded(product, is_signed, F, mode), is_signed, negative);
    }
  }
}

// --- quotients -----------------------------------------------------------------------------------

// A magnitude rounded by mode, modulo 2^64, and whether it is 2^64 or more.
struct rounded_magnitude {
  std::uint64_t low = 0;
  bool beyond_64 = false;
};

// The rounding of the quotient q with remainder rest of a division by divisor (rest < divisor),
// of a value whose sign is negative: the cut-off part rest / divisor is one half or more when
// rest >= divisor - rest.
constexpr rounded_magnitude round_quotient(std::uint64_t q, bool q_beyond_64, std::uint64_t rest,
                                           std::uint64_t divisor, bool negative,
                                           rounding mode) noexcept {
  const std::uint64_t complement_rest = divisor - rest;
  const bool half = rest >= complement_rest;
  const bool below_half = half ? rest != complement_rest : rest != 0;
  const bool up = rounds_magnitude_up(mode, negative, (q & 1) != 0, half, below_half);
  const std::uint64_t rounded = q + (up ? 1 : 0);
  return {rounded, q_beyond_64 || (up && rounded == 0)};
}

// dividend / divisor rounded by mode, for a divisor above 0.
constexpr rounded_magnitude divide_magnitudes(std::uint64_t dividend, std::uint64_t divisor,
                                              bool negative, rounding mode) noexcept {
  return round_quotient(dividend / divisor, false, dividend % divisor, divisor, negative, mode);
}

// m * 2^places / divisor rounded by mode, for places from 0 to 128 and a divisor above 0: long
// division of the three words of m * 2^places by one word, whose upper steps run only for a
// quotient of 2^64 or more. The quotient's words above the lowest only tell that it is beyond
// every storage; the lowest is its value modulo 2^64.
constexpr rounded_magnitude divide_shifted(std::uint64_t m, int places, std::uint64_t divisor,
                                           bool negative, rounding mode) noexcept {
  std::uint64_t words[3] = {0, 0, 0};
  const int word = places / 64;
  const int bit = places % 64;
  words[word] = m << bit;
  if (bit != 0 && word < 2) words[word + 1] = m >> (64 - bit);
  const quotient_64 top =
      words[2] == 0 ? quotient_64{0, 0} : quotient_64{words[2] / divisor, words[2] % divisor};
  const quotient_64 middle = top.remainder == 0 && words[1] < divisor
                                 ? quotient_64{0, words[1]}
                                 : divide_128_by_64({words[1], top.remainder}, divisor);
  const quotient_64 low = divide_128_by_64({words[0], middle.remainder}, divisor);
  return round_quotient(low.quotient, top.quotient != 0 || middle.quotient != 0, low.remainder,
                        divisor, negative, mode);
}

// The signed quotient of magnitude m in S.
template <class S>
constexpr bounded_raw<S> quotient_to_storage(rounded_magnitude m, bool negative) noexcept {
  const std::uint64_t limit = negative ? magnitude_of(std::numeric_limits<S>::lowest())
                                       : pattern_of(std::numeric_limits<S>::max());
  const bool overflow = m.beyond_64 || m.low > limit;
  return from_parts(static_cast<S>(negative ? 0 - m.low : m.low), overflow, negative);
}

// What a division by 0 gives in every form: the bound on the dividend's side, 0 for 0 / 0,
// flagged as an overflow.
template <class S, class T>
constexpr bounded_raw<S> divided_by_zero(T dividend) noexcept {
  const S value = dividend == 0 ? S{0} : bound_for<S>(is_negative_value(dividend));
  return {value, value, true};
}

// a * 2^F / b rounded by mode, for a b other than 0 of a signed S with W + F below 64, where
// a * 2^F and the quotient are 64-bit signed values of magnitude at most 2^62: one signed
// division toward zero, then its rounding from the remainder. The signs decide no branch: they
// are as good as random.
template <class S, int F>
constexpr bounded_raw<S> divide_signed(S a, S b, rounding mode) noexcept {
  const std::int64_t dividend = as_signed(pattern_of(a) << F);
  const std::int64_t divisor = b;
  const std::int64_t quotient = dividend / divisor;
  const std::int64_t rest = dividend % divisor;  // of the dividend's sign, or 0
  // With r = |rest| < d = |divisor| (at most 2^31): the cut-off part r / d is one half or more
  // when 2r >= d. A part other than 0 has the exact quotient's sign, that of rest * divisor.
  const std::uint64_t twice_rest = 2 * magnitude(rest);
  const std::uint64_t divisor_magnitude = magnitude(divisor);
  const bool half = twice_rest >= divisor_magnitude;
  // Past one half, or above 0 below one half (where 2r is below d, so never d).
  const bool below_half = (twice_rest != divisor_magnitude) & (rest != 0);
  const std::uint64_t negative = sign_mask(rest ^ divisor);
  const bool odd = (quotient & 1) != 0;
  // To nearest even, the operators' mode, in one comparison: past one half, or at it with q odd.
  const bool up = mode == rounding::to_nearest_even
                      ? twice_rest + (odd ? 1U : 0U) > divisor_magnitude
                      : rounds_magnitude_up(mode, negative != 0, odd, half, below_half);
  // One unit away from zero: +1, or -1 for a negative quotient.
  const std::int64_t rounded = quotient + as_signed(((up ? 1U : 0U) ^ negative) - negative);
  const bool fits =
      rounded >= std::numeric_limits<S>::lowest() && rounded <= std::numeric_limits<S>::max();
  // Beyond the range the rounded quotient is not 0 and has the exact one's sign.
  return from_parts(static_cast<S>(rounded), !fits, rounded < 0);
}

// a * 2^F / b rounded by mode.
template <class S, int F>
constexpr bounded_raw<S> divide(S a, S b, rounding mode) noexcept {
  if (b == 0) return divided_by_zero<S>(a);
  if constexpr (std::is_signed_v<S> && width_of<S> + F < 64) return divide_signed<S, F>(a, b, mode);
  const bool negative = is_negative_value(a) != is_negative_value(b) && a != 0;
  if constexpr (width_of<S> + F <= 64) {
    return quotient_to_storage<S>(
        divide_magnitudes(magnitude_of(a) << F, magnitude_of(b), negative, mode), negative);
  } else {
    return quotient_to_storage<S>(
        divide_shifted(magnitude_of(a), F, magnitude_of(b), negative, mode), negative);
  }
}

// --- with an integer operand: the exact operation with the integer's value --------------------

// n * 2^F modulo 2^64 (and so modulo 2^W).
template <int F, class I>
constexpr std::uint64_t scaled_pattern(I n) noexcept {
  if constexpr (F >= 64) {
    static_cast<void>(n);
    return 0;
  } else {
    return pattern_of(n) << F;
  }
}

// raw / n rounded by mode: a fixed-point value over an integer.
template <class S, class I>
constexpr bounded_raw<S> divide_by_integer(S raw, I n, rounding mode) noexcept {
  if (n == 0) return divided_by_zero<S>(raw);
  const bool negative = is_negative_value(raw) != is_negative_value(n) && raw != 0;
  return quotient_to_storage<S>(
      divide_magnitudes(magnitude_of(raw), magnitude_of(n), negative, mode), negative);
}

// n * 2^(2F) / raw rounded by mode: an integer over a fixed-point value, in raw units (n is
// n * 2^F of them, raw / 2^F is the divisor's value).
template <class S, int F, class I>
constexpr bounded_raw<S> divide_integer_by(I n, S raw, rounding mode) noexcept {
  if (raw == 0) return divided_by_zero<S>(n);
  const bool negative = is_negative_value(raw) != is_negative_value(n) && n != 0;
  if constexpr (width_of<I> + 2 * F <= 64) {
    return quotient_to_storage<S>(
        divide_magnitudes(magnitude_of(n) << (2 * F), magnitude_of(raw), negative, mode), negative);
  } else {
    return quotient_to_storage<S>(
        divide_shifted(magnitude_of(n), 2 * F, magnitude_of(raw), negative, mode), negative);
  }
}

// --- shifts --------------------------------------------------------------------------------------

// v * 2^count modulo 2^W for a count of 0 or more, floor(v / 2^-count) for a negative one (as
// S's own >> does): every count has a meaning, and those beyond the width give its limit (0, or
// -1 for a negative v shifted right).
template <class S>
constexpr S shift_right_floor(S v, int count) noexcept;

template <class S>
constexpr S shift_left_wrap(S v, int count) noexcept {
  constexpr int width = width_of<S>;
  if (count < 0) return shift_right_floor(v, count < -width ? width : -count);
  if (count >= width) return S{0};
  return static_cast<S>(pattern_of(v) << count);
}

template <class S>
constexpr S shift_right_floor(S v, int count) noexcept {
  constexpr int width = width_of<S>;
  if (count < 0) return shift_left_wrap(v, count < -width ? width : -count);
  if (count >= width) return is_negative_value(v) ? static_cast<S>(~std::uint64_t{0}) : S{0};
  return static_cast<S>(v >> count);
}

// v * 2^count for a count of 0 or more; v / 2^-count rounded by mode for a negative one.
template <class S>
constexpr bounded_raw<S> shift(S v, int count, rounding mode) noexcept {
  constexpr int width = width_of<S>;
  const bool negative = is_negative_value(v);
  if (count >= 0) {
    if (count >= width) return from_parts(S{0}, v != 0, negative);
    const auto shifted = static_cast<S>(pattern_of(v) << count);
    return from_parts(shifted, static_cast<S>(shifted >> count) != v, negative);
  }
  // From width + 1 places on, every value rounds as it does at width + 1: below one half.
  const int places = count < -(width + 1) ? width + 1 : -count;
  return to_storage<S>(shift_right_rounded(widened(v), std::is_signed_v<S>, places, mode),
                       std::is_signed_v<S>, negative);
}

// --- between formats, and between a format and an integer (a format with F = 0) ----------------

// The value raw / 2^F of the format (S, F) in the format (T, G): exact where G >= F, rounded by
// mode otherwise.
template <class T, int G, class S, int F>
constexpr bounded_raw<T> rescale(S raw, rounding mode) noexcept {
  constexpr bool is_signed = std::is_signed_v<S>;
  const bool negative = is_negative_value(raw);
  if constexpr (G >= F) {
    static_cast<void>(mode);
    return to_storage<T>(widened(raw) << (G - F), is_signed, negative);
  } else {
    return to_storage<T>(shift_right_rounded(widened(raw), is_signed, F - G, mode), is_signed,
                         negative);
  }
}

// Whether every value of the format (S, F) is one of the format (T, G): T has at least as many
// fraction bits and as many integer bits, and a sign if S has one. An integer type is the
// format with F = 0.
template <class T, int G, class S, int F>
inline constexpr bool holds_every_value =
    G >= F && (std::is_signed_v<T> || !std::is_signed_v<S>)&&std::numeric_limits<T>::digits - G
                  >= std::numeric_limits<S>::digits - F;

// raw / 2^F against the integer n, exactly: its floor against n, then its fraction against 0.
template <class S, int F, class I>
constexpr std::strong_ordering compare_with_integer(S raw, I n) noexcept {
  using whole_type = std::conditional_t<std::is_signed_v<S>, std::int64_t, std::uint64_t>;
  whole_type whole = 0;
  bool has_fraction = false;
  if constexpr (F == width_of<S>) {
    // The floor is -1 below 0, where the fraction is never 0, and 0 from 0 on.
    whole = is_negative_value(raw) ? static_cast<whole_type>(-1) : 0;
    has_fraction = raw != 0;
  } else {
    whole = static_cast<whole_type>(raw >> F);
    has_fraction = (pattern_of(raw) & ((std::uint64_t{1} << F) - 1)) != 0;
  }
  if (std::cmp_less(whole, n)) return std::strong_ordering::less;
  if (std::cmp_greater(whole, n) || has_fraction) return std::strong_ordering::greater;
  return std::strong_ordering::equal;
}

// A shift count of any integer type as an int from -128 to 128: every count beyond the widths
// means what 128 means.
template <class I>
constexpr int clamped_count(I count) noexcept {
  if (std::cmp_greater(count, 128)) return 128;
  if (std::cmp_less(count, -128)) return -128;
  return static_cast<int>(count);
}

}  // namespace fixedpoint::detail
