// The operators of fixed_point over the spread of formats against exact integer arithmetic:
// + and - modulo 2^W, * and / rounded to nearest with ties to even and then modulo 2^W, all
// pairs of operands for the 8-bit formats; division by zero; the operations with integers of
// every type; comparisons; shifts with every kind of count.

#include <gtest/gtest.h>

#include <compare>
#include <cstdint>
#include <limits>
#include <string>

#include "exact_oracle.hpp"
#include "fixed/fixed_point.hpp"
#include "formats.hpp"
#include "mismatches.hpp"

namespace {

using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::mismatches;
using fixedpoint::fixed_point;
using fixedpoint::rounding;

TEST(FixedPointOperators, ArithmeticMatchesExactIntegers) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    if constexpr (fixed_point_test::oracle_covers<S>) {
      mismatches report(format_name<T>());
      const auto values = fixed_point_test::operands<S, F>();
      for (const S a : values) {
        for (const S b : values) {
          const T x = T::from_raw(a);
          const T y = T::from_raw(b);
          report.check((x + y).raw() == fixed_point_test::exact_sum(a, b, false).wrapped, "+", a,
                       b);
          report.check((x - y).raw() == fixed_point_test::exact_sum(a, b, true).wrapped, "-", a, b);
          report.check(
              (x * y).raw() ==
                  fixed_point_test::exact_product<S, F>(a, b, rounding::to_nearest_even).wrapped,
              "*", a, b);
          if (b != 0) {
            report.check(
                (x / y).raw() ==
                    fixed_point_test::exact_quotient<S, F>(a, b, rounding::to_nearest_even).wrapped,
                "/", a, b);
          }
        }
        const T x = T::from_raw(a);
        report.check((-x).raw() == fixed_point_test::exact_sum(S{0}, a, true).wrapped, "-x", a, a);
        T incremented = x;
        ++incremented;
        report.check(incremented == x + 1, "++", a, a);
        T decremented = x;
        report.check(decremented-- == x && decremented == x - 1, "--", a, a);
        report.check(+x == x, "+x", a, a);
      }
    }
  });
}

// A zero divisor: the bound on the dividend's side, 0 for 0 / 0.
TEST(FixedPointOperators, DivisionByZeroGivesTheBoundOfTheDividendsSide) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    const T zero{};
    const T max = T::from_raw(std::numeric_limits<S>::max());
    const T lowest = T::from_raw(std::numeric_limits<S>::lowest());
    EXPECT_EQ(T::from_raw(1) / zero, max) << format_name<T>();
    EXPECT_EQ(max / zero, max) << format_name<T>();
    EXPECT_EQ(zero / zero, zero) << format_name<T>();
    EXPECT_EQ(T::from_raw(1) / 0, max) << format_name<T>();
    EXPECT_EQ(0 / zero, zero) << format_name<T>();
    EXPECT_EQ(3 / zero, max) << format_name<T>();
    if constexpr (std::is_signed_v<S>) {
      EXPECT_EQ(T::from_raw(-1) / zero, lowest) << format_name<T>();
      EXPECT_EQ(T::from_raw(-1) / 0U, lowest) << format_name<T>();
      EXPECT_EQ(-3 / zero, lowest) << format_name<T>();
    } else {
      EXPECT_EQ(lowest, zero);
    }
  });
}

// x op n means the exact operation with n's value, n of any integer type: the same as the
// operation with n as a value of a format that holds it, where one does.
TEST(FixedPointOperators, IntegersOfEveryTypeMeanTheirValue) {
  using fixedpoint::q16_16;
  using fixedpoint::q32_32;
  const q16_16 x = q16_16::from_raw(0x18000);  // 1.5
  EXPECT_EQ((x * 2U).raw(), 0x30000);
  EXPECT_EQ((x * std::size_t{2}).raw(), 0x30000);
  EXPECT_EQ((std::int8_t{-2} * x).raw(), -0x30000);
  EXPECT_EQ((x + std::uint64_t{1}).raw(), 0x28000);
  EXPECT_EQ((std::int64_t{1} - x).raw(), -0x8000);
  EXPECT_EQ((x / 2L).raw(), 0xC000);
  EXPECT_EQ((x / 4U).raw(), 0x6000);
  EXPECT_EQ((3 / x).raw(), 0x20000);                         // 3 / 1.5
  EXPECT_EQ((1 / q16_16::from_raw(0x30000)).raw(), 0x5555);  // 1/3 rounded down
  EXPECT_EQ((2 / q16_16::from_raw(0x30000)).raw(), 0xAAAB);  // 2/3 rounded up
  // Ties to even: 0x18000 / 2^16 is 0x1.8 in raw units, rounded to 2; 0x28000 to 2 as well.
  EXPECT_EQ((q16_16::from_raw(0x18000) / 0x10000).raw(), 2);
  EXPECT_EQ((q16_16::from_raw(0x28000) / 0x10000).raw(), 2);
  // The integer's value, not its value modulo the storage: 2^40 is not 0.
  EXPECT_EQ((q16_16::from_raw(0x7FFFFFFF) / (std::int64_t{1} << 40)).raw(), 0);
  EXPECT_EQ((q16_16::from_raw(0x7FFFFFFF) <=> (std::int64_t{1} << 40)), std::strong_ordering::less);
  EXPECT_EQ(q32_32::from_raw(std::int64_t{1} << 62) / (std::uint64_t{1} << 63),
            q32_32::from_raw(0));  // one half of one unit, to even
  EXPECT_EQ(q32_32::from_raw(std::int64_t{3} << 61) / (std::uint64_t{1} << 63),
            q32_32::from_raw(1));  // three quarters
  // An integer over a value whose quotient needs more than 128 bits: modulo 2^64 still exact.
  using uq0_64 = fixed_point<std::uint64_t, 64>;
  using uq1_63 = fixed_point<std::uint64_t, 63>;
  EXPECT_EQ((std::uint64_t{1} << 63) / uq0_64::from_raw(1), uq0_64::from_raw(0));
  EXPECT_EQ(3 / uq0_64::from_raw(std::uint64_t{1} << 63), uq0_64::from_raw(0));  // 6 modulo 1
  EXPECT_EQ(std::uint64_t{3} / uq1_63::from_raw(std::uint64_t{3} << 62),
            uq1_63::from_raw(0));  // 2 modulo 2
  EXPECT_EQ(std::uint64_t{1} / uq1_63::from_raw(std::uint64_t{3} << 62),
            uq1_63::from_raw(0x5555555555555555U));  // 2/3, rounded down
  EXPECT_EQ(std::int64_t{-1} / q32_32::from_raw(3),
            q32_32::from_raw(-6148914691236517205));  // -2^64 / 3, rounded
}

// The exact integer arithmetic against which the mixed operators are checked: x op n is
// x op T(n) wherever T holds n, and x + n, x - n wrap as x + T(n) would for any n.
TEST(FixedPointOperators, MixedOperationsMatchTheFormatsOwn) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    if constexpr (F < fixed_point_test::width<S> - 1) {
      for (const S a : fixed_point_test::operands<S, F>()) {
        const T x = T::from_raw(a);
        for (const int n : {0, 1, -1, 2, 3, -3}) {
          if (std::is_unsigned_v<S> && n < 0) continue;
          const T y(n);
          EXPECT_EQ(x + n, x + y) << format_name<T>();
          EXPECT_EQ(n - x, y - x) << format_name<T>();
          EXPECT_EQ(x * n, x * y) << format_name<T>();
          EXPECT_EQ(x / n, x / y) << format_name<T>();
          EXPECT_EQ(n / x, y / x) << format_name<T>();
          EXPECT_EQ(x == n, x == y) << format_name<T>();
          EXPECT_EQ(x <=> n, x <=> y) << format_name<T>();
        }
      }
    }
  });
}

// The comparisons of a value and an integer are exact for every pair of types: raw / 2^F
// against n, with nothing converted.
TEST(FixedPointOperators, ComparisonsWithIntegersAreExact) {
  using fixedpoint::q16_16;
  using fixedpoint::q8_8;
  using fixedpoint::uq0_32;
  EXPECT_TRUE(q16_16::from_raw(0x10000) == 1U);
  EXPECT_TRUE(q16_16::from_raw(0x10001) > 1);
  EXPECT_TRUE(q16_16::from_raw(0xFFFF) < std::uint64_t{1});
  EXPECT_TRUE(q16_16::from_raw(-1) < 0);
  EXPECT_TRUE(q16_16::from_raw(-1) > -1);
  EXPECT_TRUE(q16_16::from_raw(-0x10000) == std::int8_t{-1});
  EXPECT_TRUE(q8_8::from_raw(0x7FFF) < 128);
  EXPECT_TRUE(q8_8::from_raw(0x7F00) == 127);
  EXPECT_TRUE(q8_8::from_raw(-0x8000) > std::numeric_limits<std::int64_t>::lowest());
  EXPECT_TRUE(q8_8::from_raw(0) < std::numeric_limits<std::uint64_t>::max());
  EXPECT_TRUE(uq0_32::from_raw(0xFFFFFFFFU) < 1);
  EXPECT_TRUE(uq0_32::from_raw(1) > 0);
  EXPECT_TRUE(uq0_32::from_raw(0) > -1);
  EXPECT_TRUE((fixed_point<std::int8_t, 8>::from_raw(-1) < 0));
  EXPECT_TRUE((fixed_point<std::int8_t, 8>::from_raw(-1) > -1));
  EXPECT_TRUE(5 > q16_16::from_raw(0x4FFFF));
  EXPECT_EQ(q16_16::from_raw(0x20000) <=> 2L, std::strong_ordering::equal);
  static_assert(std::is_same_v<decltype(q16_16{} == q16_16{}), bool>);
  static_assert(std::is_same_v<decltype(q16_16{} < 1), bool>);
  static_assert(std::is_same_v<decltype(q16_16{} <=> q16_16{}), std::strong_ordering>);
}

struct shift_case {
  std::int32_t raw;
  long long count;
  std::int32_t left;   // raw << count
  std::int32_t right;  // raw >> count
};

// Counts of every sign and size, beyond the width too, and of other integer types.
TEST(FixedPointOperators, ShiftsTakeAnyCount) {
  using fixedpoint::q16_16;
  constexpr shift_case cases[] = {
      {0x10000, 0, 0x10000, 0x10000},
      {0x10000, 1, 0x20000, 0x8000},
      {0x10000, -1, 0x8000, 0x20000},
      {-3, 1, -6, -2},  // floor(-1.5)
      {-1, 31, INT32_MIN, -1},
      {-1, 32, 0, -1},
      {-1, 1000, 0, -1},
      {5, 1000, 0, 0},
      {5, -1000, 0, 0},
      {-5, -1000, -1, 0},
      {0x40000000, 1, INT32_MIN, 0x20000000},
      {-5, std::numeric_limits<long long>::min(), -1, 0},
      {-5, std::numeric_limits<long long>::max(), 0, -1},
  };
  for (const auto& c : cases) {
    const q16_16 v = q16_16::from_raw(c.raw);
    EXPECT_EQ((v << c.count).raw(), c.left) << c.raw << " << " << c.count;
    EXPECT_EQ((v >> c.count).raw(), c.right) << c.raw << " >> " << c.count;
    if (c.count >= INT32_MIN && c.count <= INT32_MAX) {
      const int n = static_cast<int>(c.count);
      EXPECT_EQ((v << n).raw(), c.left);
      q16_16 shifted = v;
      shifted >>= n;
      EXPECT_EQ(shifted.raw(), c.right);
    }
  }
  EXPECT_EQ((q16_16::from_raw(3) << std::uint8_t{2}).raw(), 12);
  EXPECT_EQ((fixed_point<std::uint8_t, 4>::from_raw(0x81) >> 1).raw(), 0x40);
  EXPECT_EQ((fixed_point<std::int64_t, 0>::from_raw(-1) >> 63).raw(), -1);
  EXPECT_EQ((fixed_point<std::uint64_t, 0>::from_raw(1) << 63).raw(), std::uint64_t{1} << 63);
}

}  // namespace
