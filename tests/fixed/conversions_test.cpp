// The conversions out of long_fixed: to long double (checked against an exact model of its two
// roundings), trunc, round, ceil and floor with their 32-bit wraps, abs, and stream insertion on
// a stream with the standard formatting; checked against known values and, for random values,
// against exact integer arithmetic on the raw value V = int_part * 2^32 + frac_part.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_conversions.hpp"

namespace {

using fixedpoint::long_fixed;

constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();

long_fixed from_words(std::uint32_t int_part, std::uint32_t frac_part) {
  return long_fixed(frac_part, static_cast<std::int32_t>(int_part));
}

std::string words_of(const long_fixed& v) {
  std::ostringstream text;
  text << std::hex << "int_part 0x" << static_cast<std::uint32_t>(v.int_part) << ", frac_part 0x"
       << v.frac_part;
  return text.str();
}

struct conversion_case {
  std::uint32_t int_part;
  std::uint32_t frac_part;
  std::int32_t trunc;
  std::int32_t round;
  std::int32_t ceil;
  std::int32_t floor;
  // The long double value: exact when `exact`, otherwise correct to the 17 significant digits
  // written here.
  const char* value;
  bool exact;
};

// The values that the double constructor makes from 2.5, -2.5, ..., -1.23456789, then the
// extremes.
const std::vector<conversion_case> conversion_table = {
    {0x00000002, 0x80000000, 2, 3, 3, 2, "2.5000000001164153", false},
    {0xFFFFFFFD, 0x80000000, -2, -3, -2, -3, "-2.5000000001164153", false},
    {0x00000002, 0x40000000, 2, 2, 3, 2, "2.2500000000582077", false},
    {0xFFFFFFFD, 0xC0000000, -2, -2, -2, -3, "-2.2500000000582077", false},
    {0x00000002, 0xC0000000, 2, 3, 3, 2, "2.7500000001746230", false},
    {0xFFFFFFFD, 0x40000000, -2, -3, -2, -3, "-2.7500000001746230", false},
    {0x00000000, 0x80000000, 0, 1, 1, 0, "0.50000000011641532", false},
    {0xFFFFFFFF, 0x80000000, 0, -1, 0, -1, "-0.50000000011641532", false},
    {0xFFFFFFFD, 0x00000000, -3, -3, -3, -3, "-3", true},
    {0x00000001, 0x3C0CA429, 1, 1, 2, 1, "1.2345678902311641", false},
    {0xFFFFFFFE, 0xC3F35BD7, -1, -1, -1, -2, "-1.2345678902311641", false},
    {0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, -1, "-2.3283064370807974e-10", false},  // -2^-32
    {0x7FFFFFFF, 0xFFFFFFFF, int32_max, -2147483647, int32_min, int32_max, "2147483648", true},
    {0x80000000, 0x00000000, int32_min, int32_min, int32_min, int32_min, "-2147483648", true},
    // Where round and ceil wrap.
    {0x7FFFFFFF, 0x80000000, int32_max, int32_min, int32_min, int32_max, "2147483647.5", false},
    {0x80000000, 0x40000000, -2147483647, int32_max, -2147483647, int32_min, "-2147483647.75",
     false},
    {0x80000000, 0x80000000, -2147483647, int32_min, -2147483647, int32_min, "-2147483647.5",
     false},
    // Large magnitudes keep their sign.
    {200000000, 0, 200000000, 200000000, 200000000, 200000000, "200000000", true},
    {static_cast<std::uint32_t>(-134217729), 0, -134217729, -134217729, -134217729, -134217729,
     "-134217729", true},
};

TEST(LongFixedConversions, KnownValues) {
  for (const conversion_case& c : conversion_table) {
    const long_fixed v = from_words(c.int_part, c.frac_part);
    SCOPED_TRACE(words_of(v));
    EXPECT_EQ(trunc(v), c.trunc);
    EXPECT_EQ(round(v), c.round);
    EXPECT_EQ(ceil(v), c.ceil);
    EXPECT_EQ(floor(v), c.floor);

    const long double expected = std::strtold(c.value, nullptr);
    if (c.exact) {
      EXPECT_EQ(fixedpoint::to_long_double(v), expected);
    } else {
      // One unit in the 17th significant digit. A fraction word divided by 2^32 instead of
      // 2^32 - 1 is off by about 1e-10.
      const long double got = fixedpoint::to_long_double(v);
      EXPECT_LE(std::fabs(got - expected), std::fabs(expected) * 1e-16L)
          << got << " vs " << c.value;
    }
  }
}

TEST(LongFixedConversions, AbsIsTheMagnitudeExceptForTheMostNegativeValue) {
  const struct {
    long_fixed v;
    long_fixed magnitude;
  } cases[] = {
      {from_words(0xFFFFFFFD, 0x80000000), from_words(2, 0x80000000)},  // -2.5
      {from_words(0xFFFFFFFF, 0xFFFFFFFF), from_words(0, 1)},           // -2^-32
      {from_words(0x80000000, 0), from_words(0x80000000, 0)},           // its own negation
      {from_words(0x80000000, 1), from_words(0x7FFFFFFF, 0xFFFFFFFF)},
      {from_words(0, 0), from_words(0, 0)},
      {from_words(2, 0x80000000), from_words(2, 0x80000000)},
      {from_words(0x7FFFFFFF, 0xFFFFFFFF), from_words(0x7FFFFFFF, 0xFFFFFFFF)},
  };
  for (const auto& c : cases) {
    const long_fixed magnitude = abs(c.v);
    EXPECT_EQ(magnitude.int_part, c.magnitude.int_part) << words_of(c.v);
    EXPECT_EQ(magnitude.frac_part, c.magnitude.frac_part) << words_of(c.v);
  }
}

// Unqualified calls pick the long_fixed overloads by argument-dependent lookup even where the
// standard ones are visible.
TEST(LongFixedConversions, FoundByArgumentDependentLookupBesideTheStandardOnes) {
  using std::abs;
  using std::ceil;
  using std::floor;
  using std::round;
  using std::trunc;
  const long_fixed minus_two_and_a_half = from_words(0xFFFFFFFD, 0x80000000);
  const std::int32_t truncated = trunc(minus_two_and_a_half);
  const std::int32_t rounded = round(minus_two_and_a_half);
  const std::int32_t ceiling = ceil(minus_two_and_a_half);
  const std::int32_t floored = floor(minus_two_and_a_half);
  const long_fixed magnitude = abs(minus_two_and_a_half);
  EXPECT_EQ(truncated, -2);
  EXPECT_EQ(rounded, -3);
  EXPECT_EQ(ceiling, -2);
  EXPECT_EQ(floored, -3);
  EXPECT_TRUE(magnitude == from_words(2, 0x80000000));
}

// --- stream insertion under the standard formatting ------------------------------------------

// The values that the double constructor makes from 0.5, -2.5 and 1.23456789.
const std::vector<long_fixed> printed_values = {
    from_words(0, 0x80000000), from_words(0xFFFFFFFD, 0x80000000), from_words(1, 0x3C0CA429)};

// Writes v, a marker and v again on a stream prepared by `prepare`.
template <typename Prepare, typename Value>
std::string inserted(Prepare prepare, const Value& v) {
  std::ostringstream stream;
  prepare(stream);
  stream << v << '|';
  stream << v;  // what is left of the format state (width is reset) applies to the second
  return stream.str();
}

TEST(LongFixedStreamInsertion, WritesWhatItsLongDoubleWrites) {
  const auto plain = [](std::ostream&) {};
  const auto fixed_twelve = [](std::ostream& os) { os << std::fixed << std::setprecision(12); };
  const auto wide_left = [](std::ostream& os) {
    os << std::left << std::setfill('*') << std::setw(16) << std::showpos;
  };
  const auto scientific = [](std::ostream& os) {
    os << std::scientific << std::uppercase << std::setprecision(3);
  };
  for (const long_fixed& v : printed_values) {
    SCOPED_TRACE(words_of(v));
    const long double value = fixedpoint::to_long_double(v);
    EXPECT_EQ(inserted(plain, v), inserted(plain, value));
    EXPECT_EQ(inserted(fixed_twelve, v), inserted(fixed_twelve, value));
    EXPECT_EQ(inserted(wide_left, v), inserted(wide_left, value));
    EXPECT_EQ(inserted(scientific, v), inserted(scientific, value));
  }
  // The texts themselves, so that a to_long_double that is wrong in the same way on both sides
  // shows too: the fraction scale is visible with twelve decimals.
  EXPECT_EQ(inserted(fixed_twelve, printed_values[0]), "0.500000000116|0.500000000116");
  EXPECT_EQ(inserted(plain, printed_values[1]), "-2.5|-2.5");
  EXPECT_EQ(inserted(plain, printed_values[2]), "1.23457|1.23457");
}

TEST(LongFixedStreamInsertion, ReturnsTheStreamAndWritesNothingElse) {
  std::ostringstream stream;
  std::ostream& result = stream << printed_values[1];
  EXPECT_EQ(&result, &stream);
  stream << printed_values[0] << 'x' << printed_values[2];
  EXPECT_EQ(stream.str(), "-2.50.5x1.23457");
}

// --- against exact integer arithmetic -----------------------------------------------------------

#if FIXEDPOINT_HAS_INT128
__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

constexpr std::uint64_t test_seed = 0xC0DE'F1C5'0BAD'5EED;
constexpr int random_cases = 100000;
constexpr int128 unit = int128{1} << 32;  // 1.0 in raw units

// Raw values whose words come from the classes where the conversions go wrong (zero, one unit,
// one half and its neighbours, all ones, the sign boundary and the extremes of the integer
// word) or are plain random words.
class value_source {
 public:
  explicit value_source(std::uint64_t seed) : engine_(seed) {}

  long_fixed next() {
    const std::uint32_t int_part = pick(integer_words_);
    const std::uint32_t frac_part = pick(fraction_words_);
    return from_words(int_part, frac_part);
  }

 private:
  std::uint32_t pick(const std::vector<std::uint32_t>& special) {
    const std::uint64_t r = engine_();
    switch (r % 4) {
      case 0:
        return special[(r >> 8) % special.size()];
      case 1:  // a small magnitude of either sign
        return static_cast<std::uint32_t>((r >> 8) % 7) - 3U;
      default:
        return static_cast<std::uint32_t>(r >> 32);
    }
  }

  std::mt19937_64 engine_;
  const std::vector<std::uint32_t> integer_words_ = {0x00000000, 0x00000001, 0x7FFFFFFE,
                                                     0x7FFFFFFF, 0x80000000, 0x80000001,
                                                     0xFFFFFFFE, 0xFFFFFFFF};
  const std::vector<std::uint32_t> fraction_words_ = {0x00000000, 0x00000001, 0x40000000,
                                                      0x7FFFFFFF, 0x80000000, 0x80000001,
                                                      0xC0000000, 0xFFFFFFFE, 0xFFFFFFFF};
};

int128 raw_of(const long_fixed& v) {
  return int128{fixedpoint::to_raw(v)};
}

std::string describe(const long_fixed& v, int index) {
  return words_of(v) + ", seed " + std::to_string(test_seed) + ", case " + std::to_string(index);
}

TEST(LongFixedConversionsAgainstExactArithmetic, FloorCeilTruncRound) {
  RecordProperty("seed", std::to_string(test_seed));
  value_source source(test_seed);
  const int128 largest_ceiling = int128{int32_max} * unit;         // ceil is exact up to here
  const int128 round_bound = int128{int32_max} * unit + unit / 2;  // 2147483647.5
  for (int i = 0; i < random_cases; ++i) {
    const long_fixed v = source.next();
    const int128 value = raw_of(v);
    SCOPED_TRACE(describe(v, i));

    const int128 floored = std::int32_t{floor(v)};
    ASSERT_TRUE(floored * unit <= value && value < (floored + 1) * unit) << "floor";

    const std::int32_t ceiling = ceil(v);
    if (value <= largest_ceiling) {
      ASSERT_TRUE((int128{ceiling} - 1) * unit < value && value <= ceiling * unit) << "ceil";
    } else {
      ASSERT_EQ(ceiling, int32_min) << "ceil above 2147483647 wraps";
    }

    const int128 truncated = std::int32_t{trunc(v)};
    const int128 magnitude = value < 0 ? -value : value;
    const int128 truncated_magnitude = truncated < 0 ? -truncated : truncated;
    ASSERT_TRUE(truncated_magnitude * unit <= magnitude &&
                magnitude < (truncated_magnitude + 1) * unit)
        << "trunc";
    ASSERT_TRUE(truncated == 0 || (truncated < 0) == (value < 0)) << "trunc keeps the sign";

    const std::int32_t rounded = round(v);
    if (v.frac_part == 0) {
      ASSERT_TRUE(rounded * unit == value) << "round of a whole number";
    } else if (-round_bound <= value && value < round_bound) {
      const int128 distance = value - rounded * unit;
      const int128 distance_magnitude = distance < 0 ? -distance : distance;
      ASSERT_TRUE(2 * distance_magnitude <= unit) << "round to the nearest";
      if (2 * distance_magnitude == unit) {
        const int128 rounded_magnitude = rounded < 0 ? -int128{rounded} : int128{rounded};
        ASSERT_TRUE(rounded_magnitude * unit > magnitude) << "halves away from zero";
      }
    } else if (value == round_bound) {
      ASSERT_EQ(rounded, int32_min) << "2147483647.5 + one half wraps";
    } else if (value > round_bound) {
      ASSERT_EQ(rounded, -2147483647) << "v + one half wraps";
    } else {
      ASSERT_EQ(rounded, int32_max) << "v - one half wraps";
    }
  }
}

TEST(LongFixedConversionsAgainstExactArithmetic, AbsIsTheMagnitude) {
  RecordProperty("seed", std::to_string(test_seed));
  value_source source(test_seed + 1);
  const int128 most_negative = raw_of(from_words(0x80000000, 0));
  for (int i = 0; i < random_cases; ++i) {
    const long_fixed v = source.next();
    const int128 value = raw_of(v);
    const int128 magnitude = raw_of(abs(v));
    if (value == most_negative) {
      ASSERT_TRUE(magnitude == most_negative) << describe(v, i);
    } else {
      ASSERT_TRUE(magnitude >= 0 && (magnitude == value || magnitude == -value)) << describe(v, i);
      ASSERT_TRUE(magnitude == (value < 0 ? -value : value)) << describe(v, i);
    }
  }
}

// A number significand * 2^exponent.
struct dyadic {
  uint128 significand;
  int exponent;
};

int bit_width_of(uint128 n) {
  return fixedpoint::detail::bit_width(
      {static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n >> 64)});
}

// n * 2^exponent rounded to `digits` significant bits, to nearest with ties to even.
dyadic round_to_digits(uint128 n, int exponent, int digits) {
  const int excess = bit_width_of(n) - digits;
  if (excess <= 0) return {n, exponent};
  const uint128 dropped_unit = uint128{1} << excess;
  const uint128 dropped = n & (dropped_unit - 1);
  const uint128 half = dropped_unit >> 1;
  uint128 kept = n >> excess;
  if (dropped > half || (dropped == half && (kept & 1) != 0)) ++kept;
  exponent += excess;
  if ((kept >> digits) != 0) {  // rounded up to 2^digits
    kept >>= 1;
    ++exponent;
  }
  return {kept, exponent};
}

// w / 4294967295 rounded to `digits` bits, for digits <= 64.
dyadic rounded_quotient(std::uint32_t w, int digits) {
  if (w == 0) return {0, 0};
  constexpr int scale = 96;  // w * 2^96 < 2^128
  const uint128 scaled = uint128{w} << scale;
  const uint128 quotient = scaled / 4294967295U;
  const bool inexact = scaled % 4294967295U != 0;
  // The quotient has at least 65 bits, so the bit that records an inexact division lies below
  // the rounding position and only breaks ties.
  return round_to_digits((quotient << 1) | (inexact ? 1U : 0U), -scale - 1, digits);
}

// i + w / 4294967295 as the long double arithmetic forms it: the quotient rounded, then the
// sum rounded, both to nearest with ties to even.
long double two_step_value(std::uint32_t i, std::uint32_t w, int digits) {
  const dyadic q = rounded_quotient(w, digits);
  const int shift = -q.exponent;  // 0 <= shift < 97
  const dyadic sum = round_to_digits((uint128{i} << shift) + q.significand, q.exponent, digits);
  return std::ldexp(static_cast<long double>(static_cast<std::uint64_t>(sum.significand)),
                    sum.exponent);
}

long double expected_long_double(const long_fixed& v, int digits) {
  if (v.int_part < 0) {
    long_fixed negated = v;
    fixedpoint::wide_negate(negated);  // the magnitude: -2^31 negates to itself, read unsigned
    return -two_step_value(static_cast<std::uint32_t>(negated.int_part), negated.frac_part, digits);
  }
  return two_step_value(static_cast<std::uint32_t>(v.int_part), v.frac_part, digits);
}

TEST(LongFixedConversionsAgainstExactArithmetic, ToLongDoubleRoundsTheQuotientThenTheSum) {
  constexpr int digits = std::numeric_limits<long double>::digits;
  if (digits > 64) GTEST_SKIP() << "the exact model handles significands of up to 64 bits";
  RecordProperty("seed", std::to_string(test_seed));

  for (const conversion_case& c : conversion_table) {
    const long_fixed v = from_words(c.int_part, c.frac_part);
    EXPECT_EQ(fixedpoint::to_long_double(v), expected_long_double(v, digits)) << words_of(v);
  }

  value_source source(test_seed + 2);
  for (int i = 0; i < random_cases; ++i) {
    const long_fixed v = source.next();
    const long double got = fixedpoint::to_long_double(v);
    ASSERT_EQ(got, expected_long_double(v, digits)) << describe(v, i);
    ASSERT_TRUE(-2147483648.0L <= got && got <= 2147483648.0L) << describe(v, i);
  }
}
#endif  // FIXEDPOINT_HAS_INT128

}  // namespace
