// The roundings to an integer, remainders, interpolation, distances, signs and reciprocal at the
// edges that matter, worked by hand in q16_16 and the narrow formats (GMP's oracles in
// tests/oracle check every operand or random ones of the whole spread); their use in constant
// expressions; lerp's promises; and long_fixed's forms, which give q32_32's bits, beside its
// historical floor, ceil, round and trunc that still return an int32.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "fixed/fixed.hpp"
#include "fixed/fixed_point_all.hpp"
#include "formats.hpp"
#include "mismatches.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::long_fixed;
using fixedpoint::q16_16;
using fixedpoint::q32_32;
using fixedpoint::rounding;

using q1_7 = fixed_point<std::int8_t, 7>;
using q0_8 = fixed_point<std::int8_t, 8>;
using uq0_8 = fixed_point<std::uint8_t, 8>;
using uq4_4 = fixed_point<std::uint8_t, 4>;

constexpr q16_16 q(double v) {
  return q16_16(v);
}
constexpr q16_16 largest = std::numeric_limits<q16_16>::max();
constexpr q16_16 lowest = std::numeric_limits<q16_16>::lowest();
constexpr q16_16 unit = q16_16::from_raw(1);

// In constant expressions, and never throwing.
static_assert(floor(q(-1.5)) == -2 && ceil(q(-1.5)) == -1 && trunc(q(-1.5)) == -1);
static_assert(round(q(-2.5)) == -3 && roundeven(q(-2.5)) == -2 && roundeven(q(3.5)) == 4);
static_assert(frac(q(-1.25)) == q(0.75) && modf(q(-1.25)).fraction == q(-0.25));
static_assert(fmod(q(-7), q(3)) == -1 && q(7) % 3 == 1 && remainder(q(7), q(2)) == -1);
static_assert(div_euclid(q(-7), q(3)) == -3 && rem_euclid(q(-7), q(3)) == 2);
static_assert(lerp(q(1), q(3), q(0.5)) == 2 && inv_lerp(q(1), q(3), q(2)) == q(0.5));
static_assert(midpoint(q(1), q(2)) == q(1.5) && recip(q(4)) == q(0.25));
static_assert(copysign(q(2), q(-1)) == -2 && signum(q(-0.5)) == -1 &&
              nextafter(q(0), q(1)) == unit);
constexpr q16_16 zero{};
static_assert(noexcept(floor(zero)) && noexcept(remquo(zero, unit, nullptr)) && noexcept(
    lerp(zero, zero, zero)) && noexcept(recip(zero)));

TEST(FixedPointRoundingToInteger, HalvesAndTheTopOfTheRange) {
  struct row {
    double v;
    double floor, ceil, trunc, round, roundeven;
  };
  for (const row& r : {
           row{2.5, 2, 3, 2, 3, 2},
           row{3.5, 3, 4, 3, 4, 4},
           row{-2.5, -3, -2, -2, -3, -2},
           row{-0.5, -1, -0, -0, -1, -0},
           row{-2.25, -3, -2, -2, -2, -2},
           row{-2.75, -3, -2, -2, -3, -3},
           row{0, 0, 0, 0, 0, 0},
       }) {
    const q16_16 v = q(r.v);
    EXPECT_EQ(floor(v), q(r.floor)) << r.v;
    EXPECT_EQ(ceil(v), q(r.ceil)) << r.v;
    EXPECT_EQ(trunc(v), q(r.trunc)) << r.v;
    EXPECT_EQ(round(v), q(r.round)) << r.v;
    EXPECT_EQ(roundeven(v), q(r.roundeven)) << r.v;
  }
  // Above 32767, the greatest integer, ceil and the roundings to nearest are 32768: max().
  EXPECT_EQ(ceil(largest), largest);
  EXPECT_EQ(checked_ceil(largest), std::nullopt);
  EXPECT_EQ(round(q(32767.5)), largest);
  EXPECT_EQ(checked_round(q(32767.5)), std::nullopt);
  EXPECT_EQ(checked_roundeven(q(32767.5)), std::nullopt);
  EXPECT_EQ(checked_round(q(32767.25)), q(32767));
  EXPECT_EQ(checked_floor(lowest), lowest);
  EXPECT_EQ(checked_ceil(lowest + unit), lowest + 1);
  // Without an integer bit only 0 is an integer: -1 and 1 saturate.
  EXPECT_EQ(floor(q0_8(-0.25)), std::numeric_limits<q0_8>::lowest());
  EXPECT_EQ(checked_floor(q0_8(-0.25)), std::nullopt);
  EXPECT_EQ(checked_ceil(q0_8(-0.25)), q0_8(0));
  EXPECT_EQ(ceil(uq0_8(0.25)), std::numeric_limits<uq0_8>::max());
  EXPECT_EQ(checked_round(uq0_8(0.5)), std::nullopt);
  EXPECT_EQ(checked_round(uq0_8(0.49609375)), uq0_8(0));
  // The range of q1_7 stops below 1.
  EXPECT_EQ(checked_ceil(q1_7(0.5)), std::nullopt);
  EXPECT_EQ(checked_floor(q1_7(-0.5)), q1_7(-1));
}

TEST(FixedPointRoundingToInteger, FractionAndParts) {
  EXPECT_EQ(frac(q(2.75)), q(0.75));
  EXPECT_EQ(frac(q(-2.75)), q(0.25));
  EXPECT_EQ(frac(lowest), q(0));
  EXPECT_EQ(frac(-unit), largest - q(32767));  // 1 - 2^-16
  // A negative value of a signed format without integer bits has a fraction of 1/2 or more.
  EXPECT_EQ(frac(q0_8(-0.25)), std::numeric_limits<q0_8>::max());
  EXPECT_EQ(checked_frac(q0_8(-0.25)), std::nullopt);
  EXPECT_EQ(checked_frac(q0_8(0.25)), q0_8(0.25));
  for (const double v : {-2.75, -0.5, 0.0, 0.5, 2.75}) {
    const auto parts = modf(q(v));
    q16_16 integral{};
    EXPECT_EQ(modf(q(v), &integral), parts.fraction) << v;
    EXPECT_EQ(integral, parts.integral) << v;
    EXPECT_EQ(parts.integral, trunc(q(v))) << v;
    EXPECT_EQ(parts.integral + parts.fraction, q(v)) << v;
  }
}

TEST(FixedPointRemainder, SignsZeroDivisorsAndTheLowestQuotient) {
  struct row {
    double a, b;
    double fmod, remainder, div_euclid, rem_euclid;
    int quotient;
  };
  for (const row& r : {
           row{7, 3, 1, 1, 2, 1, 2},
           row{-7, 3, -1, -1, -3, 2, -2},
           row{7, -3, 1, 1, -2, 1, -2},
           row{-7, -3, -1, -1, 3, 2, 2},
           row{5, 2, 1, 1, 2, 1, 2},   // 2.5 rounds to 2
           row{7, 2, 1, -1, 3, 1, 4},  // 3.5 rounds to 4
           row{5.5, 0.25, 0, 0, 22, 0, 22},
           row{-0.75, 0.5, -0.25, 0.25, -2, 0.25, -2},
       }) {
    const q16_16 a = q(r.a);
    const q16_16 b = q(r.b);
    EXPECT_EQ(fmod(a, b), q(r.fmod)) << r.a << " " << r.b;
    EXPECT_EQ(a % b, q(r.fmod)) << r.a << " " << r.b;
    EXPECT_EQ(remainder(a, b), q(r.remainder)) << r.a << " " << r.b;
    int quotient = 0;
    EXPECT_EQ(remquo(a, b, &quotient), q(r.remainder)) << r.a << " " << r.b;
    EXPECT_EQ(quotient, r.quotient) << r.a << " " << r.b;
    EXPECT_EQ(div_euclid(a, b), q(r.div_euclid)) << r.a << " " << r.b;
    EXPECT_EQ(rem_euclid(a, b), q(r.rem_euclid)) << r.a << " " << r.b;
    EXPECT_EQ(a, div_euclid(a, b) * b + rem_euclid(a, b)) << r.a << " " << r.b;
  }
  // A zero divisor leaves the dividend, and a / 0's value for the quotient.
  int quotient = 7;
  EXPECT_EQ(fmod(q(-2.5), q(0)), q(-2.5));
  EXPECT_EQ(q(-2.5) % q(0), q(-2.5));
  EXPECT_EQ(q(-2.5) % 0, q(-2.5));
  EXPECT_EQ(remquo(q(-2.5), q(0), &quotient), q(-2.5));
  EXPECT_EQ(quotient, 0);
  EXPECT_EQ(rem_euclid(q(-2.5), q(0)), q(-2.5));
  EXPECT_EQ(div_euclid(q(-2.5), q(0)), lowest);
  EXPECT_EQ(div_euclid(q(2.5), q(0)), largest);
  EXPECT_EQ(div_euclid(q(0), q(0)), q(0));
  for (const auto& checked : {checked_fmod(q(1), q(0)), checked_remainder(q(1), q(0)),
                              checked_remquo(q(1), q(0), &quotient), checked_div_euclid(q(1), q(0)),
                              checked_rem_euclid(q(1), q(0))}) {
    EXPECT_EQ(checked, std::nullopt);
  }
  // lowest() over -1 unit: the quotient 2^31 does not fit, the remainder is 0.
  EXPECT_EQ(lowest % -unit, q(0));
  EXPECT_EQ(remainder(lowest, -unit), q(0));
  EXPECT_EQ(rem_euclid(lowest, -unit), q(0));
  EXPECT_EQ(div_euclid(lowest, -unit), largest);
  EXPECT_EQ(checked_div_euclid(lowest, -unit), std::nullopt);
  EXPECT_EQ(checked_div_euclid(q(1), unit), std::nullopt);  // 65536
  // An unsigned remainder below 0 is beyond the range: 2 - 1 * 3 is -1... and 5 - 2 * 3 too.
  EXPECT_EQ(remainder(uq4_4(5), uq4_4(3)), uq4_4(0));
  EXPECT_EQ(checked_remainder(uq4_4(5), uq4_4(3)), std::nullopt);
  EXPECT_EQ(checked_remainder(uq4_4(4), uq4_4(3)), uq4_4(1));
  // By an integer beyond every value, % leaves a; a negative n counts by its magnitude.
  EXPECT_EQ(q(-7.5) % INT64_MIN, q(-7.5));
  EXPECT_EQ(q(-7.5) % -2, q(-1.5));
  EXPECT_EQ(q(7.5) % 2U, q(1.5));
}

TEST(FixedPointInterpolation, LerpKeepsItsEndsAndItsOrder) {
  EXPECT_EQ(lerp(lowest, largest, q(0)), lowest);
  EXPECT_EQ(lerp(lowest, largest, q(1)), largest);
  EXPECT_EQ(lerp(q(5), q(5), q(123.25)), q(5));
  // Rounded once: the tie at the middle of 1 unit goes to the even unit.
  EXPECT_EQ(lerp(q(0), unit, q(0.5)), q(0));
  EXPECT_EQ(lerp(unit, unit * 2, q(0.5)), unit * 2);
  EXPECT_EQ(lerp(q(0), unit, q(0.5), rounding::toward_positive), unit);
  // Extrapolation beyond the range saturates.
  EXPECT_EQ(lerp(q(0), q(30000), q(2)), largest);
  EXPECT_EQ(checked_lerp(q(0), q(30000), q(2)), std::nullopt);
  EXPECT_EQ(checked_lerp(q(0), q(30000), q(-1)), q(-30000));
  // Monotonic in t between any ends: every t of q4_4 from 0 to 1 over every pair of ends.
  using q4_4 = fixed_point<std::int8_t, 4>;
  fixed_point_test::mismatches report("int8/4");
  for (int a = -128; a < 128; ++a) {
    for (int b = -128; b < 128; ++b) {
      const q4_4 x = q4_4::from_raw(static_cast<std::int8_t>(a));
      const q4_4 y = q4_4::from_raw(static_cast<std::int8_t>(b));
      q4_4 previous = lerp(x, y, q4_4(0));
      for (int t = 1; t <= 16; ++t) {
        const q4_4 next = lerp(x, y, q4_4::from_raw(static_cast<std::int8_t>(t)));
        report.check(a <= b ? previous <= next : previous >= next, "lerp monotonic", a, b);
        previous = next;
      }
      report.check(previous == y, "lerp(a, b, 1) is b", a, b);
    }
  }
}

TEST(FixedPointInterpolation, InverseAndMidpoint) {
  EXPECT_EQ(inv_lerp(q(2), q(4), q(3.5)), q(0.75));
  EXPECT_EQ(inv_lerp(q(4), q(2), q(3.5)), q(0.25));
  EXPECT_EQ(inv_lerp(q(0), q(3), q(1)), q16_16::from_raw(21845));  // 1/3 rounded to nearest
  EXPECT_EQ(inv_lerp(q(0), q(3), q(1), rounding::toward_positive), q16_16::from_raw(21846));
  // b = a is a division by 0.
  EXPECT_EQ(inv_lerp(q(1), q(1), q(2)), largest);
  EXPECT_EQ(inv_lerp(q(1), q(1), q(0)), lowest);
  EXPECT_EQ(inv_lerp(q(1), q(1), q(1)), q(0));
  EXPECT_EQ(checked_inv_lerp(q(1), q(1), q(1)), std::nullopt);
  EXPECT_EQ(checked_inv_lerp(lowest, largest, largest), q(1));
  // Toward a, without overflow.
  EXPECT_EQ(midpoint(largest, largest - unit), largest);
  EXPECT_EQ(midpoint(largest - unit, largest), largest - unit);
  EXPECT_EQ(midpoint(lowest, largest), -unit);
  EXPECT_EQ(midpoint(largest, lowest), q(0));
}

TEST(FixedPointDistanceAndSign, TheEndsOfTheRange) {
  const fixed_point<std::uint32_t, 16> span = abs_diff(lowest, largest);
  EXPECT_EQ(span.raw(), 0xFFFF'FFFFU);
  EXPECT_EQ(abs_diff(q(-1), q(2)), (fixed_point<std::uint32_t, 16>(3)));
  EXPECT_EQ(dist(lowest, largest), largest);
  EXPECT_EQ(checked_dist(lowest, largest), std::nullopt);
  EXPECT_EQ(checked_dist(q(-1), q(2)), q(3));
  EXPECT_EQ(copysign(q(-2), q(0)), q(2));
  EXPECT_EQ(copysign(lowest, q(1)), largest);
  EXPECT_EQ(checked_copysign(lowest, q(1)), std::nullopt);
  EXPECT_EQ(copysign(lowest, q(-1)), lowest);
  EXPECT_EQ(copysign(uq4_4(2), uq4_4(0)), uq4_4(2));
  EXPECT_EQ(signum(lowest), q(-1));
  EXPECT_EQ(signum(unit), q(1));
  EXPECT_EQ(signum(q(0)), q(0));
  // 1 is beyond q1_7, -1 beyond q0_8.
  EXPECT_EQ(signum(q1_7(0.25)), std::numeric_limits<q1_7>::max());
  EXPECT_EQ(checked_signum(q1_7(0.25)), std::nullopt);
  EXPECT_EQ(checked_signum(q1_7(-0.25)), q1_7(-1));
  EXPECT_EQ(signum(q0_8(-0.25)), std::numeric_limits<q0_8>::lowest());
  EXPECT_EQ(checked_signum(q0_8(-0.25)), std::nullopt);
  EXPECT_EQ(nextafter(largest, largest), largest);
  EXPECT_EQ(nextafter(largest, lowest), largest - unit);
  EXPECT_EQ(nextafter(lowest, q(0)), lowest + unit);
  EXPECT_EQ(nextafter(q(0), q(-5)), -unit);
}

TEST(FixedPointReciprocal, RoundedOnceAndAtZero) {
  EXPECT_EQ(recip(q(3)), q16_16::from_raw(21845));
  EXPECT_EQ(recip(q(-3), rounding::toward_negative), q16_16::from_raw(-21846));
  EXPECT_EQ(recip(q(0)), largest);
  EXPECT_EQ(checked_recip(q(0)), std::nullopt);
  EXPECT_EQ(recip(unit), largest);      // 65536
  EXPECT_EQ(recip(-unit * 2), lowest);  // -32768 fits
  EXPECT_EQ(checked_recip(-unit * 2), lowest);
  EXPECT_EQ(checked_recip(unit * 2), std::nullopt);
}

// --- long_fixed --------------------------------------------------------------------------------

static_assert(std::is_same_v<decltype(floor(long_fixed{})), std::int32_t>);
static_assert(std::is_same_v<decltype(round(long_fixed{})), std::int32_t>);
static_assert(std::is_same_v<decltype(floor_fixed(long_fixed{})), long_fixed>);
static_assert(std::is_same_v<decltype(floor(q32_32{})), q32_32>);
static_assert(to_raw(roundeven_fixed(long_fixed::from_raw(0x2'8000'0000))) == 0x2'0000'0000);

TEST(LongFixedEverydayOperations, GiveTheBitsOfQ32_32) {
  const auto same = [](long_fixed a, q32_32 b) { return to_raw(a) == b.raw(); };
  const auto same_checked = [](std::optional<long_fixed> a, std::optional<q32_32> b) {
    return a.has_value() == b.has_value() && (!a || to_raw(*a) == b->raw());
  };
  fixed_point_test::mismatches report("long_fixed");
  const auto operands = fixed_point_test::operands<std::int64_t, 32>();
  for (const std::int64_t x : operands) {
    const long_fixed a = long_fixed::from_raw(x);
    const q32_32 qa = q32_32::from_raw(x);
    report.check(same(floor_fixed(a), floor(qa)), "floor_fixed", x, 0);
    report.check(same(ceil_fixed(a), ceil(qa)), "ceil_fixed", x, 0);
    report.check(same(trunc_fixed(a), trunc(qa)), "trunc_fixed", x, 0);
    report.check(same(round_fixed(a), round(qa)), "round_fixed", x, 0);
    report.check(same(roundeven_fixed(a), roundeven(qa)), "roundeven_fixed", x, 0);
    report.check(same_checked(checked_ceil_fixed(a), checked_ceil(qa)), "checked_ceil_fixed", x, 0);
    report.check(same_checked(checked_round_fixed(a), checked_round(qa)), "checked_round_fixed", x,
                 0);
    report.check(same_checked(checked_roundeven_fixed(a), checked_roundeven(qa)),
                 "checked_roundeven_fixed", x, 0);
    report.check(same(frac(a), frac(qa)), "frac", x, 0);
    long_fixed integral;
    report.check(same(modf(a, &integral), modf(qa).fraction) && same(integral, modf(qa).integral),
                 "modf", x, 0);
    report.check(same(signum(a), signum(qa)), "signum", x, 0);
    report.check(same(recip(a), recip(qa)), "recip", x, 0);
    report.check(same_checked(checked_recip(a, rounding::toward_zero),
                              checked_recip(qa, rounding::toward_zero)),
                 "checked_recip", x, 0);
    // The historical integer forms are unchanged where they are exact and in range.
    report.check(floor(a) == floor_fixed(a).int_part, "historical floor", x, 0);
    report.check(trunc(a) == trunc_fixed(a).int_part, "historical trunc", x, 0);
    for (const std::int64_t y : operands) {
      const long_fixed b = long_fixed::from_raw(y);
      const q32_32 qb = q32_32::from_raw(y);
      report.check(same(fmod(a, b), fmod(qa, qb)), "fmod", x, y);
      report.check(same_checked(checked_fmod(a, b), checked_fmod(qa, qb)), "checked_fmod", x, y);
      int quotient = 0;
      int q32_quotient = 1;
      report.check(same(remquo(a, b, &quotient), remquo(qa, qb, &q32_quotient)) &&
                       quotient == q32_quotient && same(remainder(a, b), remainder(qa, qb)),
                   "remquo", x, y);
      report.check(
          same_checked(checked_remainder(a, b), checked_remainder(qa, qb)) &&
              same_checked(checked_remquo(a, b, &quotient), checked_remquo(qa, qb, &q32_quotient)),
          "checked_remainder", x, y);
      report.check(same(div_euclid(a, b), div_euclid(qa, qb)) &&
                       same_checked(checked_div_euclid(a, b), checked_div_euclid(qa, qb)),
                   "div_euclid", x, y);
      report.check(same(rem_euclid(a, b), rem_euclid(qa, qb)) &&
                       same_checked(checked_rem_euclid(a, b), checked_rem_euclid(qa, qb)),
                   "rem_euclid", x, y);
      report.check(same(lerp(a, b, a), lerp(qa, qb, qa)) &&
                       same_checked(checked_lerp(a, b, b, rounding::toward_negative),
                                    checked_lerp(qa, qb, qb, rounding::toward_negative)),
                   "lerp", x, y);
      report.check(
          same(inv_lerp(a, b, a + b), inv_lerp(qa, qb, qa + qb)) &&
              same_checked(checked_inv_lerp(a, b, b - a), checked_inv_lerp(qa, qb, qb - qa)),
          "inv_lerp", x, y);
      report.check(same(midpoint(a, b), midpoint(qa, qb)), "midpoint", x, y);
      report.check(abs_diff(a, b) == abs_diff(qa, qb), "abs_diff", x, y);
      report.check(
          same(dist(a, b), dist(qa, qb)) && same_checked(checked_dist(a, b), checked_dist(qa, qb)),
          "dist", x, y);
      report.check(same(copysign(a, b), copysign(qa, qb)) &&
                       same_checked(checked_copysign(a, b), checked_copysign(qa, qb)),
                   "copysign", x, y);
      report.check(same(nextafter(a, b), nextafter(qa, qb)), "nextafter", x, y);
    }
  }
}

}  // namespace
