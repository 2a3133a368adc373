// The arithmetic and shift operators of long_fixed: their rounding and wrapping, the in-place
// forms, the forms with a long double on the left, and the divide-error path; checked against
// known words and against 128-bit integers.

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "fixed/detail/platform.hpp"
#include "fixed/long_fixed.hpp"
#include "support/child_process.hpp"
#include "support/edge_operands.hpp"
#include "support/long_fixed_words.hpp"

namespace {

using test_support::from_words;

using fixedpoint::long_fixed;
using fixedpoint::to_raw;

// n / 2^k for small whole n, k: an exact binary fraction.
constexpr long_fixed fraction(std::int64_t numerator, int power_of_two) {
  return long_fixed::from_raw(numerator * (std::int64_t{1} << (32 - power_of_two)));
}

testing::AssertionResult has_words(const long_fixed& v, std::uint32_t int_part,
                                   std::uint32_t frac_part) {
  if (static_cast<std::uint32_t>(v.int_part) == int_part && v.frac_part == frac_part) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << std::hex << "int_part 0x" << static_cast<std::uint32_t>(v.int_part) << ", frac_part 0x"
         << v.frac_part << "; expected 0x" << int_part << ", 0x" << frac_part;
}

struct binary_case {
  long_fixed a;
  long_fixed b;
  std::uint32_t int_part;
  std::uint32_t frac_part;
  const char* note;
};

TEST(LongFixedMultiplication, RoundsTowardMinusInfinityAndWraps) {
  const long_fixed tiny = from_words(0, 1);                  // 2^-32
  const long_fixed minus_tiny = from_words(-1, 0xFFFFFFFF);  // -2^-32
  const std::vector<binary_case> cases = {
      {fraction(5, 1), fraction(-3, 1), 0xFFFFFFFC, 0x40000000, "2.5 * -1.5 = -3.75"},
      {fraction(-5, 1), fraction(-5, 1), 6, 0x40000000, "-2.5 * -2.5 = 6.25"},
      {tiny, fraction(1, 1), 0, 0, "2^-32 * 0.5 goes down to 0"},
      {minus_tiny, fraction(1, 1), 0xFFFFFFFF, 0xFFFFFFFF, "-2^-32 * 0.5 goes down to -2^-32"},
      {fraction(-3, 1), tiny, 0xFFFFFFFF, 0xFFFFFFFE, "-1.5 * 2^-32 = -2^-31"},
      {long_fixed(65536), long_fixed(65536), 0, 0, "the integer part 2^32 wraps"},
      {long_fixed(INT32_MIN), long_fixed(INT32_MIN), 0, 0, "(-2^31)^2 wraps too"},
      {long_fixed(INT32_MIN), long_fixed(-1), 0x80000000, 0, "-(-2^31) wraps to itself"},
      {long_fixed(7), long_fixed(0), 0, 0, "times 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    long_fixed a = c.a;
    long_fixed b = c.b;
    EXPECT_TRUE(has_words(a * b, c.int_part, c.frac_part));
    EXPECT_TRUE(has_words(b * a, c.int_part, c.frac_part));
    // Negative operands are handed to the kernel as copies: neither operand changes.
    EXPECT_EQ(to_raw(a), to_raw(c.a));
    EXPECT_EQ(to_raw(b), to_raw(c.b));
    long_fixed in_place = c.a;
    EXPECT_EQ(&(in_place *= b), &in_place);
    EXPECT_TRUE(has_words(in_place, c.int_part, c.frac_part));
    EXPECT_EQ(to_raw(b), to_raw(c.b));
  }
}

TEST(LongFixedDivision, TruncatesTowardZeroAndWraps) {
  const std::vector<binary_case> cases = {
      {fraction(15, 1), fraction(5, 1), 3, 0, "7.5 / 2.5 = 3"},
      {long_fixed(-7), long_fixed(2), 0xFFFFFFFC, 0x80000000, "-7 / 2 = -3.5"},
      {long_fixed(1), long_fixed(3), 0, 0x55555555, "1 / 3"},
      {long_fixed(-1), long_fixed(3), 0xFFFFFFFF, 0xAAAAAAAB, "-1 / 3 goes up toward 0"},
      {long_fixed(1), long_fixed(-3), 0xFFFFFFFF, 0xAAAAAAAB, "1 / -3 goes up toward 0"},
      {long_fixed(-1), long_fixed(-3), 0, 0x55555555, "-1 / -3"},
      {from_words(-1, 0xFFFFFFFF), long_fixed(2), 0, 0, "-2^-32 / 2 goes up to 0"},
      {long_fixed(65536), from_words(0, 0x10000), 0, 0, "65536 / 2^-16: 2^32 wraps"},
      {long_fixed(1), from_words(0, 1), 0, 0, "1 / 2^-32: 2^32 wraps"},
      {long_fixed(INT32_MIN), long_fixed(-1), 0x80000000, 0, "-(-2^31) wraps to itself"},
      {long_fixed(INT32_MIN), from_words(0, 1), 0, 0,
       "-2^31 / 2^-32: the quotient -2^63 wraps to 0"},
      {long_fixed(0), long_fixed(-5), 0, 0, "0 / -5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    long_fixed a = c.a;
    long_fixed b = c.b;
    EXPECT_TRUE(has_words(a / b, c.int_part, c.frac_part));
    EXPECT_EQ(to_raw(a), to_raw(c.a));
    EXPECT_EQ(to_raw(b), to_raw(c.b));
    long_fixed in_place = c.a;
    EXPECT_EQ(&(in_place /= b), &in_place);
    EXPECT_TRUE(has_words(in_place, c.int_part, c.frac_part));
    EXPECT_EQ(to_raw(b), to_raw(c.b));
  }
}

TEST(LongFixedInPlace, OperandThatIsAlsoTheTarget) {
  // Through a second name for the same object, as an aliasing caller would write it.
  long_fixed a = fraction(3, 1);
  const long_fixed& also_a = a;
  a *= also_a;
  EXPECT_TRUE(has_words(a, 2, 0x40000000));  // 1.5 * 1.5 = 2.25
  a /= also_a;
  EXPECT_TRUE(has_words(a, 1, 0));
  for (const std::int64_t raw :
       {std::int64_t{1}, std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::max(), std::int64_t{0xDEADBEEF}}) {
    long_fixed v = long_fixed::from_raw(raw);
    const long_fixed& also_v = v;
    v /= also_v;
    EXPECT_TRUE(has_words(v, 1, 0)) << "raw " << raw;
  }
  long_fixed minus_half = fraction(-1, 1);
  const long_fixed& also_minus_half = minus_half;
  minus_half *= also_minus_half;
  EXPECT_TRUE(has_words(minus_half, 0, 0x40000000));
}

struct shift_case {
  long_fixed v;
  std::int16_t count;
  std::uint32_t int_part;  // of v << count
  std::uint32_t frac_part;
  const char* note;
};

TEST(LongFixedShifts, MoveTheMagnitudeAndTruncateTowardZero) {
  const std::vector<shift_case> cases = {
      {long_fixed(3), 2, 12, 0, "3 << 2 = 12"},
      {long_fixed(3), -1, 1, 0x80000000, "3 << -1 = 1.5"},
      {long_fixed(-3), -1, 0xFFFFFFFE, 0x80000000, "-3 >> 1 = -1.5"},
      {from_words(-1, 0xFFFFFFFF), -1, 0, 0, "-2^-32 >> 1 goes up to 0"},
      {fraction(3, 1), 31, 0xC0000000, 0, "1.5 << 31 reaches the sign bit"},
      {from_words(0x12345678, 0x9ABCDEF0), 32, 0x9ABCDEF0, 0, "by 32: the fraction word up"},
      {from_words(0x12345678, 0x9ABCDEF0), -32, 0, 0x12345678, "by -32: the integer word down"},
      {long_fixed(-5), -33, 0xFFFFFFFF, 0xFFFFFFFE, "-5 >> 33: -2.5 units go up to -2"},
      {long_fixed(1), 64, 0, 0, "64 and more shift everything out"},
      {long_fixed(-1), -64, 0, 0, "also to the right"},
      {long_fixed(-1), 32767, 0, 0, "the largest count"},
      {long_fixed(INT32_MIN), 0, 0x80000000, 0, "by 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    const long_fixed v = c.v;
    EXPECT_TRUE(has_words(v << c.count, c.int_part, c.frac_part));
    const auto opposite = static_cast<std::int16_t>(-c.count);
    EXPECT_TRUE(has_words(v >> opposite, c.int_part, c.frac_part));
    long_fixed left = c.v;
    EXPECT_EQ(&(left <<= c.count), &left);
    EXPECT_TRUE(has_words(left, c.int_part, c.frac_part));
    long_fixed right = c.v;
    EXPECT_EQ(&(right >>= opposite), &right);
    EXPECT_TRUE(has_words(right, c.int_part, c.frac_part));
  }
}

TEST(LongFixedShifts, CountMinus32768IsItsOwnNegation) {
  const std::int16_t most_negative = INT16_MIN;
  for (const long_fixed& v : {long_fixed(-1), long_fixed(INT32_MAX), from_words(0, 1)}) {
    EXPECT_TRUE(has_words(v << most_negative, 0, 0));
    EXPECT_TRUE(has_words(v >> most_negative, 0, 0));
    long_fixed w = v;
    w >>= most_negative;
    EXPECT_TRUE(has_words(w, 0, 0));
  }
}

// With a long double on the left, the long double constructor converts it first. These are
// binary fractions, which that conversion gives exactly.
TEST(LongFixedLongDoubleOnTheLeft, ConvertsThenOperates) {
  EXPECT_TRUE(has_words(2.5L * long_fixed(-2), 0xFFFFFFFB, 0));
  EXPECT_TRUE(has_words(10.0L / long_fixed(4), 2, 0x80000000));
  EXPECT_TRUE(has_words(1.5L + fraction(9, 2), 3, 0xC0000000));
  EXPECT_TRUE(has_words(1.5L - fraction(9, 2), 0xFFFFFFFF, 0x40000000));
  EXPECT_TRUE(has_words(-1.5L * fraction(1, 1), 0xFFFFFFFF, 0x40000000));
}

// Operators without floating point work in constant expressions.
static_assert(to_raw(fraction(5, 1) * fraction(-3, 1)) == to_raw(fraction(-15, 2)));
static_assert(to_raw(long_fixed(-7) / long_fixed(2)) == to_raw(fraction(-7, 1)));
static_assert(to_raw(long_fixed(-3) >> std::int16_t{1}) == to_raw(fraction(-3, 1)));
static_assert(to_raw(long_fixed(3) << std::int16_t{2}) == to_raw(long_fixed(12)));

// --- division by zero ------------------------------------------------------------------------

TEST(LongFixedDivisionByZero, EndsTheProgramWithDivideError) {
  struct fatal_case {
    long_fixed dividend;
    bool in_place;
    const char* note;
  };
  const std::vector<fatal_case> cases = {
      {long_fixed(1), false, "1 / 0"},
      {long_fixed(0), false, "0 / 0"},
      {long_fixed(INT32_MIN), false, "-2^31 / 0"},
      {from_words(-1, 0xFFFFFFFF), true, "-2^-32 /= 0"},
      {long_fixed(0), true, "0 /= 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    const auto child = test_support::run_in_child([&] {
      long_fixed a = c.dividend;
      const long_fixed zero;
      std::cout << "written before the division";  // buffered, never flushed
      if (c.in_place) {
        a /= zero;
      } else {
        a = a / zero;
      }
      std::cout << "returned from the division " << a.int_part;
    });
    EXPECT_TRUE(child.exited);
    EXPECT_EQ(child.exit_status, 3);
    EXPECT_EQ(child.standard_error, std::string("Divide error\r\n"));
    EXPECT_EQ(child.standard_output, "");
  }
}

// --- against the compiler's 128-bit integers -------------------------------------------------

#if FIXEDPOINT_HAS_INT128
__extension__ typedef __int128 int128;

constexpr std::uint64_t test_seed = 0x0B5E'55ED'2B1C'0DE5;

// Raw values drawn from the classes where the operators go wrong, mixed with random words.
std::int64_t next_raw(test_support::edge_operands& source) {
  return static_cast<std::int64_t>(source.next());
}

TEST(LongFixedOperatorsAgainstInt128, ProductIsTheFloorOfTheScaledProduct) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed);
  for (int i = 0; i < 100000; ++i) {
    const std::int64_t va = next_raw(source);
    const std::int64_t vb = next_raw(source);
    const long_fixed a = long_fixed::from_raw(va);
    const long_fixed b = long_fixed::from_raw(vb);
    // An arithmetic right shift of the exact product is its floor / 2^32, kept modulo 2^64.
    const auto expected = static_cast<std::int64_t>((int128{va} * vb) >> 32);
    ASSERT_EQ(to_raw(a * b), expected)
        << "Va " << va << ", Vb " << vb << ", seed " << test_seed << ", case " << i;
  }
}

TEST(LongFixedOperatorsAgainstInt128, QuotientIsTruncatedTowardZero) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed + 1);
  for (int i = 0; i < 100000; ++i) {
    const std::int64_t va = next_raw(source);
    const std::int64_t vb = next_raw(source);
    if (vb == 0) continue;
    const long_fixed a = long_fixed::from_raw(va);
    const long_fixed b = long_fixed::from_raw(vb);
    // Signed 128-bit division truncates toward zero; the result keeps the low 64 bits.
    const auto expected = static_cast<std::int64_t>(int128{va} * (int128{1} << 32) / vb);
    ASSERT_EQ(to_raw(a / b), expected)
        << "Va " << va << ", Vb " << vb << ", seed " << test_seed << ", case " << i;
  }
}

// v * 2^count modulo 2^64 for a count of 0 or more, v / 2^-count truncated toward zero below.
std::int64_t shifted_by(std::int64_t v, int count) {
  if (count >= 64 || count <= -64) return 0;
  if (count >= 0) return static_cast<std::int64_t>(int128{v} * (int128{1} << count));
  return static_cast<std::int64_t>(int128{v} / (int128{1} << -count));
}

TEST(LongFixedOperatorsAgainstInt128, ShiftsForEveryCount) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed + 2);
  std::vector<int> counts;
  for (int count = -70; count <= 70; ++count) counts.push_back(count);
  for (const int count : {-32768, -32767, -100, 100, 32767}) counts.push_back(count);
  for (int i = 0; i < 500; ++i) {
    const std::int64_t va = next_raw(source);
    const long_fixed v = long_fixed::from_raw(va);
    for (const int count : counts) {
      const auto n = static_cast<std::int16_t>(count);
      ASSERT_EQ(to_raw(v << n), shifted_by(va, count))
          << "Va " << va << ", << " << count << ", seed " << test_seed << ", case " << i;
      ASSERT_EQ(to_raw(v >> n), shifted_by(va, -count))
          << "Va " << va << ", >> " << count << ", seed " << test_seed << ", case " << i;
    }
  }
}
#endif  // FIXEDPOINT_HAS_INT128

}  // namespace
