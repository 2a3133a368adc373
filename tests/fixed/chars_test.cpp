// The decimal text of long_fixed: to_chars (shortest and fixed), from_chars, the _lf literal, by
// tables of cases at the edges of each rule; the buffer and error conventions of <charconv>; and
// round trips of edge and seeded random values. The oracle tests check the same against exact
// rational arithmetic on a million values.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"
#include "support/edge_operands.hpp"

namespace {

using fixedpoint::long_fixed;
using namespace fixedpoint::literals;

constexpr std::int64_t raw_max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t raw_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t one = std::int64_t{1} << 32;

std::string shortest(std::int64_t raw) {
  std::array<char, 64> text{};
  const auto written = to_chars(text.data(), text.data() + text.size(), long_fixed::from_raw(raw));
  EXPECT_EQ(written.ec, std::errc{});
  return std::string(text.data(), written.ptr);
}

std::string fixed(std::int64_t raw, int precision) {
  std::array<char, 128> text{};
  const auto written =
      to_chars(text.data(), text.data() + text.size(), long_fixed::from_raw(raw), precision);
  EXPECT_EQ(written.ec, std::errc{});
  return std::string(text.data(), written.ptr);
}

struct shortest_case {
  std::int64_t raw;
  const char* text;
};

TEST(LongFixedToChars, WritesTheShortestTextThatReadsBack) {
  const shortest_case cases[] = {
      {0, "0"},
      {one, "1"},
      {-one, "-1"},
      {3 * one, "3"},
      {-(one / 2), "-0.5"},
      {one / 4 * 5, "1.25"},
      {1, "0.0000000002"},  // 2^-32 = 0.00000000023283...
      {-1, "-0.0000000002"},
      {3, "0.0000000007"},  // 6.98e-10
      {0x1999999A, "0.1"},  // 0.1 rounded to 2^-32
      {0x13C0CA428, "1.23456789"},
      {raw_max, "2147483647.9999999998"},
      {raw_min, "-2147483648"},
      {raw_min + 1, "-2147483647.9999999998"},
      // 1/2048 = 0.00048828125: at ten decimals 0.0004882812 and 0.0004882813 are as near, both
      // read back, and nine decimals do not: the even last digit.
      {one / 2048, "0.0004882812"},
      {3 * (one / 2048), "0.0014648438"},  // 0.00146484375: the even one is above
  };
  for (const shortest_case& c : cases) EXPECT_EQ(shortest(c.raw), c.text) << c.raw;
}

struct fixed_case {
  std::int64_t raw;
  int precision;
  const char* text;
};

TEST(LongFixedToChars, WritesFixedDecimalsRoundedToNearestEven) {
  const fixed_case cases[] = {
      {one / 2 * 3, 0, "2"},  // 1.5
      {one / 2 * 5, 0, "2"},  // 2.5: ties to even
      {one / 2 * 7, 0, "4"},  // 3.5
      {one / 2, 0, "0"},
      {-(one / 2), 0, "-0"},  // the sign of a negative value that rounds to 0 stays
      {-1, 2, "-0.00"},
      {one / 4 * 5, 1, "1.2"},  // 1.25
      {one / 4 * 7, 1, "1.8"},  // 1.75
      {one / 2048, 10, "0.0004882812"},
      {one / 2048, 11, "0.00048828125"},
      {1, 32, "0.00000000023283064365386962890625"},
      {1, 34, "0.0000000002328306436538696289062500"},
      {1, 31, "0.0000000002328306436538696289062"},  // ...625: a tie, to the even 2
      {3, 31, "0.0000000006984919309616088867188"},  // ...875: a tie, to the even 8
      {raw_max, 9, "2147483648.000000000"},          // the carry reaches the integer part
      {raw_max, 32, "2147483647.99999999976716935634613037109375"},
      {raw_min, 3, "-2147483648.000"},
      {raw_min + 1, 0, "-2147483648"},
      {0x1999999A, -1, "0.100000"},  // a negative precision is 6
      {0, 5, "0.00000"},
  };
  for (const fixed_case& c : cases) {
    EXPECT_EQ(fixed(c.raw, c.precision), c.text) << c.raw << " with precision " << c.precision;
  }
}

// Every buffer shorter than the text: errc::value_too_large, ptr last, nothing written.
template <class Write>
void expect_too_short_buffers_untouched(const std::string& text, Write write) {
  for (std::size_t size = 0; size < text.size(); ++size) {
    std::string buffer(size, '#');
    const auto written = write(buffer.data(), buffer.data() + size);
    EXPECT_EQ(written.ec, std::errc::value_too_large) << text << " in " << size;
    EXPECT_EQ(written.ptr, buffer.data() + size);
    EXPECT_EQ(buffer, std::string(size, '#'));
  }
  std::string buffer(text.size(), '#');
  const auto written = write(buffer.data(), buffer.data() + buffer.size());
  EXPECT_EQ(written.ec, std::errc{});
  EXPECT_EQ(written.ptr, buffer.data() + buffer.size());
  EXPECT_EQ(buffer, text);
}

TEST(LongFixedToChars, ReportsAShortBufferAndWritesNothing) {
  for (const std::int64_t raw : {std::int64_t{0}, raw_max, raw_min, -1 - one}) {
    const long_fixed v = long_fixed::from_raw(raw);
    expect_too_short_buffers_untouched(
        shortest(raw), [v](char* first, char* last) { return to_chars(first, last, v); });
    for (const int precision : {0, 3, 32, 40}) {
      expect_too_short_buffers_untouched(
          fixed(raw, precision),
          [v, precision](char* first, char* last) { return to_chars(first, last, v, precision); });
    }
  }
  // A precision whose text no memory holds.
  char buffer[16];
  const auto written = to_chars(buffer, buffer + sizeof buffer, long_fixed::from_raw(one),
                                std::numeric_limits<int>::max());
  EXPECT_EQ(written.ec, std::errc::value_too_large);
}

struct read_case {
  std::string text;
  std::errc error;
  std::size_t consumed;  // ptr - first
  std::int64_t raw;      // the value read; on an error, v keeps its value before
};

constexpr std::int64_t unchanged = 0x0123'4567'89AB'CDEF;  // v before reading

void expect_reads(const std::vector<read_case>& cases) {
  for (const read_case& c : cases) {
    long_fixed v = long_fixed::from_raw(unchanged);
    const char* first = c.text.data();
    const auto read = from_chars(first, first + c.text.size(), v);
    EXPECT_EQ(read.ec, c.error) << '"' << c.text << '"';
    EXPECT_EQ(read.ptr - first, static_cast<std::ptrdiff_t>(c.consumed)) << '"' << c.text << '"';
    EXPECT_EQ(to_raw(v), c.error == std::errc{} ? c.raw : unchanged) << '"' << c.text << '"';
  }
}

constexpr auto ok = std::errc{};
constexpr auto invalid = std::errc::invalid_argument;
constexpr auto out_of_range = std::errc::result_out_of_range;

TEST(LongFixedFromChars, ReadsTheGrammar) {
  expect_reads({
      {"1.5", ok, 3, one / 2 * 3},
      {"+1.5", ok, 4, one / 2 * 3},
      {"-1.5", ok, 4, -(one / 2 * 3)},
      {"0", ok, 1, 0},
      {"-0", ok, 2, 0},
      {"007", ok, 3, 7 * one},
      {".5", ok, 2, one / 2},
      {"-.5", ok, 3, -(one / 2)},
      {"5.", ok, 2, 5 * one},
      {"1e3", ok, 3, 1000 * one},
      {"1E-3", ok, 4, 4294967},  // 4294967.296 units
      {"2.5e+1", ok, 6, 25 * one},
      {"12345e-4", ok, 8, 0x13C083127},  // 1.2345
      {"1.5x", ok, 3, one / 2 * 3},
      {"1.5 2", ok, 3, one / 2 * 3},
      {"1e", ok, 1, one},  // an exponent marker without digits is not part of the number
      {"1e+", ok, 1, one},
      {"1E-x", ok, 1, one},
      {"0x10", ok, 1, 0},  // no hexadecimal form: 0, up to the 'x'
      {"1..5", ok, 2, one},
      {"", invalid, 0, 0},
      {"-", invalid, 0, 0},
      {"+", invalid, 0, 0},
      {".", invalid, 0, 0},
      {"-.", invalid, 0, 0},
      {"e5", invalid, 0, 0},
      {".e5", invalid, 0, 0},
      {" 1", invalid, 0, 0},  // no whitespace is skipped
      {"--1", invalid, 0, 0},
      {"inf", invalid, 0, 0},
      {"nan", invalid, 0, 0},
  });
}

TEST(LongFixedFromChars, RoundsToNearestEvenAtTheMidpoints) {
  expect_reads({
      // 2^-33, the midpoint between 0 and 2^-32: to the even 0; a little more, to 2^-32.
      {"0.000000000116415321826934814453125", ok, 35, 0},
      {"0.000000000116415321826934814453126", ok, 35, 1},
      {"0.000000000116415321826934814453124", ok, 35, 0},
      // 3 * 2^-33, between 1 and 2 units: to 2.
      {"0.000000000349245965480804443359375", ok, 35, 2},
      {"-0.000000000349245965480804443359375", ok, 36, -2},
      // Above the midpoint only in a digit far beyond the kept ones.
      {"0.000000000116415321826934814453125" + std::string(100, '0') + "1", ok, 136, 1},
      // The integer part does not change the parity.
      {"7.000000000116415321826934814453125", ok, 35, 7 * one},
      {"7.000000000349245965480804443359375", ok, 35, 7 * one + 2},
  });
}

TEST(LongFixedFromChars, ReportsValuesOutOfRangeAfterRounding) {
  expect_reads({
      {"2147483647.9999999998", ok, 21, raw_max},
      {"2147483647.999999999883584678173065185546874", ok, 44, raw_max},
      // The midpoint between the largest value and 2^31 rounds to the even 2^31.
      {"2147483647.999999999883584678173065185546875", out_of_range, 44, 0},
      {"2147483648", out_of_range, 10, 0},
      {"2147483648e-0", out_of_range, 13, 0},
      {"99999999999", out_of_range, 11, 0},
      {"-2147483648", ok, 11, raw_min},
      // The midpoint below the most negative value rounds to it, being even.
      {"-2147483648.000000000116415321826934814453125", ok, 45, raw_min},
      {"-2147483648.000000000116415321826934814453126", out_of_range, 45, 0},
      {"-2147483648.0000000002", out_of_range, 22, 0},
      {"-2147483649", out_of_range, 11, 0},
      {"1e10", out_of_range, 4, 0},
      {"1e9", ok, 3, 1'000'000'000 * one},
  });
}

TEST(LongFixedFromChars, ReadsAnyNumberOfDigitsAndAnyExponent) {
  const std::string zeros(1000, '0');
  expect_reads({
      {"0." + zeros + "1", ok, 1003, 0},
      {"1." + zeros, ok, 1002, one},
      {zeros + "1", ok, 1001, one},
      {"0." + zeros + "1e1000", ok, 1008, 0x1999999A},  // 0.1
      {"1" + zeros + "e-1000", ok, 1007, one},
      {"1" + zeros + "e-990", out_of_range, 1006, 0},          // 10^10
      {"0.1" + std::string(1000, '9'), ok, 1003, 0x33333333},  // 0.2, from below
      {"1e-100000", ok, 9, 0},
      {"0e999999999", ok, 11, 0},
      {"-0e999999999", ok, 12, 0},
      {"1e999999999999999999999999", out_of_range, 26, 0},
      {"1e-999999999999999999999999", ok, 27, 0},
      {"0.00000000001", ok, 13, 0},  // 10^-11 < 2^-33
      {"0.0000000001", ok, 12, 0},   // 10^-10, below 2^-33 = 1.164e-10
      {"0.0000000002", ok, 12, 1},
  });
}

TEST(LongFixedText, ShortestExactAndToStringTextsReadBackForEdgeAndRandomValues) {
  std::vector<std::int64_t> raws = {0, 1, -1, raw_max, raw_min, raw_min + 1, one, -one};
  test_support::edge_operands edges(20261222);
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 100000; ++i) {
    raws.push_back(static_cast<std::int64_t>(edges.next()));
    // Every magnitude, from a few units to the whole range.
    raws.push_back(static_cast<std::int64_t>(random()) >> (random() % 64));
  }
  for (const std::int64_t raw : raws) {
    ASSERT_EQ(fixedpoint::to_string(long_fixed::from_raw(raw)), shortest(raw));
    for (const std::string& text : {shortest(raw), fixed(raw, 32), fixed(raw, 40)}) {
      long_fixed v;
      const auto read = from_chars(text.data(), text.data() + text.size(), v);
      ASSERT_EQ(read.ec, std::errc{}) << text;
      ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
      ASSERT_EQ(to_raw(v), raw) << text;
    }
  }
}

TEST(LongFixedFromChars, TakesAStringView) {
  struct case_ {
    std::string_view text;
    std::errc ec;
    std::size_t length;
    std::int64_t raw;  // the value after the call, which an error leaves unchanged
  };
  constexpr std::int64_t before = 0x5A;
  const case_ cases[] = {
      {"-2.5 and more", std::errc{}, 4, -(5 * one / 2)},
      {"1e3x", std::errc{}, 3, 1000 * one},
      {"", std::errc::invalid_argument, 0, before},
      {"x1", std::errc::invalid_argument, 0, before},
      {"2147483648", std::errc::result_out_of_range, 10, before},
  };
  for (const case_& c : cases) {
    long_fixed v = long_fixed::from_raw(before);
    const auto read = from_chars(c.text, v);
    EXPECT_EQ(read.ec, c.ec) << c.text;
    EXPECT_EQ(read.ptr, c.text.data() + c.length) << c.text;
    EXPECT_EQ(to_raw(v), c.raw) << c.text;
  }
}

// In constant evaluation.
constexpr std::int64_t read_raw(std::string_view text) {
  long_fixed v;
  const auto read = from_chars(text.data(), text.data() + text.size(), v);
  return read.ec == std::errc{} ? to_raw(v) : -1;
}
constexpr bool writes(std::int64_t raw, std::string_view expected, int precision = -2) {
  char text[48] = {};
  const long_fixed v = long_fixed::from_raw(raw);
  const auto written = precision == -2 ? to_chars(text, text + sizeof text, v)
                                       : to_chars(text, text + sizeof text, v, precision);
  return written.ec == std::errc{} && std::string_view(text, written.ptr) == expected;
}
static_assert(read_raw("1.5") == one / 2 * 3);
static_assert(read_raw("-0.000000000349245965480804443359375") == -2);
static_assert(read_raw("1234567890123456789012345678901234567890e-31") == 0x75BCD150329161F);
static_assert(writes(raw_max, "2147483647.9999999998"));
static_assert(writes(1, "0.00000000023283064365386962890625", 32));

static_assert(to_raw(1.5_lf) == one / 2 * 3);
static_assert(to_raw(0_lf) == 0);
static_assert(to_raw(3_lf) == 3 * one);
static_assert(to_raw(1'000.25_lf) == 1000 * one + one / 4);
static_assert(to_raw(2.5e-3_lf) == 10737418);  // 10737418.24 units
static_assert(to_raw(1.23456789_lf) == 0x13C0CA428);
static_assert(to_raw(2147483647.9999999998_lf) == raw_max);
static_assert(to_raw(-2147483647_lf - 1_lf) == raw_min);
static_assert(to_raw(fixedpoint::parse_fixed<long_fixed>("-2147483648")) == raw_min);
static_assert(to_raw(fixedpoint::parse_fixed<long_fixed>("0.1")) == to_raw(0.1_lf));

TEST(LongFixedLiteral, IsTheValueThatFromCharsReads) {
  EXPECT_EQ(to_raw(0.1_lf), read_raw("0.1"));
  EXPECT_EQ(to_raw(-0.5_lf), -(one / 2));
  EXPECT_EQ(to_raw(1e9_lf), 1'000'000'000 * one);
}

}  // namespace
