// The exact cases, the domains, the saturations and the symmetries of exp10, expm1, log1p,
// rsqrt and the hyperbolic functions and their inverses, plain and checked, and their use in
// constant expressions. The values in between are checked against MPFR (exp10, expm1, log1p and the
// hyperbolic functions) and GMP (rsqrt) by the oracle tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <span>

#include "fixed/fixed.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;
using test_support::elementary_function;
using fn = test_support::elementary_function;

constexpr std::int64_t one = std::int64_t{1} << 32;
constexpr std::int64_t max_raw = INT64_MAX;
constexpr std::int64_t lowest_raw = INT64_MIN;

long_fixed raw(std::int64_t r) {
  return long_fixed::from_raw(r);
}

struct expected {
  std::int64_t raw;
  bool in_range;
};

struct unary_case {
  const char* what;
  elementary_function f;
  std::int64_t x;
  expected result;
};

void expect_cases(std::span<const unary_case> cases) {
  for (const unary_case& c : cases) {
    const long_fixed plain = test_support::plain(c.f, raw(c.x));
    const std::optional<long_fixed> checked = test_support::checked(c.f, raw(c.x));
    EXPECT_EQ(fixedpoint::to_raw(plain), c.result.raw) << c.what;
    EXPECT_EQ(checked.has_value(), c.result.in_range) << c.what;
    if (checked && c.result.in_range) {
      EXPECT_EQ(fixedpoint::to_raw(*checked), c.result.raw) << c.what;
    }
  }
}

// Whether the checked form of f has a value at x: the two sides of a saturation threshold.
bool in_range(elementary_function f, std::int64_t x) {
  return test_support::checked(f, raw(x)).has_value();
}

TEST(ExponentialVariants, ExactValuesDomainAndSaturation) {
  const unary_case cases[] = {
      {"10^0 = 1", fn::exp10, 0, {one, true}},
      {"10^9", fn::exp10, 9 * one, {1'000'000'000 * one, true}},
      // 2^32 / 10 = 429496729.6 and 2^32 / 10^9 = 4.29...: rationals, never midpoints.
      {"10^-1", fn::exp10, -one, {429'496'730, true}},
      {"10^-9", fn::exp10, -9 * one, {4, true}},
      {"10^-10 = 0 (below 2^-33)", fn::exp10, -10 * one, {0, true}},
      {"10^10 saturates", fn::exp10, 10 * one, {max_raw, false}},
      {"10^(2^31 - 2^-32) saturates", fn::exp10, max_raw, {max_raw, false}},
      {"10^-2^31 = 0", fn::exp10, lowest_raw, {0, true}},
      {"expm1(0) = 0", fn::expm1, 0, {0, true}},
      {"expm1(1) = e - 1, e rounded less 1 exactly",
       fn::expm1,
       one,
       {fixedpoint::to_raw(fixedpoint::numbers::e) - one, true}},
      {"expm1(22) saturates", fn::expm1, 22 * one, {max_raw, false}},
      {"expm1(-23) = -1 (e^-23 below 2^-33)", fn::expm1, -23 * one, {-one, true}},
      {"expm1(-2^31) = -1", fn::expm1, lowest_raw, {-one, true}},
      {"expm1(2^-32) = 2^-32", fn::expm1, 1, {1, true}},
      {"expm1(-2^-32) = -2^-32", fn::expm1, -1, {-1, true}},
      {"log1p(0) = 0", fn::log1p, 0, {0, true}},
      {"log1p(1) = ln 2", fn::log1p, one, {fixedpoint::to_raw(fixedpoint::numbers::ln2), true}},
      {"log1p(2^-32) = 2^-32", fn::log1p, 1, {1, true}},
      {"log1p(-1), the pole", fn::log1p, -one, {lowest_raw, false}},
      {"log1p(-2) is outside the domain", fn::log1p, -2 * one, {lowest_raw, false}},
      {"log1p(lowest())", fn::log1p, lowest_raw, {lowest_raw, false}},
  };
  expect_cases(cases);
  std::int64_t power_of_ten = one;
  for (int n = 0; n <= 9; ++n) {
    if (n > 0) power_of_ten *= 10;
    const unary_case exact[] = {{"10^n exactly", fn::exp10, n * one, {power_of_ten, true}}};
    expect_cases(exact);
  }
  // The thresholds: 10^x = 2^31 at x = 9.3319, e^x - 1 = 2^31 at x = 21.4876; 10^x = 2^-33 at
  // -9.9336 and e^x = 2^-33 at x = -22.87, where the results reach 0 and -1.
  EXPECT_TRUE(in_range(fn::exp10, 40'079'000'000));
  EXPECT_FALSE(in_range(fn::exp10, 40'081'000'000));
  EXPECT_TRUE(in_range(fn::expm1, 92'287'000'000));
  EXPECT_FALSE(in_range(fn::expm1, 92'290'000'000));
  EXPECT_NE(fixedpoint::to_raw(fixedpoint::exp10(raw(-42'660'000'000))), 0);
  EXPECT_EQ(fixedpoint::to_raw(fixedpoint::exp10(raw(-42'670'000'000))), 0);
  EXPECT_NE(fixedpoint::to_raw(fixedpoint::expm1(raw(-98'240'000'000))), -one);
  EXPECT_EQ(fixedpoint::to_raw(fixedpoint::expm1(raw(-98'245'000'000))), -one);
  // log1p is ln(1 + x) for the exact 1 + x, to the top of the range.
  for (const std::int64_t x : {std::int64_t{-one + 1}, std::int64_t{-one / 2},
                               std::int64_t{3} * one, std::int64_t{max_raw - one}}) {
    EXPECT_EQ(fixedpoint::log1p(raw(x)), fixedpoint::log(raw(x + one))) << x;
  }
}

TEST(ReciprocalSquareRoot, PowersOfFourAndTheDomain) {
  // rsqrt(4^k 2^-32) = 2^(16 - k), raw 2^(48 - k): exact.
  for (int k = 0; k <= 31; ++k) {
    const unary_case exact[] = {{"rsqrt of a power of four",
                                 fn::rsqrt,
                                 std::int64_t{1} << (2 * k),
                                 {std::int64_t{1} << (48 - k), true}}};
    expect_cases(exact);
  }
  const unary_case cases[] = {
      {"rsqrt(0), the pole", fn::rsqrt, 0, {max_raw, false}},
      {"rsqrt(-1) is outside the domain", fn::rsqrt, -one, {max_raw, false}},
      {"rsqrt(lowest())", fn::rsqrt, lowest_raw, {max_raw, false}},
      // 2^48 / sqrt(2^63 - 1) = 2^16.5 (1 + 2^-64): 92681.9 rounds to 92682.
      {"rsqrt(max())", fn::rsqrt, max_raw, {92682, true}},
  };
  expect_cases(cases);
}

TEST(Hyperbolic, ExactValuesSaturationAndDomain) {
  const unary_case cases[] = {
      {"sinh(0) = 0", fn::sinh, 0, {0, true}},
      {"cosh(0) = 1", fn::cosh, 0, {one, true}},
      {"tanh(0) = 0", fn::tanh, 0, {0, true}},
      {"atanh(0) = 0", fn::atanh, 0, {0, true}},
      {"sinh(2^-32) = 2^-32", fn::sinh, 1, {1, true}},
      {"tanh(-2^-32) = -2^-32", fn::tanh, -1, {-1, true}},
      {"atanh(2^-32) = 2^-32", fn::atanh, 1, {1, true}},
      {"cosh(2^-32) = 1", fn::cosh, 1, {one, true}},
      {"sinh(23) saturates", fn::sinh, 23 * one, {max_raw, false}},
      {"sinh(-23) saturates low", fn::sinh, -23 * one, {lowest_raw, false}},
      {"cosh(-23) saturates", fn::cosh, -23 * one, {max_raw, false}},
      {"cosh(lowest())", fn::cosh, lowest_raw, {max_raw, false}},
      {"tanh(12) = 1", fn::tanh, 12 * one, {one, true}},
      {"tanh(-2^31) = -1", fn::tanh, lowest_raw, {-one, true}},
      {"atanh(1), the pole", fn::atanh, one, {max_raw, false}},
      {"atanh(-1), the pole", fn::atanh, -one, {lowest_raw, false}},
      {"atanh(2) is outside the domain", fn::atanh, 2 * one, {max_raw, false}},
      {"atanh(lowest())", fn::atanh, lowest_raw, {lowest_raw, false}},
      {"asinh(0) = 0", fn::asinh, 0, {0, true}},
      {"asinh(2^-32) = 2^-32", fn::asinh, 1, {1, true}},
      {"acosh(1) = 0", fn::acosh, one, {0, true}},
      {"acosh(1 - 2^-32) is outside the domain", fn::acosh, one - 1, {0, false}},
      {"acosh(-2) is outside the domain", fn::acosh, -2 * one, {0, false}},
      {"acosh(lowest())", fn::acosh, lowest_raw, {0, false}},
      // ln(2^31 + sqrt(2^62 + 1)) 2^32 = 95265423098.226, and the values at max() within 2^-30 of
      // it.
      {"asinh(lowest())", fn::asinh, lowest_raw, {-95'265'423'098, true}},
      {"asinh(max())", fn::asinh, max_raw, {95'265'423'098, true}},
      {"acosh(max())", fn::acosh, max_raw, {95'265'423'098, true}},
  };
  expect_cases(cases);
  // e^|x| / 2 = 2^31 - 2^-33 at |x| = 22.1807; 1 - tanh x = 2^-33 at x = 11.7835.
  EXPECT_TRUE(in_range(fn::sinh, 95'264'000'000));
  EXPECT_FALSE(in_range(fn::sinh, 95'267'000'000));
  EXPECT_TRUE(in_range(fn::sinh, -95'264'000'000));
  EXPECT_FALSE(in_range(fn::sinh, -95'267'000'000));
  EXPECT_TRUE(in_range(fn::cosh, -95'264'000'000));
  EXPECT_FALSE(in_range(fn::cosh, -95'267'000'000));
  EXPECT_LT(fixedpoint::to_raw(fixedpoint::tanh(raw(50'600'000'000))), one);
  EXPECT_EQ(fixedpoint::to_raw(fixedpoint::tanh(raw(50'620'000'000))), one);
}

// sinh, tanh and atanh are odd and cosh even, and the rounding to nearest keeps that.
TEST(Hyperbolic, Symmetries) {
  for (const std::int64_t x :
       {std::int64_t{3}, std::int64_t{65'536}, one / 3, one, 7 * one + 12'345, 21 * one, one - 1}) {
    EXPECT_EQ(fixedpoint::sinh(raw(-x)), -fixedpoint::sinh(raw(x))) << x;
    EXPECT_EQ(fixedpoint::cosh(raw(-x)), fixedpoint::cosh(raw(x))) << x;
    EXPECT_EQ(fixedpoint::tanh(raw(-x)), -fixedpoint::tanh(raw(x))) << x;
    EXPECT_EQ(fixedpoint::asinh(raw(-x)), -fixedpoint::asinh(raw(x))) << x;
    if (x < one) {
      EXPECT_EQ(fixedpoint::atanh(raw(-x)), -fixedpoint::atanh(raw(x))) << x;
    }
  }
}

TEST(ExponentialVariants, AreConstantExpressions) {
  static_assert(fixedpoint::to_raw(fixedpoint::exp10(long_fixed(3))) == 1000 * one);
  static_assert(fixedpoint::to_raw(fixedpoint::expm1(long_fixed(1))) ==
                fixedpoint::to_raw(fixedpoint::numbers::e) - one);
  static_assert(fixedpoint::log1p(long_fixed(1)) == fixedpoint::numbers::ln2);
  static_assert(fixedpoint::to_raw(fixedpoint::rsqrt(long_fixed(4))) == one / 2);
  static_assert(fixedpoint::sinh(long_fixed(-1)) == -fixedpoint::sinh(long_fixed(1)));
  static_assert(fixedpoint::to_raw(fixedpoint::cosh(long_fixed(0))) == one);
  static_assert(fixedpoint::to_raw(fixedpoint::tanh(long_fixed(20))) == one);
  static_assert(!fixedpoint::checked_atanh(long_fixed(1)).has_value());
  static_assert(fixedpoint::asinh(long_fixed(-3)) == -fixedpoint::asinh(long_fixed(3)));
  static_assert(fixedpoint::to_raw(fixedpoint::acosh(long_fixed(1))) == 0);
  SUCCEED();
}

}  // namespace
