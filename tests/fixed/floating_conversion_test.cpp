// Construction of long_fixed from double and long double: the integer word takes the low 32
// bits of the integer part, the fraction word the ceiling of the fraction times 2^32 - 1 (the
// product rounded to 64 bits, and for a double once more to 53), a negative value is negated,
// and a magnitude of 2^32 or more, an infinity or a NaN ends the program.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "extended_fraction.hpp"  // the decodings, to compare with each other
#include "fixed/long_fixed.hpp"
#include "support/child_process.hpp"
#include "support/x87_fields.hpp"

namespace {

using fixedpoint::long_fixed;

struct words {
  std::int32_t int_part;
  std::uint32_t frac_part;
};

std::string describe(const long_fixed& v) {
  std::ostringstream text;
  text << std::hex << "int_part 0x" << static_cast<std::uint32_t>(v.int_part) << " frac_part 0x"
       << v.frac_part;
  return text.str();
}

void expect_words(const long_fixed& v, words expected, const std::string& what) {
  EXPECT_EQ(v.int_part, expected.int_part) << what << ": " << describe(v);
  EXPECT_EQ(v.frac_part, expected.frac_part) << what << ": " << describe(v);
}

template <class Floating>
std::string hex_text(Floating x) {
  std::ostringstream text;
  text << std::hexfloat << x;
  return text.str();
}

struct double_case {
  double x;
  words expected;
};

TEST(FloatingConversion, DoubleConstructor) {
  const double largest_below_2_to_32 = std::nextafter(4294967296.0, 0.0);  // 2^32 - 2^-21
  const std::vector<double_case> cases = {
      {1.23456789, {1, 0x3C0CA429}},
      {0.5, {0, 0x80000000}},
      {1.0, {1, 0}},
      {50000.0, {50000, 0}},
      {-1.5, {-2, 0x80000000}},
      {0.1, {0, 0x1999999A}},
      {-0.1, {-1, 0xE6666666}},
      {0.0, {0, 0}},
      {-0.0, {0, 0}},
      // A tiny fraction is carried up to one unit, however tiny.
      {1e-300, {0, 1}},
      {-1e-300, {-1, 0xFFFFFFFF}},
      {std::numeric_limits<double>::denorm_min(), {0, 1}},
      {-std::numeric_limits<double>::denorm_min(), {-1, 0xFFFFFFFF}},
      // 1 - 2^-53: the product 2^32 - 1 - 2^-21 + 2^-53 loses its last term to the 64-bit
      // rounding and keeps 2^32 - 1 - 2^-21 in 53 bits.
      {1.0 - 0x1p-53, {0, 0xFFFFFFFF}},
      // From 2^31 on the integer word wraps: x - 2^32 for positive x, x + 2^32 for negative x.
      {2147483647.5, {0x7FFFFFFF, 0x80000000}},
      {2147483648.0, {INT32_MIN, 0}},
      {3000000000.0, {-1294967296, 0}},
      {-3000000000.0, {1294967296, 0}},
      {-2147483648.0, {INT32_MIN, 0}},
      {-2147483648.5, {2147483647, 0x80000000}},
      {4294967295.5, {-1, 0x80000000}},
      {4294967295.75, {-1, 0xC0000000}},  // ceil(3221225471.25)
      // d = 1 - 2^-21: the product 4294965247 + 2^-21 is exact in 53 bits.
      {largest_below_2_to_32, {-1, 0xFFFFF800}},
      {-largest_below_2_to_32, {0, 0x00000800}},
  };
  for (const double_case& c : cases) expect_words(long_fixed(c.x), c.expected, hex_text(c.x));
}

struct two_constructor_case {
  double x;
  words from_double;
  words from_long_double;
};

// Only the double constructor rounds the product to 53 bits before the ceiling.
TEST(FloatingConversion, DoubleAndLongDoubleConstructorsRoundTheProductDifferently) {
  const std::vector<two_constructor_case> cases = {
      // Product 2^32 - 2 + 2^-32: exact in 64 bits, 2^32 - 2 in 53.
      {1.0 - 0x1p-32, {0, 0xFFFFFFFE}, {0, 0xFFFFFFFF}},
      {-(1.0 - 0x1p-32), {-1, 0x00000002}, {-1, 0x00000001}},
      // Product about 4.8e-8 above 858993459, an excess the 53-bit rounding removes.
      {0.2, {0, 0x33333333}, {0, 0x33333334}},
      // Product 4294966271 + 2^-22: a tie in 53 bits, which goes to the even whole number.
      {2147483648.0 - 0x1p-22, {0x7FFFFFFF, 0xFFFFFBFF}, {0x7FFFFFFF, 0xFFFFFC00}},
      // Product 3221225471 + 2^-34, which both round to the whole number, already in 64 bits.
      {0.75 - 0x1p-34, {0, 0xBFFFFFFF}, {0, 0xBFFFFFFF}},
      {1.5, {1, 0x80000000}, {1, 0x80000000}},
      {0.1, {0, 0x1999999A}, {0, 0x1999999A}},
  };
  for (const two_constructor_case& c : cases) {
    expect_words(long_fixed(c.x), c.from_double, "double " + hex_text(c.x));
    expect_words(long_fixed(static_cast<long double>(c.x)), c.from_long_double,
                 "long double " + hex_text(c.x));
  }
}

#if LDBL_MANT_DIG >= 64
struct long_double_case {
  long double x;
  words expected;
};

// Values that need the 64-bit significand (or the extended exponent range).
TEST(FloatingConversion, LongDoubleConstructorUsesTheWholeExtendedSignificand) {
  const long double below_one = 1.0L - std::ldexp(1.0L, -64);
  const long double smallest_extended_denormal = std::ldexp(1.0L, -16445);
  const std::vector<long_double_case> cases = {
      // Product 2^32 - 1 - 2^-32 + 2^-64, which rounds to 2^32 - 1 - 2^-32 in 64 bits.
      {below_one, {0, 0xFFFFFFFF}},
      {-below_one, {-1, 1}},
      {2147483648.0L + std::ldexp(1.0L, -32), {INT32_MIN, 1}},
      // 2^32 - 2^-32: d = 1 - 2^-32, product 2^32 - 2 + 2^-32.
      {4294967296.0L - std::ldexp(1.0L, -32), {-1, 0xFFFFFFFF}},
      {smallest_extended_denormal, {0, 1}},
      {-smallest_extended_denormal, {-1, 0xFFFFFFFF}},
      {std::numeric_limits<long double>::min(), {0, 1}},
      {-0.0L, {0, 0}},
  };
  for (const long_double_case& c : cases) expect_words(long_fixed(c.x), c.expected, hex_text(c.x));
}
#endif

#if LDBL_MANT_DIG > 64 && LDBL_MIN_EXP - LDBL_MANT_DIG < -16445
// A long double wider than the extended format is first rounded to 64 bits, nearest even, and
// to the extended denormals below the extended normal range.
TEST(FloatingConversion, WiderLongDoubleIsRoundedToTheExtendedFormatFirst) {
  // From 2^31 on the extended format keeps 2^-32 steps; the ceiling then counts them.
  const long double step = std::ldexp(1.0L, -32);
  const std::vector<long_double_case> cases = {
      {2147483648.0L + 1.25L * step, {INT32_MIN, 1}},             // down; unrounded it would give 2
      {2147483648.0L + 2.5L * step, {INT32_MIN, 2}},              // tie, to even: down
      {2147483648.0L + 3.5L * step, {INT32_MIN, 4}},              // tie, to even: up
      {std::ldexp(1.0L, -16446), {0, 0}},                         // tie with 0, to even
      {std::ldexp(1.0L, -16446) * 1.5L, {0, 1}},                  // rounds up to a denormal
      {-std::numeric_limits<long double>::denorm_min(), {0, 0}},  // loads as -0
  };
  for (const long_double_case& c : cases) expect_words(long_fixed(c.x), c.expected, hex_text(c.x));
}
#endif

// The conversion of a value in a child process, which ends it on an out-of-range value.
void expect_domain_error(const std::function<void()>& convert, const std::string& what) {
  const test_support::child_result result = test_support::run_in_child(convert);
  EXPECT_TRUE(result.exited) << what;
  EXPECT_EQ(result.exit_status, 3) << what;
  EXPECT_EQ(result.standard_error, "Floating point error: Domain.\nAbnormal program termination\n")
      << what;
  EXPECT_EQ(result.standard_output, "") << what;
}

void expect_no_error(const std::function<void()>& convert, const std::string& what) {
  const test_support::child_result result = test_support::run_in_child(convert);
  EXPECT_TRUE(result.exited) << what;
  EXPECT_EQ(result.exit_status, 0) << what;
  EXPECT_EQ(result.standard_error, "") << what;
}

template <class Floating>
std::function<void()> conversion_of(Floating x) {
  return [x] {
    const long_fixed converted(x);
    volatile std::uint32_t keep = converted.frac_part;
    static_cast<void>(keep);
  };
}

TEST(FloatingConversion, OutOfRangeValuesEndTheProgram) {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::vector<double> out_of_range = {4294967296.0,
                                            -4294967296.0,
                                            4294967297.5,
                                            1e300,
                                            -1e19,
                                            infinity,
                                            -infinity,
                                            std::numeric_limits<double>::quiet_NaN(),
                                            -std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::max()};
  for (const double x : out_of_range) {
    expect_domain_error(conversion_of(x), "double " + hex_text(x));
    expect_domain_error(conversion_of(static_cast<long double>(x)), "long double " + hex_text(x));
  }
  expect_domain_error(conversion_of(std::numeric_limits<long double>::max()),
                      "largest long double");
  expect_domain_error(conversion_of(-std::numeric_limits<long double>::infinity()),
                      "long double -inf");

  for (const double x : {4294967295.75, -4294967295.75, std::nextafter(4294967296.0, 0.0)}) {
    expect_no_error(conversion_of(x), "double " + hex_text(x));
    expect_no_error(conversion_of(static_cast<long double>(x)), "long double " + hex_text(x));
  }
#if LDBL_MANT_DIG > 64
  // Rounds to 2^32 on the way into the extended format.
  expect_domain_error(conversion_of(4294967296.0L - std::ldexp(1.0L, -34)), "2^32 - 2^-34");
  expect_no_error(conversion_of(4294967296.0L - std::ldexp(1.0L, -32)), "2^32 - 2^-32");
#endif
}

#if FIXEDPOINT_LONG_DOUBLE_IS_X87
TEST(FloatingConversion, X87EncodingsOutsideTheNormalValues) {
  // A pseudo-denormal (exponent field 0, integer bit set) has the value 2^-16382.
  expect_words(long_fixed(test_support::x87_from_fields(std::uint64_t{1} << 63, 0)), {0, 1}, "pseudo-denormal");
  // Unnormals (exponent field not 0, integer bit clear) are invalid operands.
  expect_domain_error(conversion_of(test_support::x87_from_fields(std::uint64_t{1} << 62, 16383)), "unnormal 1");
  expect_domain_error(conversion_of(test_support::x87_from_fields(0, 16383 + 31)), "unnormal 0 at 2^31");
  // Pseudo-infinity: the infinity exponent without the integer bit.
  expect_domain_error(conversion_of(test_support::x87_from_fields(0, 0x7FFF)), "pseudo-infinity");
}
#endif

// Random values, each with a random sign: log-uniform magnitudes over [2^-40, 2^32) with
// significands cut to a random number of bits (so that roundings meet ties), tiny values,
// values near 0, 1, 2^31 and 2^32, and values a few steps from a whole number of units of
// 1 / (2^32 - 1), where the roundings of the product decide the ceiling.
class random_values {
 public:
  explicit random_values(std::uint64_t seed) : generator_(seed) {}

  template <class Floating>
  Floating next() {
    constexpr int digits = std::numeric_limits<Floating>::digits;
    const auto two_to_31 = static_cast<Floating>(2147483648.0);
    const auto two_to_32 = static_cast<Floating>(4294967296.0);
    const Floating sign = (generator_() & 1) != 0 ? -1 : 1;
    Floating magnitude = 0;
    switch (generator_() % 4) {
      case 0:
        magnitude = cut_significand<Floating>(uniform(-40, 31));
        break;
      case 1:
        magnitude = cut_significand<Floating>(
            uniform(std::numeric_limits<Floating>::min_exponent - digits, -41));
        break;
      case 2: {
        const Floating bases[] = {0, 1, two_to_31, two_to_32};
        const Floating base = bases[generator_() % 4];
        const Floating offset = std::ldexp(static_cast<Floating>(generator_() % 4096 + 1),
                                           -uniform(digits - 45, digits - 1));
        magnitude = std::fabs((generator_() & 1) != 0 ? base - offset : base + offset);
        break;
      }
      default: {
        const auto units = static_cast<Floating>(generator_() % 4294967295U + 1);
        const auto whole = static_cast<Floating>(generator_() >> uniform(32, 64 - 1));
        magnitude = whole + units / (two_to_32 - 1);
        for (int steps = uniform(-2, 2); steps != 0; steps += steps < 0 ? 1 : -1) {
          magnitude = std::nextafter(magnitude, steps < 0 ? 0 : two_to_32);
        }
        break;
      }
    }
    // Stored first, so that no excess precision (x87 double arithmetic) hides a rounding to 2^32.
    const volatile Floating stored = magnitude;
    if (stored >= two_to_32) return sign * std::nextafter(two_to_32, Floating{0});
    return sign * stored;
  }

 private:
  int uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(generator_);
  }

  // A value in [2^exponent, 2^(exponent + 1)) with 1 to digits significant bits.
  template <class Floating>
  Floating cut_significand(int exponent) {
    constexpr int digits = std::numeric_limits<Floating>::digits;
    const int kept = uniform(1, digits);
    const std::uint64_t bits = (generator_() | std::uint64_t{1} << 63) >> (64 - kept);
    return std::ldexp(static_cast<Floating>(bits), exponent - kept + 1);
  }

  std::mt19937_64 generator_;
};

constexpr std::uint64_t random_seed = 20261222;
constexpr int random_count = 300000;

// The words for a decoded value, negated by its sign.
template <bool round_product_to_double>
std::uint64_t decoded_bits(const fixedpoint::extended_fraction::extended_value& value) {
  const std::uint64_t magnitude =
      fixedpoint::extended_fraction::magnitude_bits<round_product_to_double>(value);
  return value.negative ? 0 - magnitude : magnitude;
}

// The path for a long double wider than the extended format, which rounds the significand to 64
// bits, gives the words of the direct path for every value that has 64 bits or fewer: it is
// checked here on doubles (and x87 values), where it has nothing to round, natively too.
TEST(FloatingConversion, RoundingPathMatchesTheDirectDecoding) {
  using fixedpoint::detail::decode_floating;
  using fixedpoint::extended_fraction::decode;
  using fixedpoint::extended_fraction::rounded_to_extended;
  std::cout << "random seed " << random_seed << '\n';
  random_values values(random_seed);
  int failures = 0;
  for (int i = 0; i < random_count && failures < 10; ++i) {
    const auto x = values.next<double>();
    const std::uint64_t direct = decoded_bits<true>(decode(x));
    const std::uint64_t by_rounding = decoded_bits<true>(rounded_to_extended(decode_floating(x)));
    if (direct != by_rounding) {
      ++failures;
      ADD_FAILURE() << "double " << hex_text(x) << std::hex << ": " << direct << " directly, "
                    << by_rounding << " by the rounding path";
    }
#if FIXEDPOINT_LONG_DOUBLE_IS_X87
    const auto y = values.next<long double>();
    const std::uint64_t extended_direct = decoded_bits<false>(decode(y));
    const std::uint64_t extended_by_rounding =
        decoded_bits<false>(rounded_to_extended(decode_floating(y)));
    if (extended_direct != extended_by_rounding) {
      ++failures;
      ADD_FAILURE() << "long double " << hex_text(y) << std::hex << ": " << extended_direct
                    << " directly, " << extended_by_rounding << " by the rounding path";
    }
#endif
  }
}

// The binary128 path, on fields decoded from binary128 bits, so on every target: the rounding to
// 64 significand bits (ties to even), and the threshold 2^-16446 up to which a value loads as 0.
TEST(FloatingConversion, Binary128IsRoundedToTheExtendedFormat) {
  using fixedpoint::detail::decode_interchange;
  using fixedpoint::extended_fraction::rounded_to_extended;
  constexpr std::uint64_t sign = std::uint64_t{1} << 63;
  constexpr std::uint64_t exponent_one = std::uint64_t{16383} << 48;
  constexpr std::uint64_t bit_48 = std::uint64_t{1} << 48;
  struct binary128_case {
    std::uint64_t high;
    std::uint64_t low;
    words expected;
    const char* what;
  };
  const binary128_case cases[] = {
      {exponent_one, bit_48, {1, 0}, "1 + 2^-64, a tie: to even"},
      {exponent_one, bit_48 | 1, {1, 1}, "1 + 2^-64 + 2^-112: up to 1 + 2^-63"},
      {sign | exponent_one, bit_48 | 1, {-2, 0xFFFFFFFF}, "-(1 + 2^-64 + 2^-112)"},
      {exponent_one, 1, {1, 0}, "1 + 2^-112: down"},
      {0, bit_48, {0, 0}, "2^-16446: loads as 0"},
      {0, bit_48 | 1, {0, 1}, "2^-16446 + 2^-16494"},
      {0, bit_48 << 1, {0, 1}, "2^-16445"},
  };
  for (const binary128_case& c : cases) {
    const std::uint64_t bits =
        decoded_bits<false>(rounded_to_extended(decode_interchange<113, 15>({c.low, c.high})));
    const std::uint64_t expected =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.expected.int_part)) << 32) |
        c.expected.frac_part;
    EXPECT_EQ(bits, expected) << c.what;
  }
}

#if FIXEDPOINT_LONG_DOUBLE_IS_X87
// The conversion done directly in x87 arithmetic, long double being the extended format here:
// an independent account of the words.
std::uint64_t x87_conversion(long double x, bool round_product_to_double) {
  const volatile long double magnitude = std::fabs(x);
  const auto integer_word = static_cast<std::uint32_t>(static_cast<std::int64_t>(magnitude));
  const volatile long double fraction = magnitude - static_cast<long double>(integer_word);
  const volatile long double product = fraction * fixedpoint::fraction_scale;
  long double rounded = product;
  if (round_product_to_double) {
    const volatile double narrowed = static_cast<double>(product);
    rounded = static_cast<long double>(narrowed);
  }
  const auto ceiling = static_cast<std::uint32_t>(static_cast<std::int64_t>(std::ceil(rounded)));
  const std::uint64_t bits = (std::uint64_t{integer_word} << 32) | ceiling;
  return x < 0 ? 0 - bits : bits;
}

TEST(FloatingConversion, MatchesX87Arithmetic) {
  // The reference needs the x87 unit at its default 64-bit precision.
  const volatile long double one = 1.0L;
  ASSERT_NE(one + LDBL_EPSILON, one);

  std::cout << "random seed " << random_seed + 1 << '\n';
  random_values values(random_seed + 1);
  int failures = 0;
  for (int i = 0; i < random_count && failures < 10; ++i) {
    const auto x = values.next<double>();
    const std::uint64_t from_double = fixedpoint::to_bits(long_fixed(x));
    const std::uint64_t expected_from_double = x87_conversion(static_cast<long double>(x), true);
    if (from_double != expected_from_double) {
      ++failures;
      ADD_FAILURE() << "double " << hex_text(x) << std::hex << ": 0x" << from_double
                    << ", x87 gives 0x" << expected_from_double;
    }
    const auto y = values.next<long double>();
    const std::uint64_t from_long_double = fixedpoint::to_bits(long_fixed(y));
    const std::uint64_t expected_from_long_double = x87_conversion(y, false);
    if (from_long_double != expected_from_long_double) {
      ++failures;
      ADD_FAILURE() << "long double " << hex_text(y) << std::hex << ": 0x" << from_long_double
                    << ", x87 gives 0x" << expected_from_long_double;
    }
  }
}
#endif

}  // namespace
