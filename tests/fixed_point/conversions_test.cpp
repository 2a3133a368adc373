// Conversions of fixed_point between formats, and from and to floating values at the exact scale
// 2^F, over the spread of formats, against exact integer arithmetic (and, for the floating ones,
// the hardware's own integer-to-floating conversion, rounded once, and scaling by powers of 2,
// which is exact). Those from and to integers are in integer_conversions_test.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "exact_oracle.hpp"
#include "exact_rescale.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "formats.hpp"
#include "mismatches.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixed_point_test::exact_rescale;
using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::forms_agree;
using fixed_point_test::mismatches;
using fixedpoint::fixed_point;
using fixedpoint::rounding;

constexpr const auto& modes = test_support::rounding_modes;

template <class To>
struct to_format {
  template <class From>
  void operator()() const {
    using S = typename From::storage_type;
    using T = typename To::storage_type;
    constexpr int F = From::fraction_bits;
    constexpr int G = To::fraction_bits;
    if constexpr (fixed_point_test::oracle_covers<S> && fixed_point_test::oracle_covers<T>) {
      mismatches report(format_name<From>() + " to " + format_name<To>());
      for (const S a : fixed_point_test::operands<S, F>()) {
        const From v = From::from_raw(a);
        for (const rounding mode : modes) {
          report.check(forms_agree(exact_rescale<T, G, S, F>(a, mode),
                                   fixedpoint::fixed_point_cast<To>(v, mode),
                                   fixedpoint::fixed_point_cast_sat<To>(v, mode),
                                   fixedpoint::checked_fixed_point_cast<To>(v, mode)),
                       "cast", a, static_cast<int>(mode));
        }
        report.check(To(v) == fixedpoint::fixed_point_cast<To>(v), "constructor", a, 0);
      }
    }
  }
};

TEST(FixedPointConversions, BetweenFormatsMatchExactIntegers) {
  for_each_format(to_format<fixedpoint::q8_8>{});
  for_each_format(to_format<fixed_point<std::uint8_t, 3>>{});
  for_each_format(to_format<fixedpoint::q16_16>{});
  for_each_format(to_format<fixedpoint::q1_31>{});
  for_each_format(to_format<fixedpoint::uq0_32>{});
  for_each_format(to_format<fixedpoint::q32_32>{});
  for_each_format(to_format<fixedpoint::q48_16>{});
  for_each_format(to_format<fixed_point<std::uint64_t, 64>>{});
}

// raw / 2^F in T: the hardware's conversion of the integer, rounded once, then an exact
// scaling. The conversion goes through memory: on x87 a cast alone may leave the value in the
// wider register format, unrounded.
template <class Float, class T>
Float reference_floating(T v) {
  const volatile Float converted = static_cast<Float>(v.raw());
  return std::ldexp(static_cast<Float>(converted), -T::fraction_bits);
}

TEST(FixedPointConversions, ToFloatingRoundsOnceToNearest) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    mismatches report(format_name<T>());
    for (const S a : fixed_point_test::unary_operands<S, T::fraction_bits>()) {
      const T v = T::from_raw(a);
      report.check(fixedpoint::to_floating<float>(v) == reference_floating<float>(v), "float", a,
                   0);
      report.check(fixedpoint::to_floating<double>(v) == reference_floating<double>(v), "double", a,
                   0);
      report.check(fixedpoint::to_floating<long double>(v) == reference_floating<long double>(v),
                   "long double", a, 0);
      report.check(static_cast<double>(v) == fixedpoint::to_floating<double>(v), "explicit", a, 0);
    }
  });
}

// x = k / 2^(F + 2) for k near 4 * raw: exact in double wherever |k| < 2^53, and its rounding
// to a multiple of 2^-F is k / 4 rounded, then saturated.
TEST(FixedPointConversions, FromFloatingRoundsAtTheExactScale) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    if constexpr (fixed_point_test::oracle_covers<S>) {
      using M = fixed_point_test::magnitude_type<S>;
      mismatches report(format_name<T>());
      for (const S a : fixed_point_test::operands<S, F>()) {
        const auto base = static_cast<long double>(a) * 4;
        if (std::fabs(base) >= 0x1p52L) continue;
        for (int d = -3; d <= 3; ++d) {
          const auto k = static_cast<std::int64_t>(base) + d;
          const double x = std::ldexp(static_cast<double>(k), -(F + 2));
          const auto exact_k = fixed_point_test::exact_of<M>(k);
          for (const rounding mode : modes) {
            const auto exact = fixed_point_test::store<S>(fixed_point_test::rounded_quotient<M>(
                exact_k.negative, exact_k.magnitude, M{4}, mode));
            const auto checked = fixedpoint::checked_from_floating<T>(x, mode);
            report.check(
                fixedpoint::from_floating<T>(x, mode).raw() == exact.saturated &&
                    (exact.overflow ? !checked : checked && checked->raw() == exact.wrapped),
                "from_floating", k, static_cast<int>(mode));
          }
          report.check(T(x) == fixedpoint::from_floating<T>(x), "constructor", k, 0);
          report.check(T(static_cast<float>(x)) ==
                           fixedpoint::from_floating<T>(static_cast<double>(static_cast<float>(x))),
                       "float", k, 0);
          report.check(T(static_cast<long double>(x)) == T(x), "long double", k, 0);
        }
      }
    }
  });
}

// Never fatal: beyond the range and for infinities the bound by the sign, NaN gives 0; the
// checked form gives nothing for all of them.
TEST(FixedPointConversions, FromFloatingOutsideTheRange) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    const T max = T::from_raw(std::numeric_limits<S>::max());
    const T lowest = T::from_raw(std::numeric_limits<S>::lowest());
    constexpr double infinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(T(infinity), max) << format_name<T>();
    EXPECT_EQ(T(-infinity), lowest) << format_name<T>();
    EXPECT_EQ(T(1e300), max) << format_name<T>();
    EXPECT_EQ(T(-1e300), lowest) << format_name<T>();
    EXPECT_EQ(T(0x1p64), max) << format_name<T>();
    EXPECT_EQ(T(std::numeric_limits<double>::quiet_NaN()), T{}) << format_name<T>();
    EXPECT_EQ(T(-0.0), T{}) << format_name<T>();
    EXPECT_EQ(T(std::numeric_limits<float>::denorm_min()), T{}) << format_name<T>();
    EXPECT_FALSE(fixedpoint::checked_from_floating<T>(infinity).has_value()) << format_name<T>();
    EXPECT_FALSE(fixedpoint::checked_from_floating<T>(std::numeric_limits<long double>::quiet_NaN())
                     .has_value())
        << format_name<T>();
    EXPECT_FALSE(fixedpoint::checked_from_floating<T>(1e300).has_value()) << format_name<T>();
  });
}

// The constructor and the conversion out are usable in constant expressions, long double
// included, and 0.6 reads as the nearest multiple of 2^-F.
static_assert(fixedpoint::q16_16(0.5).raw() == 0x8000);
static_assert(fixedpoint::q16_16(0.6).raw() == 39322);  // 0.6 * 2^16 = 39321.6
static_assert(fixedpoint::q32_32(0.6L).raw() == 2576980378);
static_assert(fixedpoint::q16_16(1e10).raw() == 0x7FFFFFFF);
static_assert(fixedpoint::q8_8(std::numeric_limits<float>::quiet_NaN()).raw() == 0);
static_assert(static_cast<double>(fixedpoint::q16_16::from_raw(-0x18000)) == -1.5);
static_assert(fixedpoint::to_integer_sat<int>(fixedpoint::q16_16(-2.5),
                                              rounding::to_nearest_even) == -2);
static_assert(fixedpoint::fixed_point_cast<fixedpoint::q8_8>(fixedpoint::q16_16(1.00390625 / 2)) ==
              fixedpoint::q8_8(0.5));  // 128.5 / 256, to even

}  // namespace
