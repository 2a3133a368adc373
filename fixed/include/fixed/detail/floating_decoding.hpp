#pragma once

// The one reading of a floating value's fields: float and double (IEEE binary32 and binary64),
// and long double in whichever of its three layouts the target has (the x87 80-bit format, IEEE
// binary128, or binary64). A value comes out as its class, its sign, and for zero and the finite
// values |x| = significand * 2^exponent, the significand as the format holds it (with its leading
// bit where the format has one, not shifted to any width), so that the reading is exact.
//
// float and double are read from their bits with std::bit_cast, also in constant expressions. A
// long double is read from its bytes at run time; in constant evaluation, which cannot read them,
// by arithmetic that is exact in it (comparisons and scaling by powers of 2), which gives the same
// value in another significand width.
//
// Of the x87 encodings, the denormals and pseudo-denormals (exponent field 0) are finite values
// of the scale of exponent field 1, read by their value; an unnormal (integer bit clear under a
// non-zero exponent field), a pseudo-infinity and a pseudo-NaN (integer bit clear under an
// exponent field of all ones) are invalid: the floating-point unit rejects them as operands.

#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/uint128.hpp"

namespace fixedpoint::detail {

enum class floating_class : unsigned char {
  zero,
  finite,  // not zero
  infinite,
  not_a_number,
  invalid,  // an x87 encoding that is no operand
};

struct decoded_floating {
  floating_class kind = floating_class::zero;
  bool negative = false;  // the sign bit (of a NaN too)
  uint128 significand;    // 0 for zero; meaningless beyond zero and finite
  int exponent = 0;

  constexpr bool is_number() const noexcept {
    return kind == floating_class::zero || kind == floating_class::finite;
  }
};

// An IEEE interchange format, its bits in the low total_bits of a uint128: 1 sign bit,
// exponent_bits of biased exponent and significand_bits - 1 stored significand bits.
template <int significand_bits, int exponent_bits>
constexpr decoded_floating decode_interchange(uint128 bits) noexcept {
  constexpr int fraction_bits = significand_bits - 1;
  constexpr int exponent_mask = (1 << exponent_bits) - 1;
  constexpr int bias = exponent_mask >> 1;
  constexpr uint128 one{1, 0};
  const uint128 fraction = bits & ((one << fraction_bits) - one);
  const auto biased =
      static_cast<int>((bits >> fraction_bits).low & static_cast<std::uint64_t>(exponent_mask));
  decoded_floating d;
  d.negative = ((bits >> (fraction_bits + exponent_bits)).low & 1) != 0;
  if (biased == exponent_mask) {
    d.kind = fraction == uint128{} ? floating_class::infinite : floating_class::not_a_number;
    return d;
  }
  // Zero and the subnormals have no implicit bit and the scale of biased exponent 1.
  d.significand = biased != 0 ? fraction | (one << fraction_bits) : fraction;
  d.kind = d.significand == uint128{} ? floating_class::zero : floating_class::finite;
  d.exponent = (biased != 0 ? biased : 1) - bias - fraction_bits;
  return d;
}

// The x87 layout: the 64-bit significand with its explicit integer bit, then the sign and the
// 15-bit biased exponent.
constexpr decoded_floating decode_x87(std::uint64_t significand,
                                      std::uint16_t sign_and_exponent) noexcept {
  decoded_floating d;
  d.negative = (sign_and_exponent >> 15) != 0;
  const int biased = sign_and_exponent & 0x7FFF;
  const bool integer_bit = (significand >> 63) != 0;
  if (biased == 0x7FFF) {
    if (!integer_bit) {
      d.kind = floating_class::invalid;
    } else {
      const bool fraction_zero = significand == std::uint64_t{1} << 63;
      d.kind = fraction_zero ? floating_class::infinite : floating_class::not_a_number;
    }
    return d;
  }
  if (biased != 0 && !integer_bit) {
    d.kind = floating_class::invalid;
    return d;
  }
  d.significand = {significand, 0};
  d.kind = significand == 0 ? floating_class::zero : floating_class::finite;
  d.exponent = (biased != 0 ? biased : 1) - 16383 - 63;
  return d;
}

// Any format, by arithmetic that is exact in it: the magnitude is brought into [2^63, 2^64), its
// integer part is the significand's upper word and what lies below it, scaled by 2^64, the lower
// (0 unless the format has more than 64 significand bits, and then exact: at most 113 - 64).
template <class T>
constexpr decoded_floating decode_by_arithmetic(T x) noexcept {
  decoded_floating d;
  if (x != x) {
    d.kind = floating_class::not_a_number;
    return d;
  }
  d.negative = x < 0;  // -0 reads as +0
  T magnitude = d.negative ? -x : x;
  if (magnitude > std::numeric_limits<T>::max()) {
    d.kind = floating_class::infinite;
    return d;
  }
  if (magnitude == 0) return d;
  // By 2^64 while that stays exact and far from the target, then by 2.
  int exponent = 0;
  while (magnitude >= T{0x1p128L}) {
    magnitude *= T{0x1p-64L};
    exponent += 64;
  }
  while (magnitude >= T{0x1p64L}) {
    magnitude *= T{0.5L};
    ++exponent;
  }
  while (magnitude < T{0x1p-1L}) {
    magnitude *= T{0x1p64L};
    exponent -= 64;
  }
  while (magnitude < T{0x1p63L}) {
    magnitude *= T{2};
    --exponent;
  }
  const auto upper = static_cast<std::uint64_t>(magnitude);
  const T rest = magnitude - static_cast<T>(upper);  // exact, in [0, 1)
  d.kind = floating_class::finite;
  d.significand = {static_cast<std::uint64_t>(rest * T{0x1p64L}), upper};
  d.exponent = exponent - 64;
  return d;
}

constexpr decoded_floating decode_floating(float x) noexcept {
  static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<float>::digits == 24);
  return decode_interchange<24, 8>({std::bit_cast<std::uint32_t>(x), 0});
}

constexpr decoded_floating decode_floating(double x) noexcept {
  static_assert(std::numeric_limits<double>::is_iec559 &&
                std::numeric_limits<double>::digits == 53);
  return decode_interchange<53, 11>({std::bit_cast<std::uint64_t>(x), 0});
}

// A template on the type (long double), so that the layouts the target does not have are
// discarded, not compiled: in a function that is not a template, the static_asserts and
// bit_casts of every branch would be checked against the target's long double.
template <class LongDouble>
constexpr decoded_floating decode_long_double(LongDouble x) noexcept {
  if constexpr (long_double_layout == long_double_format::binary64) {
    return decode_floating(static_cast<double>(x));  // exact
  } else {
    if (std::is_constant_evaluated()) return decode_by_arithmetic(x);
    if constexpr (long_double_layout == long_double_format::x87_extended) {
      // The significand's word, then the sign and exponent, then padding (to 12 or 16 bytes).
      struct x87_layout {
        std::uint64_t significand;
        std::uint16_t sign_and_exponent;
      };
      static_assert(sizeof(x87_layout) == sizeof(LongDouble));
      const auto fields = std::bit_cast<x87_layout>(x);
      return decode_x87(fields.significand, fields.sign_and_exponent);
    } else {
      static_assert(sizeof(LongDouble) == 2 * sizeof(std::uint64_t));
      const auto words = std::bit_cast<std::array<std::uint64_t, 2>>(x);
      constexpr bool little = std::endian::native == std::endian::little;
      return decode_interchange<113, 15>(little ? uint128{words[0], words[1]}
                                                : uint128{words[1], words[0]});
    }
  }
}

constexpr decoded_floating decode_floating(long double x) noexcept {
  return decode_long_double(x);
}

// The significand cut to its leading 64 bits where it has more (binary128), and what was cut
// off as the rounding decisions describe it: |x| = (significand + f) * 2^exponent with f in
// [0, 1), half telling whether f is at least one half and below_half whether any bit under that
// one is set. Where the significand has 64 bits or fewer it is kept as it is, f = 0.
struct leading_64_bits {
  std::uint64_t significand = 0;
  int exponent = 0;
  bool half = false;
  bool below_half = false;
};

constexpr leading_64_bits cut_to_64_bits(const decoded_floating& d) noexcept {
  if (d.significand.high == 0) return {d.significand.low, d.exponent, false, false};
  const int places = bit_width(uint128{d.significand.high, 0});  // 1 to 64
  const uint128 cut_off = d.significand - ((d.significand >> places) << places);
  const uint128 half_bit = uint128{1, 0} << (places - 1);
  return {(d.significand >> places).low, d.exponent + places, cut_off >= half_bit,
          (cut_off & (half_bit - uint128{1, 0})) != uint128{}};
}

}  // namespace fixedpoint::detail
