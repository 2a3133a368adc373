// Compiled, not run, by the tests fixed_point_literal_*: with LITERAL_IN_RANGE it is
// well-formed; with any other case the one text it adds must make it ill-formed.

#include <cstdint>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"

using namespace fixedpoint::literals;

#if defined(LITERAL_IN_RANGE)
constexpr fixedpoint::q8_8 largest = 127.99609375_q8_8;
constexpr auto parsed = fixedpoint::parse_fixed<fixedpoint::fixed_point<std::uint8_t, 0>>("255");
#elif defined(LITERAL_OUT_OF_RANGE)
constexpr fixedpoint::q8_8 largest = 127.998046875_q8_8;  // rounds to 128
#elif defined(LITERAL_HEXADECIMAL)
constexpr fixedpoint::q16_16 largest = 0x10_q16_16;
#elif defined(LITERAL_PARSE_OUT_OF_RANGE)
constexpr auto parsed = fixedpoint::parse_fixed<fixedpoint::fixed_point<std::uint8_t, 0>>("256");
#elif defined(LITERAL_PARSE_TRAILING)
constexpr auto parsed = fixedpoint::parse_fixed<fixedpoint::q16_16>("1.5x");
#endif

int main() {
#if defined(LITERAL_IN_RANGE)
  return largest.raw() == 0 || parsed.raw() == 0;
#else
  return 0;
#endif
}
