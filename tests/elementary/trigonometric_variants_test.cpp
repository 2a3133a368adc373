// sinpi and cospi at their exact values (the multiples of 1/2), at sqrt(1/2), under the
// identities of sin(pi x) and cos(pi x) that hold exactly (so the correctly rounded results agree
// bit for bit), and sincos against sin and cos, of long_fixed and of the formats of the template
// in every rounding mode; plain and checked, and in constant expressions.
// The values in between are checked against MPFR by the oracle tests (circular_oracle_test.cpp,
// sincos_oracle_test.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "fixed/fixed.hpp"
#include "fixed/fixed_point_all.hpp"
#include "support/edge_operands.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::long_fixed;

constexpr std::int64_t one = std::int64_t{1} << 32;
constexpr std::int64_t half = one / 2;

long_fixed raw(std::int64_t r) {
  return long_fixed::from_raw(r);
}

TEST(CircularPi, MultiplesOfOneHalfAreExact) {
  // sin(k pi/2) = 0, 1, 0, -1 and cos(k pi/2) = 1, 0, -1, 0 for k mod 4 = 0, 1, 2, 3.
  constexpr std::int64_t sines[] = {0, one, 0, -one};
  constexpr std::int64_t cosines[] = {one, 0, -one, 0};
  for (const std::int64_t k : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{3},
                               std::int64_t{4}, std::int64_t{-1}, std::int64_t{-3},
                               std::int64_t{4'294'967'291}, -(std::int64_t{1} << 32)}) {
    const std::size_t quadrant = static_cast<std::size_t>(k & 3);
    const long_fixed x = raw(k * half);
    EXPECT_EQ(fixedpoint::to_raw(fixedpoint::sinpi(x)), sines[quadrant]) << k;
    EXPECT_EQ(fixedpoint::to_raw(fixedpoint::cospi(x)), cosines[quadrant]) << k;
    EXPECT_EQ(fixedpoint::checked_sinpi(x), fixedpoint::sinpi(x)) << k;
    EXPECT_EQ(fixedpoint::checked_cospi(x), fixedpoint::cospi(x)) << k;
  }
  // lowest() = -2^31 is a multiple of 2: sin 0 and cos 1.
  EXPECT_EQ(fixedpoint::to_raw(fixedpoint::sinpi(raw(INT64_MIN))), 0);
  EXPECT_EQ(fixedpoint::to_raw(fixedpoint::cospi(raw(INT64_MIN))), one);
}

TEST(CircularPi, ExactIdentities) {
  // sin(pi/4) = cos(pi/4) = sqrt(1/2), whose correctly rounded value sqrt gives.
  EXPECT_EQ(fixedpoint::sinpi(raw(one / 4)), fixedpoint::sqrt(raw(half)));
  EXPECT_EQ(fixedpoint::cospi(raw(one / 4)), fixedpoint::sqrt(raw(half)));
  for (const std::int64_t x : {std::int64_t{1}, std::int64_t{12'345}, one / 3, one / 4 + 1, one - 7,
                               3 * one + 987'654'321, (std::int64_t{1} << 62) + 5}) {
    // Odd and even; of period 2; sin(pi (1 - x)) = sin(pi x); cos(pi x) = sin(pi (x + 1/2)).
    EXPECT_EQ(fixedpoint::sinpi(raw(-x)), -fixedpoint::sinpi(raw(x))) << x;
    EXPECT_EQ(fixedpoint::cospi(raw(-x)), fixedpoint::cospi(raw(x))) << x;
    EXPECT_EQ(fixedpoint::sinpi(raw(x + 2 * one)), fixedpoint::sinpi(raw(x))) << x;
    EXPECT_EQ(fixedpoint::cospi(raw(x - 2 * one)), fixedpoint::cospi(raw(x))) << x;
    EXPECT_EQ(fixedpoint::sinpi(raw(one - x)), fixedpoint::sinpi(raw(x))) << x;
    EXPECT_EQ(fixedpoint::cospi(raw(x)), fixedpoint::sinpi(raw(x + half))) << x;
  }
}

TEST(Sincos, IsSinAndCos) {
  for (const std::int64_t x : {std::int64_t{0}, std::int64_t{1}, -one, 5 * one + 3, INT64_MAX,
                               INT64_MIN, std::int64_t{2'774'851'117'601'566'901}}) {
    const fixedpoint::sincos_result both = fixedpoint::sincos(raw(x));
    EXPECT_EQ(both.sin, fixedpoint::sin(raw(x))) << x;
    EXPECT_EQ(both.cos, fixedpoint::cos(raw(x))) << x;
    EXPECT_EQ(fixedpoint::checked_sincos(raw(x)), both) << x;
  }
}

// sincos(x, mode) of Fixed against sin(x, mode) and cos(x, mode) for every raw value of an 8-bit
// format and edge-class ones of the others: checked_sincos is empty exactly where either checked
// form is (cos 0 = 1 saturates in a format below 1).
template <class Fixed>
void expect_sincos_is_sin_and_cos() {
  using S = typename Fixed::storage_type;
  test_support::edge_operands operands(sizeof(S));
  const int count = sizeof(S) == 1 ? 256 : 2000;
  for (int i = 0; i < count; ++i) {
    const auto raw_value =
        static_cast<S>(sizeof(S) == 1 ? static_cast<std::uint64_t>(i) : operands.next());
    const Fixed x = Fixed::from_raw(raw_value);
    for (const fixedpoint::rounding mode : test_support::rounding_modes) {
      const fixedpoint::sincos_pair<Fixed> both = fixedpoint::sincos(x, mode);
      EXPECT_EQ(both.sin.raw(), fixedpoint::sin(x, mode).raw()) << +raw_value;
      EXPECT_EQ(both.cos.raw(), fixedpoint::cos(x, mode).raw()) << +raw_value;
      const std::optional<fixedpoint::sincos_pair<Fixed>> checked =
          fixedpoint::checked_sincos(x, mode);
      const std::optional<Fixed> sine = fixedpoint::checked_sin(x, mode);
      const std::optional<Fixed> cosine = fixedpoint::checked_cos(x, mode);
      ASSERT_EQ(checked.has_value(), sine.has_value() && cosine.has_value()) << +raw_value;
      if (checked) {
        EXPECT_TRUE(*checked == both) << +raw_value;
      }
    }
  }
}

TEST(Sincos, IsSinAndCosInEveryFormatAndMode) {
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::int8_t, 7>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::uint8_t, 4>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::int8_t, 0>>();
  expect_sincos_is_sin_and_cos<fixedpoint::q8_8>();
  expect_sincos_is_sin_and_cos<fixedpoint::q16_16>();
  expect_sincos_is_sin_and_cos<fixedpoint::uq0_32>();
  expect_sincos_is_sin_and_cos<fixedpoint::q32_32>();
  // The formats whose values are not all Q32.32's, from their own raw values.
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::int64_t, 0>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::uint64_t, 0>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::int64_t, 63>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::uint64_t, 64>>();
  expect_sincos_is_sin_and_cos<fixedpoint::fixed_point<std::uint32_t, 0>>();
}

TEST(Sincos, OfLongFixedInEveryModeIsSinAndCos) {
  test_support::edge_operands operands(64);
  for (int i = 0; i < 2000; ++i) {
    const long_fixed x = raw(static_cast<std::int64_t>(operands.next()));
    for (const fixedpoint::rounding mode : test_support::rounding_modes) {
      const fixedpoint::sincos_result both = fixedpoint::sincos(x, mode);
      EXPECT_EQ(both.sin, fixedpoint::sin(x, mode)) << fixedpoint::to_raw(x);
      EXPECT_EQ(both.cos, fixedpoint::cos(x, mode)) << fixedpoint::to_raw(x);
      EXPECT_EQ(fixedpoint::checked_sincos(x, mode), both) << fixedpoint::to_raw(x);
      // Q32.32's are long_fixed's for the same raw value.
      const auto q = fixedpoint::sincos(fixedpoint::to_q32_32(x), mode);
      EXPECT_EQ(q.sin.raw(), fixedpoint::to_raw(both.sin)) << fixedpoint::to_raw(x);
      EXPECT_EQ(q.cos.raw(), fixedpoint::to_raw(both.cos)) << fixedpoint::to_raw(x);
    }
  }
}

TEST(CircularPi, AreConstantExpressions) {
  static_assert(fixedpoint::to_raw(fixedpoint::sinpi(long_fixed(7))) == 0);
  static_assert(fixedpoint::to_raw(fixedpoint::cospi(long_fixed(7))) == -one);
  static_assert(fixedpoint::sinpi(long_fixed::from_raw(one / 4)) ==
                fixedpoint::cospi(long_fixed::from_raw(one / 4)));
  static_assert(fixedpoint::sincos(long_fixed(2)).cos == fixedpoint::cos(long_fixed(2)));
  static_assert(fixedpoint::sincos(fixedpoint::q16_16(2), fixedpoint::rounding::toward_zero).sin ==
                fixedpoint::sin(fixedpoint::q16_16(2), fixedpoint::rounding::toward_zero));
  static_assert(fixedpoint::cospi(fixedpoint::q8_8(1), fixedpoint::rounding::toward_zero) ==
                fixedpoint::q8_8(-1));
  SUCCEED();
}

}  // namespace
