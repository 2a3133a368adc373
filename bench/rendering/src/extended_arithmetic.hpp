#pragma once
// Binary floating-point arithmetic with the 64-bit significand of the x87 extended format, in
// software: every operation is rounded to 64 significand bits, to nearest, ties to even, as the
// x87 rounds it under its default precision control. The time rendering uses it where long double
// is another format (IEEE binary128, or a long double that is a double), so that it computes the
// values, and writes the texts, that the x87 does.
//
// A value is (-1)^negative * significand * 2^exponent with the significand's top bit set, or a
// significand of 0 for zero (either sign, exponent 0). The exponent is a plain int: there are no
// infinities, no NaNs, no overflow and no gradual underflow, so the operations agree with the x87
// only while the x87's result is a normal number. The rendering stays well inside that range:
// its inputs lie between 2^-16494 and 2^16384 and its intermediate results between 2^-4975 and
// 2^11600 (the scaled magnitude, the powers of five, the mantissa and its half units), where the
// x87 is normal too. Exponents must stay within +-2^30, far beyond any of these.

#include <bit>
#include <cassert>
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/floating_decoding.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"

namespace bench {

class extended_float {
 public:
  // Zero.
  constexpr extended_float() noexcept = default;

  // Exact.
  constexpr explicit extended_float(int value) noexcept
      : extended_float(normalised(value < 0, fixedpoint::detail::magnitude(value), 0)) {}

  // Exact; v must be finite.
  static constexpr extended_float from_double(double v) noexcept {
    const fixedpoint::detail::decoded_floating d = fixedpoint::detail::decode_floating(v);
    return normalised(d.negative, d.significand.low, d.exponent);
  }

  // v must be finite. A long double of more than 64 significand bits is rounded to 64, nearest
  // even, as loading it into an x87 register would round it, but without the x87's exponent
  // range: a binary128 value below 2^-16382 keeps 64 significant bits where the x87 would make
  // it subnormal or zero. Such values do not exist on the x87, whose texts are thus unaffected.
  static constexpr extended_float from_long_double(long double v) noexcept {
    const fixedpoint::detail::decoded_floating d = fixedpoint::detail::decode_floating(v);
    const fixedpoint::detail::leading_64_bits leading = fixedpoint::detail::cut_to_64_bits(d);
    // Anything cut off leaves a significand whose top bit is set.
    if (!leading.half && !leading.below_half) {
      return normalised(d.negative, leading.significand, leading.exponent);
    }
    return rounded(d.negative, leading.significand, leading.exponent, leading.half,
                   leading.below_half);
  }

  // significand * 2^exponent for any significand, exactly.
  static constexpr extended_float from_parts(bool negative, std::uint64_t significand,
                                             int exponent) noexcept {
    return normalised(negative, significand, exponent);
  }

  // Exact where long double has 64 significand bits or more and the value lies in its range.
  long double to_long_double() const noexcept {
    const long double magnitude = std::ldexp(static_cast<long double>(significand_), exponent_);
    return negative_ ? -magnitude : magnitude;
  }

  constexpr bool negative() const noexcept { return negative_; }
  constexpr std::uint64_t significand() const noexcept { return significand_; }
  constexpr int exponent() const noexcept { return exponent_; }
  constexpr bool is_zero() const noexcept { return significand_ == 0; }

  // The exponent of the leading bit, as ilogb gives it; the value must not be zero.
  constexpr int binary_exponent() const noexcept { return exponent_ + 63; }

  // The value times 2^n, exactly.
  constexpr extended_float scaled_by_power_of_two(int n) const noexcept {
    return is_zero() ? *this : extended_float(negative_, significand_, exponent_ + n);
  }

  // The integer part, truncated toward zero; the magnitude must be below 2^63.
  constexpr std::int64_t integer_part() const noexcept {
    assert(exponent_ < 0);
    std::uint64_t magnitude = 0;
    if (exponent_ >= 0) {
      magnitude = std::numeric_limits<std::int64_t>::max();  // out of range: the nearest
    } else if (exponent_ > -64) {
      magnitude = significand_ >> -exponent_;
    }
    const auto value = static_cast<std::int64_t>(magnitude);
    return negative_ ? -value : value;
  }

  constexpr extended_float operator-() const noexcept {
    return extended_float(!negative_, significand_, exponent_);
  }

  friend constexpr extended_float operator*(extended_float a, extended_float b) noexcept {
    const bool negative = a.negative_ != b.negative_;
    if (a.is_zero() || b.is_zero()) return extended_float(negative, 0, 0);
    // The product lies in [2^126, 2^128).
    const fixedpoint::detail::uint128 product =
        fixedpoint::detail::multiply_64(a.significand_, b.significand_);
    const int exponent = a.exponent_ + b.exponent_;
    if ((product.high & top_bit) != 0) {
      return rounded(negative, product.high, exponent + 64, (product.low >> 63) != 0,
                     (product.low << 1) != 0);
    }
    return rounded(negative, (product.high << 1) | (product.low >> 63), exponent + 63,
                   ((product.low >> 62) & 1U) != 0, (product.low << 2) != 0);
  }

  // b must not be zero.
  friend constexpr extended_float operator/(extended_float a, extended_float b) noexcept {
    assert(!b.is_zero());
    const bool negative = a.negative_ != b.negative_;
    if (a.is_zero()) return extended_float(negative, 0, 0);
    // a's significand scaled by 2^64 or, when it is not below b's, by 2^63: either way the
    // quotient lies in [2^63, 2^64).
    const bool smaller = a.significand_ < b.significand_;
    const std::uint64_t high = smaller ? a.significand_ : a.significand_ >> 1;
    const std::uint64_t low = smaller ? 0 : a.significand_ << 63;
    const fixedpoint::detail::quotient_64 division =
        fixedpoint::detail::divide_128_by_64({low, high}, b.significand_);
    // The rest of the quotient, remainder / divisor, against one half.
    const std::uint64_t to_next = b.significand_ - division.remainder;
    return rounded(negative, division.quotient, a.exponent_ - b.exponent_ - (smaller ? 64 : 63),
                   division.remainder >= to_next, division.remainder != to_next);
  }

  friend constexpr extended_float operator+(extended_float a, extended_float b) noexcept {
    if (b.is_zero()) return a.is_zero() ? extended_float(a.negative_ && b.negative_, 0, 0) : a;
    if (a.is_zero()) return b;
    if (magnitude_below(a, b)) {
      const extended_float larger = b;
      b = a;
      a = larger;
    }
    // b aligned to a in 128 bits, a's significand being the high word. Where bits of b fall
    // below the low word, its lowest bit is set in their place: the result is then at least
    // 2^126 in these units, its rounding position 2^62 or higher, and the set bit stands for
    // "more than nothing" there as the lost bits would.
    using fixedpoint::detail::uint128;
    const auto distance = static_cast<unsigned>(a.exponent_ - b.exponent_);
    uint128 aligned{1, 0};
    if (distance < 128) {
      aligned = uint128{0, b.significand_} >> static_cast<int>(distance);
      const bool lost = distance > 64 && (b.significand_ << (128 - distance)) != 0;
      aligned.low |= lost ? 1U : 0U;
    }

    if (a.negative_ == b.negative_) {
      const std::uint64_t high = a.significand_ + aligned.high;
      if (high < aligned.high) {  // a carry into bit 128
        return rounded(a.negative_, top_bit | (high >> 1), a.exponent_ + 1, (high & 1U) != 0,
                       aligned.low != 0);
      }
      return rounded(a.negative_, high, a.exponent_, (aligned.low >> 63) != 0,
                     (aligned.low << 1) != 0);
    }

    const uint128 difference = uint128{0, a.significand_} - aligned;
    if (difference == uint128{}) return extended_float();  // x - x is +0
    const int shift = fixedpoint::detail::countl_zero(difference);
    const uint128 normalised_difference = difference << shift;
    return rounded(a.negative_, normalised_difference.high, a.exponent_ - shift,
                   (normalised_difference.low >> 63) != 0, (normalised_difference.low << 1) != 0);
  }

  friend constexpr extended_float operator-(extended_float a, extended_float b) noexcept {
    return a + -b;
  }

  // -0 and +0 are equal.
  friend constexpr std::weak_ordering operator<=>(extended_float a, extended_float b) noexcept {
    const int a_sign = a.sign();
    const int b_sign = b.sign();
    if (a_sign != b_sign || a_sign == 0) return a_sign <=> b_sign;
    std::weak_ordering magnitudes = a.exponent_ <=> b.exponent_;
    if (magnitudes == 0) magnitudes = a.significand_ <=> b.significand_;
    return a_sign > 0 ? magnitudes : 0 <=> magnitudes;
  }
  friend constexpr bool operator==(extended_float a, extended_float b) noexcept {
    return (a <=> b) == 0;
  }

 private:
  static constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

  constexpr extended_float(bool negative, std::uint64_t significand, int exponent) noexcept
      : negative_(negative), significand_(significand), exponent_(exponent) {}

  // Any significand, shifted up until its top bit is set.
  static constexpr extended_float normalised(bool negative, std::uint64_t significand,
                                             int exponent) noexcept {
    if (significand == 0) return extended_float(negative, 0, 0);
    const int shift = std::countl_zero(significand);
    return extended_float(negative, significand << shift, exponent - shift);
  }

  // The significand (top bit set) rounded to nearest even by what follows it: whether that is
  // at least half a unit of its last bit, and whether it differs from exactly one half.
  static constexpr extended_float rounded(bool negative, std::uint64_t significand, int exponent,
                                          bool at_least_half, bool not_exactly_half) noexcept {
    if (at_least_half && (not_exactly_half || (significand & 1U) != 0)) {
      ++significand;
      if (significand == 0) {  // up to the next power of two
        significand = top_bit;
        ++exponent;
      }
    }
    return extended_float(negative, significand, exponent);
  }

  static constexpr bool magnitude_below(extended_float a, extended_float b) noexcept {
    return a.exponent_ < b.exponent_ ||
           (a.exponent_ == b.exponent_ && a.significand_ < b.significand_);
  }

  constexpr int sign() const noexcept {
    if (is_zero()) return 0;
    return negative_ ? -1 : 1;
  }

  bool negative_ = false;
  std::uint64_t significand_ = 0;
  int exponent_ = 0;
};

}  // namespace bench
