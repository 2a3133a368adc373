// The oracle of the fixed-point template against cases worked by hand for narrow formats, and
// against the oracle of long_fixed's bounded arithmetic (an independent model of the one format
// they share, signed 32.32) over random operands.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "oracle/inputs/bounded_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using oracle::bounded_answer;
using oracle::direction;
using oracle::fixed_format;
namespace reference = oracle::fixed_point_reference;

// Checks reference functions that take operands as raw bit patterns and return three things: the
// result wrapped to the storage, the result saturated to the range, and an overflow flag. The
// first five tests pass literal patterns and hand each answer to expect_answer; conversions to
// double and float return a plain number and are compared directly. The last test instead draws
// operands from a seeded generator and compares two sets of reference functions field by field,
// repeating the rounding operations for each direction. The tests share nothing but the constant
// formats, so their order does not matter.
constexpr fixed_format int8_whole{8, true, 0};
// The fields are the width in bits, whether the storage is signed, and the number of fraction
// bits. Here the unit is 1/16, so patterns 0x80 to 0x7F stand for -8 to 7.9375.
constexpr fixed_format int8_q4{8, true, 4};
constexpr fixed_format int8_q1{8, true, 1};
// With all eight bits in the fraction the largest value is 255/256, so 1 itself is out of range;
// several overflow cases below rest on that.
constexpr fixed_format uint8_q8{8, false, 8};
constexpr fixed_format uint8_whole{8, false, 0};
constexpr fixed_format int16_q8{16, true, 8};
constexpr fixed_format uint64_q64{64, false, 64};
constexpr fixed_format long_fixed_format{64, true, 32};

// Expected patterns are the storage's bits with zeros above them, not sign-extended: -1 in an
// 8-bit format is 0xFF. The three checks are EXPECT rather than ASSERT, so one wrong field does
// not hide the others.
void expect_answer(const bounded_answer& actual, std::uint64_t wrapped, std::uint64_t saturated,
                   bool overflow) {
  EXPECT_EQ(actual.wrapped, wrapped);
  EXPECT_EQ(actual.saturated, saturated);
  EXPECT_EQ(actual.overflow, overflow);
}

TEST(FixedPointModel, SumsAndDifferencesWrapAndSaturateAtTheStoragesEnds) {
  expect_answer(reference::sum(int8_whole, 0x7F, 0x01), 0x80, 0x7F, true);
  // -128 + -1 = -129 wraps round to 127 and saturates at -128, the mirror of the case above.
  expect_answer(reference::sum(int8_whole, 0x80, 0xFF), 0x7F, 0x80, true);
  expect_answer(reference::sum(int8_whole, 0x80, 0x7F), 0xFF, 0xFF, false);
  expect_answer(reference::difference(uint8_whole, 0x00, 0x01), 0xFF, 0x00, true);
  expect_answer(reference::sum(uint8_whole, 0xFF, 0x01), 0x00, 0xFF, true);
  // The lowest signed value has no positive counterpart: 8.0 would be 128 units, one past 127, so
  // wrapping gives the operand back.
  expect_answer(reference::negation(int8_q4, 0x80), 0x80, 0x7F, true);
  // In an unsigned format the negation of anything but zero is below the range, so it saturates to
  // 0 and is flagged; zero, in the next case, is not.
  expect_answer(reference::negation(uint8_q8, 0x01), 0xFF, 0x00, true);
  expect_answer(reference::negation(uint8_q8, 0x00), 0x00, 0x00, false);
}

TEST(FixedPointModel, ProductsAndQuotientsRoundInEachDirection) {
  // 1.5 * 1.5 = 2.25, exact in 4 fraction bits; 0.5 * 0.5 = 0.25, a tie of the unit 1/2.
  expect_answer(reference::product(int8_q4, 0x18, 0x18, direction::nearest_even), 0x24, 0x24,
                false);
  expect_answer(reference::product(int8_q1, 0x01, 0x01, direction::nearest_even), 0, 0, false);
  expect_answer(reference::product(int8_q1, 0x01, 0x01, direction::up), 1, 1, false);
  // -0.5 * 0.5 = -0.25 is half a unit below zero. Down goes to -1 unit, 0xFF, while toward zero
  // gives 0, so the pair tells the two directions apart, which positive operands cannot do.
  expect_answer(reference::product(int8_q1, 0xFF, 0x01, direction::down), 0xFF, 0xFF, false);
  expect_answer(reference::product(int8_q1, 0xFF, 0x01, direction::toward_zero), 0, 0, false);
  // 0.5 * 0.5 in unsigned 0.8; 8 * 16 = 128 beyond 127 in int8 (wrapped to -128).
  expect_answer(reference::product(uint8_q8, 0x80, 0x80, direction::down), 0x40, 0x40, false);
  expect_answer(reference::product(int8_whole, 0x08, 0x10, direction::down), 0x80, 0x7F, true);
  // -7 / 2 = -3.5.
  expect_answer(reference::quotient(int8_whole, 0xF9, 0x02, direction::nearest_even), 0xFC, 0xFC,
                false);
  expect_answer(reference::quotient(int8_whole, 0xF9, 0x02, direction::toward_zero), 0xFD, 0xFD,
                false);
  expect_answer(reference::quotient(int8_whole, 0xF9, 0x02, direction::down), 0xFC, 0xFC, false);
  expect_answer(reference::quotient(int8_whole, 0xF9, 0x02, direction::up), 0xFD, 0xFD, false);
  // 7 / -2 = -3.5 too: the divisor's sign is handled apart from the dividend's.
  expect_answer(reference::quotient(int8_whole, 0x07, 0xFE, direction::down), 0xFC, 0xFC, false);
  // -128 / -1 = 128 is the one quotient of whole int8 values, zero divisors aside, that leaves the
  // range.
  expect_answer(reference::quotient(int8_whole, 0x80, 0xFF, direction::down), 0x80, 0x7F, true);
  // 0.5 / 0.5 = 1, beyond unsigned 0.8.
  expect_answer(reference::quotient(uint8_q8, 0x80, 0x80, direction::down), 0x00, 0xFF, true);
  // Division by zero counts as an overflow with a wrapped result of 0. The saturated result
  // follows the dividend's sign: the highest value for 1 / 0, the lowest for -1 / 0, and 0 for 0 /
  // 0.
  expect_answer(reference::quotient(int8_q4, 0x10, 0x00, direction::down), 0, 0x7F, true);
  expect_answer(reference::quotient(int8_q4, 0xF0, 0x00, direction::down), 0, 0x80, true);
  expect_answer(reference::quotient(int8_q4, 0x00, 0x00, direction::down), 0, 0, true);
}

TEST(FixedPointModel, ShiftsAndConversionsScaleByPowersOfTwo) {
  // 3 / 2 = 1.5, 3 * 2^6 = 192 beyond int8, 3 * 2^-100 nearly 0.
  expect_answer(reference::shift(int8_whole, 0x03, -1, direction::nearest_even), 0x02, 0x02, false);
  expect_answer(reference::shift(int8_whole, 0x03, -1, direction::toward_zero), 0x01, 0x01, false);
  expect_answer(reference::shift(int8_whole, 0x03, 6, direction::down), 0xC0, 0x7F, true);
  // Even a tiny positive remainder must round up to one unit, while the same shift of -3 in the
  // next case rounds up to 0. A model that dropped the bits shifted far out would miss the first.
  expect_answer(reference::shift(int8_whole, 0x03, -100, direction::up), 0x01, 0x01, false);
  expect_answer(reference::shift(int8_whole, 0xFD, -100, direction::up), 0x00, 0x00, false);
  // 1.5 in 8.8 to a whole int8, and 2.5 as a tie to even; -1 from 8.8 into unsigned 0.8.
  expect_answer(reference::conversion(int16_q8, int8_whole, 0x0180, direction::nearest_even), 0x02,
                0x02, false);
  expect_answer(reference::conversion(int16_q8, int8_whole, 0x0280, direction::nearest_even), 0x02,
                0x02, false);
  // -1 is -256 units of 1/256, which is 0 modulo 256, and saturation also gives 0. Only the flag
  // shows that the value did not fit.
  expect_answer(reference::conversion(int16_q8, uint8_q8, 0xFF00, direction::down), 0x00, 0x00,
                true);
  // 0x81 is -127 sixteenths, and four more fraction bits make it -2032, which is 0xF810 in 16
  // bits. The sign has to be extended before scaling for the high byte to come out right.
  expect_answer(reference::conversion(int8_q4, int16_q8, 0x81, direction::down), 0xF810, 0xF810,
                false);
  // The second argument is the sign and the third the magnitude. -8 is exactly the lowest value,
  // -128 units, whereas +8 in the next case is 128 units and overflows.
  expect_answer(reference::from_integer(int8_q4, true, 8), 0x80, 0x80, false);
  expect_answer(reference::from_integer(int8_q4, false, 8), 0x80, 0x7F, true);
}

TEST(FixedPointModel, SquareRootsRoundTheExactRoot) {
  // sqrt(2) = 1.414..., 0x16 in 4 fraction bits (1.375) below, 0x17 above, nearer 0x17;
  // sqrt(2.25) = 1.5 exactly; the root of 0.5 in unsigned 0.8 is 0.707..., 0xB5 nearest.
  expect_answer(reference::square_root(int8_q4, 0x20, direction::down), 0x16, 0x16, false);
  expect_answer(reference::square_root(int8_q4, 0x20, direction::nearest_even), 0x17, 0x17, false);
  expect_answer(reference::square_root(int8_q4, 0x24, direction::up), 0x18, 0x18, false);
  expect_answer(reference::square_root(uint8_q8, 0x80, direction::nearest_even), 0xB5, 0xB5, false);
  // The root of 0.99... in unsigned 0.8 rounds up to 1, beyond the range.
  expect_answer(reference::square_root(uint8_q8, 0xFF, direction::up), 0x00, 0xFF, true);
  // 0xF0 is -1. The root of a negative value is reported as 0 in both forms with the overflow flag
  // set.
  expect_answer(reference::square_root(int8_q4, 0xF0, direction::up), 0, 0, true);
}

TEST(FixedPointModel, FloatingValuesAreExactRationals) {
  // The double nearest 0.1 is 0x1999999999999A * 2^-56, exact in 64 fraction bits; 2^-70 is
  // below their unit.
  expect_answer(reference::from_floating(uint64_q64, 0.1, direction::down), 0x1999999999999A00,
                0x1999999999999A00, false);
  expect_answer(reference::from_floating(uint64_q64, std::ldexp(1.0, -70), direction::down), 0, 0,
                false);
  expect_answer(reference::from_floating(uint64_q64, std::ldexp(1.0, -70), direction::up), 1, 1,
                false);
  // 0.25 and 0.75 are 0.5 and 1.5 units, both ties; they go to the even neighbours 0 and 2, one
  // down and one up, so neither always-down nor always-up passes for ties to even.
  expect_answer(reference::from_floating(int8_q1, 0.25, direction::nearest_even), 0, 0, false);
  expect_answer(reference::from_floating(int8_q1, 0.75, direction::nearest_even), 2, 2, false);
  expect_answer(reference::from_floating(int8_q1, -0.0, direction::up), 0, 0, false);
  expect_answer(
      reference::from_floating(int8_q1, std::numeric_limits<double>::infinity(), direction::down),
      0, 0x7F, true);
  // NaN gives 0 even when saturated, unlike an infinity, which goes to an end of the range. The
  // minus sign checks that a NaN's sign does not select an end.
  expect_answer(
      reference::from_floating(int8_q1, -std::numeric_limits<double>::quiet_NaN(), direction::down),
      0, 0, true);
  EXPECT_EQ(reference::to_double(uint8_q8, 0x01), 1.0 / 256);
  EXPECT_EQ(reference::to_double(int8_q4, 0x80), -8.0);
  // 2^64 - 1 in 64 fraction bits is 1 - 2^-64, which rounds to 1 in a double.
  EXPECT_EQ(reference::to_double(uint64_q64, ~std::uint64_t{0}), 1.0);
  // 0x7FFF has 15 significant bits, which a float holds exactly, so the comparison needs no
  // tolerance.
  EXPECT_EQ(reference::to_float(int16_q8, 0x7FFF), 0x7FFF / 256.0F);
}

TEST(FixedPointModel, AgreesWithTheModelOfLongFixedOnSigned32Dot32) {
  // The seed and count are fixed here, so each run checks the same 20,000 cases.
  const oracle::oracle_settings settings{oracle::default_seed, 20'000};
  const std::uint64_t stream = oracle::name_hash("fixed_point model against long_fixed's");
  for (std::uint64_t index = 0; index < settings.case_count; ++index) {
    // Each case has its own generator, made from the seed, stream and index, so a reported index
    // is enough to reproduce it. The draws below share that generator, so reordering them or
    // adding one in between changes the operands of those that follow.
    oracle::case_random random(settings.seed, stream, index);
    const std::uint64_t a = oracle::random_raw(random);
    const oracle::operand_pair factors = oracle::random_factors(random);
    const oracle::operand_pair division = oracle::random_division_operands(random);
    const int count = oracle::random_shift_count(random);
    const double x = oracle::random_double_for_exact_conversion(random);
    const auto same = [&](const bounded_answer& generic, const bounded_answer& specific,
                          const char* what) {
      // The message prints the wrapped and saturated patterns but not the flags; when both pairs
      // look equal, it is the overflow flag that differs.
      EXPECT_TRUE(generic.wrapped == specific.wrapped && generic.saturated == specific.saturated &&
                  generic.overflow == specific.overflow)
          << what << ", case " << index << ": " << oracle::hex(generic.wrapped) << " "
          << oracle::hex(generic.saturated) << " against " << oracle::hex(specific.wrapped) << " "
          << oracle::hex(specific.saturated);
    };
    same(reference::sum(long_fixed_format, a, factors.a),
         oracle::reference_bounded_sum(a, factors.a), "sum");
    same(reference::negation(long_fixed_format, a), oracle::reference_bounded_negation(a),
         "negation");
    // Sum and negation are exact before wrapping and take no direction, so they stay outside this
    // loop.
    for (const direction d : oracle::all_directions) {
      same(reference::product(long_fixed_format, factors.a, factors.b, d),
           oracle::reference_rounded_product(factors.a, factors.b, d), "product");
      same(reference::quotient(long_fixed_format, division.a, division.b, d),
           oracle::reference_rounded_quotient(division.a, division.b, d), "quotient");
      same(reference::shift(long_fixed_format, a, count, d),
           oracle::reference_rounded_shift(a, count, d), "shift");
      same(reference::from_floating(long_fixed_format, x, d), oracle::reference_from_floating(x, d),
           "from double");
    }
    const double exact = reference::to_double(long_fixed_format, a);
    const double specific = oracle::reference_exact_double(a);
    // Comparing bits rather than values also tells -0.0 from 0.0, which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(exact), std::bit_cast<std::uint64_t>(specific))
        << "to double, case " << index;
  }
}

}  // namespace
