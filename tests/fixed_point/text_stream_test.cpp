// fixed_point on streams: operator>> reads as from_chars with the stream's whitespace and state
// bits, v unchanged on every failure; operator<< writes a text that reads back (every value of
// q8_8 and of the 8-bit formats), in the stream's field.

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ios>
#include <limits>
#include <sstream>
#include <string>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_istream.hpp"
#include "fixed/fixed_point_ostream.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::q16_16;
using fixedpoint::q8_8;

struct stream_case {
  std::string text;
  bool fails;
  std::int32_t raw;  // the value read, when it does not fail
  std::string rest;  // what the stream holds afterwards
  bool at_end;       // eofbit
};

TEST(FixedPointStreamExtraction, ReadsAsFromCharsAndSetsTheStateBits) {
  constexpr std::int32_t unchanged = 0x0123'4567;
  const stream_case cases[] = {
      {"1.5", false, 0x18000, "", true},
      {"  \n-2.25 rest", false, -0x24000, " rest", false},
      {"+7e-1,", false, 45875, ",", false},         // 0.7 * 2^16 = 45875.2
      {"0.00000762939453125", false, 0, "", true},  // 2^-17, a tie, to even
      {"0." + std::string(500, '0') + "1e500", false, 6554, "", true},
      {"-32768", false, std::numeric_limits<std::int32_t>::lowest(), "", true},
      {"32768 ", true, 0, " ", false},  // out of range
      {"1e+ 2", true, 0, " 2", false},  // the characters taken stay taken
      {"-", true, 0, "", true},
      {".x", true, 0, "x", false},
      {"", true, 0, "", true},
  };
  for (const stream_case& c : cases) {
    std::istringstream in(c.text);
    q16_16 v = q16_16::from_raw(unchanged);
    in >> v;
    EXPECT_EQ(in.fail(), c.fails) << '"' << c.text << '"';
    EXPECT_EQ(in.eof(), c.at_end) << '"' << c.text << '"';
    EXPECT_EQ(v.raw(), c.fails ? unchanged : c.raw) << '"' << c.text << '"';
    in.clear();
    const std::string rest = in.str().substr(static_cast<std::size_t>(in.tellg()));
    EXPECT_EQ(rest, c.rest) << '"' << c.text << '"';
  }
}

TEST(FixedPointStreamExtraction, ReadsSeveralValuesAndHonoursNoskipws) {
  std::istringstream in("0.5 -0.4 -1 2");
  fixed_point<std::uint8_t, 1> a;
  fixed_point<std::uint8_t, 1> b;
  fixed_point<std::uint8_t, 1> c = fixed_point<std::uint8_t, 1>::from_raw(7);
  in >> a >> b;
  EXPECT_EQ(a.raw(), 1);
  EXPECT_EQ(b.raw(), 0);  // -0.4 rounds to the even 0, which an unsigned format holds
  in >> c;
  EXPECT_TRUE(in.fail());
  EXPECT_EQ(c.raw(), 7);

  std::istringstream spaced(" 1");
  q8_8 v = q8_8::from_raw(3);
  spaced >> std::noskipws >> v;
  EXPECT_TRUE(spaced.fail());
  EXPECT_EQ(v.raw(), 3);
}

// Every value written by operator<< and read back by operator>>.
template <class T>
void expect_every_value_reads_back() {
  using S = typename T::storage_type;
  std::stringstream stream;
  for (std::int64_t raw = std::numeric_limits<S>::lowest(); raw <= std::numeric_limits<S>::max();
       ++raw) {
    stream << T::from_raw(static_cast<S>(raw)) << ' ';
  }
  int failures = 0;
  for (std::int64_t raw = std::numeric_limits<S>::lowest();
       raw <= std::numeric_limits<S>::max() && failures < 10; ++raw) {
    T back = T::from_raw(static_cast<S>(raw + 1));
    stream >> back;
    if (stream.fail() || back.raw() != static_cast<S>(raw)) {
      ++failures;
      ADD_FAILURE() << "raw " << raw << " read back as " << static_cast<std::int64_t>(back.raw());
      stream.clear();
    }
  }
}

TEST(FixedPointStreamInsertion, EveryValueReadsBack) {
  expect_every_value_reads_back<q8_8>();
  expect_every_value_reads_back<fixed_point<std::uint16_t, 16>>();
  expect_every_value_reads_back<fixed_point<std::int8_t, 8>>();
  expect_every_value_reads_back<fixed_point<std::uint8_t, 0>>();
  expect_every_value_reads_back<fixed_point<std::int8_t, 3>>();
}

TEST(FixedPointStreamInsertion, WritesTheShortestTextInTheStreamsField) {
  const auto written = [](auto v, auto&& set) {
    std::ostringstream out;
    set(out);
    out << v << '|' << v;  // the width applies once
    return out.str();
  };
  const q16_16 v = q16_16::from_raw(-0x18000);  // -1.5
  const q16_16 w = q16_16::from_raw(0x28000);   // 2.5
  EXPECT_EQ(written(v, [](std::ostream&) {}), "-1.5|-1.5");
  EXPECT_EQ(written(v, [](std::ostream& o) { o << std::setw(7); }), "   -1.5|-1.5");
  EXPECT_EQ(written(v, [](std::ostream& o) { o << std::setw(7) << std::left; }), "-1.5   |-1.5");
  EXPECT_EQ(
      written(v, [](std::ostream& o) { o << std::setw(7) << std::internal << std::setfill('0'); }),
      "-0001.5|-1.5");
  EXPECT_EQ(
      written(w, [](std::ostream& o) { o << std::setw(6) << std::setfill('*') << std::showpos; }),
      "**+2.5|+2.5");
  EXPECT_EQ(written(w, [](std::ostream& o) { o << std::fixed << std::setprecision(3); }),
            "2.500|2.500");
  // More decimals than the format has: exact, padded with zeros.
  EXPECT_EQ(written(fixed_point<std::uint8_t, 2>::from_raw(3),
                    [](std::ostream& o) { o << std::fixed << std::setprecision(5); }),
            "0.75000|0.75000");
  EXPECT_EQ(written(fixed_point<std::uint8_t, 0>::from_raw(3),
                    [](std::ostream& o) { o << std::fixed << std::setprecision(2); }),
            "3.00|3.00");
  EXPECT_EQ(written(fixed_point<std::uint8_t, 1>::from_raw(1),
                    [](std::ostream& o) { o << std::fixed << std::setprecision(66); }),
            "0.5" + std::string(65, '0') + "|0.5" + std::string(65, '0'));
  EXPECT_EQ(written(q8_8::from_raw(1), [](std::ostream& o) { o << std::setprecision(2); }),
            "0.004|0.004");  // the precision counts only with std::fixed
}

}  // namespace
