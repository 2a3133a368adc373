#pragma once

// A long double made from the x87 fields, for the encodings no literal gives (pseudo-denormals,
// unnormals, pseudo-infinities): the 64-bit significand with its explicit integer bit, then the
// sign and the 15-bit biased exponent. Only where long double is the x87 format.

#include <cstdint>
#include <cstring>

#include "fixed/detail/platform.hpp"

#if FIXEDPOINT_LONG_DOUBLE_IS_X87
namespace test_support {

inline long double x87_from_fields(std::uint64_t significand, std::uint16_t sign_and_exponent) {
  long double x = 0;
  std::memcpy(&x, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<unsigned char*>(&x) + sizeof significand, &sign_and_exponent,
              sizeof sign_and_exponent);
  return x;
}

}  // namespace test_support
#endif
