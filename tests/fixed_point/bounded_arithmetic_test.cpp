// The saturating, checked, overflowing and wrapping families over the spread of formats, in
// every rounding mode, against exact integer arithmetic: all pairs of operands for the 8-bit
// formats. Each family must give the exact result where it fits, and otherwise the bound, no
// value, the wrapped value with the flag, or the wrapped value.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>

#include "exact_oracle.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "formats.hpp"
#include "mismatches.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::mismatches;
using fixed_point_test::stored;
using fixedpoint::rounding;

constexpr const auto& modes = test_support::rounding_modes;

// Whether the four families' results agree with the exact one.
template <class T>
bool families_agree(const stored<typename T::storage_type>& exact, T saturated,
                    std::optional<T> checked, fixedpoint::overflowing_result<T> overflowing,
                    T wrapped) {
  const bool checked_ok = exact.overflow ? !checked.has_value()
                                         : checked.has_value() && checked->raw() == exact.wrapped;
  return saturated.raw() == exact.saturated && checked_ok &&
         overflowing.value.raw() == exact.wrapped && overflowing.overflow == exact.overflow &&
         wrapped.raw() == exact.wrapped;
}

// v * 2^count exactly, or v / 2^-count rounded by mode, for counts from -(W + 1) to W + 1.
template <class S>
stored<S> exact_shift(S v, int count, rounding mode) {
  using M = fixed_point_test::magnitude_type<S>;
  const auto x = fixed_point_test::exact_of<M>(v);
  if (count >= 0) {
    if (v == 0) return {S{0}, S{0}, false};
    if (count >= fixed_point_test::width<S>) {
      const S bound = x.negative ? std::numeric_limits<S>::lowest() : std::numeric_limits<S>::max();
      return {S{0}, bound, true};
    }
    return fixed_point_test::store<S>(
        fixed_point_test::exact_integer<M>{x.negative, static_cast<M>(x.magnitude << count)});
  }
  return fixed_point_test::store<S>(fixed_point_test::rounded_quotient<M>(
      x.negative, x.magnitude, fixed_point_test::power_of_two<M>(-count), mode));
}

TEST(FixedPointBoundedArithmetic, EveryFamilyMatchesExactIntegers) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    if constexpr (fixed_point_test::oracle_covers<S>) {
      mismatches report(format_name<T>());
      const auto values = fixed_point_test::operands<S, F>();
      for (const S a : values) {
        const T x = T::from_raw(a);
        for (const S b : values) {
          const T y = T::from_raw(b);
          report.check(families_agree(fixed_point_test::exact_sum(a, b, false), add_sat(x, y),
                                      checked_add(x, y), overflowing_add(x, y), add_wrap(x, y)),
                       "add", a, b);
          report.check(families_agree(fixed_point_test::exact_sum(a, b, true), sub_sat(x, y),
                                      checked_sub(x, y), overflowing_sub(x, y), sub_wrap(x, y)),
                       "sub", a, b);
          for (const rounding mode : modes) {
            report.check(families_agree(fixed_point_test::exact_product<S, F>(a, b, mode),
                                        mul_sat(x, y, mode), checked_mul(x, y, mode),
                                        overflowing_mul(x, y, mode), mul_wrap(x, y, mode)),
                         "mul", a, b);
            if (b == 0) continue;
            report.check(families_agree(fixed_point_test::exact_quotient<S, F>(a, b, mode),
                                        div_sat(x, y, mode), checked_div(x, y, mode),
                                        overflowing_div(x, y, mode), div_wrap(x, y, mode)),
                         "div", a, b);
          }
        }
        report.check(families_agree(fixed_point_test::exact_sum(S{0}, a, true), neg_sat(x),
                                    checked_neg(x), overflowing_neg(x), neg_wrap(x)),
                     "neg", a, a);
        constexpr int width = fixed_point_test::width<S>;
        for (int count = -(width + 1); count <= width + 1; ++count) {
          for (const rounding mode : modes) {
            const auto exact = exact_shift(a, count, mode);
            report.check(families_agree(exact, shl_sat(x, count, mode), checked_shl(x, count, mode),
                                        overflowing_shl(x, count, mode), shl_wrap(x, count, mode)),
                         "shl", a, count);
            report.check(
                families_agree(exact, shr_sat(x, -count, mode), checked_shr(x, -count, mode),
                               overflowing_shr(x, -count, mode), shr_wrap(x, -count, mode)),
                "shr", a, -count);
          }
        }
        // Counts beyond the width mean what the width + 1 means.
        for (const int count : {1000, INT_MAX, INT_MIN, -1000}) {
          const int clamped = count > 0 ? width + 1 : -(width + 1);
          report.check(shl_sat(x, count) == shl_sat(x, clamped), "shl far", a, count);
          report.check(shr_sat(x, count) == shr_sat(x, clamped), "shr far", a, count);
        }
      }
    }
  });
}

// The families beside the operators: with the operator's rounding, the wrapping form is the
// operator, and the others agree with it wherever nothing overflows.
TEST(FixedPointBoundedArithmetic, DefaultModesAreTheOperators) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    mismatches report(format_name<T>());
    const auto values = fixed_point_test::operands<S, F>();
    for (const S a : values) {
      const T x = T::from_raw(a);
      for (const S b : values) {
        const T y = T::from_raw(b);
        report.check(mul_wrap(x, y, rounding::to_nearest_even) == x * y, "*", a, b);
        report.check(div_wrap(x, y, rounding::to_nearest_even) == x / y, "/", a, b);
        const auto product = overflowing_mul(x, y);
        report.check(product.value == x * y && (product.overflow || mul_sat(x, y) == x * y), "mul",
                     a, b);
        const auto quotient = overflowing_div(x, y);
        report.check(quotient.value == x / y && (quotient.overflow || div_sat(x, y) == x / y),
                     "div", a, b);
      }
      for (const int count : {-70, -9, -1, 0, 1, 9, 70}) {
        report.check(shr_wrap(x, count) == (x >> count), ">>", a, count);
        report.check(count < 0 || shl_wrap(x, count) == (x << count), "<<", a, count);
      }
    }
  });
}

// A zero divisor in every form: the bound on the dividend's side, 0 for 0 / 0; flagged, and no
// value from the checked form.
TEST(FixedPointBoundedArithmetic, DivisionByZeroInEveryForm) {
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    const T zero{};
    const T max = T::from_raw(std::numeric_limits<S>::max());
    const T lowest = T::from_raw(std::numeric_limits<S>::lowest());
    struct division_case {
      T dividend;
      T expected;
    };
    std::vector<division_case> cases = {{T::from_raw(1), max}, {max, max}, {zero, zero}};
    if constexpr (std::is_signed_v<S>) {
      cases.push_back({T::from_raw(-1), lowest});
      cases.push_back({lowest, lowest});
    }
    for (const auto& c : cases) {
      for (const rounding mode : modes) {
        EXPECT_EQ(div_sat(c.dividend, zero, mode), c.expected) << format_name<T>();
        EXPECT_EQ(div_wrap(c.dividend, zero, mode), c.expected) << format_name<T>();
        EXPECT_FALSE(checked_div(c.dividend, zero, mode).has_value()) << format_name<T>();
        const auto flagged = overflowing_div(c.dividend, zero, mode);
        EXPECT_EQ(flagged.value, c.expected) << format_name<T>();
        EXPECT_TRUE(flagged.overflow) << format_name<T>();
      }
    }
  });
}

// Usable in constant expressions.
static_assert(add_sat(fixedpoint::q8_8::from_raw(0x7F00), fixedpoint::q8_8{1}) ==
              fixedpoint::q8_8::from_raw(0x7FFF));
static_assert(!checked_mul(fixedpoint::q16_16{200}, fixedpoint::q16_16{200}).has_value());
static_assert(overflowing_sub(fixedpoint::uq0_32::from_raw(0), fixedpoint::uq0_32::from_raw(1)) ==
              fixedpoint::overflowing_result<fixedpoint::uq0_32>{
                  fixedpoint::uq0_32::from_raw(0xFFFFFFFFU), true});
static_assert(div_sat(fixedpoint::q32_32{1}, fixedpoint::q32_32{3}, rounding::toward_positive) ==
              fixedpoint::q32_32::from_raw(0x55555556));

}  // namespace
