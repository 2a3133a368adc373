// The software arithmetic with a 64-bit significand that the time rendering uses where long double
// is not the x87 format: against the x87 itself where there is one (every operation, random
// operands, bit for bit), against values worked out by hand everywhere, and the rendering done
// in it against the rendering done in x87 long double.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <random>
#include <sstream>
#include <string>

#include "extended_arithmetic.hpp"
#include "fixed/detail/platform.hpp"
#include "rendering/time_rendering.hpp"

namespace {

using bench::extended_float;

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

// A value as sign, significand with its top bit set (0 for zero) and exponent.
struct value_fields {
  bool negative = false;
  std::uint64_t significand = 0;
  int exponent = 0;
  friend bool operator==(const value_fields&, const value_fields&) = default;
};

std::ostream& operator<<(std::ostream& out, const value_fields& v) {
  return out << (v.negative ? "-" : "+") << "0x" << std::hex << v.significand << std::dec << " * 2^"
             << v.exponent;
}

value_fields fields_of(const extended_float& v) {
  return {v.negative(), v.significand(), v.exponent()};
}

TEST(ExtendedFloat, RoundsToNearestEvenInWorkedExamples) {
  const extended_float one(1);
  const extended_float three(3);
  // 1/3 = 0.0101...: the 64 bits 0xAAAA...AAAA are followed by 2/3 of a unit, so rounded up.
  EXPECT_EQ(fields_of(one / three), (value_fields{false, 0xAAAA'AAAA'AAAA'AAABU, -65}));
  EXPECT_EQ(fields_of(-extended_float(2) / three),
            (value_fields{true, 0xAAAA'AAAA'AAAA'AAABU, -64}));
  // 1 + 2^-64 is halfway between 1 and its successor 1 + 2^-63: to 1, whose significand is even.
  const extended_float half_unit_of_one = extended_float::from_parts(false, 1, -64);
  EXPECT_EQ(fields_of(one + half_unit_of_one), fields_of(one));
  // 1 + 3 * 2^-64 is halfway between 1 + 2^-63 (odd) and 1 + 2^-62 (even).
  EXPECT_EQ(fields_of(one + extended_float::from_parts(false, 3, -64)),
            (value_fields{false, top_bit + 2, -63}));
  // 1 + 2^-64 + 2^-120, just above halfway: up.
  EXPECT_EQ(fields_of(one + extended_float::from_parts(false, (std::uint64_t{1} << 56) + 1, -120)),
            (value_fields{false, top_bit + 1, -63}));
  // 2^64 - 1 plus one half is halfway between 2^64 - 1 and 2^64: up into the next binade.
  const extended_float all_ones = extended_float::from_parts(false, ~std::uint64_t{0}, 0);
  EXPECT_EQ(fields_of(all_ones + extended_float::from_parts(false, 1, -1)),
            (value_fields{false, top_bit, 1}));
  EXPECT_EQ(fields_of(all_ones + one), (value_fields{false, top_bit, 1}));
  // (2^64 - 1)^2 = 2^128 - 2^65 + 1: the top 64 bits 2^64 - 2 and then just above nothing.
  EXPECT_EQ(fields_of(all_ones * all_ones), (value_fields{false, ~std::uint64_t{1}, 64}));
  // Cancellation is exact, and x - x is +0.
  EXPECT_EQ(fields_of((one + extended_float::from_parts(false, 1, -63)) - one),
            (value_fields{false, top_bit, -126}));
  EXPECT_EQ(fields_of(-three - -three), (value_fields{false, 0, 0}));
  // The double 0.1 is 3602879701896397 * 2^-55; ten times that is 2^55 + 2 over 2^55, exactly.
  EXPECT_EQ(fields_of(extended_float::from_double(0.1) * extended_float(10)),
            (value_fields{false, top_bit + (top_bit >> 54), -63}));
  EXPECT_EQ(extended_float(9).integer_part(), 9);
  EXPECT_EQ((extended_float(19) / extended_float(2)).integer_part(), 9);
  EXPECT_EQ((-extended_float(19) / extended_float(2)).integer_part(), -9);
  EXPECT_EQ((one / extended_float(10)).integer_part(), 0);
  EXPECT_EQ(fields_of(extended_float(INT_MIN)), (value_fields{true, top_bit, -32}));
}

TEST(ExtendedFloat, ComparesByValueWithBothZerosEqual) {
  const extended_float zero;
  const extended_float negative_zero = -zero;
  const extended_float one(1);
  const extended_float just_above_one = one + extended_float::from_parts(false, 1, -63);
  EXPECT_TRUE(zero == negative_zero);
  EXPECT_FALSE(zero < negative_zero || negative_zero < zero);
  EXPECT_TRUE(negative_zero < one && -one < negative_zero);
  EXPECT_TRUE(one < just_above_one && -just_above_one < -one);
  EXPECT_TRUE(extended_float(2) > just_above_one && extended_float(-2) < -just_above_one);
  EXPECT_TRUE(one >= one && one <= one && one != just_above_one);
}

TEST(ExtendedFloat, ConvertsDoublesExactly) {
  EXPECT_EQ(fields_of(extended_float::from_double(1.0)), (value_fields{false, top_bit, -63}));
  EXPECT_EQ(fields_of(extended_float::from_double(-0.0)), (value_fields{true, 0, 0}));
  EXPECT_EQ(fields_of(extended_float::from_double(DBL_MAX)),
            (value_fields{false, ~std::uint64_t{0} << 11, 1024 - 64}));
  EXPECT_EQ(fields_of(extended_float::from_double(DBL_TRUE_MIN)),
            (value_fields{false, top_bit, -1074 - 63}));
}

// Where long double has more than 64 significand bits, a long double is rounded to 64 first.
TEST(ExtendedFloat, RoundsAWiderLongDoubleTo64Bits) {
  // A preprocessor test, since the wide literals below do not fit a narrower long double.
#if LDBL_MANT_DIG <= 64
  GTEST_SKIP() << "long double has " << LDBL_MANT_DIG << " significand bits: it converts exactly";
#else
  struct conversion_case {
    long double value;
    value_fields expected;
  };
  const conversion_case cases[] = {
      {1.0L + 0x1p-64L, {false, top_bit, -63}},                  // halfway: to even, down
      {1.0L + 0x3p-64L, {false, top_bit + 2, -63}},              // halfway: to even, up
      {1.0L + 0x1p-64L + 0x1p-100L, {false, top_bit + 1, -63}},  // above halfway
      {-(1.0L + 0x1p-64L - 0x1p-100L), {true, top_bit, -63}},    // below halfway
      {2.0L - 0x1p-65L, {false, top_bit, -62}},                  // up into the next binade
      {LDBL_TRUE_MIN, {false, top_bit, -16494 - 63}},            // below the x87's range
      {0x1.23456789abcdef0123456789abcp-16000L, {false, 0x91A2'B3C4'D5E6'F781U, -16000 - 63}},
  };
  for (const conversion_case& example : cases) {
    EXPECT_EQ(fields_of(extended_float::from_long_double(example.value)), example.expected)
        << std::hexfloat << example.value;
  }
#endif
}

constexpr bool x87_here = FIXEDPOINT_LONG_DOUBLE_IS_X87 == 1;

// The fields of an x87 long double read from its bytes: the 64-bit significand with its explicit
// leading bit, then the sign bit over the 15-bit biased exponent (little-endian). Denormals come
// out normalised.
value_fields x87_fields(long double v) {
  std::array<unsigned char, 16> bytes{};
  static_assert(sizeof v <= sizeof bytes);
  std::memcpy(bytes.data(), &v, sizeof v);
  std::uint64_t significand = 0;
  std::memcpy(&significand, bytes.data(), sizeof significand);
  const auto sign_and_exponent =
      static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
  const bool negative = (sign_and_exponent >> 15) != 0;
  if (significand == 0) return {negative, 0, 0};
  const auto biased = static_cast<int>(sign_and_exponent & 0x7FFFU);
  const int shift = std::countl_zero(significand);
  return {negative, significand << shift, (biased == 0 ? 1 : biased) - 16383 - 63 - shift};
}

// Random operands for the comparison with the x87: significands of every kind that rounding
// cares about, binary exponents in a given range, and now and then zero or a small integer.
class operand_source {
 public:
  std::uint64_t significand() {
    const std::uint64_t bits = random_() | top_bit;
    switch (below(6)) {
      case 0:  // trailing zeros: sums and products that land on or near a half
        return bits & (~std::uint64_t{0} << below(64));
      case 1:  // just below the next power of two
        return ~std::uint64_t{0} - below(4);
      case 2:  // just above a power of two
        return top_bit + below(4);
      default:
        return bits;
    }
  }

  // A normal x87 value with its binary exponent in [lowest, highest].
  long double value(int lowest, int highest) {
    const int binade =
        lowest + static_cast<int>(below(static_cast<std::uint64_t>(highest - lowest) + 1));
    const long double magnitude = std::ldexp(static_cast<long double>(significand()), binade - 63);
    return coin() ? -magnitude : magnitude;
  }

  // A value of at most `bits` significant bits.
  long double short_value(int lowest, int highest, int bits) {
    const long double v = value(lowest, highest);
    const int binade = std::ilogb(v);
    return std::ldexp(std::trunc(std::ldexp(v, bits - 1 - binade)), binade - bits + 1);
  }

  // Mostly value(lowest, highest); one in 32 a signed zero, one in 16 a small integer.
  long double operand(int lowest, int highest) {
    const std::uint64_t pick = below(32);
    if (pick == 0) return coin() ? -0.0L : 0.0L;
    if (pick < 3) return static_cast<long double>(static_cast<int>(below(2001)) - 1000);
    return value(lowest, highest);
  }

  std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
  bool coin() { return (random_() & 1U) != 0; }
  std::uint64_t bits() { return random_(); }

 private:
  std::mt19937_64 random_{0x6578'7465'6e64'6564U};
};

constexpr int operation_samples = 200'000;

class ExtendedFloatAgainstX87 : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x87_here) GTEST_SKIP() << "no x87 extended format here";
  }

  // The software result against the x87's for the same operands, bit for bit.
  static ::testing::AssertionResult same(long double native, const extended_float& software) {
    if (x87_fields(native) == fields_of(software)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "x87 " << x87_fields(native) << std::hexfloat << " ("
                                         << native << "), software " << fields_of(software);
  }

  static extended_float software(long double v) { return extended_float::from_long_double(v); }

  operand_source source_;
};

TEST_F(ExtendedFloatAgainstX87, Multiplies) {
  for (int sample = 0; sample < operation_samples; ++sample) {
    const long double a = source_.operand(-8000, 8000);
    const long double b = source_.operand(-8000, 8000);
    ASSERT_TRUE(same(a * b, software(a) * software(b))) << std::hexfloat << a << " * " << b;
  }
}

TEST_F(ExtendedFloatAgainstX87, Divides) {
  for (int sample = 0; sample < operation_samples; ++sample) {
    long double a = source_.operand(-8000, 8000);
    const bool exact = sample % 4 == 0;
    const long double b = exact ? source_.short_value(-8000, 8000, 40) : source_.value(-8000, 8000);
    // One in four an exact quotient: b, of 40 bits, times a whole number below 2^20.
    if (exact) a = b * static_cast<long double>(source_.below(1U << 20));
    ASSERT_TRUE(same(a / b, software(a) / software(b))) << std::hexfloat << a << " / " << b;
  }
}

TEST_F(ExtendedFloatAgainstX87, AddsAndSubtracts) {
  for (int sample = 0; sample < operation_samples; ++sample) {
    const long double a = source_.operand(-1000, 1000);
    long double b = 0.0L;
    const std::uint64_t pick = source_.below(16);
    if (pick == 0) {
      b = source_.coin() ? a : -a;  // exact cancellation or doubling
    } else if (pick == 1) {
      b = std::nextafter(a, source_.coin() ? 0.0L : 2 * a);  // cancellation of nearly all bits
    } else {
      // Mostly within the reach of the 128-bit alignment, sometimes far beyond it.
      const int lowest = pick == 2 ? -3000 : -140;
      const int highest = pick == 2 ? 3000 : 140;
      const int a_binade = a == 0.0L ? 0 : std::ilogb(a);
      b = source_.value(a_binade + lowest, a_binade + highest);
    }
    ASSERT_TRUE(same(a + b, software(a) + software(b))) << std::hexfloat << a << " + " << b;
    ASSERT_TRUE(same(a - b, software(a) - software(b))) << std::hexfloat << a << " - " << b;
    ASSERT_TRUE(same(b - a, software(b) - software(a))) << std::hexfloat << b << " - " << a;
  }
}

TEST_F(ExtendedFloatAgainstX87, Compares) {
  for (int sample = 0; sample < operation_samples; ++sample) {
    const long double a = source_.operand(-20, 20);
    long double b = source_.operand(-20, 20);
    if (sample % 8 == 0) b = source_.coin() ? a : -a;
    if (sample % 8 == 1) b = std::nextafter(a, source_.coin() ? -1.0L : 1.0L);
    const extended_float sa = software(a);
    const extended_float sb = software(b);
    const bool native[] = {a<b, a <= b, a> b, a >= b, a == b, a != b};
    const bool soft[] = {sa<sb, sa <= sb, sa> sb, sa >= sb, sa == sb, sa != sb};
    for (std::size_t index = 0; index < std::size(native); ++index) {
      ASSERT_EQ(soft[index], native[index])
          << "comparison " << index << " of " << std::hexfloat << a << " and " << b;
    }
  }
}

TEST_F(ExtendedFloatAgainstX87, NegatesScalesAndTakesApart) {
  for (int sample = 0; sample < operation_samples; ++sample) {
    const long double a = source_.value(-16000, 16000);
    const extended_float sa = software(a);
    ASSERT_TRUE(same(-a, -sa));
    const int n = static_cast<int>(source_.below(601)) - 300;
    ASSERT_TRUE(same(std::ldexp(a, n), sa.scaled_by_power_of_two(n))) << std::hexfloat << a;
    ASSERT_EQ(sa.binary_exponent(), std::ilogb(a)) << std::hexfloat << a;
    ASSERT_EQ(sa.to_long_double(), a);

    // Truncation toward zero, for magnitudes from 2^-3 to just below 2^63.
    const long double whole = source_.value(-3, 62);
    ASSERT_EQ(software(whole).integer_part(), static_cast<std::int64_t>(whole))
        << std::hexfloat << whole;
  }
}

TEST_F(ExtendedFloatAgainstX87, ConvertsIntegersDoublesAndLongDoubles) {
  for (const int special : {0, 1, -1, INT_MAX, INT_MIN}) {
    ASSERT_TRUE(same(static_cast<long double>(special), extended_float(special)));
  }
  for (int sample = 0; sample < operation_samples; ++sample) {
    const auto integer = static_cast<int>(static_cast<std::uint32_t>(source_.bits()));
    ASSERT_TRUE(same(static_cast<long double>(integer), extended_float(integer))) << integer;

    // Any double but infinities and NaNs, subnormals and zeros included.
    const auto bits = source_.bits() >> source_.below(2) * 53;  // now and then a subnormal
    const double d = std::bit_cast<double>(bits | (source_.coin() ? top_bit : 0));
    if (std::isfinite(d)) {
      ASSERT_TRUE(same(static_cast<long double>(d), extended_float::from_double(d)))
          << std::hexfloat << d;
    }

    // Any x87 value, denormals included: the bytes of the format, the exponent not all ones.
    long double x = 0.0L;
    std::array<unsigned char, 16> bytes{};
    std::uint64_t significand = source_.significand();
    auto exponent = static_cast<std::uint16_t>(source_.below(0x7FFF));
    if (exponent == 0 || source_.below(16) == 0) {
      exponent = 0;
      significand >>= 1 + source_.below(63);  // a denormal
    }
    exponent = static_cast<std::uint16_t>(exponent | (source_.coin() ? 0x8000U : 0U));
    std::memcpy(bytes.data(), &significand, sizeof significand);
    std::memcpy(bytes.data() + 8, &exponent, sizeof exponent);
    std::memcpy(&x, bytes.data(), sizeof x);
    ASSERT_TRUE(same(x, extended_float::from_long_double(x))) << std::hexfloat << x;
    ASSERT_EQ(extended_float::from_long_double(x).to_long_double(), x);
  }
}

// The rendering in software against the facet, which renders in x87 long double here: the same
// text for every value and setting, decimal ties included.
TEST_F(ExtendedFloatAgainstX87, RendersAsTheX87Does) {
  std::ostringstream stream;
  bench::install_time_rendering(stream);
  const auto facet_text = [&stream](auto v) {
    stream.str("");
    stream << v;
    return stream.str();
  };
  int compared = 0;
  for (int sample = 0; sample < operation_samples; ++sample) {
    // Mostly the default settings, now and then another precision or the trailing zeros kept.
    stream.flags(source_.below(8) == 0 ? std::ios_base::showpoint : std::ios_base::fmtflags{});
    stream.precision(source_.below(4) == 0 ? static_cast<std::streamsize>(source_.below(41)) : 6);

    double d = 0.0;
    switch (source_.below(4)) {
      case 0:  // any finite double
        d = std::bit_cast<double>(source_.bits());
        if (!std::isfinite(d)) continue;
        break;
      case 1: {  // a decimal tie at the seventh significant digit: (10 D + 5) * 10^k
        d = static_cast<double>(10 * (1'000'000 + source_.below(9'000'000)) + 5);
        for (std::uint64_t k = source_.below(9); k > 0; --k) d *= 10;
        break;
      }
      case 2:  // around the fixed notation's range
        d = std::pow(10.0, static_cast<double>(source_.below(1'600'000)) / 100'000.0 - 6.0);
        break;
      default:  // whole numbers of timer counts
        d = static_cast<double>(source_.below(std::uint64_t{1} << source_.below(41))) * 8.381e-7;
        break;
    }
    ASSERT_EQ(bench::detail::general_text_in_software(d, stream), facet_text(d))
        << std::hexfloat << d << " precision " << stream.precision();
    const long double x = source_.operand(-16445, 16383);
    ASSERT_EQ(bench::detail::general_text_in_software(x, stream), facet_text(x))
        << std::hexfloat << x << " precision " << stream.precision();
    compared += 2;
  }
  EXPECT_GT(compared, operation_samples);
}

}  // namespace
