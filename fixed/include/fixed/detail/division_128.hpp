#pragma once

// The one division of a 128-bit number by a 64-bit one: on x86-64 the processor's division
// instruction wherever the quotient fits 64 bits; in constant expressions, on other targets and
// for a wider quotient, without a division instruction: the divisor's reciprocal from a
// 256-entry table and Newton steps on integers, then one 128-by-64-bit step of one 128-bit
// product (Moller and Granlund, "Improved division by invariant integers", 2011). And the
// division of a 96-bit number by a 64-bit one in two such steps. Usable in constant expressions.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/uint128.hpp"

namespace fixedpoint::detail {

struct quotient_64 {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;

  friend constexpr bool operator==(quotient_64, quotient_64) noexcept = default;
};

// floor((2^19 - 3 * 2^8) / d9) for d9 = 256 to 511: the first approximation of the reciprocal
// of a normalised divisor from its top nine bits. Computed by the compiler.
constexpr std::array<std::uint16_t, 256> make_reciprocal_table() noexcept {
  std::array<std::uint16_t, 256> table{};
  for (std::uint32_t index = 0; index < 256; ++index) {
    table[index] = static_cast<std::uint16_t>(((std::uint32_t{1} << 19) - 3 * 256) / (index + 256));
  }
  return table;
}
inline constexpr std::array<std::uint16_t, 256> reciprocal_table = make_reciprocal_table();

// For a normalised divisor d (bit 63 set): floor((2^128 - 1) / d) - 2^64, by the table and
// three Newton steps on integers, each step doubling the correct bits (11, 21, 34, then 64),
// and a last adjustment that makes the value exact (algorithm 2 of the paper).
constexpr std::uint64_t reciprocal(std::uint64_t d) noexcept {
  // The top nine bits less 256 are the low eight of them: the mask costs nothing, and keeps
  // GCC's bounds check from seeing an index out of the table on a path it cannot rule out (a
  // divisor of 0, which no caller passes).
  const std::uint64_t v0 = reciprocal_table[static_cast<std::size_t>((d >> 55) & 0xFF)];
  const std::uint64_t d40 = (d >> 24) + 1;
  const std::uint64_t v1 = (v0 << 11) - ((v0 * v0 * d40) >> 40) - 1;
  const std::uint64_t v2 = (v1 << 13) + ((v1 * ((std::uint64_t{1} << 60) - v1 * d40)) >> 47);
  const std::uint64_t d0 = d & 1;
  const std::uint64_t d63 = (d >> 1) + d0;
  const std::uint64_t e = ((v2 & (0 - d0)) >> 1) - v2 * d63;
  const std::uint64_t v3 = (v2 << 31) + (multiply_64(v2, e).high >> 1);
  const uint128 p = multiply_64(v3, d);
  const std::uint64_t carry = p.low + d < p.low ? 1 : 0;
  return v3 - (p.high + d + carry);
}

// n / d for a normalised d, n.high < d, and v = reciprocal(d) (algorithm 4 of the paper). With
// (q1, q0) = v * n.high + n, the estimate q1 + 1 leaves the rest R = n - (q1 + 1) * d, of which
// only R modulo 2^64 is at hand. R lies above q0 - 2^64, from -d on and below max(2^64 - d, q0)
// (their theorem 2, which follows from 2^128 - d <= (2^64 + v) * d < 2^128). So every negative R
// comes out above q0: the estimate goes down by one and d is added. A rest of d or more then
// takes one d away and the estimate up by one. It catches an R of d or more, and a non-negative
// R that the first test took for negative, which can only lie between q0 and 2^64 - d <= d: d
// added to it stays below 2^64.
constexpr quotient_64 divide_normalised(uint128 n, std::uint64_t d, std::uint64_t v) noexcept {
  const uint128 p = multiply_64(v, n.high);
  const std::uint64_t estimate_low = p.low + n.low;
  std::uint64_t estimate = p.high + n.high + 1 + (estimate_low < n.low ? 1 : 0);
  std::uint64_t rest = n.low - estimate * d;
  // Both outcomes are common: no branch.
  const std::uint64_t too_large = 0 - std::uint64_t{rest > estimate_low ? 1U : 0U};
  estimate += too_large;
  rest += too_large & d;
  if (rest >= d) {  // rare
    ++estimate;
    rest -= d;
  }
  return {estimate, rest};
}

// floor(n / d) and n mod d for any d > 0 with n.high < d, by the reciprocal: d and n are shifted
// until d's top bit is set, which leaves the quotient as it is and multiplies the rest by
// 2^shift.
constexpr quotient_64 divide_128_by_64_by_reciprocal(uint128 n, std::uint64_t d) noexcept {
  const int shift = std::countl_zero(d);  // 0 to 63
  const std::uint64_t normalised = d << shift;
  // n * 2^shift modulo 2^128; (x >> 1) >> (63 - shift) is x >> (64 - shift), 0 for shift 0.
  const uint128 shifted{n.low << shift, (n.high << shift) | ((n.low >> 1) >> (63 - shift))};
  const quotient_64 q = divide_normalised(shifted, normalised, reciprocal(normalised));
  return {q.quotient, q.remainder >> shift};
}

// floor(n / d) and n mod d for any d > 0 with n.high < d, that is, whenever the quotient fits
// 64 bits. On x86-64 outside constant evaluation it is one divq, which traps on a quotient of
// 2^64 or more, so it runs only where the test shows that the quotient fits (a d of 0 fails the
// test too); everywhere else it is the division by the reciprocal. Inlined, so that the
// instruction stands in its callers.
FIXEDPOINT_INLINE constexpr quotient_64 divide_128_by_64(uint128 n, std::uint64_t d) noexcept {
#if defined(__x86_64__) && FIXEDPOINT_HAS_INT128
  if (!std::is_constant_evaluated() && n.high < d) {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
    __asm__("divq %[divisor]"
            : "=a"(quotient), "=d"(remainder)
            : [divisor] "rm"(d), "a"(n.low), "d"(n.high)
            : "cc");
    return {quotient, remainder};
  }
#endif
  return divide_128_by_64_by_reciprocal(n, d);
}

// Quotient and rest of numbers below 2^96.
struct division_96 {
  uint128 quotient;
  uint128 rest;
};

// floor(N / D) and N mod D for N below 2^96 and D from 1 to 2^64 - 1, in 64-bit digits: the
// upper digit (below 2^32) by D, then the lower digit with the upper one's rest above it, each
// step a divide_128_by_64.
//
// The upper step's quotient is 0, and its rest the upper digit, exactly when that digit is below
// D: every quotient below 2^64 is of this kind, so a division whose result does not wrap makes
// one step. The test reads the operands only, so the branch is settled long before the division
// is.
constexpr division_96 divide_96_by_64(uint128 numerator, std::uint64_t denominator) noexcept {
  quotient_64 upper{0, numerator.high};
  if (numerator.high >= denominator) [[unlikely]] {
    upper = divide_128_by_64({numerator.high, 0}, denominator);
  }
  const quotient_64 lower = divide_128_by_64({numerator.low, upper.remainder}, denominator);
  return {{lower.quotient, upper.quotient}, {lower.remainder, 0}};
}

}  // namespace fixedpoint::detail
