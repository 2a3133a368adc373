// {fmt}'s formatter for fixed_point: the format options shared with long_fixed, on formats of
// each width, with more decimals than a format has, and the options refused.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_fmt.hpp"

namespace {

using fixedpoint::fixed_point;

TEST(FixedPointFormatter, WritesByTheFormatOptions) {
  const auto v = fixedpoint::q16_16::from_raw(-0x18000);  // -1.5
  const auto w = fixedpoint::q48_16::from_raw(0x28000);   // 2.5
  const auto tiny = fixed_point<std::uint64_t, 64>::from_raw(1);
  const auto byte = fixed_point<std::uint8_t, 2>::from_raw(3);  // 0.75
  EXPECT_EQ(fmt::format("{}", v), "-1.5");
  EXPECT_EQ(fmt::format("{:.3f}", v), "-1.500");
  // Fill '*', right alignment, forced sign, width 8 and one decimal: "+2.5" takes four characters,
  // leaving four to fill.
  EXPECT_EQ(fmt::format("{:*>+8.1}", w), "****+2.5");
  EXPECT_EQ(fmt::format("{:^9}", w), "   2.5   ");
  // Zero padding goes between the sign and the digits, not before the sign.
  EXPECT_EQ(fmt::format("{:08}", v), "-00001.5");
  EXPECT_EQ(fmt::format("{: }", w), " 2.5");
  EXPECT_EQ(fmt::format("{:.0}", w), "2");  // a tie, to even
  EXPECT_EQ(fmt::format("{}", tiny), "0.00000000000000000005");
  // 2^-64 has exactly 64 decimals, so the last six of the 70 are padding.
  EXPECT_EQ(fmt::format("{:.70}", tiny),
            "0.0000000000000000000542101086242752217003726400434970855712890625000000");
  EXPECT_EQ(fmt::format("{:.5}", byte), "0.75000");
  // The bar makes the trailing spaces of the field visible; without fraction bits no point is
  // written unless a precision asks for decimals.
  EXPECT_EQ(fmt::format("{:<6}|", fixed_point<std::int8_t, 0>::from_raw(-128)), "-128  |");
  EXPECT_EQ(fmt::format("{:.3}", fixed_point<std::int8_t, 0>::from_raw(-128)), "-128.000");
  EXPECT_EQ(fmt::format("{:.66}", fixed_point<std::uint8_t, 1>::from_raw(1)),
            "0.5" + std::string(65, '0'));
}

TEST(FixedPointFormatter, RefusesOptionsNotForNumbers) {
  const auto v = fixedpoint::q8_8::from_raw(1);
  const std::string options[] = {"{:x}", "{:e}", "{:.}", "{:#}", "{:99999999}"};
  // fmt::runtime leaves the parsing to the call, where a refusal is an exception the test can
  // catch; a literal checked at compile time would stop the build instead.
  for (const std::string& spec : options) {
    EXPECT_THROW(static_cast<void>(fmt::format(fmt::runtime(spec), v)), fmt::format_error) << spec;
  }
}

}  // namespace
