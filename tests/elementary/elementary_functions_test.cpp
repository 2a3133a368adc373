// The exact cases, the domains and the saturations of exp, exp2, log, log2, log10 and pow, plain
// and checked, and their use in constant expressions. The values in between are checked against
// MPFR by the oracle tests (tests/oracle/tests/elementary_oracle_test.cpp), and at the arguments
// nearest a rounding boundary by elementary_hard_cases_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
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

// An expected result: the plain form's raw value, and whether the checked form holds it.
struct expected {
  std::int64_t raw;
  bool in_range;
};

// f(x) or f(x, y) in both forms against the expected result.
void expect_forms(elementary_function f, std::int64_t x, std::int64_t y, expected e,
                  const char* what) {
  const long_fixed plain = test_support::plain(f, raw(x), raw(y));
  const std::optional<long_fixed> checked = test_support::checked(f, raw(x), raw(y));
  EXPECT_EQ(fixedpoint::to_raw(plain), e.raw) << test_support::name_of(f) << ": " << what;
  EXPECT_EQ(checked.has_value(), e.in_range) << test_support::name_of(f) << ": " << what;
  if (checked && e.in_range) {
    EXPECT_EQ(fixedpoint::to_raw(*checked), e.raw) << test_support::name_of(f) << ": " << what;
  }
}

struct unary_case {
  const char* what;
  elementary_function f;
  std::int64_t x;
  expected result;
};

void expect_cases(std::span<const unary_case> cases) {
  for (const unary_case& c : cases) expect_forms(c.f, c.x, 0, c.result, c.what);
}

TEST(Exponentials, ExactValuesDomainAndSaturation) {
  const unary_case cases[] = {
      {"exp(0) = 1", fn::exp, 0, {one, true}},
      {"exp(22) saturates", fn::exp, 22 * one, {max_raw, false}},
      {"exp(2^31 - 2^-32) saturates", fn::exp, max_raw, {max_raw, false}},
      {"exp(-23) = 0 (below 2^-33)", fn::exp, -23 * one, {0, true}},
      {"exp(-2^31) = 0", fn::exp, lowest_raw, {0, true}},
      {"2^0 = 1", fn::exp2, 0, {one, true}},
      {"2^30", fn::exp2, 30 * one, {one << 30, true}},
      {"2^-32, the least unit", fn::exp2, -32 * one, {1, true}},
      {"2^-33, a tie, rounds to the even 0", fn::exp2, -33 * one, {0, true}},
      {"2^(-33 + 2^-32) rounds up to 2^-32", fn::exp2, -33 * one + 1, {1, true}},
      {"2^31 saturates", fn::exp2, 31 * one, {max_raw, false}},
      // 2^(31 - 2^-32) = 2^31 - 0.35
      {"2^(31 - 2^-32) is in range", fn::exp2, 31 * one - 1, {max_raw - 1488522235, true}},
      {"2^-34 = 0", fn::exp2, -34 * one, {0, true}},
  };
  expect_cases(cases);
}

TEST(Logarithms, ExactValuesAndTheDomain) {
  const unary_case cases[] = {
      {"ln 1 = 0", fn::log, one, {0, true}},
      {"ln 0 is outside the domain", fn::log, 0, {lowest_raw, false}},
      {"ln -1 is outside the domain", fn::log, -one, {lowest_raw, false}},
      {"ln of lowest()", fn::log, lowest_raw, {lowest_raw, false}},
      {"log2 0", fn::log2, 0, {lowest_raw, false}},
      {"log10 of a negative", fn::log10, -5, {lowest_raw, false}},
  };
  expect_cases(cases);
  for (int e = -32; e <= 30; ++e) {
    expect_forms(fn::log2, std::int64_t{1} << (32 + e), 0, {e * one, true},
                 "log2 of a power of two");
  }
  std::int64_t power_of_ten = 1;
  for (int n = 0; n <= 9; ++n, power_of_ten *= 10)
    expect_forms(fn::log10, power_of_ten * one, 0, {n * one, true}, "log10 of a power of ten");
}

TEST(Power, CasesOfTheDomainExactValuesAndMidpoints) {
  struct pow_case {
    const char* what;
    std::int64_t x, y;
    expected result;
  };
  const pow_case cases[] = {
      {"y = 0 gives 1", 5 * one, 0, {one, true}},
      {"0^0 = 1", 0, 0, {one, true}},
      {"(-3)^0 = 1", -3 * one, 0, {one, true}},
      {"0^2 = 0", 0, 2 * one, {0, true}},
      {"0^-1 is the pole", 0, -one, {max_raw, false}},
      {"(-2)^0.5 is outside the domain", -2 * one, one / 2, {0, false}},
      {"(-2)^3 = -8", -2 * one, 3 * one, {-8 * one, true}},
      {"(-2)^31 = -2^31 = lowest()", -2 * one, 31 * one, {lowest_raw, true}},
      {"(-2)^32 saturates", -2 * one, 32 * one, {max_raw, false}},
      {"(-2)^33 saturates low", -2 * one, 33 * one, {lowest_raw, false}},
      {"2^31 saturates", 2 * one, 31 * one, {max_raw, false}},
      {"2^10 = 1024", 2 * one, 10 * one, {1024 * one, true}},
      {"4^0.5 = 2", 4 * one, one / 2, {2 * one, true}},
      {"9^-0.5 is not a multiple of 2^-32", 9 * one, -one / 2, {1431655765, true}},
      {"1^y = 1", one, 12345 * one + 7, {one, true}},
      {"(-1)^odd = -1", -one, 7 * one, {-one, true}},
      {"0.25^16.5 = 2^-33, a tie to the even 0", one / 4, 16 * one + one / 2, {0, true}},
      {"2^-33 by an integer exponent: 0.5^33", one / 2, 33 * one, {0, true}},
      {"8^-11 = 2^-33", 8 * one, -11 * one, {0, true}},
      {"(-0.5)^33 = -2^-33, a tie to 0", -one / 2, 33 * one, {0, true}},
      {"(2^-32)^2 = 2^-64 = 0", 1, 2 * one, {0, true}},
  };
  for (const pow_case& c : cases) expect_forms(fn::pow, c.x, c.y, c.result, c.what);
  // (9/4)^16.5 = (3/2)^33 = 3^33 / 2^33: the midpoint between (3^33 - 1)/2 and (3^33 + 1)/2
  // units of 2^-32; 3^33 = 5559060566555523, whose half rounded to even is 2779530283277762.
  expect_forms(fn::pow, 9 * one / 4, 16 * one + one / 2, {2779530283277762, true},
               "(9/4)^16.5 = 3^33 2^-33, a tie");
}

TEST(ElementaryFunctions, AreConstantExpressions) {
  static_assert(fixedpoint::to_raw(fixedpoint::exp(long_fixed(1))) ==
                fixedpoint::to_raw(fixedpoint::numbers::e));
  static_assert(fixedpoint::to_raw(fixedpoint::log(fixedpoint::numbers::e)) == one);
  static_assert(fixedpoint::to_raw(fixedpoint::exp2(long_fixed(-1))) == one / 2);
  static_assert(fixedpoint::to_raw(fixedpoint::log2(long_fixed(1024))) == 10 * one);
  static_assert(fixedpoint::to_raw(fixedpoint::log10(long_fixed(1000))) == 3 * one);
  static_assert(fixedpoint::to_raw(fixedpoint::pow(long_fixed(3), long_fixed(4))) == 81 * one);
  static_assert(!fixedpoint::checked_log(long_fixed(0)).has_value());
  SUCCEED();
}

}  // namespace
