// The decimal text of fixed_point at the ends of each kind of format, where the engine's wide
// paths and range checks turn: tables of values and their texts, of texts and their readings
// (errors included), the literals and parse_fixed at compile time, and the short buffer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::q16_16;
using fixedpoint::q1_31;
using fixedpoint::q32_32;
using fixedpoint::q48_16;
using fixedpoint::q8_8;
using fixedpoint::uq0_32;
using namespace fixedpoint::literals;

using u8_0 = fixed_point<std::uint8_t, 0>;
using s8_8 = fixed_point<std::int8_t, 8>;
using u64_0 = fixed_point<std::uint64_t, 0>;
using s64_64 = fixed_point<std::int64_t, 64>;
using u64_64 = fixed_point<std::uint64_t, 64>;

template <class T>
constexpr T lowest_of = T::from_raw(std::numeric_limits<typename T::storage_type>::lowest());
template <class T>
constexpr T max_of = T::from_raw(std::numeric_limits<typename T::storage_type>::max());

// The text of v, shortest (precision -1) or with `precision` decimals.
template <class T>
std::string text_of(T v, int precision = -1) {
  std::array<char, 128> text{};
  const auto written = precision < 0
                           ? to_chars(text.data(), text.data() + text.size(), v)
                           : to_chars(text.data(), text.data() + text.size(), v, precision);
  return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
}

TEST(FixedPointToChars, WritesTheShortestTextAtTheEndsOfEachKindOfFormat) {
  EXPECT_EQ(text_of(max_of<q16_16>), "32767.99998");
  EXPECT_EQ(text_of(lowest_of<q16_16>), "-32768");
  EXPECT_EQ(text_of(q16_16::from_raw(1)), "0.00002");  // 0.00001 reads back too, but is farther
  EXPECT_EQ(text_of(q16_16::from_raw(-0x18000)), "-1.5");
  EXPECT_EQ(text_of(max_of<uq0_32>), "0.9999999998");
  EXPECT_EQ(text_of(max_of<q1_31>), "0.9999999995");
  EXPECT_EQ(text_of(lowest_of<q1_31>), "-1");
  EXPECT_EQ(text_of(max_of<q48_16>), "140737488355327.99998");
  EXPECT_EQ(text_of(lowest_of<q48_16>), "-140737488355328");
  EXPECT_EQ(text_of(max_of<u64_0>), "18446744073709551615");
  EXPECT_EQ(text_of(lowest_of<s64_64>), "-0.5");
  EXPECT_EQ(text_of(max_of<s64_64>), "0.49999999999999999995");
  // Twenty decimals, more than a word holds as one number.
  EXPECT_EQ(text_of(max_of<u64_64>), "0.99999999999999999995");
  EXPECT_EQ(text_of(u64_64::from_raw(1)), "0.00000000000000000005");
  EXPECT_EQ(text_of(lowest_of<s8_8>), "-0.5");
  EXPECT_EQ(text_of(u8_0::from_raw(0)), "0");
}

TEST(FixedPointToChars, WritesFixedDecimalsRoundedToNearestEven) {
  EXPECT_EQ(text_of(max_of<uq0_32>, 0), "1");
  EXPECT_EQ(text_of(max_of<uq0_32>, 9), "1.000000000");
  EXPECT_EQ(text_of(max_of<uq0_32>, 33), "0.999999999767169356346130371093750");
  EXPECT_EQ(text_of(lowest_of<s8_8>, 0), "-0");  // a tie, to the even 0, and the sign stays
  EXPECT_EQ(text_of(q8_8::from_raw(0x0080), 0), "0");
  EXPECT_EQ(text_of(q8_8::from_raw(0x0180), 0), "2");
  std::array<char, 16> six{};
  const auto six_written =
      to_chars(six.data(), six.data() + six.size(), q8_8::from_raw(0x0180), -1);
  EXPECT_EQ(std::string(six.data(), six_written.ptr), "1.500000");  // a negative precision is 6
  EXPECT_EQ(text_of(max_of<u64_64>, 64),
            "0.9999999999999999999457898913757247782996273599565029144287109375");
  EXPECT_EQ(text_of(max_of<u64_64>, 66),
            "0.999999999999999999945789891375724778299627359956502914428710937500");
  EXPECT_EQ(text_of(max_of<u64_64>, 19), "0.9999999999999999999");
  EXPECT_EQ(text_of(max_of<u64_64>, 18), "1.000000000000000000");
  EXPECT_EQ(text_of(max_of<s64_64>, 20), "0.49999999999999999995");
  EXPECT_EQ(text_of(max_of<u64_0>, 2), "18446744073709551615.00");
  EXPECT_EQ(text_of(lowest_of<q48_16>, 1), "-140737488355328.0");
}

TEST(FixedPointToChars, ReportsAShortBufferAndWritesNothing) {
  const std::string full = text_of(max_of<q48_16>);
  std::array<char, 64> text{};
  text.fill('#');
  char* const last = text.data() + full.size() - 1;
  const auto shortest = to_chars(text.data(), last, max_of<q48_16>);
  EXPECT_EQ(shortest.ec, std::errc::value_too_large);
  EXPECT_EQ(shortest.ptr, last);
  const auto fixed = to_chars(text.data(), last, max_of<q48_16>, 5);
  EXPECT_EQ(fixed.ec, std::errc::value_too_large);
  EXPECT_EQ(fixed.ptr, last);
  EXPECT_EQ(std::string(text.data(), last), std::string(full.size() - 1, '#'));
  const auto fits = to_chars(text.data(), text.data() + full.size(), max_of<q48_16>);
  EXPECT_EQ(fits.ec, std::errc{});
}

// What a text reads as: the raw value, or an error, and how many characters the number has.
struct reading {
  std::errc ec;
  std::int64_t raw;  // when ec is errc{}
  std::size_t length;
};

template <class T>
reading read(std::string_view text) {
  constexpr auto before = static_cast<typename T::storage_type>(0x5A);
  T v = T::from_raw(before);
  const auto result = from_chars(text.data(), text.data() + text.size(), v);
  if (result.ec != std::errc{}) {
    EXPECT_EQ(v.raw(), before) << text << ": the value changed on an error";
  }
  return {result.ec, static_cast<std::int64_t>(v.raw()),
          static_cast<std::size_t>(result.ptr - text.data())};
}

template <class T>
void expect_reading(std::string_view text, std::errc ec, std::int64_t raw, std::size_t length) {
  const reading got = read<T>(text);
  EXPECT_EQ(got.ec, ec) << text;
  if (ec == std::errc{}) {
    EXPECT_EQ(got.raw, raw) << text;
  }
  EXPECT_EQ(got.length, length) << text;
}

constexpr std::errc ok{};
constexpr std::errc invalid = std::errc::invalid_argument;
constexpr std::errc out_of_range = std::errc::result_out_of_range;

TEST(FixedPointFromChars, ReadsTheGrammarAndStopsWhereTheNumberEnds) {
  for (const std::string_view text : {"", "-", "+", ".", "-.", "e5", "x1", " 1", "inf"}) {
    expect_reading<q16_16>(text, invalid, 0, 0);
  }
  expect_reading<q16_16>("1.5x", ok, 0x18000, 3);
  expect_reading<q16_16>("1e+", ok, 0x10000, 1);
  expect_reading<q16_16>("1e-1x", ok, 6554, 4);  // 0.1 * 2^16 = 6553.6
  expect_reading<q16_16>("0x10", ok, 0, 1);
  expect_reading<q16_16>("-.5", ok, -0x8000, 3);
  expect_reading<q16_16>("5.", ok, 0x50000, 2);
  const std::string long_text = "0." + std::string(1000, '0') + "1e1001";
  expect_reading<q16_16>(long_text, ok, 0x10000, long_text.size());
  expect_reading<q16_16>("1e99999999999999999999", out_of_range, 0, 22);
  expect_reading<q16_16>("1e-99999999999999999999", ok, 0, 23);
}

TEST(FixedPointFromChars, RoundsOnceAndChecksTheRangeAfterRounding) {
  // 127.998046875 is the midpoint between the largest q8_8 and 128: to the even, beyond.
  expect_reading<q8_8>("127.998046875", out_of_range, 0, 13);
  expect_reading<q8_8>("127.998046874999", ok, 0x7FFF, 16);
  expect_reading<q8_8>("128", out_of_range, 0, 3);
  // Below the least the midpoint goes to the even -128, one digit more beyond it.
  expect_reading<q8_8>("-128.001953125", ok, -0x8000, 14);
  expect_reading<q8_8>("-128.0019531250001", out_of_range, 0, 18);
  // Unsigned: a negative text that rounds to 0 reads as 0.
  expect_reading<u8_0>("-0.4", ok, 0, 4);
  expect_reading<u8_0>("-0.5", ok, 0, 4);
  expect_reading<u8_0>("-0.6", out_of_range, 0, 4);
  expect_reading<u8_0>("-0", ok, 0, 2);
  expect_reading<u8_0>("255.49", ok, 255, 6);
  expect_reading<u8_0>("255.5", out_of_range, 0, 5);
  expect_reading<u8_0>("254.5", ok, 254, 5);
  expect_reading<uq0_32>("0.99999999988358467817306518554687", ok, 0xFFFF'FFFF, 34);
  expect_reading<uq0_32>("0.999999999883584678173065185546875", out_of_range, 0, 35);
  expect_reading<uq0_32>("1", out_of_range, 0, 1);
  // Twenty integer digits: beyond a word.
  expect_reading<u64_0>("18446744073709551615", ok, -1, 20);
  expect_reading<u64_0>("18446744073709551616", out_of_range, 0, 20);
  expect_reading<u64_0>("99999999999999999999", out_of_range, 0, 20);
  expect_reading<u64_0>("18446744073709551615.5", out_of_range, 0, 22);
  expect_reading<u64_0>("18446744073709551614.5", ok, -2, 22);
  expect_reading<u64_0>("1e19", ok, static_cast<std::int64_t>(10000000000000000000U), 4);
  expect_reading<u64_0>("1e20", out_of_range, 0, 4);
  // 64 fraction bits: the midpoint below 1/2 goes to the even 2^63, beyond the signed range.
  expect_reading<s64_64>("0.49999999999999999997289494568786238914981367997825145721435546875",
                         out_of_range, 0, 67);
  expect_reading<s64_64>("0.49999999999999999997289494568786238914981367997825145721435546874", ok,
                         std::numeric_limits<std::int64_t>::max(), 67);
  expect_reading<s64_64>("-0.5", ok, std::numeric_limits<std::int64_t>::lowest(), 4);
  expect_reading<u64_64>("0.9999999999999999999457898913757247782996273599565029144287109375", ok,
                         -1, 66);
  expect_reading<u64_64>("5e-20", ok, 1, 5);  // 2^-64 = 5.42e-20
  expect_reading<u64_64>("2.7e-20", ok, 0, 7);
  expect_reading<u64_64>("2.72e-20", ok, 1, 8);  // just past half of 2^-64
}

TEST(FixedPointFromChars, TakesAStringView) {
  q48_16 v;
  const std::string_view text = "-2.5 and more";
  const auto read = from_chars(text, v);
  EXPECT_EQ(read.ec, std::errc{});
  EXPECT_EQ(read.ptr, text.data() + 4);
  EXPECT_EQ(v.raw(), -0x28000);
}

// to_string at the ends of the wide formats, where the shortest text is longest; every value of
// the narrow ones is checked by the exhaustive test.
TEST(FixedPointToString, IsTheShortestText) {
  const auto expect_shortest = [](auto v) { EXPECT_EQ(fixedpoint::to_string(v), text_of(v)); };
  expect_shortest(lowest_of<s64_64>);
  expect_shortest(max_of<u64_64>);
  expect_shortest(u64_64::from_raw(1));
  expect_shortest(lowest_of<q48_16>);
  expect_shortest(max_of<u64_0>);
  expect_shortest(lowest_of<q32_32>);
  EXPECT_EQ(fixedpoint::to_string(lowest_of<s64_64>), "-0.5");
  EXPECT_EQ(fixedpoint::to_string(max_of<u64_64>), "0.99999999999999999995");
  EXPECT_EQ(fixedpoint::to_string(lowest_of<q48_16>), "-140737488355328");
}

TEST(FixedPointLiteral, IsTheValueThatFromCharsReadsAtCompileTime) {
  static_assert((1.5_q16_16).raw() == 0x18000);
  static_assert((1'000.25_q48_16).raw() == 1000 * 65536 + 16384);
  static_assert((0.75_uq0_32).raw() == 0xC000'0000U);
  static_assert((0.5_q1_31).raw() == 0x4000'0000);
  static_assert((2.5e-3_q32_32).raw() == 10737418);  // 0.0025 * 2^32 = 10737418.24
  static_assert((127.99609375_q8_8).raw() == 0x7FFF);
  static_assert(-0.25_q8_8 == q8_8::from_raw(-64));
  static_assert(fixedpoint::parse_fixed<s8_8>("-0.5").raw() == -128);
  static_assert(fixedpoint::parse_fixed<u64_0>("18446744073709551615").raw() ==
                std::numeric_limits<std::uint64_t>::max());
  static_assert(fixedpoint::parse_fixed<fixed_point<std::uint16_t, 3>>("1e3").raw() == 8000);
  EXPECT_EQ(text_of(123.456_q48_16), "123.456");
}

// The text is constexpr end to end: written and read back in a constant evaluation.
constexpr bool reads_back_at_compile_time(q48_16 v) {
  char text[48] = {};
  const auto written = to_chars(text, text + sizeof text, v);
  q48_16 back;
  const auto read = from_chars(text, written.ptr, back);
  return read.ec == std::errc{} && back == v;
}
static_assert(reads_back_at_compile_time(max_of<q48_16>));
static_assert(reads_back_at_compile_time(q48_16::from_raw(-12345)));

}  // namespace
