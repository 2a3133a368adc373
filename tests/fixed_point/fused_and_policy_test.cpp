// mul_add, the exact accumulator and the policy wrappers beside the GMP oracle
// (fixed_point_fused_oracle_test.cpp): the cases where one rounding differs from two, the
// accumulator past its range, and saturating, checked and wrapping against the functions whose
// results they carry, over the spread of formats and for long_fixed.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "fixed/checked.hpp"
#include "fixed/exact_accumulator.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_mul_add.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_limits.hpp"
#include "fixed/long_fixed_mul_add.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/saturating.hpp"
#include "fixed/wrapping.hpp"
#include "formats.hpp"
#include "mismatches.hpp"

namespace {

using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::mismatches;
using fixedpoint::checked;
using fixedpoint::checked_fault;
using fixedpoint::exact_accumulator;
using fixedpoint::fixed_point;
using fixedpoint::long_fixed;
using fixedpoint::rounding;
using fixedpoint::saturating;
using fixedpoint::wrapping;

// --- mul_add: one rounding, and no wrap in between ------------------------------------------

using q6_2 = fixed_point<std::int8_t, 2>;  // units of 1/4
using u8_0 = fixed_point<std::uint8_t, 0>;

struct fused_case {
  std::int8_t a, b, c;  // raw values of q6_2, in units 1/4
  rounding mode;
  std::int8_t expected;  // the raw value of mul_add, saturated
  bool overflow;         // checked_mul_add is empty
};

// The exact sum is (a * b + 4c) / 16, or (a * b + 4c) / 4 units: rounded once. The rows marked
// "two" give another result where the product is rounded first and c added after it, or where
// the product alone is beyond the range.
constexpr fused_case fused_cases[] = {
    {1, 2, 1, rounding::to_nearest_even, 2, false},    // 1.5 units; two: 0 + 1
    {1, 2, 0, rounding::to_nearest_even, 0, false},    // 0.5: the even neighbour
    {-1, 2, 0, rounding::to_nearest_even, 0, false},   // -0.5
    {-3, 2, 0, rounding::to_nearest_even, -2, false},  // -1.5
    {-1, 2, 0, rounding::toward_negative, -1, false},
    {-1, 2, 0, rounding::toward_positive, 0, false},
    {-1, 2, 1, rounding::toward_zero, 0, false},            // 0.5 units; two: 0 + 1
    {1, 2, -1, rounding::toward_zero, 0, false},            // -0.5 units; two: 0 - 1
    {46, 12, -128, rounding::to_nearest_even, 10, false},   // 34.5 - 32; two: the product wraps
    {4, -32, -96, rounding::to_nearest_even, -128, false},  // the lowest value, exactly
    {127, 127, -128, rounding::toward_negative, 127, true},
    {-128, 127, 127, rounding::toward_positive, -128, true},
    {-128, -128, -128, rounding::to_nearest_even, 127, true},
};

TEST(FixedPointMulAdd, RoundsOnceWhereTwoRoundingsDiffer) {
  for (const fused_case& c : fused_cases) {
    const q6_2 a = q6_2::from_raw(c.a);
    const q6_2 b = q6_2::from_raw(c.b);
    const q6_2 addend = q6_2::from_raw(c.c);
    // The exact value in units 2^-4: a * b + c * 4, rounded to units 2^-2.
    const int exact = c.a * c.b + c.c * 4;
    SCOPED_TRACE(exact);
    const std::optional<q6_2> checked_result = fixedpoint::checked_mul_add(a, b, addend, c.mode);
    EXPECT_EQ(fixedpoint::mul_add(a, b, addend, c.mode).raw(), c.expected);
    EXPECT_EQ(checked_result.has_value(), !c.overflow);
    if (checked_result) {
      EXPECT_EQ(checked_result->raw(), c.expected);
    }
    EXPECT_EQ(fixedpoint::overflowing_mul_add(a, b, addend, c.mode).overflow, c.overflow);
  }
}

TEST(FixedPointMulAdd, ComesBackIntoRangeWhereTheProductAloneIsBeyondIt) {
  EXPECT_EQ(fixedpoint::mul_add(u8_0(16), u8_0(16), u8_0(0)), std::numeric_limits<u8_0>::max());
  // 2^31 * 2^31 - 2^62 = 0 in int64_t; 2^32 * 2^32 - 2^62 is beyond it.
  using q64_0 = fixed_point<std::int64_t, 0>;
  const q64_0 big = q64_0::from_raw(std::int64_t{1} << 31);
  const q64_0 minus = q64_0::from_raw(-(std::int64_t{1} << 62));
  EXPECT_EQ(fixedpoint::checked_mul_add(big, big, minus), q64_0(0));
  EXPECT_EQ(fixedpoint::checked_mul_add(big * 2, big * 2, minus), std::nullopt);
  // uint64_t with F = 64: (1 - 2^-64)^2 + 2^-64 = 1 - 2^-64 + 2^-128 rounds to max(); with
  // 2 * 2^-64 it is beyond.
  using u0_64 = fixed_point<std::uint64_t, 64>;
  const u0_64 top = std::numeric_limits<u0_64>::max();
  EXPECT_EQ(fixedpoint::checked_mul_add(top, top, u0_64::from_raw(1)), top);
  EXPECT_EQ(fixedpoint::checked_mul_add(top, top, u0_64::from_raw(2)), std::nullopt);
}

TEST(LongFixedMulAdd, RoundsToNearestByDefault) {
  // (2/3)^2: raw 2863311530^2 / 2^32 = 1908874352.89, which * rounds down and mul_add up.
  const long_fixed two_thirds = long_fixed(2) / long_fixed(3);
  const long_fixed seven(7);
  EXPECT_EQ(to_raw(two_thirds), 2863311530);
  EXPECT_EQ(fixedpoint::mul_add(two_thirds, two_thirds, seven, rounding::toward_negative),
            two_thirds * two_thirds + seven);
  EXPECT_EQ(to_raw(fixedpoint::mul_add(two_thirds, two_thirds, seven)), to_raw(seven) + 1908874353);
  const long_fixed top = long_fixed::from_raw(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(fixedpoint::mul_add(top, top, long_fixed(-5)), top);
  EXPECT_EQ(fixedpoint::checked_add_prod(long_fixed(-5), top, top), std::nullopt);
  // 46341^2 is beyond 2^31; less 2^31 it is 4633, which a * b + c misses by wrapping.
  const long_fixed root(46341);
  EXPECT_EQ(fixedpoint::checked_mul_add(root, root, long_fixed(INT32_MIN)), long_fixed(4633));
  EXPECT_EQ(fixedpoint::mul_add_wrap(root, root, long_fixed(INT32_MIN)),
            root * root + long_fixed(INT32_MIN));
}

// --- the accumulator past the range it holds --------------------------------------------------

TEST(ExactAccumulator, KeepsTheSideItPassedFirstBeyondItsRange) {
  using q = fixed_point<std::int64_t, 0>;
  exact_accumulator<q> sum;
  sum += std::numeric_limits<q>::max();
  // Merged into itself, the sum doubles: 2^63 * 2^200 is beyond any range the limbs hold.
  for (int i = 0; i < 200; ++i) sum += sum;
  EXPECT_EQ(sum.checked_result(), std::nullopt);
  EXPECT_EQ(sum.result(), std::numeric_limits<q>::max());
  // Nothing brings it back: the terms of the other side are lost with the exact value.
  exact_accumulator<q> negative;
  negative += std::numeric_limits<q>::lowest();
  for (int i = 0; i < 200; ++i) negative += negative;
  sum += negative;
  EXPECT_EQ(sum.result(), std::numeric_limits<q>::max());
  negative += sum;
  EXPECT_EQ(negative.result(), std::numeric_limits<q>::lowest());
}

TEST(ExactAccumulator, IsAConstantExpression) {
  using q = fixed_point<std::int16_t, 8>;
  constexpr auto dot = [] {
    const q tenth = q::from_raw(26);  // 0.1015625
    exact_accumulator<q> sum;
    for (int i = 0; i < 100; ++i) sum.add_product(tenth, tenth);  // 100 * 676 / 65536
    return sum.result();
  }();
  // 100 * 26^2 = 67600 units of 2^-16, 264.06 units of 2^-8: 264.
  static_assert(dot.raw() == 264);
  EXPECT_EQ(dot.raw(), 264);
}

// --- the policy wrappers against the functions whose results they carry -----------------------

// For each pair of operands of the spread: saturating<T> gives the _sat functions, wrapping<T>
// the operators, checked<T> the checked_ functions with the right fault.
TEST(PolicyWrappers, CarryTheSaturatedCheckedAndWrappedResults) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    mismatches report(format_name<T>());
    const auto values = fixed_point_test::unary_operands<S, F>();
    const auto pairs = fixed_point_test::operands<S, F>();
    const auto same_checked = [](checked<T> got, std::optional<T> expected, checked_fault fault) {
      return expected ? got.ok() && got.value() == expected : got.fault() == fault;
    };
    for (const S a : pairs) {
      const T x = T::from_raw(a);
      const saturating<T> sx = x;
      const wrapping<T> wx = x;
      const checked<T> cx = x;
      for (const S b : pairs) {
        const T y = T::from_raw(b);
        report.check((sx + y).value() == add_sat(x, y) && (sx - y).value() == sub_sat(x, y) &&
                         (sx * y).value() == mul_sat(x, y) && (sx / y).value() == div_sat(x, y),
                     "saturating", a, b);
        report.check((wx + y).value() == x + y && (wx - y).value() == x - y &&
                         (wx * y).value() == x * y && (wx / y).value() == x / y,
                     "wrapping", a, b);
        const checked_fault on_zero =
            b == 0 ? checked_fault::division_by_zero : checked_fault::overflow;
        report.check(same_checked(cx + y, checked_add(x, y), checked_fault::overflow) &&
                         same_checked(cx - y, checked_sub(x, y), checked_fault::overflow) &&
                         same_checked(cx * y, checked_mul(x, y), checked_fault::overflow) &&
                         same_checked(cx / y, checked_div(x, y), on_zero),
                     "checked", a, b);
        report.check(((sx < y) == (x < y)) && ((wx == y) == (x == y)) && ((cx <=> y) == (x <=> y)),
                     "comparison", a, b);
      }
    }
    for (const S a : values) {
      const T x = T::from_raw(a);
      report.check((-saturating<T>(x)).value() == neg_sat(x) && (-wrapping<T>(x)).value() == -x &&
                       same_checked(-checked<T>(x), checked_neg(x), checked_fault::overflow),
                   "negation", a, a);
      // An integer is taken at its exact value: where T holds it, as that value of T.
      for (const long long n :
           {0LL, 1LL, -1LL, 3LL, -128LL, 255LL, 40000LL, -2147483648LL, LLONG_MAX, LLONG_MIN}) {
        const std::optional<T> m = fixedpoint::checked_from_integer<T>(n);
        if (!m) continue;
        const saturating<T> s = x;
        report.check((s + n) == (s + *m) && (n - s) == (*m - s) && (s * n) == (s * *m) &&
                         (n * s) == (*m * s) && (s / n) == (s / *m) && (n / s) == (*m / s) &&
                         ((s <=> n) == (x <=> *m)),
                     "integer", a, n);
      }
    }
  });
}

// Each wrapper works in constant expressions, for the template and for long_fixed.
static_assert((saturating<fixedpoint::q16_16>(fixedpoint::q16_16(30000)) * 2 + 1).value() ==
              std::numeric_limits<fixedpoint::q16_16>::max());
static_assert((wrapping<fixedpoint::q16_16>(fixedpoint::q16_16(30000)) * 2).value() ==
              fixedpoint::q16_16(30000) * 2);
static_assert((checked<long_fixed>(long_fixed(7)) / 0 + 1).fault() ==
              checked_fault::division_by_zero);
static_assert((saturating<long_fixed>(long_fixed(INT32_MAX)) + 1).value() ==
              std::numeric_limits<long_fixed>::max());
static_assert(fixedpoint::mul_add(fixedpoint::q16_16(3), fixedpoint::q16_16(4),
                                  fixedpoint::q16_16(-5)) == 7);

// Integers beyond the format are taken at their value, not cut to the range first.
TEST(PolicyWrappers, TakeIntegersBeyondTheRangeAtTheirValue) {
  using i8 = fixed_point<std::int8_t, 0>;
  const saturating<i8> minus_hundred = i8(-100);
  EXPECT_EQ((minus_hundred + 200).value(), i8(100));
  EXPECT_EQ((200 + minus_hundred).value(), i8(100));
  EXPECT_EQ((minus_hundred - 200).value(), std::numeric_limits<i8>::lowest());
  EXPECT_EQ((300 - saturating<i8>(i8(100))).value(), i8(127));  // 200, saturated
  EXPECT_EQ((saturating<i8>(i8(0)) * 1000).value(), i8(0));
  EXPECT_EQ((saturating<i8>(i8(-1)) * 1000).value(), std::numeric_limits<i8>::lowest());
  EXPECT_EQ((saturating<i8>(i8(100)) / 1000).value(), i8(0));
  EXPECT_EQ((wrapping<i8>(i8(-100)) + 300).value(), i8(-56));  // 200 modulo 256
  const checked<i8> c = minus_hundred.value();
  EXPECT_EQ((c + 200).value(), i8(100));
  EXPECT_EQ((c - 200).fault(), checked_fault::overflow);
  EXPECT_EQ((c / 0).fault(), checked_fault::division_by_zero);
  EXPECT_EQ((5 / checked<i8>(i8(0))).fault(), checked_fault::division_by_zero);
  // q16_16 with a 64-bit integer: the sum of a huge n and -n is the value itself.
  using q = fixedpoint::q16_16;
  const saturating<q> half = q::from_raw(1 << 15);
  // Each step saturates: max(), then lowest().
  EXPECT_EQ(((half + LLONG_MAX) - LLONG_MAX).value(), std::numeric_limits<q>::lowest());
  EXPECT_EQ((half * LLONG_MIN).value(), std::numeric_limits<q>::lowest());
  EXPECT_EQ((half / LLONG_MIN).value(), q(0));
  EXPECT_EQ((LLONG_MIN / half).value(), std::numeric_limits<q>::lowest());
}

// The first fault is kept through every later operation, and reported as it was.
TEST(PolicyWrappers, CheckedKeepsTheFirstFault) {
  using q = fixedpoint::q16_16;
  const checked<q> big = q(30000);
  const checked<q> overflowed = big * 2;  // 60000 is beyond 32767
  ASSERT_FALSE(overflowed.ok());
  const checked<q> later = (overflowed - big) / 0 + 1;
  EXPECT_EQ(later.fault(), checked_fault::overflow);
  EXPECT_EQ(later.value(), std::nullopt);
  EXPECT_EQ(later.value_or(q(7)), q(7));
  const checked<q> divided = big / q(0) * 2 - big;  // the division first, then an overflow
  EXPECT_EQ(divided.fault(), checked_fault::division_by_zero);
  // The left operand's fault is kept where both have one.
  EXPECT_EQ((divided + overflowed).fault(), checked_fault::division_by_zero);
  EXPECT_EQ((overflowed + divided).fault(), checked_fault::overflow);
  checked<q> sum = q(0);
  for (int i = 0; i < 10; ++i) sum += big;  // the second step passes the range
  EXPECT_EQ(sum.fault(), checked_fault::overflow);
  sum -= big * 20;
  EXPECT_FALSE(sum.ok());
  // A faulty value is unordered: not equal to itself, neither below nor above anything.
  EXPECT_FALSE(later == later);
  EXPECT_FALSE(later < big || later > big || later <= big || later >= big);
  EXPECT_TRUE((later <=> big) == std::partial_ordering::unordered);
  EXPECT_TRUE(big == q(30000) && big < 30001 && big > q(29999));
}

// For long_fixed the wrappers use the forms that never end the program, rounded as its
// operators round.
TEST(PolicyWrappers, LongFixedNeverEndsTheProgram) {
  const long_fixed top = long_fixed::from_raw(std::numeric_limits<std::int64_t>::max());
  const long_fixed bottom = long_fixed::from_raw(std::numeric_limits<std::int64_t>::min());
  const long_fixed third = long_fixed(1) / long_fixed(3);
  const long_fixed minus_third = -third;
  for (const long_fixed a : {long_fixed(0), long_fixed(3), third, minus_third, top, bottom}) {
    for (const long_fixed b : {long_fixed(0), long_fixed(-2), third, minus_third, top, bottom}) {
      const saturating<long_fixed> s = a;
      const wrapping<long_fixed> w = a;
      const checked<long_fixed> c = a;
      EXPECT_EQ((s + b).value(), fixedpoint::add_sat(a, b));
      EXPECT_EQ((s - b).value(), fixedpoint::sub_sat(a, b));
      EXPECT_EQ((s * b).value(), fixedpoint::mul_sat(a, b));
      EXPECT_EQ((s / b).value(), fixedpoint::div_sat(a, b));
      EXPECT_EQ((w + b).value(), a + b);
      EXPECT_EQ((w - b).value(), a - b);
      EXPECT_EQ((w * b).value(), a * b);
      // / by 0 ends the program; the wrapping form gives the bound there, as the template's.
      EXPECT_EQ((w / b).value(), to_raw(b) == 0 ? fixedpoint::div_sat(a, b) : a / b);
      EXPECT_EQ((c * b).value(), fixedpoint::checked_mul(a, b));
      EXPECT_EQ((c / b).value(), fixedpoint::checked_div(a, b));
      if (to_raw(b) == 0) {
        EXPECT_EQ((c / b).fault(), checked_fault::division_by_zero);
      }
    }
  }
  EXPECT_EQ((saturating<long_fixed>(top) + 1).value(), top);
  EXPECT_EQ((checked<long_fixed>(long_fixed(5)) * 3).value(), long_fixed(15));
  EXPECT_EQ((wrapping<long_fixed>(top) + 1).value(), top + long_fixed(1));
  EXPECT_EQ((-saturating<long_fixed>(bottom)).value(), top);
  EXPECT_TRUE(saturating<long_fixed>(long_fixed(2)) < 3);
}

}  // namespace
