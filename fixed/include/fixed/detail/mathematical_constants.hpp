#pragma once

// The constants of std::numbers, each as floor(c * 2^126) in two 64-bit words (every one is
// below 4), and the constant rounded to the nearest multiple of 2^-F for F up to 64: the
// constants of long_fixed (elementary/constants.hpp) and of every fixed_point format
// (fixed_point_numbers.hpp) are those roundings. The words are MPFR's at 600 bits; the oracle
// test checks the roundings of a spread of formats against MPFR, among them each constant at the
// most fraction bits that any format holds it with, which reads every bit that a rounding reads.

#include <cstdint>

#include "fixed/detail/uint128.hpp"

namespace fixedpoint::detail::constants {

inline constexpr int fraction_bits = 126;

inline constexpr uint128 e{0xAFDC5620273D3CF1, 0xADF85458A2BB4A9A};
inline constexpr uint128 log2e{0xDF43FF68348E9F44, 0x5C551D94AE0BF85D};
inline constexpr uint128 log10e{0xA6AB7555F5A67B86, 0x1BCB7B1526E50E32};
inline constexpr uint128 pi{0xC4C6628B80DC1CD1, 0xC90FDAA22168C234};
inline constexpr uint128 inv_pi{0x3F84EAFA3EA69BB8, 0x145F306DC9C882A5};
inline constexpr uint128 inv_sqrtpi{0x5C75229FDAFFB0D1, 0x241BAEA08536DA23};
inline constexpr uint128 ln2{0xF278ECE600FCBDAB, 0x2C5C85FDF473DE6A};
inline constexpr uint128 ln10{0xEA56D62B82D30A28, 0x935D8DDDAAA8AC16};
inline constexpr uint128 sqrt2{0x2CBEC4D9BAA55F4F, 0x5A827999FCEF3242};
inline constexpr uint128 sqrt3{0xC95D0B5C1E2E0EE2, 0x6ED9EBA16132A9CE};
inline constexpr uint128 inv_sqrt3{0x431F03C95F64AFA0, 0x24F34E8B2066389A};
inline constexpr uint128 egamma{0x346F8FE04054B2D5, 0x24F119F8DF6C31E9};
inline constexpr uint128 phi{0x7CE73018173B720D, 0x678DDE6E5FD29F05};

// c * 2^F rounded to the nearest integer, for F from 0 to 64. Every constant is irrational, so
// its value is never halfway: the bit below the last kept one decides, and that bit of
// floor(c * 2^126) is the constant's own.
constexpr uint128 nearest_scaled(uint128 c, int F) noexcept {
  const uint128 doubled = c >> (fraction_bits - (F + 1));
  return (doubled + uint128{1, 0}) >> 1;
}

}  // namespace fixedpoint::detail::constants
