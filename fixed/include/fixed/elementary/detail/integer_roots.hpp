#pragma once

// Floor square and cube roots of unsigned integers below 2^128 (cube roots below 2^192 too),
// exact, in integer arithmetic only: the kernels of sqrt, cbrt and hypot.
//
// Each root starts from a reciprocal root of the number's leading 64 bits (a 256-entry table
// built at compile time, then Newton's iteration in 64-bit fixed point) and ends with exact
// comparisons against r^2 or r^3 that step the estimate to the floor. The estimate decides only
// the speed: the comparisons alone decide the result.

#include <array>
#include <cstddef>
#include <cstdint>

#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"

namespace fixedpoint::detail::elementary {

// a < b, without a branch: the comparisons that step a root's estimate to the floor go either way
// from one argument to the next, where the two-step comparison of uint128 would cost a mispredicted
// branch each.
constexpr bool below(uint128 a, uint128 b) noexcept {
  return (a.high < b.high) | ((a.high == b.high) & (a.low < b.low));
}

// The product of a 128-bit number and a 64-bit one, where it is below 2^128.
constexpr uint128 multiply_128_by_64(uint128 a, std::uint64_t b) noexcept {
  const uint128 low = multiply_64(a.low, b);
  return {low.low, low.high + a.high * b};
}

// floor(n^(1/k)) for n < 2^63 and k of 2 or 3, bit by bit: for the tables below, built at
// compile time.
constexpr std::uint64_t small_root(std::uint64_t n, int k) {
  std::uint64_t root = 0;
  for (int bit = 31; bit >= 0; --bit) {
    const std::uint64_t candidate = root | (std::uint64_t{1} << bit);
    std::uint64_t power = 1;
    bool above = false;
    for (int i = 0; i < k && !above; ++i) {
      if (power > n / candidate) above = true;
      power *= candidate;
    }
    if (!above && power <= n) root = candidate;
  }
  return root;
}

// The reciprocal square root (k = 2) or cube root (k = 3) of the right end (i + 1) / 256 of the
// interval of leading bytes i, times 2^14: never above the reciprocal root of any number with
// that leading byte, which keeps every Newton iterate below the root (see below).
template <int K>
consteval std::array<std::uint16_t, 256> reciprocal_root_table() {
  std::array<std::uint16_t, 256> table{};
  for (std::uint64_t i = 0; i < 256; ++i) {
    // (256 / (i + 1))^(1/k) * 2^14 = (2^(8 + 14k) / (i + 1))^(1/k).
    const std::uint64_t n = (std::uint64_t{1} << (8 + 14 * K)) / (i + 1);
    const std::uint64_t root = small_root(n, K);
    table[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(root > 0xFFFF ? 0xFFFF : root);
  }
  return table;
}
inline constexpr std::array<std::uint16_t, 256> reciprocal_square_roots =
    reciprocal_root_table<2>();
inline constexpr std::array<std::uint16_t, 256> reciprocal_cube_roots = reciprocal_root_table<3>();

// floor(x * y / 2^s) for 64-bit x, y and s in [1, 64], where the result fits in 64 bits.
constexpr std::uint64_t multiply_shift(std::uint64_t x, std::uint64_t y, int s) noexcept {
  const uint128 p = multiply_64(x, y);
  return s == 64 ? p.high : (p.high << (64 - s)) | (p.low >> s);
}

// 1 / sqrt(a) for a = a_64 / 2^64 in [1/4, 1), as y * 2^62 in (2^62, 2^63], within a few units
// of the exact value.
//
// Newton's step y' = y (3 - a y^2) / 2 is a concave function of y whose maximum, at
// y = 1/sqrt(a), is 1/sqrt(a) itself: from the table's value below the root every iterate stays
// below it but for the truncations (a unit or two, which leave 3 - a y^2 above 1.9), so no
// intermediate exceeds its format. The relative error e becomes about 1.5 e^2:
// 2^-7 from the table, then 2^-13, 2^-26, 2^-51 and 2^-64 after `steps` = 4.
constexpr std::uint64_t reciprocal_square_root_64(std::uint64_t a_64, int steps = 4) noexcept {
  std::uint64_t y = std::uint64_t{reciprocal_square_roots[static_cast<std::size_t>(a_64 >> 56)]}
                    << 48;
  for (int step = 0; step < steps; ++step) {
    const std::uint64_t ay = multiply_shift(a_64, y, 64);  // a y, at most 1, * 2^62
    const std::uint64_t ay2 = multiply_shift(ay, y, 62);   // a y^2 <= 1, * 2^62
    y = multiply_shift(y, (std::uint64_t{3} << 62) - ay2, 63);
  }
  return y;
}

// floor(sqrt(n)) for every n < 2^128.
constexpr std::uint64_t floor_square_root(uint128 n) noexcept {
  if (n == uint128{}) return 0;
  // m = n * 2^e with e even and the leading bit of m at 127 or 126: a = m / 2^128 in [1/4, 1).
  const int e = countl_zero(n) & ~1;
  const std::uint64_t a = (n << e).high;  // a * 2^64, truncated
  // Three steps of the reciprocal root where the root has at most 48 bits, four above.
  const std::uint64_t y = reciprocal_square_root_64(a, 64 - e / 2 > 48 ? 4 : 3);
  // sqrt(m) = sqrt(a) * 2^64 = a y * 2^64, and sqrt(n) = sqrt(m) / 2^(e/2).
  const uint128 root_m = uint128{multiply_shift(a, y, 64), 0} << 2;
  std::uint64_t r = (root_m >> (e / 2)).low;
  // The estimate is below the root by a few units at most; the comparisons make it exact.
  while (n < multiply_64(r, r)) --r;
  while (r != ~std::uint64_t{0} && !(n < multiply_64(r + 1, r + 1))) ++r;
  return r;
}

// floor(cbrt(n)) for every n < 2^128 (the result is below 2^43).
constexpr std::uint64_t floor_cube_root(uint128 n) noexcept {
  if (n == uint128{}) return 0;
  const auto cube = [](std::uint64_t r) { return multiply_128_by_64(multiply_64(r, r), r); };
  // m = n * 2^e with e a multiple of 3 and the leading bit of m at 125, 124 or 123:
  // a = m / 2^126 in [1/8, 1).
  const int spare = countl_zero(n) - 2;  // 125 less the leading bit's position
  const int e = spare >= 0 ? spare - spare % 3 : -3;
  const uint128 m = e >= 0 ? n << e : n >> -e;
  const std::uint64_t a = (m >> 62).low;  // a * 2^64, truncated
  // y = a^(-1/3) in (1, 2] as y * 2^62, by Newton's step y' = y (4 - a y^3) / 3, which like the
  // square root's is concave with its maximum at the root: the iterates stay below it but for
  // the truncations, a unit or two. The relative error becomes about 2 e^2: 2^-6.6 from the
  // table, then 2^-12, 2^-23 and 2^-45, enough for a root below 2^43. Each step is a chain of
  // three multiplications: y^2 is formed beside a y, and y / 3 beside both.
  constexpr std::uint64_t one_third = 0x5555'5555'5555'5555ULL;  // floor(2^64 / 3)
  std::uint64_t y = std::uint64_t{reciprocal_cube_roots[static_cast<std::size_t>(a >> 56)]} << 48;
  for (int step = 0; step < 3; ++step) {
    const std::uint64_t ay = multiply_shift(a, y, 64);               // a y, about 1 at most, * 2^62
    const std::uint64_t y2 = multiply_shift(y, y, 63);               // y^2 <= 4, * 2^61
    const std::uint64_t y_third = multiply_shift(y, one_third, 64);  // y / 3, * 2^62
    const std::uint64_t ay3 = multiply_shift(ay, y2, 61);            // a y^3, about 1, * 2^62
    // (4 - a y^3) * 2^62 = 2^64 - a y^3 * 2^62, below 2^64 and about 3 * 2^62 (the table's
    // start leaves a y^3 above 0.9).
    y = multiply_shift(y_third, 0 - ay3, 62);
  }
  // cbrt(m) = cbrt(a) * 2^42 = a y^2 * 2^42, and cbrt(n) = cbrt(m) / 2^(e/3).
  const std::uint64_t root_a = multiply_shift(multiply_shift(a, y, 64), y, 62);
  const std::uint64_t root_m = root_a >> 20;
  std::uint64_t r = e >= 0 ? root_m >> (e / 3) : root_m << (-e / 3);
  // floor(cbrt(2^128 - 1)): (r + 1)^3 would not fit 128 bits above it.
  constexpr std::uint64_t largest_root = 6'981'463'658'331ULL;
  while (r > largest_root || (r > 0 && below(n, cube(r)))) --r;
  while (r < largest_root && !below(n, cube(r + 1))) ++r;
  return r;
}

// n^3 for n < 2^64, exactly.
constexpr wide_unsigned<3> cube_of(std::uint64_t n) noexcept {
  const wide_unsigned<1> w = wide_unsigned<1>::from_u64(n);
  return multiply_u64(multiply_full(w, w), n);
}

// floor(cbrt(n)) for every n < 2^192 (the result is below 2^64): the cube root of the 64-bit
// formats' N = |V| 2^(2F). With n = M 2^(3k) + rest and M < 2^126, r0 = floor(cbrt(M)) < 2^42
// gives r0 2^k <= floor(cbrt(n)) < (r0 + 1) 2^k, since n < (M + 1) 2^(3k) <= ((r0 + 1) 2^k)^3;
// the k low bits follow one at a time, each by an exact comparison of a cube with n. k is at most
// 22, so no candidate exceeds (r0 + 1) 2^k - 1 < 2^64.
constexpr std::uint64_t floor_cube_root(const wide_unsigned<3>& n) noexcept {
  const unsigned bits = bit_width(n);
  const unsigned k = bits > 126 ? (bits - 126 + 2) / 3 : 0;
  const wide_unsigned<3> leading = shift_right(n, 3 * k);
  std::uint64_t r = floor_cube_root(uint128{leading.limbs[0], leading.limbs[1]}) << k;
  for (unsigned bit = k; bit-- > 0;) {
    const std::uint64_t candidate = r | (std::uint64_t{1} << bit);
    if (!(n < cube_of(candidate))) r = candidate;
  }
  return r;
}

}  // namespace fixedpoint::detail::elementary
