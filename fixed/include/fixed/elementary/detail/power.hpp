#pragma once

// The kernel of pow (power.hpp).
//
// pow(x, y) = x^y of two Q32.32 arguments, correctly rounded: the exact value rounded once to a
// multiple of 2^-F of the output format (2^-32 for long_fixed) in the rounding mode, in integer
// arithmetic at 64, 128, 256 and 512 bits.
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
// Exact cases. x^y may be a boundary of the rounding, where no precision decides: a midpoint
// between two multiples of 2^-F (pow(0.25, 16.5) = 2^-33), or in a directed mode a multiple
// itself (pow(4, 1.5) = 8). Write |x| = a 2^d (a odd) and y = p / 2^t (p odd, or t = 0 and p
// = y for a whole y). x^y is rational only if x is a 2^t-th power of a rational: a = c^(2^t)
// for an odd integer c and d = sigma 2^t; then x^y = c^p 2^(sigma p), dyadic exactly when p > 0
// or c = 1, and every boundary is dyadic. That test (exact_power) is made when neither of the
// first two attempts (64 and 128 bits) decides, and an exact power is rounded as it is.
// Every other x^y is either irrational (then as exp2 in exponential.hpp: the interval shrinks
// with the precision until it holds no boundary) or a rational that is not dyadic, which is at a
// positive distance from every boundary, so that some precision decides it. That 512 bits
// suffice for every pair of arguments is argued as in exponential.hpp, not proven: a rational
// with a large denominator (0.75^-74 = 2^148 / 3^74) may lie some 2^-150 from a midpoint, which
// the third attempt (256 bits) still decides.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

// |x|^y = m 2^e exactly, when it is a dyadic rational with m < 2^64 (m odd), for |x| =
// x_magnitude / 2^32 > 0 and y = y_raw / 2^32 other than 0; nothing otherwise (an irrational
// power, a rational one that is not dyadic, or one whose m does not fit, which is then 2^64 or
// more times 2^e: on a boundary of a format of at most 32 fraction bits only at e >= -33, so from
// 2^31 up, where every format of Q32.32 arguments saturates). Derivation at the top of the file.
constexpr std::optional<std::pair<std::uint64_t, int>> exact_power(std::uint64_t x_magnitude,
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
  const std::int64_t sigma_p = static_cast<std::int64_t>(d / (1 << t)) * p;
  // |x|^y = c^p 2^(sigma p); below 2^-64 or from 2^64 up the ladder finds the bound at once.
  if (sigma_p < -128 || sigma_p > 64) return std::nullopt;
  const int e = static_cast<int>(sigma_p);
  if (c == 1) return std::pair{std::uint64_t{1}, e};
  if (p < 0) return std::nullopt;  // 1 / c^|p| is not dyadic
  std::uint64_t m = 1;
  for (std::int64_t i = 0; i < p; ++i) {
    const uint128 product = multiply_64(m, c);
    if (product.high != 0) return std::nullopt;
    m = product.low;
  }
  return std::pair{m, e};
}

// The approximation of 2^(+-Z) for Z = z / 2^f at L limbs (f = working_fraction_bits<L>), Z
// within z_error units: +-Z = k + t with an integer k and 0 <= t < 1, and 2^t = exp(t ln 2) (the
// error bound at the top). The last step of both pows.
template <std::size_t L>
constexpr scaled_approximation<L> power_of_two_approximation(const wide_unsigned<L + 1>& z,
                                                             bool z_negative, std::uint64_t z_error,
                                                             bool negative) noexcept {
  constexpr unsigned f = working_fraction_bits<L>;
  const auto whole = static_cast<int>(shift_right(z, f).limbs[0]);
  const working<L> fraction = resize<L>(low_bits(z, f));
  int k = z_negative ? -whole : whole;
  working<L> reduced = fraction;
  if (z_negative && !fraction.is_zero()) {
    k -= 1;
    reduced = working_one<L> - fraction;
  }
  const working<L> r = multiply(reduced, from_table<L>(tables::ln_2));
  return {exp_of_reduced(r), 18 + 2 * z_error, k, negative};
}

// |x|^y for |x| = x_magnitude / 2^32 > 0, y = y_raw / 2^32, at L limbs, the result's sign being
// `negative` (error bound at the top).
template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> pow_attempt(std::uint64_t x_magnitude, std::int64_t y_raw,
                                                     bool negative) noexcept {
  // The exact powers, among them the midpoints and the multiples of a unit that no precision
  // decides, once the two shorter attempts have not.
  if constexpr (L == 4) {
    if (const auto exact = exact_power(x_magnitude, y_raw))
      return exact_result<Out, Mode>(exact->first, exact->second, negative);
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
    if (z_negative) return tiny_result<Out, Mode>(negative);
    return function_result::saturated(negative, Out);
  }
  return round_approximation<Out, Mode, L, Last>(
      power_of_two_approximation<L>(z, z_negative, z_error, negative));
}

// x^y correctly rounded to Out in the direction Mode, for x = x_raw / 2^32 and y = y_raw / 2^32;
// the cases outside the domain and the saturations at the top of the file.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result pow_result(std::int64_t x_raw, std::int64_t y_raw) noexcept {
  if (y_raw == 0) return exact_result<Out, Mode>(1, 0, false);
  if (x_raw == 0)
    return y_raw > 0 ? function_result::value(0) : function_result::saturated(false, Out);
  const bool y_whole = (y_raw & 0xFFFF'FFFF) == 0;
  if (x_raw < 0 && !y_whole) return function_result::outside_domain(0);
  const bool negative = x_raw < 0 && ((y_raw >> 32) & 1) != 0;
  const std::uint64_t x_magnitude = magnitude(x_raw);
  if (x_magnitude == std::uint64_t{1} << 32) return exact_result<Out, Mode>(1, 0, negative);
  return correctly_rounded<1, 2, 4, 8>([=]<std::size_t L, bool Last>() {
    return pow_attempt<Out, Mode, L, Last>(x_magnitude, y_raw, negative);
  });
}

// pow of the formats whose values are not all Q32.32's (a 64-bit one other than Q32.32, or the
// unsigned 32-bit one without fraction bits), from the formats' own raw values: x = +-a / 2^F and
// y = +-b / 2^F. The cases are those at the top, in the same order; the method is the same with
// log2 |x| = (e - F) + ln(m) log2(e) of the wide formats (logarithm.hpp: within 11 units, the
// whole part exact), and z = y log2 |x| = floor(b log2 |x| / 2^F) within E_z = 11 |y| + 1 units,
// so the bound 18 + 2 E_z holds. |z| of 128 or more (2^z beyond 2^64 or below 2^-65 by far)
// saturates or rounds as the tiny value it is at once; below that, |y| log2 |x| < 128 with
// |log2 |x|| >= 2^-F for every x but 1 keeps |y| below 2^(F + 7) and below the
// range's 2^(64 - F): below 2^36 for every F, so E_z < 2^40 and the bound fits 64 bits. One
// limb's attempt is skipped from F = 49 on: log2 |x| of an |x| below 1 is (F - e) - log2(m), a
// difference with a gap of about 2^-(e + 1) that a working format of 56 fraction bits does not
// keep for e above 48 (and the result would not be decided at one limb anyway,
// precision_ladder.hpp); at two limbs and more it does.
//
// The exact cases. With |x| = c^(2^t) 2^(sigma 2^t) and y = p / 2^t as at the top, x^y = c^p
// 2^(sigma p): the rational powers, dyadic when p > 0 or c = 1. Such a value is a boundary of the
// rounding only at an exponent of -(F + 1) or more with its odd c^p below 2^130 (from 2^130 up it
// is 2^65 or more, beyond every range), and for every exponent from -(F + 1) on c^p is below 2^129
// wherever the value is below 2^64: c^p may exceed 64 bits (7.125^11 = 57^11 2^-33 is a midpoint
// of UQ32.32, and 1.5^41 = 3^41 2^-41 one of UQ24.40), so it is kept in three limbs and rounded
// from there. Every other
// x^y is irrational or a rational that is not dyadic (rational y: x^y is algebraic, rational
// exactly when x is a power as above), at a positive distance from every boundary, which the
// ladder reaches by the argument at the top: argued, not proven, with the result's last bit at
// most 64 bits below its leading one and at most 40 bits of E_z, some 400 bits remain at 512.
struct exact_wide_power_value {
  wide_unsigned<3> odd;  // c^p, below 2^130
  int exponent = 0;
};

// |x|^y = odd 2^exponent exactly, for |x| = a / 2^F > 0 and y = +-b / 2^F, b not 0, when it is a
// dyadic rational that may be a boundary (above: an exponent from -200 to 64, c^p below 2^130);
// nothing otherwise.
template <int F>
constexpr std::optional<exact_wide_power_value> exact_wide_power(std::uint64_t a, std::uint64_t b,
                                                                 bool y_negative) noexcept {
  const auto s = static_cast<unsigned>(std::countr_zero(a));
  std::uint64_t c = a >> s;
  const int d = static_cast<int>(s) - F;
  const auto v = static_cast<unsigned>(std::countr_zero(b));
  const unsigned t = v >= static_cast<unsigned>(F) ? 0 : static_cast<unsigned>(F) - v;
  const std::uint64_t p = b >> (t == 0 ? static_cast<unsigned>(F) % 64 : v);  // |p|
  for (unsigned i = 0; i < t && c != 1; ++i) {
    const std::uint64_t root = floor_square_root(uint128{c, 0});
    if (root * root != c) return std::nullopt;
    c = root;
  }
  // sigma = d / 2^t, |d| <= 64.
  if (t >= 7 ? d != 0 : d % (1 << t) != 0) return std::nullopt;
  const int sigma = t >= 7 ? 0 : d / (1 << t);
  int e = 0;
  if (sigma != 0) {
    if (p > 200) return std::nullopt;  // |sigma p| > 200: 2^65 and more, or not a boundary
    e = sigma * static_cast<int>(p) * (y_negative ? -1 : 1);
    if (e < -200 || e > 64) return std::nullopt;
  }
  if (c == 1) return exact_wide_power_value{wide_unsigned<3>::from_u64(1), e};
  if (y_negative) return std::nullopt;  // 1 / c^p is not dyadic
  wide_unsigned<3> power = wide_unsigned<3>::from_u64(1);
  for (std::uint64_t i = 0; i < p; ++i) {
    power = resize<3>(multiply_u64(power, c));
    if (bit_width(power) > 130) return std::nullopt;
  }
  return exact_wide_power_value{power, e};
}

// odd 2^exponent, of the sign `negative`, rounded to Out in the direction Mode (exact_result's
// rounding, for a magnitude of up to 130 bits).
template <output_format Out, rounding Mode>
FIXEDPOINT_COLD constexpr function_result exact_wide_result(const exact_wide_power_value& value,
                                                            bool negative) noexcept {
  const int shift = value.exponent + Out.fraction_bits;  // the raw value is odd 2^shift
  const auto bits = static_cast<int>(bit_width(value.odd));
  if (bits + shift > 64) return function_result::saturated(negative, Out);
  if (shift >= 0) return function_result::rounded(value.odd.limbs[0] << shift, negative, Out);
  const auto places = static_cast<unsigned>(-shift);
  if (places > static_cast<unsigned>(bits)) return tiny_result<Out, Mode>(negative);
  const std::uint64_t kept = shift_right(value.odd, places).limbs[0];
  const bool half = value.odd.bit(places - 1);
  const bool below_half = !low_bits(value.odd, places - 1).is_zero();
  const bool up = rounds_magnitude_up(Mode, negative, (kept & 1) != 0, half, below_half);
  if (up && kept == ~std::uint64_t{0}) return function_result::saturated(negative, Out);
  return function_result::rounded(kept + (up ? 1 : 0), negative, Out);
}

// |x|^y for |x| = a / 2^F > 0 (not 1) and y = +-b / 2^F (b not 0) at L limbs, the result's sign
// being `negative` (error bound above).
template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> wide_pow_attempt(std::uint64_t a, std::uint64_t b,
                                                          bool y_negative, bool negative) noexcept {
  constexpr int f_out = Out.fraction_bits;
  if constexpr (L == 1 && f_out > 48) {
    return std::nullopt;
  } else {
    if constexpr (L == 4) {
      if (const auto exact = exact_wide_power<f_out>(a, b, y_negative))
        return exact_wide_result<Out, Mode>(*exact, negative);
    }
    constexpr unsigned f = working_fraction_bits<L>;
    const int e = static_cast<int>(std::bit_width(a)) - 1;
    const working<L> log2_m =
        multiply(log_of_mantissa<L>(a, static_cast<unsigned>(e)), from_table<L>(tables::log2_e));
    const bool log_negative = e < f_out;
    const working<L> whole = multiply_by(
        working_one<L>, static_cast<std::uint64_t>(log_negative ? f_out - e : e - f_out));
    const working<L> log2_x = log_negative ? whole - log2_m : whole + log2_m;
    const wide_unsigned<L + 1> z =
        shift_right(multiply_u64(log2_x, b), static_cast<unsigned>(f_out));
    const bool z_negative = log_negative != y_negative;
    if (bit_width(z) > f + 7) {  // |z| >= 128
      if (z_negative) return tiny_result<Out, Mode>(negative);
      return function_result::saturated(negative, Out);
    }
    const std::uint64_t z_error = wide_argument<f_out>::whole(b) * 11 + 11 + 1;
    return round_approximation<Out, Mode, L, Last>(
        power_of_two_approximation<L>(z, z_negative, z_error, negative));
  }
}

// x^y correctly rounded to Out in the direction Mode, for x = +-a / 2^F and y = +-b / 2^F in a
// format whose values are not all Q32.32's; the cases outside the domain and the saturations as
// at the top of the file.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result pow_of_wide_arguments(std::uint64_t a, bool x_negative, std::uint64_t b,
                                                bool y_negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (b == 0) return exact_result<Out, Mode>(1, 0, false);
  if (a == 0)
    return y_negative ? function_result::saturated(false, Out) : function_result::value(0);
  using argument = wide_argument<f>;
  const bool y_whole = f < 64 && argument::fraction(b) == 0;
  if (x_negative && !y_whole) return function_result::outside_domain(0);
  const bool negative = x_negative && (argument::whole(b) & 1) != 0;
  if (f < 64 && a == argument::one) return exact_result<Out, Mode>(1, 0, negative);
  return correctly_rounded<1, 2, 4, 8>([=]<std::size_t L, bool Last>() {
    return wide_pow_attempt<Out, Mode, L, Last>(a, b, y_negative, negative);
  });
}

}  // namespace fixedpoint::detail::elementary
