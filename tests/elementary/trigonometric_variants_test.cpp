// sinpi and cospi at their exact values (the multiples of 1/2), at sqrt(1/2), under the
// identities of sin(pi x) and cos(pi x) that hold exactly (so the correctly rounded results agree
// bit for bit), and sincos against sin and cos; plain and checked, and in constant expressions.
// The values in between are checked against MPFR by the oracle tests (circular_oracle_test.cpp,
// sincos_oracle_test.cpp).

#include <gtest/gtest.h>

#include <cstdint>

#include "fixed/fixed.hpp"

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

TEST(CircularPi, AreConstantExpressions) {
  static_assert(fixedpoint::to_raw(fixedpoint::sinpi(long_fixed(7))) == 0);
  static_assert(fixedpoint::to_raw(fixedpoint::cospi(long_fixed(7))) == -one);
  static_assert(fixedpoint::sinpi(long_fixed::from_raw(one / 4)) ==
                fixedpoint::cospi(long_fixed::from_raw(one / 4)));
  static_assert(fixedpoint::sincos(long_fixed(2)).cos == fixedpoint::cos(long_fixed(2)));
  SUCCEED();
}

}  // namespace
