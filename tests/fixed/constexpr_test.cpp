// What of long_fixed works in constant expressions: construction from integers and from a word
// pair, assignment, += and -=, the comparisons, the word kernels, and the integer conversions
// and abs. The static_asserts are the test; the one run-time test checks that the same
// operations give the same results when they run.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_conversions.hpp"
#include "fixed/long_fixed_limits.hpp"

namespace {

using fixedpoint::long_fixed;
using limits = std::numeric_limits<long_fixed>;

constexpr bool has_words(const long_fixed& v, std::int32_t int_part, std::uint32_t frac_part) {
  return v.int_part == int_part && v.frac_part == frac_part;
}

// Construction.
static_assert(has_words(long_fixed(), 0, 0));
static_assert(has_words(long_fixed(std::int32_t{-2147483647 - 1}), -2147483647 - 1, 0));
static_assert(has_words(long_fixed(std::int16_t{-1}), -1, 0));
static_assert(has_words(long_fixed(0x80000000U, 1), 1, 0x80000000U));

// Assignment and the in-place accumulations, with their carries and wraps.
constexpr long_fixed assigned() {
  long_fixed v(0x12345678U, -9);
  v = long_fixed(std::int32_t{7});
  return v;
}
static_assert(has_words(assigned(), 7, 0));

constexpr long_fixed plus(long_fixed a, const long_fixed& b) {
  return a += b;
}
constexpr long_fixed minus(long_fixed a, const long_fixed& b) {
  return a -= b;
}
static_assert(has_words(plus(long_fixed(0xFFFFFFFFU, 0), long_fixed(1U, 0)), 1, 0));
static_assert(has_words(plus(long_fixed(0xFFFFFFFFU, 2147483647), long_fixed(1U, 0)),
                        -2147483647 - 1, 0));
static_assert(has_words(minus(long_fixed(), long_fixed(1U, 0)), -1, 0xFFFFFFFFU));

// The comparisons answer 1 or 0.
constexpr long_fixed half(0x80000000U, 0);
constexpr long_fixed one(std::int32_t{1});
static_assert((half < one) == 1 && (half <= one) == 1 && (half > one) == 0);
static_assert((half >= one) == 0 && (half == half) == 1 && (half != one) == 1);

// The word kernels.
constexpr long_fixed negated(long_fixed v) {
  fixedpoint::wide_negate(v);
  return v;
}
constexpr long_fixed added(long_fixed a, const long_fixed& b) {
  fixedpoint::wide_add(a, b);
  return a;
}
constexpr long_fixed subtracted(long_fixed a, const long_fixed& b) {
  fixedpoint::wide_sub(a, b);
  return a;
}
static_assert(has_words(negated(long_fixed(1U, 0)), -1, 0xFFFFFFFFU));
static_assert(has_words(negated(long_fixed(0U, -2147483647 - 1)), -2147483647 - 1, 0));
static_assert(has_words(added(long_fixed(0x80000000U, 1), long_fixed(0x80000000U, 1)), 3, 0));
static_assert(has_words(subtracted(long_fixed(0U, 3), long_fixed(0x80000000U, 1)), 1, 0x80000000U));

// The integer conversions and abs, wraps included.
constexpr long_fixed minus_two_and_a_half(0x80000000U, -3);
constexpr long_fixed largest(0xFFFFFFFFU, 2147483647);
constexpr long_fixed most_negative(0U, -2147483647 - 1);
static_assert(trunc(minus_two_and_a_half) == -2 && round(minus_two_and_a_half) == -3);
static_assert(ceil(minus_two_and_a_half) == -2 && floor(minus_two_and_a_half) == -3);
static_assert(round(largest) == -2147483647 && ceil(largest) == -2147483647 - 1);
static_assert(trunc(most_negative) == -2147483647 - 1 && floor(most_negative) == -2147483647 - 1);
static_assert(has_words(abs(minus_two_and_a_half), 2, 0x80000000U));
static_assert(has_words(abs(most_negative), -2147483647 - 1, 0));

// The limits, as the arithmetic sees them: max() and lowest() are neighbours across the wrap,
// epsilon() is the step from 1 to the next value, digits counts the bits of the largest raw value.
static_assert(limits::is_specialized && limits::is_exact && !limits::is_integer);
static_assert(limits::is_signed && limits::is_bounded && limits::is_modulo && limits::radix == 2);
static_assert(has_words(limits::lowest(), -2147483647 - 1, 0));
static_assert(has_words(limits::min(), -2147483647 - 1, 0));
static_assert(has_words(limits::max(), 2147483647, 0xFFFFFFFFU));
static_assert(has_words(plus(limits::max(), limits::epsilon()), -2147483647 - 1, 0));
static_assert(has_words(minus(limits::lowest(), limits::epsilon()), 2147483647, 0xFFFFFFFFU));
static_assert(fixedpoint::to_raw(plus(one, limits::epsilon())) - fixedpoint::to_raw(one) == 1);
static_assert(fixedpoint::to_raw(limits::max()) ==
              static_cast<std::int64_t>((std::uint64_t{1} << limits::digits) - 1));
static_assert(limits::digits10 == limits::digits * 30103 / 100000);  // digits * log10(2)

// The same operations on values that the compiler cannot see.
TEST(LongFixedConstantEvaluation, AgreesWithRunTimeEvaluation) {
  constexpr std::array<long_fixed, 5> values = {minus_two_and_a_half, largest, most_negative, half,
                                                long_fixed(0xC3F35BD7U, -2)};
  constexpr auto results_of = [](const long_fixed& v) {
    const long_fixed sum = plus(v, half);
    const long_fixed magnitude = abs(v);
    return std::array<std::int64_t, 7>{trunc(v),
                                       round(v),
                                       ceil(v),
                                       floor(v),
                                       fixedpoint::to_raw(magnitude),
                                       fixedpoint::to_raw(sum),
                                       fixedpoint::to_raw(negated(v))};
  };
  constexpr std::array<std::array<std::int64_t, 7>, 5> at_compile_time = {
      results_of(values[0]), results_of(values[1]), results_of(values[2]), results_of(values[3]),
      results_of(values[4])};
  for (std::size_t i = 0; i < values.size(); ++i) {
    volatile std::uint32_t frac_part = values[i].frac_part;
    volatile std::int32_t int_part = values[i].int_part;
    EXPECT_EQ(results_of(long_fixed(frac_part, int_part)), at_compile_time[i]) << "value " << i;
  }
}

}  // namespace
