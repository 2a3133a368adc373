#pragma once

// The kernels of asin, acos, atan and atan2 (inverse_trigonometric.hpp).
//
// All four are the angle of a vector (x, y) in the first quadrant, then reflected:
//   atan(v)      the vector (1, |v|)                     the sign of v
//   atan2(y, x)  (|x|, |y|), pi - angle for x < 0        the sign of y
//   asin(v)      (sqrt(1 - v^2), |v|)                    the sign of v
//   acos(v)      (|v|, sqrt(1 - v^2)), pi - angle for v < 0
// The angle is atan(y/x) where y <= x and pi/2 - atan(x/y) otherwise; atan(t) for t in [0, 1] is
// atan(j/32) from a table plus atan(u) for u = (y - c x) / (x + c y), c = j/32 the nearest
// 32nd to t, so |u| <= 1/62, by its Taylor series. The angle kernel states its error bound at
// its code; the rounding decision, the fast path at one 64-bit limb and the slow path at four
// are those of the direct functions (circular.hpp; the fast path's bound for asin and acos
// is about 2^-48.7, from a root one Newton step shorter, which leaves undecided about one
// argument in 2^16), and so is the argument that the slow path decides: each result for an
// argument other than the exact cases below is transcendental (if asin v, acos v, atan v or
// atan2 were an algebraic a != 0, then sin a, cos a or tan a would be the rational v, against
// Lindemann-Weierstrass; and pi minus a rational, or pi/2 plus one, is transcendental since pi
// is), so never halfway between two multiples of 2^-32.
//
// Exact cases, which the same path gives exactly: atan 0, asin 0, acos 1 and atan2(0, x > 0)
// are 0; atan2(0, 0) is 0. Outside the domain: asin of v > 1 is asin 1
// (pi/2 rounded) and of v < -1 is asin -1, acos of v > 1 is 0 and of v < -1 is pi rounded; the
// checked forms return no value there.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/circular.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/circular_tables.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/integer_roots.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"

namespace fixedpoint::detail::elementary {

// atan(y/x) for 0 <= y <= x, x in [1/2, 1], each within `input_error` units (D): within
// 4.2 D + 7.3 units of the exact angle.
//
// Errors, in units: c x and c y within D + 1 (c <= 1 exact); the numerator |y - c x| and the
// denominator x + c y in [1/2, 2] within 2D + 1, doubled with both when the denominator is
// below 1 (exact shifts): 4D + 2. u = a / b <= 1/62 for b in [1, 2] within the quotient's
// 2 + 3.3 / 62, a's 4D + 2 over b and b's 4D + 2 times u / b: under 4.1 D + 4.2. The series
// u (1 - w/3 + w^2/5 - ...), w = u^2, to 1/(12L - 3), in pairs (alternating_series): w within
// 1 + (4.1 D + 4.2) / 31; the first pair 1 - w/3 within 1 + w's error / 3, each later one within
// 2 + w's error / 5 and each partial sum past the first (at most 1/5, w^2 < 2^-23) within a unit
// more than its pair and 0.21 more than its successor; the sum h in [0.99, 1] within
// 2.3 + w's error / 3 < 2.7 + 0.05 D. The product u h adds 1 and
// (2.7 + 0.05 D) / 62, the remainder below u^(12L - 1) / (12L - 1) < 2^-65 is under a unit:
// 4.2 D + 6.3. The table's atan(j/32): 1 more.
template <std::size_t L>
constexpr wide_fraction<L> first_octant_angle(const wide_fraction<L>& x,
                                              const wide_fraction<L>& y) noexcept {
  // j = round(32 y / x) to within 1/2 + 2^-49 from the leading limbs: |y/x - j/32| <= 1/63.
  const std::uint64_t m =
      y.leading_word() / (x.leading_word() >> 6);  // floor(64 y / x) but for 2^-49
  const std::uint64_t j = (m + 1) / 2 > 32 ? 32 : (m + 1) / 2;
  const wide_fraction<L> c = wide_fraction<L>::from_scaled(j, 5);
  const wide_fraction<L> cx = c * x;
  const bool below = y < cx;
  wide_fraction<L> numerator = below ? cx - y : y - cx;
  wide_fraction<L> denominator = x + c * y;
  if (denominator < wide_fraction<L>::one()) {
    numerator = shift_left(numerator, 1);
    denominator = shift_left(denominator, 1);
  }
  const wide_fraction<L> u = quotient(numerator, denominator);
  const wide_fraction<L> atan_u = u * alternating_series(inverse_odd_numbers_table<L>, u * u);
  const wide_fraction<L>& table = arctangents_of_32nds<L>[static_cast<std::size_t>(j)];
  return below ? table - atan_u : table + atan_u;
}

// The angle of (x, y) in [0, pi/2] for x, y >= 0 with the larger in [1/2, 1], each within D
// units: within 4.2 D + 7.3 + 1 (pi/2) units.
template <std::size_t L>
constexpr wide_fraction<L> quadrant_angle(const wide_fraction<L>& x,
                                          const wide_fraction<L>& y) noexcept {
  if (!(x < y)) return first_octant_angle(x, y);
  return half_pi<L> - first_octant_angle(y, x);
}

// The error bound, in units, of an inverse function's approximation from coordinates within D
// units: twice the quadrant angle's 4.2 D + 8.3 and 2 more for pi - angle (72 for D = 6).
constexpr std::uint64_t inverse_error(std::uint64_t input_error) noexcept {
  return 2 * ((42 * input_error + 83 + 9) / 10 + 2);
}

// The error bound, in units, of cosine_of_arcsine<L>: the fast path's root takes one Newton step
// fewer, and its larger error costs the rounding decision little.
template <std::size_t L>
inline constexpr std::uint64_t cosine_of_arcsine_error = L == 1 ? 1200 : 6;

// sqrt(1 - v^2) for v = n / 2^32, n <= 2^32, within cosine_of_arcsine_error<L> units.
template <std::size_t L>
constexpr wide_fraction<L> cosine_of_arcsine(std::uint64_t n) noexcept {
  // 1 - v^2 = (2^64 - n^2) / 2^64 exactly, as q = 2^64 - n^2 <= 2^64.
  const uint128 q = uint128{0, 1} - multiply_64(n, n);
  if constexpr (L == 1) {
    // q < 2^64 but for n = 0. a = q * 2^e / 2^64 in [1/4, 1) for an even e; sqrt(a) = a y for
    // y = 1/sqrt(a) after three Newton steps, its relative error from the table's 2^-6.99
    // (1/128 and the table's truncation, 2^-14) to at most 1.5 e^2 each, 2^-13.39, 2^-26.2 and
    // 2^-51.81 (1164 units of 2^-62), with a few units of truncation: a y within 1164 + 5
    // units, and sqrt(1 - v^2) = sqrt(a) / 2^(e/2) within 1 more.
    if (q.high != 0) return wide_fraction<L>::one();
    if (q.low == 0) return {};  // n = 2^32: v = 1
    const int e = std::countl_zero(q.low) & ~1;
    const std::uint64_t a = q.low << e;
    const std::uint64_t root = multiply_64(a, reciprocal_square_root_64(a, 3)).high;  // * 2^62
    return wide_fraction<L>::from_units(root >> (e / 2));
  } else {
    // Exact: q * 2^(64L - 66) units. Then w * 4^s in [1/4, 1), its reciprocal square root
    // (within 4 units, at most 2), the root w' y within 4 + 1 and its shift back within 6.
    const wide_fraction<L> w =
        wide_fraction<L>::from_scaled(q.low, 64) + wide_fraction<L>::from_scaled(q.high, 0);
    if (w.is_zero()) return w;
    if (!(w < wide_fraction<L>::one())) return w;  // n = 0: the root of 1
    const int s = (leading_zeros(w) - 2) / 2;
    const wide_fraction<L> normalised = shift_left(w, 2 * s);
    return shift_right(normalised * reciprocal_square_root(normalised), s);
  }
}

// The scale 2^-b at which the larger of two magnitudes lies in [1/2, 1).
constexpr int scale_of(std::uint64_t larger) noexcept {
  return static_cast<int>(std::bit_width(larger));
}

enum class inverse_function { arcsine, arccosine, arctangent };

// asin(v) or acos(v) from the sine |v| and the cosine sqrt(1 - v^2), whose errors give the bound
// `error`, and the sign of v.
template <inverse_function F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> angle_of_sine(const wide_fraction<L>& sine,
                                                                  const wide_fraction<L>& cosine,
                                                                  std::uint64_t error,
                                                                  bool negative) noexcept {
  if constexpr (F == inverse_function::arcsine) {
    return approximation(quadrant_angle(cosine, sine), 0, error, negative);
  } else {
    const wide_fraction<L> angle = quadrant_angle(sine, cosine);
    return approximation(negative ? shift_left(half_pi<L>, 1) - angle : angle, 0, error, false);
  }
}

// atan2(y, x) from the magnitudes |x| and |y| (as integers of any common scale) and their signs.
template <std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> angle_of_vector(std::uint64_t ax,
                                                                    bool x_negative,
                                                                    std::uint64_t ay,
                                                                    bool y_negative) noexcept {
  if (ax == 0 && ay == 0) return approximation(wide_fraction<L>{}, 0, inverse_error(6), false);
  const int b = scale_of(ax > ay ? ax : ay);
  const wide_fraction<L> angle =
      quadrant_angle(wide_fraction<L>::from_scaled(ax, b), wide_fraction<L>::from_scaled(ay, b));
  return approximation(x_negative ? shift_left(half_pi<L>, 1) - angle : angle, 0, inverse_error(6),
                       y_negative);
}

// f(v) for v = raw / 2^32 at L limbs: |f(v)| within its error bound, and the sign.
template <inverse_function F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_inverse(std::int64_t v) noexcept {
  const bool negative = v < 0;
  const std::uint64_t n = magnitude(v);
  constexpr std::uint64_t one = std::uint64_t{1} << 32;
  if constexpr (F == inverse_function::arctangent) {
    // The vector (1, |v|), scaled so that the larger coordinate is in [1/2, 1) (exact but for
    // the truncation at one limb of a magnitude of 63 or 64 bits: within 1 unit).
    const int b = scale_of(n > one ? n : one);
    return approximation(
        quadrant_angle(wide_fraction<L>::from_scaled(one, b), wide_fraction<L>::from_scaled(n, b)),
        0, inverse_error(6), negative);
  } else {
    const wide_fraction<L> sine = wide_fraction<L>::from_scaled(n > one ? one : n, 32);
    const wide_fraction<L> cosine = cosine_of_arcsine<L>(n > one ? one : n);
    return angle_of_sine<F>(sine, cosine, inverse_error(cosine_of_arcsine_error<L>), negative);
  }
}

// atan2(y, x) for y = y_raw / 2^32 and x = x_raw / 2^32 at L limbs.
template <std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_atan2(std::int64_t y,
                                                                      std::int64_t x) noexcept {
  return angle_of_vector<L>(magnitude(x), x < 0, magnitude(y), y < 0);
}

// f(v) correctly rounded to Out in the direction Mode, for v = v / 2^32: at one limb, then at
// four. Outside [-1, 1] asin and acos give the value at the nearer end, outside their domain. The
// exact results, asin 0 = atan 0 = 0 and acos 1 = 0 (and acos of v > 1, taken at 1), are the
// boundaries of the directed modes, returned first there.
template <inverse_function F, output_format Out = long_fixed_output,
          rounding Mode = rounding::to_nearest_even>
constexpr function_result inverse_result(std::int64_t v) noexcept {
  constexpr std::int64_t one = std::int64_t{1} << 32;
  const bool outside = F != inverse_function::arctangent && (v < -one || v > one);
  if constexpr (Mode != rounding::to_nearest_even) {
    const bool zero = F == inverse_function::arccosine ? v >= one : v == 0;
    if (zero) return outside ? function_result::outside_domain(0) : function_result::value(0);
  }
  const function_result r = correctly_rounded<1, 4>([v]<std::size_t L, bool Last>() {
    return round_approximation<Out, Mode, L, Last>(approximate_inverse<F, L>(v));
  });
  if (outside) return function_result::outside_domain(r.raw);
  return r;
}

// atan2(y, x) correctly rounded to Out in the direction Mode, for y = y / 2^32 and x = x / 2^32;
// the exact result atan2(0, x) = 0 for x >= 0 returned first in the directed modes.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result atan2_result(std::int64_t y, std::int64_t x) noexcept {
  if constexpr (Mode != rounding::to_nearest_even) {
    if (y == 0 && x >= 0) return function_result::value(0);
  }
  return correctly_rounded<1, 4>([y, x]<std::size_t L, bool Last>() {
    return round_approximation<Out, Mode, L, Last>(approximate_atan2<L>(y, x));
  });
}

// The formats whose values are not all Q32.32's: the 64-bit ones other than Q32.32 (signed or
// not, F from 0 to 64) and the unsigned 32-bit one without fraction bits, from the format's own
// raw value: v = +-m / 2^F with m < 2^64, atan2 of two such values. The same vectors as above,
// from exact integers:
//   atan(v)      (2^F, m) scaled by 2^-b, b = max(F + 1, bit_width(m)), so that the larger
//                coordinate is in [1/2, 1): 2^(F - b) and m / 2^b, each exact but at one limb
//                (within 1 unit there: m / 2^b truncated for b > 62, and 2^(F - b) below one
//                unit, so 0, for b - F > 62: atan v of the largest |v| is pi/2 less an angle of
//                about 1/|v| < 2^-62, found from the coordinate within a unit as any other).
//   atan2(y, x)  (|x|, |y|) from the two raw magnitudes, scaled by the same 2^-b (their common
//                scale 2^-F cancels): the ratio y / x is never formed, so every ratio of two
//                64-bit values is the kernel's, exact at two limbs and more, within 1 unit at one.
//   asin, acos   (sqrt(1 - v^2), |v|) with 1 - v^2 = q / 2^(2F) for the integer q = 2^(2F) - m^2,
//                exact in three limbs; its root within 7 units (wide_cosine_of_arcsine).
// So the bound is Q32.32's 72 units for atan and atan2 (coordinates within 1 unit, under the 6
// allowed there) and inverse_error(7) = 80 for asin and acos. |v| above 1 (F below 63, or below
// 64 unsigned) is taken at 1, outside the domain as above.
//
// The ladder: one limb, two, four. The results are below 4 with their last bit at 2^-F, F <= 64:
// the one-limb attempt keeps 62 fraction bits and is skipped above F = 54, where it would keep
// fewer than F + 8 (round_approximation would leave it undecided); two limbs keep 126, at least
// 55 bits past the result's last bit after the bound's 6.3, four keep 254, at least 183.
//
// Exact cases and why the ladder decides. As for Q32.32 (Lindemann-Weierstrass): atan v and
// asin v for a rational v != 0, acos v for a rational v != 1, pi/2 and pi (asin +-1, acos -1,
// atan2 on the axes), and atan2(y, x) for y != 0 (+-atan of the rational |y| / |x|, or pi less
// it) are transcendental, never a midpoint or a multiple of 2^-F. The only rational results are
// the zeros, atan 0, asin 0, acos 1 and atan2(0, x >= 0), with atan2(0, 0) = 0: returned first
// in the directed modes, where they are boundaries; to nearest the first attempt made decides
// them (half a unit from every midpoint).
// That four limbs decide every other argument is argued, not proven. The results nearest a
// boundary by their structure are those of the smallest arguments, f(v) = v -+ v^3/3 or v^3/6
// and atan2 of a ratio r = |y| / |x| >= 2^-64 that is itself a multiple of 2^-F or a midpoint
// (r - r^3/3): at least 2^-64 * 2^-128 / 6 = 2^-194.6 from the boundary, against the four-limb
// bound of 80 * 2^-254 = 2^-247.7. Beyond those, with the usual heuristic (the bits of the true
// values past the result's last one behave as random ones), an attempt that keeps g bits past it
// leaves about 2^-g of the arguments undecided: two limbs an expected 2^9 of the 2^64 arguments
// of a function of one argument at F = 64 (fewer at smaller F), four 2^-119 of them; of atan2's
// 2^128 pairs of a format two limbs leave some 2^73 and four 2^-55, which over the 130 formats
// and four modes is some 2^-46. Were an argument to need more, the last attempt returns its own
// rounding, within 2^-247 of the true value (never fatal).

// sqrt(1 - v^2) for v = m / 2^F with 0 < m < 2^F (F <= 64), within 7 units.
//
// q = 2^(2F) - m^2 lies in [2^(F+1) - 1, 2^(2F)); with t its bit width rounded up to an even
// number (t <= 2F), a = q / 2^t is in [1/4, 1): exact at L limbs for t <= 64 L - 2, truncated
// otherwise (less than one unit below, which the root, of slope 1 / (2 sqrt(a)) <= 1 there, passes
// on as at most one). sqrt(a) = a / sqrt(a) within 4 units (reciprocal_square_root), 1 (the
// product) and 1 (a's truncation), and sqrt(1 - v^2) = sqrt(a) / 2^(F - t/2) within 1 more.
template <int F, std::size_t L>
constexpr wide_fraction<L> wide_cosine_of_arcsine(std::uint64_t m) noexcept {
  constexpr std::size_t limbs = L + 2;  // 2^128 and a shifted up to L limbs' scale
  constexpr unsigned fraction_bits = wide_fraction<L>::fraction_bits;
  const wide_unsigned<limbs> q = wide_unsigned<limbs>::power_of_two(2 * F) -
                                 resize<limbs>(multiply_u64(wide_unsigned<1>::from_u64(m), m));
  const unsigned t = (bit_width(q) + 1) & ~1U;
  const wide_unsigned<limbs> a =
      t <= fraction_bits ? shift_left(q, fraction_bits - t) : shift_right(q, t - fraction_bits);
  const wide_fraction<L> normalised{resize<L>(a)};
  return shift_right(normalised * reciprocal_square_root(normalised), F - static_cast<int>(t / 2));
}

// The error bound of wide_cosine_of_arcsine.
inline constexpr std::uint64_t wide_cosine_of_arcsine_error = 7;

// f(v) for v = +-m / 2^F at L limbs, |v| <= 1 for asin and acos: |f(v)| within its error bound,
// and the sign.
template <inverse_function Function, int F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_wide_inverse(
    std::uint64_t m, bool negative) noexcept {
  if constexpr (Function == inverse_function::arctangent) {
    const int b = F + 1 > scale_of(m) ? F + 1 : scale_of(m);
    return approximation(quadrant_angle(wide_fraction<L>::from_scaled(1, b - F),
                                        wide_fraction<L>::from_scaled(m, b)),
                         0, inverse_error(6), negative);
  } else {
    const bool unit = F < 64 && m == std::uint64_t{1} << (F % 64);
    wide_fraction<L> cosine{};
    if (m == 0)
      cosine = wide_fraction<L>::one();
    else if (!unit)
      cosine = wide_cosine_of_arcsine<F, L>(m);
    return angle_of_sine<Function>(wide_fraction<L>::from_scaled(m, F), cosine,
                                   inverse_error(wide_cosine_of_arcsine_error), negative);
  }
}

// Whether an attempt at L limbs keeps F + 8 bits past the result's last one (see above).
template <int F, std::size_t L>
inline constexpr bool wide_inverse_attempt_kept =
    static_cast<int>(wide_fraction<L>::fraction_bits) >= F + 8;

// f(v) for v = +-m / 2^F in a format whose values are not all Q32.32's, correctly rounded to Out
// in the direction Mode; asin and acos of |v| > 1 are those of the nearer end, outside the domain.
template <inverse_function Function, output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result inverse_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  constexpr std::uint64_t one = f < 64 ? std::uint64_t{1} << (f % 64) : 0;  // 2^F, or none
  const bool outside = Function != inverse_function::arctangent && f < 64 && m > one;
  if (outside) m = one;
  if constexpr (Mode != rounding::to_nearest_even) {
    const bool zero =
        Function == inverse_function::arccosine ? f < 64 && !negative && m == one : m == 0;
    if (zero) return outside ? function_result::outside_domain(0) : function_result::value(0);
  }
  const function_result r = correctly_rounded<1, 2, 4>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (!wide_inverse_attempt_kept<f, L>) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              approximate_wide_inverse<Function, f, L>(m, negative));
        }
      });
  if (outside) return function_result::outside_domain(r.raw);
  return r;
}

// atan2(y, x) for y = +-y_magnitude / 2^F and x = +-x_magnitude / 2^F in a format whose values
// are not all Q32.32's, correctly rounded to Out in the direction Mode; atan2(0, x) = 0 for x >= 0
// returned first in the directed modes.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result atan2_of_wide_arguments(std::uint64_t y_magnitude, bool y_negative,
                                                  std::uint64_t x_magnitude,
                                                  bool x_negative) noexcept {
  if constexpr (Mode != rounding::to_nearest_even) {
    if (y_magnitude == 0 && !x_negative) return function_result::value(0);
  }
  return correctly_rounded<1, 2, 4>(
      [=]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (!wide_inverse_attempt_kept<Out.fraction_bits, L>) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              angle_of_vector<L>(x_magnitude, x_negative, y_magnitude, y_negative));
        }
      });
}

}  // namespace fixedpoint::detail::elementary
