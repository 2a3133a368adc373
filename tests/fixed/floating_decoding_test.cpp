// The one decoder of floating values: fields read from known encodings of every format (binary128
// and the x87's from their bits, so on every target), the value of each decoded number against
// std::ldexp, the constant-evaluation path against the run-time one, and the cut to 64 bits.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "fixed/detail/floating_decoding.hpp"

namespace {

using fixedpoint::detail::cut_to_64_bits;
using fixedpoint::detail::decode_floating;
using fixedpoint::detail::decoded_floating;
using fixedpoint::detail::floating_class;
using fixedpoint::detail::uint128;

// Compares the raw fields, so it also pins down the scale that a decoding chose: 1.0F has to come
// as 2^23 at exponent -23, and 2^63 at exponent -63 would fail although it is the same number. The
// sign and exponent of a zero count too. Being constexpr, it lets the tests below check decodings
// in static_assert.
constexpr bool same_fields(const decoded_floating& d, floating_class kind, bool negative,
                           uint128 significand, int exponent) {
  return d.kind == kind && d.negative == negative && d.significand == significand &&
         d.exponent == exponent;
}

// The same class, sign and value, whatever width each significand has. The signs of a NaN and
// of zero are not compared: the decoding by arithmetic does not see them.
constexpr bool same_value(const decoded_floating& a, const decoded_floating& b) {
  if (a.kind != b.kind) return false;
  if (a.kind != floating_class::not_a_number && a.kind != floating_class::zero &&
      a.negative != b.negative) {
    return false;
  }
  // Past this point both values are finite and nonzero, so each significand has a leading one bit
  // for the shifts below to bring to the top. The significands of infinities and NaNs are left out
  // of the comparison.
  if (a.kind != floating_class::finite) return true;
  // Both significands are shifted until bit 127 is set, and each exponent drops by its own shift,
  // which keeps the value. 1.0 as 2^52 at -52 shifts by 75 and as 2^63 at -63 by 64; both end as
  // 2^127 at -127.
  const int a_shift = fixedpoint::detail::countl_zero(a.significand);
  const int b_shift = fixedpoint::detail::countl_zero(b.significand);
  return (a.significand << a_shift) == (b.significand << b_shift) &&
         a.exponent - a_shift == b.exponent - b_shift;
}

// uint128 lists its low word first, so {1, 0} is the number one. n has to stay within 0 to 127.
constexpr uint128 bit(int n) {
  return uint128{1, 0} << n;
}

TEST(FloatingDecoding, BinaryInterchangeFields) {
  // A finite value is significand * 2^exponent, with the implicit leading bit put back: 2^23 *
  // 2^-23 is 1.
  static_assert(same_fields(decode_floating(1.0F), floating_class::finite, false, bit(23), -23));
  // A zero keeps its sign and has the scale of the denormals, 1 - 127 - 23 = -149.
  static_assert(same_fields(decode_floating(-0.0F), floating_class::zero, true, {}, -149));
  static_assert(same_fields(decode_floating(std::numeric_limits<float>::denorm_min()),
                            floating_class::finite, false, {1, 0}, -149));
  static_assert(decode_floating(-std::numeric_limits<float>::infinity()).kind ==
                floating_class::infinite);
  static_assert(decode_floating(std::numeric_limits<float>::quiet_NaN()).kind ==
                floating_class::not_a_number);
  // 1.5 is (2^52 + 2^51) * 2^-52; the sign is held apart from the significand.
  static_assert(
      same_fields(decode_floating(-1.5), floating_class::finite, true, bit(52) | bit(51), -52));
  // All 53 significand bits are set, 2^53 - 1, and the lowest of them weighs 2^(1023 - 52).
  static_assert(same_fields(decode_floating(std::numeric_limits<double>::max()),
                            floating_class::finite, false, bit(53) - uint128{1, 0}, 1023 - 52));
  static_assert(same_fields(decode_floating(std::numeric_limits<double>::min()),
                            floating_class::finite, false, bit(52), -1022 - 52));
  static_assert(decode_floating(std::numeric_limits<double>::infinity()).kind ==
                floating_class::infinite);
  static_assert(decode_floating(-std::numeric_limits<double>::quiet_NaN()).kind ==
                floating_class::not_a_number);
}

TEST(FloatingDecoding, Binary128Fields) {
  using fixedpoint::detail::decode_interchange;
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  constexpr std::uint64_t exponent_one = std::uint64_t{0x3FFF} << 48;  // biased 16383
  // The argument gives the low word first, then the high word with sign, exponent and the upper 48
  // fraction bits. The implicit bit therefore lands at 48 + 64 = 112.
  static_assert(same_fields(decode_interchange<113, 15>({0, exponent_one}), floating_class::finite,
                            false, bit(112), -112));
  // 1 + 2^-112, negative: the lowest stored bit.
  static_assert(same_fields(decode_interchange<113, 15>({1, sign | exponent_one}),
                            floating_class::finite, true, bit(112) | uint128{1, 0}, -112));
  // With exponent field 0 no implicit bit is added, and the scale is that of field 1: 1 - 16383 -
  // 112 = -16494.
  static_assert(same_fields(decode_interchange<113, 15>({1, 0}), floating_class::finite, false,
                            {1, 0}, 1 - 16383 - 112));
  static_assert(decode_interchange<113, 15>({0, sign}).kind == floating_class::zero);
  static_assert(decode_interchange<113, 15>({0, std::uint64_t{0x7FFF} << 48}).kind ==
                floating_class::infinite);
  // Only the lowest bit of the low word tells this NaN from the infinity above, so the decoder has
  // to look at both words of the fraction.
  static_assert(decode_interchange<113, 15>({1, std::uint64_t{0x7FFF} << 48}).kind ==
                floating_class::not_a_number);
}

TEST(FloatingDecoding, X87FieldsAndInvalidEncodings) {
  using fixedpoint::detail::decode_x87;
  constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;
  // The x87 format stores its integer bit, so the significand is taken as it is: 2^63 * 2^-63 is
  // 1. The second argument holds the sign in bit 15 above the 15-bit exponent field.
  static_assert(same_fields(decode_x87(integer_bit, 16383), floating_class::finite, false,
                            {integer_bit, 0}, -63));
  static_assert(same_fields(decode_x87(3, 0x8000), floating_class::finite, true, {3, 0},
                            1 - 16383 - 63));  // a denormal
  // A pseudo-denormal reads as its value, at the scale of exponent field 1.
  static_assert(same_fields(decode_x87(integer_bit, 0), floating_class::finite, false,
                            {integer_bit, 0}, 1 - 16383 - 63));
  static_assert(decode_x87(0, 0x8000).kind == floating_class::zero);
  static_assert(decode_x87(integer_bit, 0x7FFF).kind == floating_class::infinite);
  static_assert(decode_x87(integer_bit | 1, 0xFFFF).kind == floating_class::not_a_number);
  static_assert(decode_x87(0, 0x7FFF).kind == floating_class::invalid);  // pseudo-infinity
  static_assert(decode_x87(1, 0x7FFF).kind == floating_class::invalid);  // pseudo-NaN
  static_assert(decode_x87(integer_bit >> 1, 16383).kind == floating_class::invalid);  // unnormal
}

// Each decoded finite value is x, computed back by ldexp (exact: the significand has at most
// long double's digits); the constant-evaluation path reads the same value.
template <class T>
void expect_values_read_back(std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::vector<T> values{T{0},
                        -T{0},
                        T{1},
                        std::numeric_limits<T>::max(),
                        std::numeric_limits<T>::min(),
                        std::numeric_limits<T>::denorm_min(),
                        std::numeric_limits<T>::infinity(),
                        -std::numeric_limits<T>::infinity(),
                        std::numeric_limits<T>::quiet_NaN()};
  // The range runs from below the normal values, so that denormals occur, up to max_exponent - 1.
  // As the significand drawn below is at most about 1, the scaled value stays finite.
  std::uniform_int_distribution<int> exponents(std::numeric_limits<T>::min_exponent - 70,
                                               std::numeric_limits<T>::max_exponent - 1);
  for (int i = 0; i < 20000; ++i) {
    // The second draw fills the bits below 2^-64, which a type with more than 64 digits needs for
    // its low significand bits to vary. In narrower types the sum is rounded to their precision.
    const T significand = std::ldexp(static_cast<T>(generator()), -64) +
                          std::ldexp(static_cast<T>(generator()), -128);
    // Scaling into the denormal range may round, even to zero. That does no harm, because the
    // checks compare with x as it is after the rounding.
    const T x = std::ldexp(significand, exponents(generator));
    values.push_back((generator() & 1) != 0 ? -x : x);
  }
  for (const T x : values) {
    const decoded_floating d = decode_floating(x);
    // The arithmetic decoding works on the value widened to long double, so its significand may
    // have another width than d's; same_value allows for that, where same_fields would not.
    ASSERT_TRUE(
        same_value(d, fixedpoint::detail::decode_by_arithmetic(static_cast<long double>(x))))
        << x;
    // Zeros and infinities have no significand to rebuild, and a NaN would not compare equal even
    // to itself.
    if (d.kind != floating_class::finite) continue;
    // The high word weighs 2^64 times the low one. For types of 64 digits or fewer it is 0 and
    // adds nothing.
    const T magnitude = std::ldexp(static_cast<T>(d.significand.high), d.exponent + 64) +
                        std::ldexp(static_cast<T>(d.significand.low), d.exponent);
    ASSERT_EQ(d.negative ? -magnitude : magnitude, x);
  }
}

TEST(FloatingDecoding, ValuesReadBack) {
  expect_values_read_back<float>(0xf10a7);
  expect_values_read_back<double>(0xd0b1e);
  expect_values_read_back<long double>(0x10d0b1e);
}

// A long double in a constant expression is read by arithmetic, at run time from its bytes.
TEST(FloatingDecoding, ConstantEvaluationOfLongDouble) {
  constexpr long double constants[] = {1.0L, -0.1L, 0.0L, std::numeric_limits<long double>::max(),
                                       std::numeric_limits<long double>::denorm_min()};
  // Declaring the array constexpr forces these calls to be evaluated at compile time, which
  // selects the arithmetic path.
  constexpr decoded_floating at_compile_time[] = {
      decode_floating(constants[0]), decode_floating(constants[1]), decode_floating(constants[2]),
      decode_floating(constants[3]), decode_floating(constants[4])};
  static_assert(at_compile_time[0].kind == floating_class::finite && at_compile_time[1].negative);
  for (std::size_t i = 0; i < std::size(constants); ++i) {
    // The volatile read keeps the compiler from folding the second decoding into a constant as
    // well.
    const volatile long double at_run_time = constants[i];
    EXPECT_TRUE(same_value(at_compile_time[i], decode_floating(at_run_time))) << constants[i];
  }
}

TEST(FloatingDecoding, CutTo64Bits) {
  struct cut_case {
    uint128 significand;
    std::uint64_t leading;
    // The number of low bits cut off, which the exponent grows by: 0 when the significand already
    // fits in 64 bits, 49 for one of 113 bits.
    int places;
    // The highest bit that was cut, worth half a unit of the last kept bit.
    bool half;
    // Whether a one was cut below that bit. half without below_half is an exact tie, which a
    // caller rounding to even has to tell apart from more than half.
    bool below_half;
  };
  const std::uint64_t top = std::uint64_t{1} << 63;
  const std::uint64_t bit_48 = std::uint64_t{1} << 48;
  // The cut truncates and leaves rounding to the caller. 2^64 + 3 has 65 bits, so it becomes 2^63
  // + 1 with one place cut and half set; 2^65 - 1 gives 64 ones and no carry.
  const cut_case cases[] = {
      {{5, 0}, 5, 0, false, false},  // 64 bits or fewer: as it is
      {{1, 1}, top, 1, true, false},
      {{3, 1}, top | 1, 1, true, false},
      {{~std::uint64_t{0}, 1}, ~std::uint64_t{0}, 1, true, false},
      {{0, bit_48}, top, 49, false, false},  // binary128's 113 bits
      {{bit_48, bit_48}, top, 49, true, false},
      {{bit_48 | 1, bit_48}, top, 49, true, true},
      {{1, bit_48}, top, 49, false, true},
      {{top, bit_48}, top | (top >> 49), 49, false, false},
  };
  for (const cut_case& c : cases) {
    const fixedpoint::detail::leading_64_bits cut =
        cut_to_64_bits({floating_class::finite, false, c.significand, -10});
    EXPECT_EQ(cut.significand, c.leading) << c.places;
    EXPECT_EQ(cut.exponent, -10 + c.places) << c.places;
    EXPECT_EQ(cut.half, c.half) << c.places;
    EXPECT_EQ(cut.below_half, c.below_half) << c.places;
  }
}

}  // namespace
