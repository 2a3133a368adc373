// decide_rounding against a direct count: an interval of approximations decides the rounding
// exactly when every integer in it (in units of 2^-fraction_bits) rounds to the same multiple of
// 2^-32 and none is a midpoint (in the directed modes: none is a multiple), which a loop over the
// interval's few integers shows.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>

#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/rounding_decision.hpp"
#include "fixed/rounding.hpp"

namespace {

using fixedpoint::detail::shift_left;
using fixedpoint::detail::wide_unsigned;
using fixedpoint::detail::elementary::decide_rounding;

// The integer nearest to v / 2^shift, and whether v / 2^shift is a midpoint.
struct rounded_point {
  std::uint64_t nearest;
  bool is_midpoint;
};
rounded_point round_point(std::uint64_t v, unsigned shift) {
  const std::uint64_t unit = std::uint64_t{1} << shift;
  const std::uint64_t rest = v % unit;
  return {v / unit + (rest > unit / 2 ? 1U : 0U), rest == unit / 2};
}

TEST(DecideRounding, AgreesWithACountOverTheInterval) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 300000; ++i) {
    const unsigned fraction_bits = 33 + static_cast<unsigned>(random() % 8);
    const unsigned shift = fraction_bits - 32;
    const std::uint64_t approximation = random() % (std::uint64_t{1} << 20);
    const std::uint64_t error = 1 + random() % 6;
    std::optional<std::uint64_t> expected;
    bool undecided = false;
    const std::uint64_t lower = approximation > error ? approximation - error : 0;
    for (std::uint64_t v = lower; v <= approximation + error; ++v) {
      const rounded_point p = round_point(v, shift);
      if (p.is_midpoint || (expected && *expected != p.nearest)) undecided = true;
      expected = p.nearest;
    }
    const auto decision =
        decide_rounding(wide_unsigned<2>::from_u64(approximation), error, fraction_bits);
    ASSERT_EQ(decision.has_value(), !undecided)
        << approximation << " +- " << error << " at " << fraction_bits;
    if (decision) {
      ASSERT_EQ(*decision, wide_unsigned<2>::from_u64(*expected));
    }
  }
}

TEST(DecideRounding, IntervalsAroundMidpointsAndMultiplesAtWideScales) {
  // At 2^-fraction_bits with fraction_bits - 32 from 65 to 127: an approximation a few units from
  // the midpoint after the unit q, or from q itself, with a few units of error.
  std::mt19937_64 random(5);
  for (int i = 0; i < 200000; ++i) {
    const unsigned shift = 65 + static_cast<unsigned>(random() % 63);
    const std::uint64_t q = random() >> (random() % 64);
    const auto offset = static_cast<std::int64_t>(random() % 41) - 20;
    const std::uint64_t error = 1 + random() % 10;
    const bool near_midpoint = (random() & 1) != 0;
    if (!near_midpoint && offset < 0 && q == 0) continue;  // below 0: no approximation of t >= 0
    wide_unsigned<3> a = shift_left(wide_unsigned<3>::from_u64(q), shift);
    if (near_midpoint) a = a + wide_unsigned<3>::power_of_two(shift - 1);
    if (offset >= 0) {
      a = a + wide_unsigned<3>::from_u64(static_cast<std::uint64_t>(offset));
    } else {
      a = a - wide_unsigned<3>::from_u64(static_cast<std::uint64_t>(-offset));
    }
    const auto decision = decide_rounding(a, error, shift + 32);
    if (near_midpoint && static_cast<std::uint64_t>(offset < 0 ? -offset : offset) <= error) {
      ASSERT_FALSE(decision.has_value()) << shift << " " << q << " " << offset << " " << error;
      continue;
    }
    ASSERT_TRUE(decision.has_value()) << shift << " " << q << " " << offset << " " << error;
    std::uint64_t expected = q;
    if (near_midpoint && offset > 0) ++expected;
    ASSERT_EQ(*decision, wide_unsigned<3>::from_u64(expected))
        << shift << " " << q << " " << offset;
  }
}

TEST(DecideRounding, OneLimbAgreesWithTheCountInTwoLimbs) {
  // One-limb approximations (their own shortcut) against the same values in two limbs (the
  // general count): near a midpoint or a multiple, near the top of the limb, errors up to 2^63.
  // Where the interval reaches below 0 the shortcut may leave undecided what the count decides
  // as 0; nowhere else may they differ.
  std::mt19937_64 random(64);
  for (int i = 0; i < 300000; ++i) {
    const unsigned shift = 1 + static_cast<unsigned>(random() % 64);
    const std::uint64_t unit = shift == 64 ? 0 : std::uint64_t{1} << shift;
    std::uint64_t a = random() >> (random() % 64);
    if ((random() & 1) != 0 && shift < 64)
      a = (a & ~(unit - 1)) + ((random() & 1) != 0 ? unit / 2 : 0) + (random() % 41) - 20;
    const std::uint64_t error = random() % 4 == 0 ? random() >> (random() % 64) : random() % 40;
    const auto one = decide_rounding(wide_unsigned<1>::from_u64(a), error, shift + 32);
    const auto two = decide_rounding(wide_unsigned<2>::from_u64(a), error, shift + 32);
    if (one) {
      ASSERT_TRUE(two.has_value()) << a << " +- " << error << " at " << shift;
      ASSERT_EQ(one->limbs[0], two->limbs[0]) << a << " +- " << error << " at " << shift;
    } else if (two) {
      ASSERT_TRUE(a <= error && two->is_zero()) << a << " +- " << error << " at " << shift;
    }
  }
}

TEST(DecideRounding, AnExactValueRoundsTiesToEven) {
  struct exact_case {
    std::uint64_t approximation;
    unsigned fraction_bits;
    std::uint64_t nearest;
  };
  const exact_case cases[] = {
      {0b0'1, 33, 0},  {0b1'1, 33, 2},  {0b10'1, 33, 2}, {0b11'1, 33, 4},  // ties
      {0b1'01, 34, 1}, {0b1'11, 34, 2}, {0b0'00, 34, 0}, {0b111'100, 35, 8},
  };
  for (const exact_case& c : cases) {
    const auto decision =
        decide_rounding(wide_unsigned<1>::from_u64(c.approximation), 0, c.fraction_bits);
    ASSERT_TRUE(decision.has_value());
    EXPECT_EQ(decision->limbs[0], c.nearest) << c.approximation << " at " << c.fraction_bits;
  }
}

TEST(DecideRounding, WideIntervalsNearTheTopOfTheLimbs) {
  // A midpoint between 2^63 - 1 and 2^63 units of 2^-32, approached from either side in 256-bit
  // approximations at 2^-220: the interval decides only when it keeps to one side.
  const unsigned fraction_bits = 220;
  wide_unsigned<4> midpoint = wide_unsigned<4>::power_of_two(63 + 188);
  midpoint = midpoint - wide_unsigned<4>::power_of_two(187);
  wide_unsigned<4> below = midpoint - wide_unsigned<4>::from_u64(1000);
  wide_unsigned<4> above = midpoint + wide_unsigned<4>::from_u64(1000);
  const wide_unsigned<4> low_result =
      wide_unsigned<4>::power_of_two(63) - wide_unsigned<4>::from_u64(1);
  EXPECT_EQ(decide_rounding(below, 999, fraction_bits), low_result);
  EXPECT_EQ(decide_rounding(below, 1000, fraction_bits), std::nullopt);
  EXPECT_EQ(decide_rounding(above, 999, fraction_bits), wide_unsigned<4>::power_of_two(63));
  EXPECT_EQ(decide_rounding(above, 1000, fraction_bits), std::nullopt);
  // The largest approximation the limbs hold, with the interval above it.
  const wide_unsigned<4> top{{~0ULL, ~0ULL, ~0ULL, ~0ULL}};
  EXPECT_EQ(decide_rounding(top, 5, 256 + 32), wide_unsigned<4>::from_u64(1));
}

TEST(DecideRounding, UsableInConstantExpressions) {
  static_assert(decide_rounding(wide_unsigned<1>::from_u64(0b1'1), 0, 33) ==
                wide_unsigned<1>::from_u64(2));
  static_assert(!decide_rounding(wide_unsigned<1>::from_u64(0b1'1), 1, 33).has_value());
  SUCCEED();
}

}  // namespace

// The directed modes against the same count: an interval decides exactly when it holds no
// multiple of 2^-result_bits other than 0 (the true value is never 0 where an interval is
// decided), and then every value in it cuts off to the same magnitude, to which a mode that
// rounds away from zero adds one. An error of 0 rounds the point itself, exact or not. One and
// two limbs (the one-word path and the general one), several result widths.
template <fixedpoint::rounding Mode, std::size_t Limbs>
void check_directed(bool negative, std::mt19937_64& random) {
  const bool away = fixedpoint::detail::elementary::rounds_away(Mode, negative);
  for (int i = 0; i < 100000; ++i) {
    const unsigned result_bits = static_cast<unsigned>(random() % 33);
    const unsigned shift = 1 + static_cast<unsigned>(random() % 8);
    const std::uint64_t approximation = random() % (std::uint64_t{1} << 20);
    const std::uint64_t error = random() % 6;
    const std::uint64_t unit = std::uint64_t{1} << shift;
    std::optional<std::uint64_t> cut;
    bool undecided = false;
    const std::uint64_t lower = approximation > error ? approximation - error : 0;
    for (std::uint64_t v = lower; v <= approximation + error; ++v) {
      if (error != 0 && v != 0 && v % unit == 0) undecided = true;
      if (cut && *cut != v / unit) undecided = true;
      cut = v / unit;
    }
    const bool inexact = approximation % unit != 0;
    const auto decision = decide_rounding<Mode>(wide_unsigned<Limbs>::from_u64(approximation),
                                                error, shift + result_bits, result_bits, negative);
    // The one-word path may leave undecided an interval that reaches below 0 (see its comment).
    const bool may_leave = Limbs == 1 && error != 0 && approximation <= error;
    if (!(may_leave && !decision)) {
      ASSERT_EQ(decision.has_value(), !undecided)
          << approximation << " +- " << error << " at " << shift << ", negative " << negative;
    }
    if (decision) {
      const std::uint64_t expected = *cut + ((away && (error != 0 || inexact)) ? 1 : 0);
      ASSERT_EQ(*decision, wide_unsigned<Limbs>::from_u64(expected))
          << approximation << " +- " << error << " at " << shift << ", negative " << negative;
    }
  }
}

TEST(DecideRounding, DirectedModesAgreeWithACountOverTheInterval) {
  using fixedpoint::rounding;
  std::mt19937_64 random(20261225);
  for (const bool negative : {false, true}) {
    check_directed<rounding::toward_zero, 1>(negative, random);
    check_directed<rounding::toward_zero, 2>(negative, random);
    check_directed<rounding::toward_negative, 1>(negative, random);
    check_directed<rounding::toward_negative, 2>(negative, random);
    check_directed<rounding::toward_positive, 1>(negative, random);
    check_directed<rounding::toward_positive, 2>(negative, random);
  }
}
