// The oracles themselves on the documented examples of the rules they restate, so that a fault
// in an oracle cannot hide behind the same fault in the code it checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracle/models/oracle_models.hpp"

namespace {

// Pins the reference models to worked values written out by hand, one test per family: conversion
// from floating point, arithmetic, 128-bit division records, conversion to integers, conversion to
// long double and rendering. The inputs are mostly raw 64-bit patterns built here from an integer
// word and a fraction word, read as two's complement in units of 2^-32. No library result is
// compared, so a failure points at a model or at an expected value. The tests share no state.
constexpr std::uint64_t words(std::uint32_t int_part, std::uint32_t frac_part) {
  // The integer part is widened before the shift, since shifting a 32-bit value by 32 is
  // undefined. The fraction always counts upward, so -1.5 is words(0xFFFFFFFE, 0x80000000), that
  // is -2 + 0.5.
  return (std::uint64_t{int_part} << 32) | frac_part;
}

TEST(OracleModels, ConversionFollowsTheDocumentedExamples) {
  oracle::conversion_model model;
  // The expected fractions fit a scale of 2^32 - 1 rounded up: 0.23456789 scales to just above
  // 0x3C0CA428 and gives 0x3C0CA429, and 1e-300 gives a whole unit.
  EXPECT_EQ(model.from_double(1.23456789).bits, words(1, 0x3C0CA429));
  EXPECT_EQ(model.from_double(-0.1).bits, words(0xFFFFFFFF, 0xE6666666));
  EXPECT_EQ(model.from_double(-0.0).bits, 0U);
  EXPECT_EQ(model.from_double(1e-300).bits, words(0, 1));
  // Beyond the signed range the bits wrap instead of failing: negating 0x80000000.8 leaves
  // 0x7FFFFFFF.8. Only a magnitude of 2^32 or more does not convert.
  EXPECT_EQ(model.from_double(-2147483648.5).bits, words(0x7FFFFFFF, 0x80000000));
  EXPECT_EQ(model.from_double(4294967295.5).bits, words(0xFFFFFFFF, 0x80000000));
  // The double 0.2 and 1 - 2^-32 through both constructors.
  EXPECT_EQ(model.from_double(0.2).bits, words(0, 0x33333333));
  // The double 0.2 lies slightly above 1/5, so its product with 2^32 - 1 lies slightly above
  // 0x33333333. Rounded to 53 bits the excess is lost; with 64 bits it survives and the rounding
  // up adds a unit.
  EXPECT_EQ(model.from_long_double(static_cast<long double>(0.2)).bits, words(0, 0x33333334));
  EXPECT_EQ(model.from_double(1.0 - 0x1p-32).bits, words(0, 0xFFFFFFFE));
  EXPECT_EQ(model.from_long_double(1.0L - 0x1p-32L).bits, words(0, 0xFFFFFFFF));
  EXPECT_FALSE(model.from_double(4294967296.0).converts);
  EXPECT_FALSE(model.from_long_double(-4294967296.0L).converts);
  // The largest value below the limit needs 64 significant bits, 32 on each side of the point.
  EXPECT_TRUE(model.from_long_double(4294967296.0L - 0x1p-32L).converts);
}

TEST(OracleModels, ArithmeticFollowsTheDocumentedExamples) {
  const std::uint64_t two_and_a_half = words(2, 0x80000000);
  const std::uint64_t minus_one_and_a_half = words(0xFFFFFFFE, 0x80000000);
  EXPECT_EQ(oracle::reference_product(two_and_a_half, minus_one_and_a_half),
            words(0xFFFFFFFC, 0x40000000));
  // -2^-32 * 0.5 stays -2^-32; 2^-32 * 0.5 is 0.
  EXPECT_EQ(oracle::reference_product(~0ULL, words(0, 0x80000000)), ~0ULL);
  // Products round down, not toward zero: the exact -2^-33 above goes to -2^-32, while 2^-33 goes
  // to 0.
  EXPECT_EQ(oracle::reference_product(1, words(0, 0x80000000)), 0U);
  EXPECT_EQ(oracle::reference_quotient(words(1, 0), words(0xFFFFFFFD, 0)),
            words(0xFFFFFFFF, 0xAAAAAAAB));
  // Quotients truncate toward zero, unlike products: -2^-33 becomes 0 here, and -1/3 above is the
  // negated 0x55555555.
  EXPECT_EQ(oracle::reference_quotient(~0ULL, words(2, 0)), 0U);
  // A negative count divides by a power of two, toward zero: -3 units halved are -1, where an
  // arithmetic shift would give -2.
  EXPECT_EQ(oracle::reference_shift(0 - std::uint64_t{3}, -1), 0 - std::uint64_t{1});
  EXPECT_EQ(oracle::reference_shift(1ULL << 63, -1), 0xC000000000000000U);
  // A left shift may run into the sign bit: 1.5 * 2^31 keeps its bits and reads as negative.
  EXPECT_EQ(oracle::reference_shift(words(1, 0x80000000), 31), words(0xC0000000, 0));
  EXPECT_EQ(oracle::reference_shift(3, 64), 0U);
  // Truncation toward zero takes -1 unit to 0 for a large right shift, not to the -1 of an
  // arithmetic shift.
  EXPECT_EQ(oracle::reference_shift(~0ULL, -32768), 0U);

  const oracle::wide_mul_result product =
      oracle::reference_wide_mul(0x280000000U, 0 - std::uint64_t{0x180000000U});
  // Words run from the lowest up, in units of 2^-64: 2.5 * -1.5 = -3.75 is -4 in the upper two
  // words plus 0.25 in word 1. The negative second operand is left as its magnitude.
  EXPECT_EQ(product.product, (oracle::record{0, 0x40000000, 0xFFFFFFFC, 0xFFFFFFFF}));
  EXPECT_EQ(product.b_after, 0x180000000U);
}

TEST(OracleModels, DivisionRecordsFollowTheDocumentedExamples) {
  // 1 / -3: the quotient negated in words 0-1, the remainder of the magnitudes, the divisor left
  // holding its magnitude.
  oracle::division_records before;
  before.dividend = {0, 0, 1, 0x12345678};
  before.divisor = {0, 0xFFFFFFFD, 0, 0xABCDEF01};
  before.quotient = {1, 2, 3, 4};
  before.remainder = {5, 6, 7, 0x89ABCDEF};
  const oracle::division_records after = oracle::reference_wide_div(before);
  // 2^64 / (3 * 2^32) is 0x55555555 with remainder 2^32. Word 3 of the quotient keeps its old 4,
  // while the remainder's loses its low 16 bits.
  EXPECT_EQ(after.quotient, (oracle::record{0xAAAAAAAB, 0xFFFFFFFF, 0, 4}));
  EXPECT_EQ(after.remainder, (oracle::record{0, 1, 0, 0x89AB0000}));
  EXPECT_EQ(after.divisor, (oracle::record{0, 3, 0, 0xABCDEF01}));
  EXPECT_EQ(after.dividend, before.dividend);

  // 2^94: the quotient wholly in word 2, and the divisor's digit 6 cleared.
  before.dividend = {0, 0, 0x40000000, 0};
  before.divisor = {1, 0, 0, 0xFFFFFFFF};
  const oracle::division_records wide = oracle::reference_wide_div(before);
  EXPECT_EQ(wide.quotient, (oracle::record{0, 0, 0x40000000, 4}));
  EXPECT_EQ(wide.divisor, (oracle::record{1, 0, 0, 0xFFFF0000}));

  // Word 3 is not part of the divisor's value, so a 7 there still counts as division by zero.
  before.divisor = {0, 0, 0, 7};
  EXPECT_FALSE(oracle::has_nonzero_divisor(before));
}

TEST(OracleModels, IntegerConversionsFollowTheDocumentedExamples) {
  struct example {
    std::uint64_t raw;
    oracle::integer_conversions expected;
  };
  // The rounded column fits adding half a unit away from zero, wrapping, then truncating:
  // 0x7FFFFFFF.FFFFFFFF becomes 0x80000000.7FFFFFFF, which truncates to -2147483647. The whole
  // value -2^31 in the last row stays as it is.
  const std::vector<example> examples = {
      {words(0xFFFFFFFD, 0x80000000), {-2, -3, -2, -3}},  // -2.5
      {words(0xFFFFFFFD, 0xC0000000), {-2, -2, -2, -3}},  // -2.25
      {words(0x7FFFFFFF, 0xFFFFFFFF), {INT32_MAX, -2147483647, INT32_MIN, INT32_MAX}},
      {words(0x7FFFFFFF, 0x80000000), {INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX}},
      {words(0x80000000, 0x40000000), {-2147483647, INT32_MAX, -2147483647, INT32_MIN}},
      {words(0x80000000, 0x80000000), {-2147483647, INT32_MIN, -2147483647, INT32_MIN}},
      {words(0x80000000, 0), {INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN}},
  };
  for (const example& e : examples) {
    const oracle::integer_conversions got = oracle::reference_integer_conversions(e.raw);
    EXPECT_EQ(got.truncated, e.expected.truncated) << std::hex << e.raw;
    EXPECT_EQ(got.rounded, e.expected.rounded) << std::hex << e.raw;
    EXPECT_EQ(got.ceiling, e.expected.ceiling) << std::hex << e.raw;
    EXPECT_EQ(got.floored, e.expected.floored) << std::hex << e.raw;
  }
}

TEST(OracleModels, ToLongDoubleFollowsTheDocumentedExamples) {
  // 0xFFFFFFFF adds exactly 1: the largest value is 2^31.
  EXPECT_EQ(oracle::reference_to_long_double(words(0x7FFFFFFF, 0xFFFFFFFF), 64),
            (oracle::binary_value{false, 0, 1, 31}));
  // The sign is held apart, so -2^31 has the same significand 1 and exponent 31 as 2^31 above.
  EXPECT_EQ(oracle::reference_to_long_double(words(0x80000000, 0), 64),
            (oracle::binary_value{true, 0, 1, 31}));
  // One half reads as 2^31 / (2^32 - 1) = 1/2 + 2^-33 + 2^-65 + ..., 1/2 + 2^-33 in 53 bits.
  EXPECT_EQ(oracle::reference_to_long_double(words(0, 0x80000000), 53),
            (oracle::binary_value{false, 0, 0x100000001, -33}));
}

TEST(OracleModels, RenderingFollowsTheDocumentedExamples) {
  oracle::rendering_model model(64);
  // These texts cannot be regenerated with printf: %e gives 1.234568e+08 for 123456789, where the
  // rule gives 1.234567e+08. Trailing zeros are dropped, and -0.0 loses its sign.
  const std::vector<std::pair<double, std::string>> examples = {
      {0.0549316, "0.054932"},
      {1.5, "1.5"},
      {2.0, "2"},
      {0.000123456789, "0.000123"},
      {0.00005123, "5.123e-05"},
      {12345678.0, "12345678"},
      {123456789.0, "1.234567e+08"},
      {0.0, "0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {0x1p-877, "9.924161e-265"},
      {1e100, "1e+100"},
  };
  for (const auto& [value, text] : examples) EXPECT_EQ(model.render(value), text) << value;
}

}  // namespace
