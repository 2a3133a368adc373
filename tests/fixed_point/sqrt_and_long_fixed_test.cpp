// The square root of every format against an exact integer root taken digit by digit, in every
// rounding mode; and q32_32 beside long_fixed: the conversion by raw value, and the elementary
// functions giving long_fixed's results for the same raw values.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "exact_oracle.hpp"
#include "fixed/elementary.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/long_fixed.hpp"
#include "formats.hpp"
#include "mismatches.hpp"
#include "support/edge_operands.hpp"
#include "support/elementary_functions.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::mismatches;
using fixedpoint::long_fixed;
using fixedpoint::q32_32;
using fixedpoint::rounding;

// floor(sqrt(n)), two bits of n at a time.
template <class M>
M digit_by_digit_root(M n) {
  // Invariant of the loop: when bit is 4^k and r is the part of the root found so far, root holds
  // 2 * r * 2^k and n holds what is left after taking off r * r. With n = 10, bit starts at 4: 10
  // >= 4 leaves n = 6 and root = 4; then bit = 1: 6 >= 5 leaves n = 1 and root = 3, which is
  // floor(sqrt(10)).
  M root = 0;
  // The exponent must be even, so that steps of two bits pass through 1 before bit becomes 0. For
  // n = 0 the next loop shifts bit down to 0 and the root stays 0.
  M bit = M{1} << (sizeof(M) * 8 - 2);
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    // Adding the digit 2^k to r raises its square by 2 * r * 2^k + 4^k, which is exactly root +
    // bit, so no multiplication is needed.
    if (n >= root + bit) {
      n -= root + bit;
      // The halving rescales root for the next, smaller k; a digit that is 0 needs it as well,
      // hence the shift in the other branch.
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

TEST(FixedPointSqrt, MatchesTheExactIntegerRoot) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    // A raw value of at most 32 bits, shifted left by up to 32 fraction bits, still fits in 64
    // bits; wider storage needs the wide type for the same shift.
    if constexpr (fixed_point_test::oracle_covers<S>) {
      using M =
          std::conditional_t<(sizeof(S) <= 4), std::uint64_t, fixed_point_test::wide_magnitude>;
      mismatches report(format_name<T>());
      for (const S a : fixed_point_test::unary_operands<S, F>()) {
        const T x = T::from_raw(a);
        for (const rounding mode : test_support::rounding_modes) {
          const auto result = fixedpoint::sqrt(x, mode);
          const auto checked = fixedpoint::checked_sqrt(x, mode);
          // Handled before the cast to the unsigned M, which would turn a negative raw value into
          // a huge magnitude. The plain function is expected to give zero here and the checked one
          // nothing, in every mode.
          if (fixedpoint::detail::is_negative_value(a)) {
            report.check(result == T{} && !checked, "negative", a, 0);
            continue;
          }
          // The root of a / 2^F, counted in units of 2^-F, is sqrt(a / 2^F) * 2^F = sqrt(a * 2^F),
          // so the expected raw value is an integer root of the shifted one.
          const M n = static_cast<M>(static_cast<M>(a) << F);
          const M r = digit_by_digit_root(n);
          const M excess = n - r * r;
          // The root lies above r + 1/2 when n > r * r + r + 1/4, which for integers means excess
          // > r; a tie cannot occur. For n = 6, r = 2 and excess = 2, so 2 stays (2.449); for n =
          // 7 the excess is 3 and the root goes up to 3 (2.646). The remaining modes keep r, since
          // rounding down and toward zero agree for a root that is not negative.
          const bool up = mode == rounding::to_nearest_even   ? excess > r
                          : mode == rounding::toward_positive ? excess != 0
                                                              : false;
          const M root = r + (up ? 1 : 0);
          // Compared in M, before narrowing to S could wrap. With 8 fraction bits in an int8_t,
          // raw 64 gives n = 16384 and root 128, one past 127: the plain function must saturate to
          // the maximum and the checked one must be empty.
          const bool fits = root <= static_cast<M>(std::numeric_limits<S>::max());
          const auto expected = fits ? static_cast<S>(root) : std::numeric_limits<S>::max();
          report.check(
              result.raw() == expected && (fits ? checked && checked->raw() == expected : !checked),
              "sqrt", a, static_cast<int>(mode));
        }
      }
    }
  });
}

// No mode is passed in these assertions, so they cover the default one, and they hold only while
// sqrt can be evaluated at compile time.
static_assert(fixedpoint::sqrt(fixedpoint::q16_16(2.25)) == fixedpoint::q16_16(1.5));
static_assert(fixedpoint::sqrt(fixedpoint::q8_8(2)).raw() == 362);  // 1.4142 * 256 = 362.04
// sqrt(2^32 - 1) * 2^16 is 2^32 - 1/2 less a little: just below the range's end.
static_assert(fixedpoint::checked_sqrt(fixedpoint::uq0_32::from_raw(0xFFFFFFFFU)) ==
              fixedpoint::uq0_32::from_raw(0xFFFFFFFFU));
// In [-1/2, 1/2) the root of 1/4 is beyond the range.
static_assert(fixedpoint::sqrt(fixedpoint::fixed_point<std::int8_t, 8>::from_raw(64)).raw() == 127);
static_assert(!fixedpoint::checked_sqrt(fixedpoint::fixed_point<std::int8_t, 8>::from_raw(64)));

TEST(FixedPointLongFixed, ConvertsByRawValue) {
  test_support::edge_operands operands(32);
  for (int i = 0; i < 1000; ++i) {
    // Each direction is compared with the raw value itself; a round trip alone would let two
    // opposite errors cancel.
    const auto raw = static_cast<std::int64_t>(operands.next());
    EXPECT_EQ(fixedpoint::to_long_fixed(q32_32::from_raw(raw)), long_fixed::from_raw(raw));
    EXPECT_EQ(fixedpoint::to_q32_32(long_fixed::from_raw(raw)).raw(), raw);
  }
}

// Every function for q32_32 gives long_fixed's result for the same raw value, the square root
// (the one of every format) included; a call with an integer or a long_fixed still finds
// long_fixed's function.
TEST(FixedPointLongFixed, ElementaryFunctionsGiveLongFixedsResults) {
  static_assert(std::is_same_v<decltype(fixedpoint::sqrt(2)), long_fixed>);
  static_assert(std::is_same_v<decltype(fixedpoint::exp(long_fixed(1))), long_fixed>);
  static_assert(std::is_same_v<decltype(fixedpoint::exp(q32_32(1))), q32_32>);
  const auto same = [](q32_32 q, long_fixed l) { return q.raw() == fixedpoint::to_raw(l); };
  // Both must be empty or both hold a value. Once that is known, !q stops the evaluation before
  // either empty optional is dereferenced.
  const auto same_checked = [](std::optional<q32_32> q, std::optional<long_fixed> l) {
    return q.has_value() == l.has_value() && (!q || q->raw() == fixedpoint::to_raw(*l));
  };
  test_support::edge_operands operands(64);
  for (int i = 0; i < 300; ++i) {
    // Operands spread over the whole range and over small magnitudes, where most functions
    // are defined.
    const auto wide = static_cast<std::int64_t>(operands.next());
    // The signed shift keeps the sign. At i = 32 the raw value falls within 2^31 of zero, a
    // magnitude of at most 1/2; at i % 40 == 0 it equals wide and the same operand is simply
    // compared twice.
    const std::int64_t small = wide >> (i % 40);
    for (const std::int64_t raw : {wide, small}) {
      const q32_32 q = q32_32::from_raw(raw);
      const long_fixed l = long_fixed::from_raw(raw);
      // Dividing before adding keeps the second operand from overflowing at either end of the
      // range. The same expression must feed l2, or the two-operand comparisons would start from
      // different values.
      const q32_32 q2 = q32_32::from_raw(raw / 3 + 7);
      const long_fixed l2 = long_fixed::from_raw(raw / 3 + 7);
      EXPECT_TRUE(same(fixedpoint::sqrt(q), fixedpoint::sqrt(l))) << raw;
      EXPECT_TRUE(same_checked(fixedpoint::checked_sqrt(q), fixedpoint::checked_sqrt(l))) << raw;
      // Argument-dependent lookup finds the unqualified names through the operand types, as a
      // user's call would.
      EXPECT_TRUE(same(cbrt(q), cbrt(l))) << raw;
      EXPECT_TRUE(same(exp(q), exp(l))) << raw;
      EXPECT_TRUE(same(exp2(q), exp2(l))) << raw;
      // Operands are not filtered by domain, so zero and negative ones reach the logarithms too:
      // what the plain functions return there must match as well, and the checked ones must agree
      // on being empty.
      EXPECT_TRUE(same(log(q), log(l))) << raw;
      EXPECT_TRUE(same(log2(q), log2(l))) << raw;
      EXPECT_TRUE(same(log10(q), log10(l))) << raw;
      EXPECT_TRUE(same(sin(q), sin(l))) << raw;
      EXPECT_TRUE(same(cos(q), cos(l))) << raw;
      EXPECT_TRUE(same(tan(q), tan(l))) << raw;
      EXPECT_TRUE(same(asin(q), asin(l))) << raw;
      EXPECT_TRUE(same(acos(q), acos(l))) << raw;
      EXPECT_TRUE(same(atan(q), atan(l))) << raw;
      EXPECT_TRUE(same(rsqrt(q), rsqrt(l))) << raw;
      EXPECT_TRUE(same(exp10(q), exp10(l))) << raw;
      EXPECT_TRUE(same(expm1(q), expm1(l))) << raw;
      EXPECT_TRUE(same(log1p(q), log1p(l))) << raw;
      EXPECT_TRUE(same(sinh(q), sinh(l))) << raw;
      EXPECT_TRUE(same(cosh(q), cosh(l))) << raw;
      EXPECT_TRUE(same(tanh(q), tanh(l))) << raw;
      EXPECT_TRUE(same(asinh(q), asinh(l))) << raw;
      EXPECT_TRUE(same(acosh(q), acosh(l))) << raw;
      EXPECT_TRUE(same(atanh(q), atanh(l))) << raw;
      EXPECT_TRUE(same(sinpi(q), sinpi(l))) << raw;
      EXPECT_TRUE(same(cospi(q), cospi(l))) << raw;
      EXPECT_TRUE(same_checked(checked_log1p(q), checked_log1p(l))) << raw;
      EXPECT_TRUE(same_checked(checked_atanh(q), checked_atanh(l))) << raw;
      EXPECT_TRUE(same(hypot(q, q2), hypot(l, l2))) << raw;
      EXPECT_TRUE(same(pow(q, q2), pow(l, l2))) << raw;
      EXPECT_TRUE(same(atan2(q, q2), atan2(l, l2))) << raw;
      EXPECT_TRUE(same_checked(checked_cbrt(q), checked_cbrt(l))) << raw;
      EXPECT_TRUE(same_checked(checked_exp(q), checked_exp(l))) << raw;
      EXPECT_TRUE(same_checked(checked_exp2(q), checked_exp2(l))) << raw;
      EXPECT_TRUE(same_checked(checked_log(q), checked_log(l))) << raw;
      EXPECT_TRUE(same_checked(checked_log2(q), checked_log2(l))) << raw;
      EXPECT_TRUE(same_checked(checked_log10(q), checked_log10(l))) << raw;
      EXPECT_TRUE(same_checked(checked_sin(q), checked_sin(l))) << raw;
      EXPECT_TRUE(same_checked(checked_cos(q), checked_cos(l))) << raw;
      EXPECT_TRUE(same_checked(checked_tan(q), checked_tan(l))) << raw;
      EXPECT_TRUE(same_checked(checked_asin(q), checked_asin(l))) << raw;
      EXPECT_TRUE(same_checked(checked_acos(q), checked_acos(l))) << raw;
      EXPECT_TRUE(same_checked(checked_atan(q), checked_atan(l))) << raw;
      EXPECT_TRUE(same_checked(checked_hypot(q, q2), checked_hypot(l, l2))) << raw;
      EXPECT_TRUE(same_checked(checked_pow(q, q2), checked_pow(l, l2))) << raw;
      EXPECT_TRUE(same_checked(checked_atan2(q, q2), checked_atan2(l, l2))) << raw;
    }
  }
}

// In every rounding mode too, for the functions of every format: q32_32's function and long_fixed's
// with a mode give the same result for the same raw value, each from its own entry point.
TEST(FixedPointLongFixed, ElementaryFunctionsInEveryModeGiveLongFixedsResults) {
  test_support::edge_operands operands(64);
  for (int i = 0; i < 200; ++i) {
    const auto wide = static_cast<std::int64_t>(operands.next());
    const std::int64_t small = wide >> (i % 40);
    for (const std::int64_t raw : {wide, small}) {
      const q32_32 q = q32_32::from_raw(raw);
      const long_fixed l = long_fixed::from_raw(raw);
      const q32_32 q2 = q32_32::from_raw(raw / 3 + 7);
      const long_fixed l2 = long_fixed::from_raw(raw / 3 + 7);
      for (const rounding mode : test_support::rounding_modes) {
        // Takes results already computed, so one body serves functions of one and of two operands;
        // name tells in a failure which function of the list it was.
        const auto compare = [&](const char* name, q32_32 qr, long_fixed lr,
                                 std::optional<q32_32> qc, std::optional<long_fixed> lc) {
          EXPECT_EQ(qr.raw(), fixedpoint::to_raw(lr)) << name << " " << raw;
          EXPECT_TRUE(qc.has_value() == lc.has_value() &&
                      (!qc || qc->raw() == fixedpoint::to_raw(*lc)))
              << name << " " << raw;
        };
// The lambda is generic so that if constexpr leaves the branches not taken uninstantiated: a
// function without a mode, or with another number of operands, would otherwise fail to compile
// here. The trailing ... absorbs columns of the list that this test does not use.
#define FIXEDPOINT_COMPARE_IN_MODE(family, name, arity, formats, ...)                              \
  [&](auto qv, auto lv) {                                                                          \
    if constexpr (test_support::function_formats::formats !=                                       \
                  test_support::function_formats::every_format) {                                  \
      /* long_fixed's alone, without a mode */                                                     \
    } else if constexpr (arity == 1) {                                                             \
      compare(#name, fixedpoint::name(qv, mode), fixedpoint::name(lv, mode),                       \
              fixedpoint::checked_##name(qv, mode), fixedpoint::checked_##name(lv, mode));         \
    } else {                                                                                       \
      compare(#name, fixedpoint::name(qv, q2, mode), fixedpoint::name(lv, l2, mode),               \
              fixedpoint::checked_##name(qv, q2, mode), fixedpoint::checked_##name(lv, l2, mode)); \
    }                                                                                              \
  }(q, l);
        // Expands to one immediately called lambda per function in the list, so a function added
        // there is compared here without a change to this test.
        FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_COMPARE_IN_MODE)
#undef FIXEDPOINT_COMPARE_IN_MODE
      }
    }
  }
}

}  // namespace
