// The first reference of make prove: the rounding read off an enclosure in each mode, the
// enclosures that straddle a boundary of the mode or leave the range refused, and the
// enclosures of the square root and of a function of the C library holding the exact value.

#include "prove/fast_reference.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "oracle/models/elementary_format_model.hpp"
#include "oracle/tests/rounding_direction.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::rounding;
using oracle::fixed_format;
using test_support::elementary_function;

constexpr fixed_format q7_8{16, true, 8};
constexpr fixed_format q8_0{8, true, 0};
constexpr fixed_format uq8_0{8, false, 0};
constexpr fixed_format q32_32{64, true, 32};
constexpr fixed_format q16_16{32, true, 16};
constexpr fixed_format uq1_15{16, false, 15};

// The expected result in each mode (to nearest, toward zero, down, up): the pattern in range,
// the bound with no value beyond it (above or below), nothing where the enclosure holds a
// boundary of the mode with different results either side.
using prove::format_result;
constexpr format_result above_q8{0x7F, false};
constexpr format_result below_q8{0x80, false};
constexpr format_result below_uq8{0x00, false};
constexpr std::optional<format_result> none;
constexpr format_result in_range(std::uint64_t pattern) {
  return {pattern, true};
}
constexpr long double tiny = 1e-15L;

struct rounding_case {
  fixed_format format;
  long double low;
  long double high;
  std::optional<format_result> expected[4];
};

const rounding_case rounding_cases[] = {
    {q8_0, 2.3L, 2.4L, {in_range(2), in_range(2), in_range(2), in_range(3)}},
    {q8_0, -2.4L, -2.3L, {in_range(0xFE), in_range(0xFE), in_range(0xFD), in_range(0xFE)}},
    // Across 2.5, the boundary of the nearest only.
    {q8_0, 2.4L, 2.6L, {none, in_range(2), in_range(2), in_range(3)}},
    // Across 3, a boundary of the directed modes; 3 exactly rounds to itself.
    {q8_0, 2.9L, 3.1L, {in_range(3), none, none, none}},
    {q8_0, 3.0L, 3.0L, {in_range(3), in_range(3), in_range(3), in_range(3)}},
    // Across 0 within (-1, 1): toward zero, both sides truncate to 0.
    {q8_0, -0.3L, 0.2L, {in_range(0), in_range(0), none, none}},
    // Beyond the range on one side of the rounding only.
    {q8_0, 127.2L, 127.3L, {in_range(127), in_range(127), in_range(127), above_q8}},
    {uq8_0, -0.3L, -0.2L, {in_range(0), in_range(0), below_uq8, in_range(0)}},
    {q7_8, 362.03L, 362.04L, {in_range(362), in_range(362), in_range(362), in_range(363)}},
    // At the top: 127 itself is in range in every mode; 127.5 ties to 128, beyond, but a value
    // below it rounds to 127 in the nearest; just above 127, only upward leaves the range.
    {q8_0, 127.0L, 127.0L, {in_range(127), in_range(127), in_range(127), in_range(127)}},
    {q8_0, 127.0L - tiny, 127.0L, {in_range(127), none, none, none}},
    {q8_0, 127.5L - tiny, 127.5L, {none, in_range(127), in_range(127), above_q8}},
    {q8_0, 127.5L, 127.5L + tiny, {none, in_range(127), in_range(127), above_q8}},
    {q8_0, 127.5L + tiny, 127.9L, {above_q8, in_range(127), in_range(127), above_q8}},
    {q8_0, 128.0L, 128.0L, {above_q8, above_q8, above_q8, above_q8}},
    {q8_0, 128.0L - tiny, 128.0L, {above_q8, none, none, above_q8}},
    // At the bottom: -128 is the least value; -128.5 ties to -128 in the nearest, whose values
    // just below round to -129; truncation and rounding up keep (-129, -128) in range.
    {q8_0, -128.0L, -128.0L, {in_range(0x80), in_range(0x80), in_range(0x80), in_range(0x80)}},
    {q8_0, -128.0L - tiny, -128.0L, {in_range(0x80), none, none, none}},
    {q8_0, -128.5L, -128.5L, {none, in_range(0x80), below_q8, in_range(0x80)}},
    {q8_0, -128.9L, -128.5L - tiny, {below_q8, in_range(0x80), below_q8, in_range(0x80)}},
    {q8_0, -129.0L, -129.0L, {below_q8, none, below_q8, none}},
    {q8_0, -130.0L, -129.0L - tiny, {below_q8, below_q8, below_q8, below_q8}},
    {q8_0, -1e30L, -1e20L, {below_q8, below_q8, below_q8, below_q8}},
    // An overflowed value of the C library, and a positive one below the least long double.
    {q8_0,
     1e4000L,
     std::numeric_limits<long double>::infinity(),
     {above_q8, above_q8, above_q8, above_q8}},
    {uq8_0,
     std::numeric_limits<long double>::denorm_min(),
     1e-300L,
     {in_range(0), in_range(0), in_range(0), in_range(1)}},
    // Unsigned: (-1, 0) truncates to 0; -1/2 ties to 0 in the nearest, below it to -1.
    {uq8_0, -0.9L, -0.1L, {none, in_range(0), below_uq8, in_range(0)}},
    {uq8_0, -0.6L, -0.5L - tiny, {below_uq8, in_range(0), below_uq8, in_range(0)}},
    {uq8_0, 255.2L, 255.4L, {in_range(255), in_range(255), in_range(255), {{0xFF, false}}}},
    // Q32.32's bounds, 2^63 units: the greatest value 2^63 - 1 and beyond it.
    {q32_32, 9223372036854775807.0L, 9223372036854775807.0L, {none, none, none, none}},
    {q32_32,
     9223372036854775808.0L,
     1e30L,
     {{{0x7FFFFFFFFFFFFFFF, false}},
      {{0x7FFFFFFFFFFFFFFF, false}},
      {{0x7FFFFFFFFFFFFFFF, false}},
      {{0x7FFFFFFFFFFFFFFF, false}}}},
};

TEST(FastReference, RoundsAnEnclosureThatHoldsNoBoundaryOrLeavesTheRange) {
  for (const rounding_case& c : rounding_cases) {
    for (std::size_t m = 0; m < 4; ++m) {
      const std::optional<format_result> got =
          prove::rounded_result({c.low, c.high}, c.format, test_support::rounding_modes[m]);
      EXPECT_EQ(got.has_value(), c.expected[m].has_value())
          << "[" << static_cast<double>(c.low) << ", " << static_cast<double>(c.high) << "] "
          << test_support::rounding_mode_names[m];
      if (got && c.expected[m]) {
        EXPECT_EQ(got->pattern, c.expected[m]->pattern)
            << "[" << static_cast<double>(c.low) << ", " << static_cast<double>(c.high) << "] "
            << test_support::rounding_mode_names[m];
        EXPECT_EQ(got->has_value, c.expected[m]->has_value)
            << "[" << static_cast<double>(c.low) << ", " << static_cast<double>(c.high) << "] "
            << test_support::rounding_mode_names[m];
      }
    }
  }
}

void expect_encloses(const std::optional<prove::enclosure>& e, long double exact) {
  ASSERT_TRUE(e.has_value());
  EXPECT_LT(e->low, exact);
  EXPECT_GT(e->high, exact);
  // Narrow enough to decide: well under one unit.
  EXPECT_LT(e->high - e->low, 1e-6L);
}

TEST(FastReference, EnclosesTheExactValue) {
  // sqrt(2) * 2^8 and sqrt(3 / 2^32) * 2^32 = sqrt(3 * 2^32).
  expect_encloses(prove::enclose(elementary_function::sqrt, q7_8, 0x200, 0), std::sqrt(2.0L) * 256);
  expect_encloses(prove::enclose(elementary_function::sqrt, fixed_format{32, false, 32}, 3, 0),
                  std::sqrt(3.0L) * 65536);
  // sin(pi x) and cos(pi x) next to their zeros, at 1 - 2^-16 and 1/2 + 2^-16 in UQ0.16: both
  // are -+sin(pi 2^-16), many ulps of which the C library's sin of pi x misses.
  const long double small_sine = std::sin(std::numbers::pi_v<long double> / 65536) * 65536;
  expect_encloses(
      prove::enclose(elementary_function::sinpi, fixed_format{16, false, 16}, 0xFFFF, 0),
      small_sine);
  expect_encloses(
      prove::enclose(elementary_function::cospi, fixed_format{16, false, 16}, 0x8001, 0),
      -small_sine);
  // asin(1/2) = pi / 6.
  expect_encloses(prove::enclose(elementary_function::asin, q32_32, std::uint64_t{1} << 31, 0),
                  std::numbers::pi_v<long double> / 6 * 4294967296.0L);
}

// Near the ends of the range, where the result goes from in range to saturated, and of the domain
// of asin and acos, outside which the plain form is the value at the nearer end and the checked
// form has none: wherever the enclosure decides, it decides as the model does, and it decides
// both sides. exp2(15) is 2^31
// units of Q16.16 exactly, one beyond the greatest value: in range toward zero and down would be
// wrong. The others: exp(ln 2^15) and sinh(-asinh 2^15) on Q16.16, exp2 and exp near 1 and ln 2
// on UQ1.15, whose greatest value is 2 - 2^-15, and exp of Q16.16 overflowing long double and
// underflowing it.
struct boundary_window {
  elementary_function function;
  fixed_format format;
  std::int64_t centre;  // raw
};

const boundary_window boundary_windows[] = {
    {elementary_function::exp2, q16_16, 15 << 16},
    {elementary_function::exp, q16_16, 681391},    // ln(2^15) * 2^16 = 681391.2
    {elementary_function::sinh, q16_16, -726817},  // -asinh(2^15) * 2^16 = -726817.5
    {elementary_function::exp2, uq1_15, 1 << 15},
    {elementary_function::exp, uq1_15, 22713},  // ln 2 * 2^15 = 22713.0
    {elementary_function::asin, q16_16, 1 << 16},
    {elementary_function::acos, q16_16, 1 << 16},
    {elementary_function::acos, q16_16, -(1 << 16)},
};

TEST(FastReference, DecidesTheEndsOfTheRangeAsTheModelDoes) {
  for (const boundary_window& w : boundary_windows) {
    bool saw_value = false;
    bool saw_none = false;
    for (std::int64_t raw = w.centre - 64; raw <= w.centre + 64; ++raw) {
      const std::uint64_t a = static_cast<std::uint64_t>(raw) & w.format.mask();
      const std::optional<prove::enclosure> e = prove::enclose(w.function, w.format, a, 0);
      ASSERT_TRUE(e.has_value()) << test_support::name_of(w.function) << " " << raw;
      for (std::size_t m = 0; m < 4; ++m) {
        const std::optional<format_result> got =
            prove::rounded_result(*e, w.format, test_support::rounding_modes[m]);
        if (!got) continue;
        const oracle::format_expectation model = oracle::expected_on_format(
            w.function, w.format, oracle::direction_of(test_support::rounding_modes[m]), a, 0);
        ASSERT_FALSE(model.undecided);
        EXPECT_EQ(got->pattern, model.pattern) << test_support::name_of(w.function) << " " << raw
                                               << " " << test_support::rounding_mode_names[m];
        EXPECT_EQ(got->has_value, model.has_value)
            << test_support::name_of(w.function) << " " << raw << " "
            << test_support::rounding_mode_names[m];
        (got->has_value ? saw_value : saw_none) = true;
      }
    }
    EXPECT_TRUE(saw_value && saw_none) << test_support::name_of(w.function);
  }
}

TEST(FastReference, DecidesValuesBeyondLongDoubleInEveryMode) {
  // exp(12000) overflows long double and exp(-12000) underflows it: saturated, and 0 or the least
  // value 2^-16 upward.
  const std::uint64_t above = std::uint64_t{12000} << 16;
  const std::uint64_t below =
      static_cast<std::uint64_t>(std::int64_t{-12000} << 16) & q16_16.mask();
  const std::optional<prove::enclosure> high =
      prove::enclose(elementary_function::exp, q16_16, above, 0);
  const std::optional<prove::enclosure> low =
      prove::enclose(elementary_function::exp, q16_16, below, 0);
  ASSERT_TRUE(high && low);
  for (std::size_t m = 0; m < 4; ++m) {
    const rounding mode = test_support::rounding_modes[m];
    EXPECT_EQ(prove::rounded_result(*high, q16_16, mode), (format_result{0x7FFFFFFF, false}));
    EXPECT_EQ(prove::rounded_result(*low, q16_16, mode),
              in_range(mode == rounding::toward_positive ? 1 : 0));
  }
}

// Outside the domain and at pow's special cases, the values that the library states, decided in
// every mode as the model decides them: 0, the greatest or the lowest value with no checked
// value, pow(x, 0) = 1 and pow(0, y > 0) = 0 exactly; and tanh and expm1 where the C library
// gives their limits, 1, -1 and -1, which the exact values never reach.
struct stated_case {
  elementary_function function;
  fixed_format format;
  std::uint64_t a;
  std::uint64_t b;
};

constexpr std::uint64_t q16(double v) {
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(v * 65536)) & 0xFFFFFFFF;
}

const stated_case stated_cases[] = {
    {elementary_function::sqrt, q8_0, 0xFF, 0},
    {elementary_function::acosh, q16_16, q16(0.5), 0},
    {elementary_function::rsqrt, q16_16, 0, 0},
    {elementary_function::rsqrt, q16_16, q16(-3), 0},
    {elementary_function::log, q16_16, 0, 0},
    {elementary_function::log2, q16_16, q16(-1), 0},
    {elementary_function::log10, uq8_0, 0, 0},
    {elementary_function::log1p, q16_16, q16(-1), 0},
    {elementary_function::atanh, q16_16, q16(1), 0},
    {elementary_function::atanh, q16_16, q16(-2), 0},
    {elementary_function::pow, q16_16, 0, q16(-1)},
    {elementary_function::pow, q16_16, 0, q16(2.5)},
    {elementary_function::pow, q16_16, q16(-1.5), q16(0.5)},
    {elementary_function::pow, q16_16, q16(-1.5), 0},
    {elementary_function::pow, q16_16, 0, 0},
    {elementary_function::pow, fixed_format{32, false, 32}, 0x80000000, 0},  // 1 is beyond UQ0.32
    {elementary_function::tanh, q16_16, q16(30000), 0},
    {elementary_function::tanh, q16_16, q16(-24), 0},
    {elementary_function::tanh, q7_8, 0x7FFF, 0},
    {elementary_function::expm1, q16_16, q16(-30000), 0},
    {elementary_function::expm1, q16_16, q16(-46), 0},
};

TEST(FastReference, DecidesTheStatedValuesAsTheModelDoes) {
  for (const stated_case& c : stated_cases) {
    const std::optional<prove::enclosure> e = prove::enclose(c.function, c.format, c.a, c.b);
    ASSERT_TRUE(e.has_value()) << test_support::name_of(c.function) << " " << c.a << " " << c.b;
    for (std::size_t m = 0; m < 4; ++m) {
      const std::optional<format_result> got =
          prove::rounded_result(*e, c.format, test_support::rounding_modes[m]);
      const oracle::format_expectation model = oracle::expected_on_format(
          c.function, c.format, oracle::direction_of(test_support::rounding_modes[m]), c.a, c.b);
      ASSERT_TRUE(got.has_value()) << test_support::name_of(c.function) << " " << c.a << " " << c.b
                                   << " " << test_support::rounding_mode_names[m];
      EXPECT_EQ(*got, (format_result{model.pattern, model.has_value}))
          << test_support::name_of(c.function) << " " << c.a << " " << c.b << " "
          << test_support::rounding_mode_names[m];
    }
  }
}

TEST(FastReference, LeavesToTheModelWhatItCannotDecide) {
  // sqrt(V * 2^32) of a 64-bit V is not exact in the significand.
  EXPECT_FALSE(prove::enclose(elementary_function::sqrt, q32_32, 5, 0));
}

}  // namespace
