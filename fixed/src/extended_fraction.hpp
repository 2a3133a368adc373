#pragma once

// The arithmetic behind long_fixed's two floating constructors, done on integers.
//
// The conversion is defined in the 80-bit extended format (64-bit significand, rounding to
// nearest even): a = |x|; int_part = the low 32 bits of trunc(a); d = a - trunc(a) (exact);
// p = d * fraction_scale rounded to 64 significant bits, for a double argument then rounded
// once more to 53 bits; frac_part = ceil(p); the words are negated when x < 0. Doing these
// steps on integers gives the same words on every platform, whatever long double is there and
// whatever the floating-point unit's precision and rounding settings.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "fixed/detail/floating_decoding.hpp"
#include "fixed/historical/fatal_errors.hpp"

namespace fixedpoint::extended_fraction {

// x as it stands in the extended format: |x| = significand * 2^exponent, and the sign bit. The
// exponent is negative for every value below 2^32, since the significand has at most 64 bits.
struct extended_value {
  std::uint64_t significand = 0;
  int exponent = -1;
  bool negative = false;
};

constexpr std::uint64_t as_word(bool b) {
  return b ? 1 : 0;
}

constexpr std::uint64_t low_bits(int count) {  // count in [0, 63]
  return (std::uint64_t{1} << count) - 1;
}

// The largest exponent, in decoded_floating's terms, of a normal value below 2^32 with a
// significand of `digits` bits (its leading bit 2^(digits - 1)): every finite value with a
// larger one is 2^32 or more, and no subnormal value of the format has one.
constexpr int greatest_exponent_below_2_to_32(int digits) {
  return 32 - digits;
}

// |x| for a double below 2^32 in magnitude; 2^32 and up, the infinities and NaN end the
// program.
inline extended_value decode(double x) {
  const detail::decoded_floating d = detail::decode_floating(x);
  if (!d.is_number() || d.exponent > greatest_exponent_below_2_to_32(53)) {
    floating_point_domain_error();
  }
  return {d.significand.low, d.exponent, d.negative};
}

// |x| for a long double of more than 64 significand bits (binary128), rounded to 64 bits,
// nearest even, as loading it into the extended format would round it; a value that rounds up
// to 2^32 ends the program like one of 2^32 or more. Up to half the smallest extended denormal,
// 2^-16446 (a tie, to even), a value loads as 0. Any other value below the extended normal range
// loads as a non-zero denormal whose exact bits do not matter: its scaled fraction is positive
// and below 1 either way.
inline extended_value rounded_to_extended(const detail::decoded_floating& d) {
  if (!d.is_number()) floating_point_domain_error();
  const detail::leading_64_bits leading = detail::cut_to_64_bits(d);
  if (leading.significand == 0) return {0, -1, d.negative};
  // Normalised: where the significand had more than 64 bits its top bit is set already, so
  // nothing was cut off where it moves.
  const int normalising = std::countl_zero(leading.significand);
  std::uint64_t significand = leading.significand << normalising;
  int exponent = leading.exponent - normalising;
  // |x| = m * 2^(exponent + 64) with m in [1/2, 1).
  const int binary_exponent = exponent + 64;
  const bool power_of_two =
      significand == std::uint64_t{1} << 63 && !leading.half && !leading.below_half;
  if (binary_exponent < -16445 || (binary_exponent == -16445 && power_of_two)) {
    return {0, -1, d.negative};
  }
  if (leading.half && (leading.below_half || (significand & 1) != 0)) {
    ++significand;
    if (significand == 0) {  // carried out of 64 bits
      significand = std::uint64_t{1} << 63;
      ++exponent;
    }
  }
  if (exponent > -32) floating_point_domain_error();  // 2^32 or more, rounded or not
  return {significand, exponent, d.negative};
}

// |x| for a long double below 2^32 in magnitude; 2^32 and up, the infinities and NaN end the
// program, and so do the x87's invalid encodings (the floating-point unit rejects them as
// operands).
inline extended_value decode(long double x) {
  if constexpr (detail::long_double_layout == detail::long_double_format::binary64) {
    return decode(static_cast<double>(x));  // exact
  } else if constexpr (detail::long_double_layout == detail::long_double_format::x87_extended) {
    const detail::decoded_floating d = detail::decode_floating(x);
    if (!d.is_number() || d.exponent > greatest_exponent_below_2_to_32(64)) {
      floating_point_domain_error();
    }
    return {d.significand.low, d.exponent, d.negative};
  } else {
    return rounded_to_extended(detail::decode_floating(x));
  }
}

// v = quotient * 2^count + rest, for count 0 or more: from 64 on all of v is the rest.
struct split_value {
  std::uint64_t quotient;
  std::uint64_t rest;
};
constexpr split_value split_at(std::uint64_t v, int count) {
  const std::uint64_t in_range = 0 - as_word(count < 64);  // a mask, not a branch
  const int distance = count & 63;
  const std::uint64_t quotient = (v >> distance) & in_range;
  return {quotient, v - (quotient << distance)};
}

// 1 when kept, followed by the dropped bit guard (bit 0) and the further dropped bits sticky
// (any bit set), rounds up to nearest with ties to even; else 0.
constexpr std::uint64_t rounding_increment(std::uint64_t kept, std::uint64_t guard,
                                           std::uint64_t sticky) {
  return guard & (as_word(sticky != 0) | kept) & 1;
}

// The 64-bit pattern (int_part over frac_part) for |x|, before any negation. The product is
// rounded to 64 significant bits, and then to 53 when round_product_to_double is set.
//
// Written without data-dependent branches: the roundings would otherwise mispredict on about
// every other value.
template <bool round_product_to_double>
constexpr std::uint64_t magnitude_bits(const extended_value& value) {
  // |x| = significand / 2^shift with shift > 0; d = fraction / 2^shift.
  const int shift = -value.exponent;
  const auto [integer_part, fraction] = split_at(value.significand, shift);

  // The exact product fraction * (2^32 - 1) = fraction * 2^32 - fraction, in 96 bits.
  const std::uint64_t shifted_low = fraction << 32;
  const std::uint64_t product_high = (fraction >> 32) - as_word(shifted_low < fraction);
  const std::uint64_t product_low = shifted_low - fraction;

  // Rounded to 64 bits: p = product / 2^product_shift. p is below 2^32 and a rounding keeps at
  // least 53 significant bits, so product_shift stays at least 21 when anything is dropped,
  // and is shift otherwise. (bit_width(2h + 1) - 1 is bit_width(h), with no test for 0.)
  const int dropped_count =
      static_cast<int>(std::bit_width((product_high << 1) | 1)) - 1;  // 0 to 32
  const std::uint64_t kept =
      ((product_high << 1) << (63 - dropped_count)) | (product_low >> dropped_count);
  const std::uint64_t dropped = (product_low << 1) << (63 - dropped_count);  // from bit 63 down
  // No carry out of 64 bits: kept is all ones only for the product 2^(64+n) - 2^n (n the
  // dropped count), the one multiple of 2^32 - 1 there, as 2^(64+n) leaves 2^n over on division
  // by 2^32 - 1; and its dropped bits are 0.
  std::uint64_t product = kept + rounding_increment(kept, dropped >> 63, dropped << 1);
  int product_shift = shift - dropped_count;

  if constexpr (round_product_to_double) {
    const int double_dropped_count =
        std::max(static_cast<int>(std::bit_width(product | 1)) - 53, 0);  // 0 to 11
    // Shifted up by one place first, so that dropping nothing needs no special case.
    const std::uint64_t doubled = product << 1;
    product = (product >> double_dropped_count) +
              rounding_increment(product >> double_dropped_count, doubled >> double_dropped_count,
                                 doubled & low_bits(double_dropped_count));  // up to 2^53
    product_shift -= double_dropped_count;
  }

  // The ceiling. d < 1 puts the exact product below 2^32 - 1, which the roundings can reach
  // but not pass, so the ceiling is at most 0xFFFFFFFF; a positive p below 1 gives 1.
  const auto [whole, rest] = split_at(product, product_shift);
  return (integer_part << 32) | (whole + as_word(rest != 0));
}

}  // namespace fixedpoint::extended_fraction
