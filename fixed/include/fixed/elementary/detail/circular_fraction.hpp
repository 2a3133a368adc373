#pragma once

// wide_fraction<L>: the working number of the circular functions, a wide_unsigned<L> N read as
// the fixed-point value N / 2^(64 L - 2): two integer bits, so it covers [0, 4) in steps of one
// unit, ulp = 2^-(64 L - 2). The constants at L limbs are the tables' entries shifted to this
// format (circular_tables.hpp).
//
// Every operation rounds toward zero (truncates) and states its error in units; none checks for
// overflow, which each caller rules out by the ranges it argues. Integer arithmetic only,
// constexpr, the same words on every platform.

#include <cstddef>
#include <cstdint>

#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"

namespace fixedpoint::detail::elementary {

template <std::size_t L>
struct wide_fraction {
  static_assert(L >= 1 && L <= 8);
  static constexpr std::size_t limbs = L;
  static constexpr unsigned fraction_bits = 64 * L - 2;

  wide_unsigned<L> bits;

  // The value 2^-fraction_bits * n for n below 2^64 (exact).
  static constexpr wide_fraction from_units(std::uint64_t n) noexcept {
    return {wide_unsigned<L>::from_u64(n)};
  }
  // The value n * 2^-exponent for n < 2^64, truncated (exact where exponent <= fraction_bits);
  // it must be below 4.
  static constexpr wide_fraction from_scaled(std::uint64_t n, int exponent) noexcept {
    const int shift = static_cast<int>(fraction_bits) - exponent;  // n * 2^shift units
    if (shift >= 0)
      return {shift_left(wide_unsigned<L>::from_u64(n), static_cast<unsigned>(shift))};
    return from_units(-shift >= 64 ? 0 : n >> -shift);
  }
  static constexpr wide_fraction one() noexcept {
    return {wide_unsigned<L>::power_of_two(fraction_bits)};
  }

  // The 64 most significant bits: the value times 2^62, truncated.
  constexpr std::uint64_t leading_word() const noexcept { return bits.limbs[L - 1]; }
  constexpr bool is_zero() const noexcept { return bits.is_zero(); }

  friend constexpr bool operator==(const wide_fraction&, const wide_fraction&) noexcept = default;
  friend constexpr bool operator<(const wide_fraction& a, const wide_fraction& b) noexcept {
    return a.bits < b.bits;
  }
  // a + b (exact; the sum must be below 4) and a - b (exact; a >= b).
  friend constexpr wide_fraction operator+(const wide_fraction& a,
                                           const wide_fraction& b) noexcept {
    return {a.bits + b.bits};
  }
  friend constexpr wide_fraction operator-(const wide_fraction& a,
                                           const wide_fraction& b) noexcept {
    return {a.bits - b.bits};
  }
  // a * b truncated: less than one unit below the exact product, which must be below 4.
  friend constexpr wide_fraction operator*(const wide_fraction& a,
                                           const wide_fraction& b) noexcept {
    return {multiply_scaled<fraction_bits>(a.bits, b.bits)};
  }
};

// a / 2^n truncated (less than one unit below), n >= 0.
template <std::size_t L>
constexpr wide_fraction<L> shift_right(const wide_fraction<L>& a, int n) noexcept {
  return {shift_right(a.bits, static_cast<unsigned>(n))};
}

// a * 2^n (exact; the result must be below 4), n >= 0.
template <std::size_t L>
constexpr wide_fraction<L> shift_left(const wide_fraction<L>& a, int n) noexcept {
  return {shift_left(a.bits, static_cast<unsigned>(n))};
}

// The number of leading zero bits of a non-zero value (0 when it is 2 or more).
template <std::size_t L>
constexpr int leading_zeros(const wide_fraction<L>& a) noexcept {
  return static_cast<int>(64 * L - bit_width(a.bits));
}

// The approximation |f| = m * 2^scale with its error bound in units of m's format times 2^scale,
// as the rounding reads it: the mantissa m.bits in the working format, which has 6 fraction bits
// fewer, so the exponent is 6 less than the scale, and the unit stays the same.
template <std::size_t L>
constexpr scaled_approximation<L> approximation(const wide_fraction<L>& m, int scale,
                                                std::uint64_t error, bool negative) noexcept {
  constexpr int extra_bits =
      static_cast<int>(wide_fraction<L>::fraction_bits - working_fraction_bits<L>);
  return {m.bits, error, scale - extra_bits, negative};
}

// a / b for b in [1, 2] and a / b <= 1, within 2 + 3.3 a / b units of the exact quotient.
//
// The reciprocal y of b first: from a 31-bit quotient below 1/b by less than 1.5 * 2^-31 / b
// (relative error e below 2^-30.4), Newton's step y' = y (2 - b y) squares the relative error
// (2^-60.8, 2^-121.6, 2^-243). The exact step is a concave function of y with its maximum 1/b at
// y = 1/b, so it never passes the reciprocal; the truncation of b y can lift y' above it by a
// unit, which keeps b y within a unit of 1 and every term below 2. The last step is folded into
// the quotient, a y (2 - b y) with a y and b y side by side, so that the dependent chain is a
// multiplication shorter than a times the reciprocal. Its exact value is (a / b)(1 - e^2), so
// a / b less at most 2.3 a / b units at one limb (a single step) and under a / b units above
// (the steps go on until e^2 is below a unit); the truncations of a y (times 2 - b y, below
// 1 + 2^-30) and of the product add 1 unit each, and that of b y (times a y <= a / b + a unit)
// a / b: 2 + 3.3 a / b in all.
template <std::size_t L>
inline constexpr int reciprocal_steps = L == 1 ? 1 : (L == 2 ? 3 : 4);

template <std::size_t L>
constexpr wide_fraction<L> quotient(const wide_fraction<L>& a, const wide_fraction<L>& b) noexcept {
  const std::uint64_t divisor = (b.leading_word() >> 31) + 1;  // >= b * 2^31, at most 2^32 + 1
  // floor(2^63 / divisor) / 2^32 <= 1 / b.
  wide_fraction<L> y = wide_fraction<L>::from_scaled((std::uint64_t{1} << 63) / divisor, 32);
  const wide_fraction<L> two = shift_left(wide_fraction<L>::one(), 1);
  for (int step = 1; step < reciprocal_steps<L>; ++step) y = y * (two - b * y);
  return (a * y) * (two - b * y);
}

// 1 / sqrt(a) for a in [1/4, 1), within 4 units of the exact value.
//
// Starts from the 64-bit reciprocal square root (relative error below 2^-60), then Newton's step
// y' = y (3 - a y^2) / 2, which squares the error like the reciprocal's; its truncations can
// leave y a unit or two above the root, so the step is taken as y + y (1 - a y^2) / 2 or
// y - y (a y^2 - 1) / 2 by the sign of the correction, every term below 2. The last step's
// truncations: a y and a y^2 one unit each (a y^2 then within 3, times y / 2 < 1), the product
// and the halving one each, 4 in all with the squared error.
template <std::size_t L>
constexpr wide_fraction<L> reciprocal_square_root(const wide_fraction<L>& a) noexcept {
  wide_fraction<L> y =
      wide_fraction<L>::from_scaled(reciprocal_square_root_64(a.leading_word() << 2), 62);
  const wide_fraction<L> one = wide_fraction<L>::one();
  for (int precision = 60; precision < static_cast<int>(64 * L + 2); precision *= 2) {
    const wide_fraction<L> ayy = a * y * y;
    y = ayy < one ? y + shift_right(y * (one - ayy), 1) : y - shift_right(y * (ayy - one), 1);
  }
  return y;
}

}  // namespace fixedpoint::detail::elementary
