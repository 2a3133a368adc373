// std::formatter of long_fixed and of fixed_point, where the standard library has <format>: the
// options shared with {fmt}'s formatter reach the writing, in format strings checked at compile
// time and at run time, and options that are not a number's are reported as std::format_error.

#include <gtest/gtest.h>

#include <cstdint>
#include <format>
#include <iterator>
#include <string>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_std_format.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_std_format.hpp"

static_assert(FIXEDPOINT_HAS_STD_FORMAT);

namespace {

using fixedpoint::fixed_point;
using fixedpoint::long_fixed;

constexpr std::int64_t one = std::int64_t{1} << 32;

TEST(StdFormatter, WritesLongFixedByTheFormatOptions) {
  const long_fixed v = long_fixed::from_raw(-(one / 2 * 3));  // -1.5
  EXPECT_EQ(std::format("{}", v), "-1.5");
  EXPECT_EQ(std::format("{:.3f}", v), "-1.500");
  EXPECT_EQ(std::format("[{:*^9.1}]", v), "[**-1.5***]");
  EXPECT_EQ(std::format("{:+}", long_fixed::from_raw(1)), "+0.0000000002");
  EXPECT_EQ(std::format("{:010.2}|{}", v, long_fixed::from_raw(one)), "-000001.50|1");
  EXPECT_EQ(std::format("{:.40}", long_fixed::from_raw(1)),
            "0.0000000002328306436538696289062500000000");
}

TEST(StdFormatter, WritesFixedPointByTheFormatOptions) {
  const auto v = fixedpoint::q16_16::from_raw(-0x18000);  // -1.5
  const auto w = fixedpoint::q48_16::from_raw(0x28000);   // 2.5
  const auto tiny = fixed_point<std::uint64_t, 64>::from_raw(1);
  EXPECT_EQ(std::format("{}", v), "-1.5");
  EXPECT_EQ(std::format("{:.3f}", v), "-1.500");
  EXPECT_EQ(std::format("{:*>+8.1}", w), "****+2.5");
  EXPECT_EQ(std::format("{:^9}", w), "   2.5   ");
  EXPECT_EQ(std::format("{:08}", v), "-00001.5");
  EXPECT_EQ(std::format("{: }", w), " 2.5");
  EXPECT_EQ(std::format("{:.0}", w), "2");  // a tie, to even
  EXPECT_EQ(std::format("{}", tiny), "0.00000000000000000005");
  EXPECT_EQ(std::format("{:.66}", fixed_point<std::uint8_t, 1>::from_raw(1)),
            "0.5" + std::string(65, '0'));
  EXPECT_EQ(std::format("{:<6}|", fixed_point<std::int8_t, 0>::from_raw(-128)), "-128  |");
}

TEST(StdFormatter, WritesThroughAnyOutputIterator) {
  std::string text;
  std::format_to(std::back_inserter(text), "{:>5}", fixedpoint::q8_8::from_raw(0x40));
  EXPECT_EQ(text, " 0.25");
  char buffer[4] = {};
  const auto written = std::format_to_n(buffer, sizeof buffer, "{:.5}", long_fixed::from_raw(one));
  EXPECT_EQ(written.size, 7);  // "1.00000", of which the first four characters are written
  EXPECT_EQ(std::string(buffer, sizeof buffer), "1.00");
}

TEST(StdFormatter, RefusesOptionsNotForNumbers) {
  const auto v = fixedpoint::q8_8::from_raw(1);
  const long_fixed w = long_fixed::from_raw(one);
  const std::string options[] = {"{:x}", "{:e}", "{:.}", "{:#}", "{:99999999}", "{:.2e}"};
  for (const std::string& spec : options) {
    EXPECT_THROW(static_cast<void>(std::vformat(spec, std::make_format_args(v))), std::format_error)
        << spec;
    EXPECT_THROW(static_cast<void>(std::vformat(spec, std::make_format_args(w))), std::format_error)
        << spec;
  }
}

}  // namespace
