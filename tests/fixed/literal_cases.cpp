// Compiled, not run, by the tests long_fixed_literal_*: with LITERAL_IN_RANGE it is well-formed;
// with any other case the one literal or parse_fixed it adds must make it ill-formed.

#include "fixed/long_fixed_chars.hpp"

using namespace fixedpoint::literals;

#if defined(LITERAL_IN_RANGE)
constexpr fixedpoint::long_fixed largest = 2147483647.9999999998_lf;
constexpr auto parsed = fixedpoint::parse_fixed<fixedpoint::long_fixed>("-2147483648");
#elif defined(LITERAL_OUT_OF_RANGE)
constexpr fixedpoint::long_fixed largest = 2147483648_lf;
#elif defined(LITERAL_HEXADECIMAL)
constexpr fixedpoint::long_fixed largest = 0x10_lf;
#elif defined(LITERAL_PARSE_OUT_OF_RANGE)
constexpr auto largest = fixedpoint::parse_fixed<fixedpoint::long_fixed>("2147483648");
#elif defined(LITERAL_PARSE_TRAILING)
constexpr auto largest = fixedpoint::parse_fixed<fixedpoint::long_fixed>("1.5x");
#endif

int main() {
#if defined(LITERAL_IN_RANGE)
  return to_raw(largest) == 0 || to_raw(parsed) == 0;
#else
  return to_raw(largest) == 0;
#endif
}
