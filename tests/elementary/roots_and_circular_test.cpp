// sqrt, cbrt, hypot and the circular functions at the points where they are exact or where the
// README's table fixes their value, their checked forms, their symmetries over a sample, and
// their use in constant expressions; the integer cube roots beneath cbrt at the ends of their
// ranges. The oracles (tests/oracle/tests/circular_oracle_test.cpp)
// check the rounding of everything else.
//
// Expected raw values of irrational results are the nearest integers to value * 2^32, from a
// 200-bit evaluation: sqrt 2 * 2^32 = 6074000999.952..., pi/2 * 2^32 = 6746518852.261...,
// pi * 2^32 = 13493037704.522..., pi/4 * 2^32 = 3373259426.130..., sin 1 * 2^32 = 3614090360.28...

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_limits.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;
using fn = test_support::elementary_function;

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

// f(a) or f(a, b): the plain form's raw value and whether the checked form holds it too.
struct function_case {
  const char* name;
  fn function;
  std::int64_t a;
  std::int64_t b;
  std::int64_t expected;
  bool has_value;
};

void expect_cases(std::span<const function_case> cases) {
  for (const function_case& c : cases) {
    const long_fixed a = raw(c.a);
    const long_fixed b = raw(c.b);
    EXPECT_EQ(to_raw(test_support::plain(c.function, a, b)), c.expected) << c.name;
    const std::optional<long_fixed> checked = test_support::checked(c.function, a, b);
    EXPECT_EQ(checked.has_value(), c.has_value) << c.name;
    if (checked && c.has_value) {
      EXPECT_EQ(to_raw(*checked), c.expected) << c.name;
    }
  }
}

TEST(ElementaryFunctions, ExactCasesDomainEndsAndSaturation) {
  const function_case cases[] = {
      {"sqrt 0", fn::sqrt, 0, 0, 0, true},
      {"sqrt 4", fn::sqrt, 4 * one, 0, 2 * one, true},
      {"sqrt of the unit", fn::sqrt, 1, 0, 1 << 16, true},  // 2^-16 exactly
      {"sqrt max", fn::sqrt, largest, 0, 199032864766430, true},
      {"sqrt of a negative", fn::sqrt, -1, 0, 0, false},
      {"sqrt lowest", fn::sqrt, lowest, 0, 0, false},
      {"cbrt -8", fn::cbrt, -8 * one, 0, -2 * one, true},
      {"cbrt lowest", fn::cbrt, lowest, 0, -5541191377757, true},
      {"sin 0", fn::sin, 0, 0, 0, true},
      {"sin -2^31", fn::sin, lowest, 0, 4171745439, true},
      {"cos 0", fn::cos, 0, 0, one, true},
      {"tan 0", fn::tan, 0, 0, 0, true},
      {"tan 1", fn::tan, one, 0, 6689015244, true},
      // pi/2 rounded lies 0.26 units below pi/2: tan is about 2^66 there, and -2^66 a unit up.
      {"tan below the pole", fn::tan, half_pi, 0, largest, false},
      {"tan above the pole", fn::tan, half_pi + 1, 0, lowest, false},
      {"asin 0", fn::asin, 0, 0, 0, true},
      {"asin 1/2", fn::asin, one / 2, 0, 2248839617, true},
      {"asin 1", fn::asin, one, 0, half_pi, true},
      {"asin -1", fn::asin, -one, 0, -half_pi, true},
      {"asin above 1", fn::asin, one + 1, 0, half_pi, false},
      {"asin below -1", fn::asin, lowest, 0, -half_pi, false},
      {"acos 1", fn::acos, one, 0, 0, true},
      {"acos 0", fn::acos, 0, 0, half_pi, true},
      {"acos -1", fn::acos, -one, 0, pi, true},
      {"acos above 1", fn::acos, largest, 0, 0, false},
      {"acos below -1", fn::acos, -one - 1, 0, pi, false},
      {"atan 0", fn::atan, 0, 0, 0, true},
      {"atan of the unit", fn::atan, 1, 0, 1, true},
      // atan 2^31 = pi/2 - 2^-31 + ...: two units below pi/2.
      {"atan max", fn::atan, largest, 0, half_pi - 2, true},
      {"atan lowest", fn::atan, lowest, 0, -half_pi + 2, true},
  };
  expect_cases(cases);
}

TEST(ElementaryFunctions, BinaryExactCasesAndSaturation) {
  const function_case cases[] = {
      {"hypot 3 4", fn::hypot, 3 * one, -4 * one, 5 * one, true},
      {"hypot 0 0", fn::hypot, 0, 0, 0, true},
      {"hypot lowest 0", fn::hypot, lowest, 0, largest, false},  // 2^31 is beyond the range
      {"hypot max max", fn::hypot, largest, largest, largest, false},
      {"hypot just in range", fn::hypot, largest, 0, largest, true},
      {"atan2 0 0", fn::atan2, 0, 0, 0, true},
      {"atan2 0 positive", fn::atan2, 0, 5, 0, true},
      {"atan2 0 negative", fn::atan2, 0, -5, pi, true},
      {"atan2 positive 0", fn::atan2, 1, 0, half_pi, true},
      {"atan2 negative 0", fn::atan2, lowest, 0, -half_pi, true},
      {"atan2 1 1", fn::atan2, one, one, 3373259426, true},
      // -3pi/4 * 2^32 = -10119778278.39
      {"atan2 -1 -1", fn::atan2, -one, -one, -10119778278, true},
  };
  expect_cases(cases);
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

// floor(cbrt(n)) at the ends of its two ranges (below 2^128 and below 2^192), where a root's
// successor's cube no longer fits or a low bit decides: r^3 <= n < (r + 1)^3 in 256 bits.
TEST(IntegerRoots, CubeRootIsTheFloorAtTheEndsOfTheRange) {
  using fixedpoint::detail::uint128;
  using fixedpoint::detail::wide_unsigned;
  using fixedpoint::detail::elementary::floor_cube_root;
  const auto cube = [](std::uint64_t r) {
    const auto w = fixedpoint::detail::resize<2>(wide_unsigned<1>::from_u64(r));
    return fixedpoint::detail::multiply_full(fixedpoint::detail::multiply_full(w, w),
                                             fixedpoint::detail::resize<1>(w));
  };
  const auto is_floor_root = [&](const wide_unsigned<3>& n, std::uint64_t r) {
    const auto n5 = fixedpoint::detail::resize<5>(n);
    const auto next = fixedpoint::detail::resize<5>(cube(r + 1));
    return !(n5 < cube(r)) && (r + 1 == 0 || n5 < next);
  };
  constexpr std::uint64_t ones = ~std::uint64_t{0};
  constexpr std::uint64_t largest_128 = 6'981'463'658'331ULL;  // floor(cbrt(2^128 - 1))
  const auto c = cube(largest_128);
  const std::vector<uint128> narrow = {{ones, ones},
                                       {c.limbs[0], c.limbs[1]},
                                       {c.limbs[0] - 1, c.limbs[1]},
                                       {0, std::uint64_t{1} << 63},
                                       {1, 0},
                                       {7, 0},
                                       {8, 0}};
  for (const uint128& n : narrow) {
    const std::uint64_t r = floor_cube_root(n);
    EXPECT_TRUE(is_floor_root(wide_unsigned<3>{{n.low, n.high, 0}}, r)) << n.high << " " << n.low;
  }
  const auto top = cube(ones);  // (2^64 - 1)^3
  std::vector<wide_unsigned<3>> wide = {{{ones, ones, ones}},
                                        {{top.limbs[0], top.limbs[1], top.limbs[2]}},
                                        {{top.limbs[0] - 1, top.limbs[1], top.limbs[2]}},
                                        {{0, 0, std::uint64_t{1} << 63}},
                                        {{0, 0, 1}},
                                        {{ones, ones, 0}},
                                        {{0, 0x4000'0000'0000'0000ULL, 0}}};
  std::mt19937_64 random(0x726F6F7473ULL);
  for (int i = 0; i < 2000; ++i) {
    const unsigned shift = static_cast<unsigned>(random() % 192);
    wide.push_back(
        fixedpoint::detail::shift_right(wide_unsigned<3>{{random(), random(), random()}}, shift));
  }
  for (const wide_unsigned<3>& n : wide) {
    const std::uint64_t r = floor_cube_root(n);
    EXPECT_TRUE(is_floor_root(n, r)) << n.limbs[2] << " " << n.limbs[1] << " " << n.limbs[0];
  }
}

}  // namespace
