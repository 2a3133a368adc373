// The decimal text of every value of the 8- and 16-bit formats against an exact long division:
// the shortest text is the one the definition picks (no text with fewer decimals reads back,
// and of those as short the nearer, then the even) and reads back; every text with 0 to F + 2
// decimals is the exact value rounded to nearest, ties to even; the midpoint between each value
// and the next reads as the even one of the two, or out of range, and a text a little above or
// below it as the nearer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "support/format_types.hpp"

namespace {

using fixedpoint::fixed_point;

// The exact decimal expansion of magnitude / 2^F: the integer part, the F decimals, and the rest
// after each number k of decimals (rest[k] / 2^F of a unit of the k-th place is left over).
struct expansion {
  std::string integer;
  std::string decimals;
  std::vector<std::uint64_t> rest;
};

expansion expand(std::uint64_t magnitude, int fraction_bits) {
  const std::uint64_t unit = std::uint64_t{1} << fraction_bits;
  expansion e{std::to_string(magnitude >> fraction_bits), "", {magnitude & (unit - 1)}};
  for (int k = 0; k < fraction_bits; ++k) {
    const std::uint64_t scaled = e.rest.back() * 10;
    e.decimals += static_cast<char>('0' + scaled / unit);
    e.rest.push_back(scaled % unit);
  }
  return e;
}

// The digits of a decimal one unit of the last place up.
std::string increment(std::string digits) {
  auto i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0) return digits.insert(0, 1, '1');
  ++digits[i - 1];
  return digits;
}

std::string with_point(const std::string& digits, int places) {
  if (places == 0) return digits;
  const auto cut = digits.size() - static_cast<std::size_t>(places);
  return digits.substr(0, cut) + "." + digits.substr(cut);
}

std::uint64_t power_of_10(int k) {
  std::uint64_t p = 1;
  for (int i = 0; i < k; ++i) p *= 10;
  return p;
}

// The shortest text by the definition: the fewest decimals k for which the decimal below or the
// one above the value lies within half a unit 2^-(F + 1) of it (the one below at rest[k] / 2^F
// units of 10^-k, the one above at 1 - rest[k] / 2^F); of both, the nearer, then the even.
std::string expected_shortest(bool negative, std::uint64_t magnitude, int fraction_bits) {
  const expansion e = expand(magnitude, fraction_bits);
  const std::uint64_t unit = std::uint64_t{1} << fraction_bits;
  for (int k = 0;; ++k) {
    const std::uint64_t below = e.rest[static_cast<std::size_t>(k)];
    const std::uint64_t above = unit - below;
    const std::uint64_t width = power_of_10(k);  // the reading's half unit is width / 2^(F + 1)
    const bool below_reads = 2 * below < width;
    const bool above_reads = 2 * above < width;
    const std::string low = e.integer + e.decimals.substr(0, static_cast<std::size_t>(k));
    if (!below_reads && !above_reads) continue;
    const std::string high = increment(low);
    std::string pick;
    if (below_reads && (!above_reads || below < above)) {
      pick = low;
    } else if (above_reads && (!below_reads || above < below)) {
      pick = high;
    } else {
      pick = (low.back() - '0') % 2 == 0 ? low : high;
    }
    std::string text = with_point(pick, k);
    if (negative && magnitude != 0) text.insert(0, 1, '-');
    return text;
  }
}

// Exactly `precision` decimals, rounded to nearest, ties to even.
std::string expected_fixed(bool negative, std::uint64_t magnitude, int fraction_bits,
                           int precision) {
  const expansion e = expand(magnitude, fraction_bits);
  const int computed = precision < fraction_bits ? precision : fraction_bits;
  std::string digits = e.integer + e.decimals.substr(0, static_cast<std::size_t>(computed));
  const std::uint64_t twice_rest = 2 * e.rest[static_cast<std::size_t>(computed)];
  const std::uint64_t unit = std::uint64_t{1} << fraction_bits;
  if (twice_rest > unit || (twice_rest == unit && (digits.back() - '0') % 2 != 0)) {
    digits = increment(digits);
  }
  digits.append(static_cast<std::size_t>(precision - computed), '0');
  std::string text = with_point(digits, precision);
  if (negative && magnitude != 0) text.insert(0, 1, '-');
  return text;
}

template <class T>
std::string shortest_of(T v) {
  std::array<char, 64> text{};
  const auto written = to_chars(text.data(), text.data() + text.size(), v);
  return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
}

template <class T>
std::string fixed_of(T v, int precision) {
  std::array<char, 64> text{};
  const auto written = to_chars(text.data(), text.data() + text.size(), v, precision);
  return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
}

// The raw value a text reads as, or nothing when out of range; the whole text must be read.
template <class T>
std::string reading_of(const std::string& text) {
  using S = typename T::storage_type;
  constexpr S before = static_cast<S>(0x5A);
  T v = T::from_raw(before);
  const auto read = from_chars(text.data(), text.data() + text.size(), v);
  if (read.ptr != text.data() + text.size()) return "(stopped early)";
  if (read.ec == std::errc::result_out_of_range) {
    return v.raw() == before ? "out of range" : "(out of range, value changed)";
  }
  if (read.ec != std::errc{}) return "(error)";
  return std::to_string(static_cast<std::int64_t>(v.raw()));
}

template <class T>
class TextExhaustive : public ::testing::Test {};

// Every storage of 8 and 16 bits, signed and unsigned, with F = 0, 1, the middle, the width - 1
// and the width.
TYPED_TEST_SUITE(TextExhaustive, test_support::narrow_format_types);

template <class T>
struct every_value {
  using S = typename T::storage_type;
  static constexpr std::int64_t lowest = std::numeric_limits<S>::lowest();
  static constexpr std::int64_t highest = std::numeric_limits<S>::max();
  static constexpr int F = T::fraction_bits;

  static T at(std::int64_t raw) { return T::from_raw(static_cast<S>(raw)); }
  static std::uint64_t magnitude(std::int64_t raw) {
    return static_cast<std::uint64_t>(raw < 0 ? -raw : raw);
  }
};

TYPED_TEST(TextExhaustive, ShortestAndToStringAreTheDefinitionsAndReadBack) {
  using values = every_value<TypeParam>;
  int failures = 0;
  for (std::int64_t raw = values::lowest; raw <= values::highest && failures < 10; ++raw) {
    const std::string expected = expected_shortest(raw < 0, values::magnitude(raw), values::F);
    const std::string got = shortest_of(values::at(raw));
    const std::string back = reading_of<TypeParam>(got);
    const std::string as_string = fixedpoint::to_string(values::at(raw));
    if (got != expected || back != std::to_string(raw) || as_string != expected) {
      ++failures;
      ADD_FAILURE() << "raw " << raw << ": expected " << expected << ", got " << got
                    << ", which reads as " << back << "; to_string gives " << as_string;
    }
  }
}

TYPED_TEST(TextExhaustive, EveryPrecisionIsTheExactValueRoundedToNearestEven) {
  using values = every_value<TypeParam>;
  int failures = 0;
  for (std::int64_t raw = values::lowest; raw <= values::highest && failures < 10; ++raw) {
    for (int precision = 0; precision <= values::F + 2; ++precision) {
      const std::string expected =
          expected_fixed(raw < 0, values::magnitude(raw), values::F, precision);
      const std::string got = fixed_of(values::at(raw), precision);
      if (got != expected) {
        ++failures;
        ADD_FAILURE() << "raw " << raw << " with " << precision << " decimals: expected "
                      << expected << ", got " << got;
      }
    }
  }
}

// The midpoint (2a + 1) / 2^(F + 1) between a and a + 1, written exactly, reads as the even one
// of the two; with a 1 after its last digit it lies a little further from 0, with its last 5
// made 49 a little nearer, and reads as the nearer one. A result beyond the range is out of
// range.
TYPED_TEST(TextExhaustive, MidpointsReadAsTheEvenNeighbourAndNearThemAsTheNearer) {
  using values = every_value<TypeParam>;
  const auto expected = [](std::int64_t raw) {
    return raw < values::lowest || raw > values::highest ? std::string("out of range")
                                                         : std::to_string(raw);
  };
  int failures = 0;
  for (std::int64_t a = values::lowest; a <= values::highest && failures < 10; ++a) {
    const std::int64_t twice = 2 * a + 1;
    const expansion e =
        expand(static_cast<std::uint64_t>(twice < 0 ? -twice : twice), values::F + 1);
    std::string midpoint = with_point(e.integer + e.decimals, values::F + 1);
    if (twice < 0) midpoint.insert(0, 1, '-');
    const std::int64_t even = (a % 2 == 0) ? a : a + 1;
    const std::int64_t outer = twice < 0 ? a : a + 1;  // the one further from 0
    const std::int64_t inner = twice < 0 ? a + 1 : a;
    std::string nearer = midpoint;
    nearer.back() = '4';
    nearer += '9';
    const std::pair<std::string, std::int64_t> cases[] = {
        {midpoint, even}, {midpoint + "1", outer}, {nearer, inner}};
    for (const auto& [text, raw] : cases) {
      const std::string got = reading_of<TypeParam>(text);
      if (got != expected(raw)) {
        ++failures;
        ADD_FAILURE() << "\"" << text << "\": expected " << expected(raw) << ", got " << got;
      }
    }
  }
}

}  // namespace
