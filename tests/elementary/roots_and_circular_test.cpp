// sqrt, cbrt, hypot and the circular functions at the points where they are exact or where the
// README's table fixes their value, their checked forms, their symmetries over a sample, and
// their use in constant expressions. The oracles (tests/oracle/tests/circular_oracle_test.cpp) check
// the rounding of everything else.
//
// Expected raw values of irrational results are the nearest integers to value * 2^32, from a
// 200-bit evaluation: sqrt 2 * 2^32 = 6074000999.952..., pi/2 * 2^32 = 6746518852.261...,
// pi * 2^32 = 13493037704.522..., pi/4 * 2^32 = 3373259426.130..., sin 1 * 2^32 = 3614090360.28...

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_limits.hpp"

namespace {

using fixedpoint::long_fixed;

constexpr std::int64_t one = std::int64_t{1} << 32;
constexpr std::int64_t half_pi = 6746518852;
constexpr std::int64_t pi = 13493037705;
constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();

constexpr long_fixed raw(std::int64_t v) {
  return long_fixed::from_raw(v);
}

// Every function here in constant expressions, through the fast path and the slow one.
static_assert(to_raw(fixedpoint::sqrt(long_fixed(2))) == 6074001000);
static_assert(to_raw(fixedpoint::cbrt(long_fixed(-8))) == -2 * one);
static_assert(to_raw(fixedpoint::hypot(long_fixed(3), long_fixed(4))) == 5 * one);
static_assert(to_raw(fixedpoint::sin(long_fixed(1))) == 3614090360);
static_assert(to_raw(fixedpoint::cos(long_fixed(0))) == one);
static_assert(!fixedpoint::checked_tan(raw(half_pi)).has_value());
static_assert(to_raw(fixedpoint::atan2(long_fixed(1), long_fixed(1))) == 3373259426);
static_assert(to_raw(fixedpoint::asin(long_fixed(1))) == half_pi);
static_assert(to_raw(fixedpoint::acos(long_fixed(-1))) == pi);
// cos 2^-16 = 1 - 2^-33 + 2^-66/24 - ...: 2^-36.6 units above a halfway point, which only the
// slow path decides.
static_assert(to_raw(fixedpoint::cos(raw(65536))) == one);

struct unary_case {
  const char* name;
  std::function<long_fixed(long_fixed)> plain;
  std::function<std::optional<long_fixed>(long_fixed)> checked;
  std::int64_t argument;
  std::int64_t expected;
  bool has_value;
};

TEST(ElementaryFunctions, ExactCasesDomainEndsAndSaturation) {
  const auto sqrt = [](long_fixed x) { return fixedpoint::sqrt(x); };
  const auto checked_sqrt = [](long_fixed x) { return fixedpoint::checked_sqrt(x); };
  const auto cbrt = [](long_fixed x) { return fixedpoint::cbrt(x); };
  const auto checked_cbrt = [](long_fixed x) { return fixedpoint::checked_cbrt(x); };
  const auto sin = [](long_fixed x) { return fixedpoint::sin(x); };
  const auto checked_sin = [](long_fixed x) { return fixedpoint::checked_sin(x); };
  const auto cos = [](long_fixed x) { return fixedpoint::cos(x); };
  const auto checked_cos = [](long_fixed x) { return fixedpoint::checked_cos(x); };
  const auto tan = [](long_fixed x) { return fixedpoint::tan(x); };
  const auto checked_tan = [](long_fixed x) { return fixedpoint::checked_tan(x); };
  const auto asin = [](long_fixed x) { return fixedpoint::asin(x); };
  const auto checked_asin = [](long_fixed x) { return fixedpoint::checked_asin(x); };
  const auto acos = [](long_fixed x) { return fixedpoint::acos(x); };
  const auto checked_acos = [](long_fixed x) { return fixedpoint::checked_acos(x); };
  const auto atan = [](long_fixed x) { return fixedpoint::atan(x); };
  const auto checked_atan = [](long_fixed x) { return fixedpoint::checked_atan(x); };
  const unary_case cases[] = {
      {"sqrt 0", sqrt, checked_sqrt, 0, 0, true},
      {"sqrt 4", sqrt, checked_sqrt, 4 * one, 2 * one, true},
      {"sqrt of the unit", sqrt, checked_sqrt, 1, 1 << 16, true},  // 2^-16 exactly
      {"sqrt max", sqrt, checked_sqrt, largest, 199032864766430, true},
      {"sqrt of a negative", sqrt, checked_sqrt, -1, 0, false},
      {"sqrt lowest", sqrt, checked_sqrt, lowest, 0, false},
      {"cbrt -8", cbrt, checked_cbrt, -8 * one, -2 * one, true},
      {"cbrt lowest", cbrt, checked_cbrt, lowest, -5541191377757, true},
      {"sin 0", sin, checked_sin, 0, 0, true},
      {"sin -2^31", sin, checked_sin, lowest, 4171745439, true},
      {"cos 0", cos, checked_cos, 0, one, true},
      {"tan 0", tan, checked_tan, 0, 0, true},
      {"tan 1", tan, checked_tan, one, 6689015244, true},
      // pi/2 rounded lies 0.26 units below pi/2: tan is about 2^66 there, and -2^66 a unit up.
      {"tan below the pole", tan, checked_tan, half_pi, largest, false},
      {"tan above the pole", tan, checked_tan, half_pi + 1, lowest, false},
      {"asin 0", asin, checked_asin, 0, 0, true},
      {"asin 1/2", asin, checked_asin, one / 2, 2248839617, true},
      {"asin 1", asin, checked_asin, one, half_pi, true},
      {"asin -1", asin, checked_asin, -one, -half_pi, true},
      {"asin above 1", asin, checked_asin, one + 1, half_pi, false},
      {"asin below -1", asin, checked_asin, lowest, -half_pi, false},
      {"acos 1", acos, checked_acos, one, 0, true},
      {"acos 0", acos, checked_acos, 0, half_pi, true},
      {"acos -1", acos, checked_acos, -one, pi, true},
      {"acos above 1", acos, checked_acos, largest, 0, false},
      {"acos below -1", acos, checked_acos, -one - 1, pi, false},
      {"atan 0", atan, checked_atan, 0, 0, true},
      {"atan of the unit", atan, checked_atan, 1, 1, true},
      // atan 2^31 = pi/2 - 2^-31 + ...: two units below pi/2.
      {"atan max", atan, checked_atan, largest, half_pi - 2, true},
      {"atan lowest", atan, checked_atan, lowest, -half_pi + 2, true},
  };
  for (const unary_case& c : cases) {
    const long_fixed x = raw(c.argument);
    EXPECT_EQ(to_raw(c.plain(x)), c.expected) << c.name;
    const std::optional<long_fixed> checked = c.checked(x);
    EXPECT_EQ(checked.has_value(), c.has_value) << c.name;
    if (checked && c.has_value) {
      EXPECT_EQ(to_raw(*checked), c.expected) << c.name;
    }
  }
}

TEST(ElementaryFunctions, BinaryExactCasesAndSaturation) {
  struct binary_case {
    const char* name;
    bool hypot;  // else atan2(a, b)
    std::int64_t a;
    std::int64_t b;
    std::int64_t expected;
    bool has_value;
  };
  const binary_case cases[] = {
      {"hypot 3 4", true, 3 * one, -4 * one, 5 * one, true},
      {"hypot 0 0", true, 0, 0, 0, true},
      {"hypot lowest 0", true, lowest, 0, largest, false},  // 2^31 is beyond the range
      {"hypot max max", true, largest, largest, largest, false},
      {"hypot just in range", true, largest, 0, largest, true},
      {"atan2 0 0", false, 0, 0, 0, true},
      {"atan2 0 positive", false, 0, 5, 0, true},
      {"atan2 0 negative", false, 0, -5, pi, true},
      {"atan2 positive 0", false, 1, 0, half_pi, true},
      {"atan2 negative 0", false, lowest, 0, -half_pi, true},
      {"atan2 1 1", false, one, one, 3373259426, true},
      {"atan2 -1 -1", false, -one, -one, -10119778278, true},  // -3pi/4 * 2^32 = -10119778278.39
  };
  for (const binary_case& c : cases) {
    const long_fixed a = raw(c.a);
    const long_fixed b = raw(c.b);
    const long_fixed plain = c.hypot ? fixedpoint::hypot(a, b) : fixedpoint::atan2(a, b);
    const std::optional<long_fixed> checked =
        c.hypot ? fixedpoint::checked_hypot(a, b) : fixedpoint::checked_atan2(a, b);
    EXPECT_EQ(to_raw(plain), c.expected) << c.name;
    EXPECT_EQ(checked.has_value(), c.has_value) << c.name;
    if (checked && c.has_value) {
      EXPECT_EQ(to_raw(*checked), c.expected) << c.name;
    }
  }
}

// Rounding to nearest commutes with negation, so the odd functions are odd and cos is even
// after rounding too, for every argument but lowest() (whose negation wraps) and tan's
// saturations (max() and lowest() are not each other's negation).
TEST(ElementaryFunctions, SymmetriesHoldAfterRounding) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    const auto v = static_cast<std::int64_t>(random() >> (random() % 64)) * (i % 2 == 0 ? 1 : -1);
    if (v == lowest) continue;
    const long_fixed x = raw(v);
    const std::string where = "at raw " + std::to_string(v);
    EXPECT_EQ(to_raw(fixedpoint::sin(-x)), -to_raw(fixedpoint::sin(x))) << where;
    EXPECT_EQ(to_raw(fixedpoint::cos(-x)), to_raw(fixedpoint::cos(x))) << where;
    if (fixedpoint::checked_tan(x)) {
      EXPECT_EQ(to_raw(fixedpoint::tan(-x)), -to_raw(fixedpoint::tan(x))) << where;
    }
    EXPECT_EQ(to_raw(fixedpoint::atan(-x)), -to_raw(fixedpoint::atan(x))) << where;
    EXPECT_EQ(to_raw(fixedpoint::asin(-x)), -to_raw(fixedpoint::asin(x))) << where;
    EXPECT_EQ(to_raw(fixedpoint::cbrt(-x)), -to_raw(fixedpoint::cbrt(x))) << where;
    EXPECT_EQ(to_raw(fixedpoint::atan2(-x, long_fixed(1))),
              -to_raw(fixedpoint::atan2(x, long_fixed(1))))
        << where;
  }
}

}  // namespace
