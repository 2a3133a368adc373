#pragma once

// The kernel of pow (power.hpp).
//
// pow(x, y) = x^y of two long_fixed values, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic at 64, 128, 256 and
// 512 bits.
//
// Cases, in this order:
//   y = 0: 1 (also for x = 0 and x < 0).
//   x = 0: 0 for y > 0; for y < 0 the pole: max(), and the checked form is empty.
//   x < 0: for a whole y, (-1)^y |x|^y; for any other y outside the domain: 0, and the checked
//          form is empty.
//   x > 0: 2^(y log2 x), below.
// Results beyond the range saturate to max() (or lowest() for a negative result below -2^31).
//
// Method and error bound, for |x| > 0, in units u = 2^-(64 L - 8) at L limbs
// (precision_ladder.hpp). log2 |x| = (e - 32) + ln(m) log2(e) within 11 units (logarithm.hpp);
// z = y log2 |x| = |W| log2|x| / 2^32 for the raw value W of y is then within
// E_z = 11 |W| / 2^32 + 1 units (the floor of the product adds the 1), at most some 2^34.5.
// z = k + f with an integer k and 0 <= f < 1 (taken from the approximation, so that its error is
// f's), r = floor(f ln 2') within 1 + 1 + ln 2 E_z units of f ln 2, and exp_of_reduced
// (exponential.hpp) within 13 units of exp(r) for an exact r; exp(r) < 2.1, so A is within
// 13 + 2.1 (2 + 0.7 E_z) <= 18 + 2 E_z units of 2^f, and the result 2^k A within that many units
// of 2^(k - (64 L - 8)). E_z grows with |y|: the first attempt (one limb, 56 fraction bits)
// decides most results below 2^8 for |y| below 2^4 and leaves larger ones to the next; at two
// limbs (120 fraction bits), for |y| below 2^8 some 45 bits are kept beyond the rounding position
// after the error bound, for the largest |y| some 20, so that more of those go on to the third.
//
// Exact cases. x^y may be a midpoint between two multiples of 2^-32, where no precision decides
// (pow(0.25, 16.5) = 2^-33). Write |x| = a 2^d (a odd) and y = p / 2^t (p odd, or t = 0 and p
// = y for a whole y). x^y is rational only if x is a 2^t-th power of a rational: a = c^(2^t)
// for an odd integer c and d = sigma 2^t; then x^y = c^p 2^(sigma p), a midpoint b 2^-33 (b odd)
// exactly when sigma p = -33 and c^p is the odd integer b (p > 0, or c = 1). That test
// (exact_midpoint) is made when neither of the first two attempts (64 and 128 bits) decides; a
// midpoint rounds to even.
// Every other x^y is either irrational (then as exp2 in exponential.hpp: the interval shrinks
// with the precision until it holds no midpoint) or a rational that is not a midpoint, which is
// at a positive distance from every midpoint, so that some precision decides it. That 512 bits
// suffice for every pair of arguments is argued as in exponential.hpp, not proven: a rational
// with a large denominator (0.75^-74 = 2^148 / 3^74) may lie some 2^-150 from a midpoint, which
// the third attempt (256 bits) still decides.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

// The odd b with |x|^y = b 2^-33, for |x| = x_magnitude / 2^32 > 0 and y = y_raw / 2^32 other
// than 0, when there is one (b saturated to 2^64 - 1 if it does not fit); nothing otherwise.
// Derivation at the top of the file.
constexpr std::optional<std::uint64_t> exact_midpoint(std::uint64_t x_magnitude,
                                                      std::int64_t y_raw) noexcept {
  const unsigned s = static_cast<unsigned>(std::countr_zero(x_magnitude));
  std::uint64_t c = x_magnitude >> s;
  const int d = static_cast<int>(s) - 32;
  const unsigned v = static_cast<unsigned>(std::countr_zero(static_cast<std::uint64_t>(y_raw)));
  const unsigned t = v >= 32 ? 0 : 32 - v;
  const std::int64_t p = y_raw >> (v >= 32 ? 32 : v);
  for (unsigned i = 0; i < t; ++i) {
    const std::uint64_t root = floor_square_root(uint128{c, 0});
    if (root * root != c) return std::nullopt;
    c = root;
  }
  if (d % (1 << t) != 0) return std::nullopt;
  const int sigma = d / (1 << t);
  if (sigma == 0 || 33 % sigma != 0 || p != -33 / sigma) return std::nullopt;
  if (c == 1) return 1;
  if (p < 0) return std::nullopt;
  std::uint64_t b = 1;
  for (std::int64_t i = 0; i < p; ++i) {
    const uint128 product = multiply_64(b, c);
    if (product.high != 0) return ~std::uint64_t{0};
    b = product.low;
  }
  return b;
}

// |x|^y for |x| = x_magnitude / 2^32 > 0, y = y_raw / 2^32, at L limbs, the result's sign being
// `negative` (error bound at the top).
// The value b 2^-33 (b odd), halfway between n = (b - 1) / 2 and n + 1 units: the even one.
constexpr function_result midpoint_result(std::uint64_t b, bool negative) noexcept {
  const std::uint64_t n = b >> 1;
  const std::uint64_t even = n + (n & 1);
  if (even > (negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1))
    return function_result::saturated(negative);
  return function_result::value(static_cast<std::int64_t>(negative ? 0 - even : even));
}

template <std::size_t L, bool Last>
constexpr std::optional<function_result> pow_attempt(std::uint64_t x_magnitude, std::int64_t y_raw,
                                                     bool negative) noexcept {
  // The exact midpoints, which no precision decides, once the two shorter attempts have not.
  if constexpr (L == 4) {
    if (const auto b = exact_midpoint(x_magnitude, y_raw)) return midpoint_result(*b, negative);
  }
  constexpr unsigned f = working_fraction_bits<L>;
  const auto e = static_cast<unsigned>(std::bit_width(x_magnitude)) - 1;
  const working<L> log2_m =
      multiply(log_of_mantissa<L>(x_magnitude, e), from_table<L>(tables::log2_e));
  const bool log_negative = e < 32;
  const working<L> log2_x = log_negative ? multiply_by(working_one<L>, 32 - e) - log2_m
                                         : multiply_by(working_one<L>, e - 32) + log2_m;
  const std::uint64_t y_magnitude = magnitude(y_raw);
  const wide_unsigned<L + 1> z = shift_right(multiply_u64(log2_x, y_magnitude), 32);
  const std::uint64_t z_error = (y_magnitude >> 32) * 11 + 11 + 1;
  const bool z_negative = log_negative != (y_raw < 0);
  // |z| >= 64, far beyond its error: 2^z is above 2^63 or below 2^-64.
  if (bit_width(z) > f + 6) {
    if (z_negative) return function_result::value(0);
    return function_result::saturated(negative);
  }
  const auto whole = static_cast<int>(shift_right(z, f).limbs[0]);
  const working<L> fraction = resize<L>(low_bits(z, f));
  int k = z_negative ? -whole : whole;
  working<L> reduced = fraction;
  if (z_negative && !fraction.is_zero()) {
    k -= 1;
    reduced = working_one<L> - fraction;
  }
  const working<L> r = multiply(reduced, from_table<L>(tables::ln_2));
  return round_approximation<L, Last>({exp_of_reduced(r), 18 + 2 * z_error, k, negative});
}

// x^y correctly rounded; the cases outside the domain and the saturations at the top of the file.
constexpr function_result pow_result(long_fixed x, long_fixed y) noexcept {
  const std::int64_t x_raw = to_raw(x);
  const std::int64_t y_raw = to_raw(y);
  constexpr std::int64_t one = std::int64_t{1} << 32;
  if (y_raw == 0) return function_result::value(one);
  if (x_raw == 0) return y_raw > 0 ? function_result::value(0) : function_result::saturated(false);
  const bool y_whole = (y_raw & 0xFFFF'FFFF) == 0;
  if (x_raw < 0 && !y_whole) return function_result::outside_domain(0);
  const bool negative = x_raw < 0 && ((y_raw >> 32) & 1) != 0;
  const std::uint64_t x_magnitude = magnitude(x_raw);
  if (x_magnitude == static_cast<std::uint64_t>(one))
    return function_result::value(negative ? -one : one);
  return correctly_rounded<1, 2, 4, 8>([=]<std::size_t L, bool Last>() {
    return pow_attempt<L, Last>(x_magnitude, y_raw, negative);
  });
}

}  // namespace fixedpoint::detail::elementary
