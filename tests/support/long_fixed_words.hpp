#pragma once

// A long_fixed from its 64-bit pattern or from its two words, for tables of cases.

#include <cstdint>

#include "fixed/long_fixed.hpp"

namespace test_support {

constexpr fixedpoint::long_fixed from_bits(std::uint64_t bits) {
  fixedpoint::long_fixed v;
  fixedpoint::set_bits(v, bits);
  return v;
}

constexpr fixedpoint::long_fixed from_words(std::int32_t int_part, std::uint32_t frac_part) {
  return fixedpoint::long_fixed(frac_part, int_part);
}

}  // namespace test_support
