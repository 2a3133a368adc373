// The first reference of make prove: the rounding read off an enclosure in each mode, the
// enclosures that straddle a boundary of the mode or leave the range refused, and the
// enclosures of the square root and of a function of the C library holding the exact value.

#include "prove/fast_reference.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::rounding;
using oracle::fixed_format;
using test_support::elementary_function;

constexpr fixed_format q7_8{16, true, 8};
constexpr fixed_format q8_0{8, true, 0};
constexpr fixed_format uq8_0{8, false, 0};
constexpr fixed_format q32_32{64, true, 32};

// The expected pattern in each mode (to nearest, toward zero, down, up); nothing where the
// enclosure holds a boundary of the mode or the result leaves the range.
struct rounding_case {
  fixed_format format;
  long double low;
  long double high;
  std::optional<std::uint64_t> expected[4];
};

const rounding_case rounding_cases[] = {
    {q8_0, 2.3L, 2.4L, {2, 2, 2, 3}},
    {q8_0, -2.4L, -2.3L, {0xFE, 0xFE, 0xFD, 0xFE}},
    // Across 2.5, the boundary of the nearest only.
    {q8_0, 2.4L, 2.6L, {std::nullopt, 2, 2, 3}},
    // Across 3, or on it: a boundary of the directed modes.
    {q8_0, 2.9L, 3.1L, {3, std::nullopt, std::nullopt, std::nullopt}},
    {q8_0, 3.0L, 3.0L, {3, std::nullopt, std::nullopt, std::nullopt}},
    // Beyond the range on one side of the rounding only.
    {q8_0, 127.2L, 127.3L, {127, 127, 127, std::nullopt}},
    {uq8_0, -0.3L, -0.2L, {0, 0, std::nullopt, 0}},
    {q7_8, 362.03L, 362.04L, {362, 362, 362, 363}},
};

TEST(FastReference, RoundsAnEnclosureThatHoldsNoBoundary) {
  for (const rounding_case& c : rounding_cases) {
    for (std::size_t m = 0; m < 4; ++m) {
      EXPECT_EQ(prove::rounded_pattern({c.low, c.high}, c.format, test_support::rounding_modes[m]),
                c.expected[m])
          << "[" << static_cast<double>(c.low) << ", " << static_cast<double>(c.high) << "] "
          << test_support::rounding_mode_names[m];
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

TEST(FastReference, LeavesToTheModelWhatItCannotDecide) {
  // A negative square root, an argument outside [-1, 1], a log of 0.
  EXPECT_FALSE(prove::enclose(elementary_function::sqrt, q8_0, 0xFF, 0));
  EXPECT_FALSE(prove::enclose(elementary_function::asin, q32_32, std::uint64_t{2} << 32, 0));
  EXPECT_FALSE(prove::enclose(elementary_function::log, q32_32, 0, 0));
  // sqrt(V * 2^32) of a 64-bit V is not exact in the significand.
  EXPECT_FALSE(prove::enclose(elementary_function::sqrt, q32_32, 5, 0));
}

}  // namespace
