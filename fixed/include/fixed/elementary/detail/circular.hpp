#pragma once

// The kernels of sin, cos and tan (trigonometric.hpp).
//
// How each result is found. For x = V / 2^32 (|V| <= 2^63):
//
// 1. Reduction, exact to far below a unit: k = the integer nearest 2x/pi (from a 64-bit 2/pi; an
//    estimate that is one off would only leave |r| a little above pi/4, which the kernels allow),
//    then r = x - k pi/2 from pi/2 to 64 (L + 1) bits: the product k pi/2 is exact but for k
//    times the truncation of pi/2, less than 2^31 * 2^-(64L + 62), and the difference is exact.
//    How close r can come to 0 (the cancellation): the nearest approach of V / 2^32 to a non-zero
//    multiple of pi/2 for |V| <= 2^63 is found from the convergents of pi * 2^31 (the best
//    approximations k pi 2^31 ~ V): |r| >= 2^-66.25, at V = 2774851117601566901, k = 411301173
//    (tests/oracle/circular_oracle_test.cpp repeats the search and checks this bound). Since
//    the results are rounded to absolute units of 2^-32, a small r costs nothing for sin and
//    cos; for tan it bounds the relative error of sin r that the quotient cos r / sin r needs.
//
// 2. Kernels at L limbs of 64 bits (wide_fraction<L>, two integer bits, ulp 2^-(64L - 2)):
//    sin |r| and cos |r| by their Taylor series to degree 12L + 9 (19 and 18 at one limb), in
//    Horner's form in r^4 over pairs of terms, with every partial sum positive; tan as a
//    quotient of the two, by Newton's reciprocal. Each kernel states its error bound in
//    units at its code.
//
// 3. The rounding decision of every elementary function (rounding_decision.hpp, through
//    round_approximation in precision_ladder.hpp): the approximation a with error bound E rounds
//    as the exact value does unless a point within E of a is halfway between two multiples of
//    2^-32. The fast path is L = 1 (one 64-bit limb, 62 fraction bits: bound 2^-57 or so, so it
//    leaves undecided about one input in 2^24); the slow path is L = 4 (254 fraction bits).
//
// Why the slow path always decides, and where that is proven and where argued. A decision made
// is correct whatever the input, from the error bounds alone. The results are never exactly
// halfway: sin, cos and tan of a non-zero rational are transcendental (Lindemann-Weierstrass),
// and a halfway point is rational. So a finite precision decides every input, but no bound on
// how close a result can come to a halfway point is known for all 2^64 inputs (finding it is an
// exhaustive search of the kind made for binary64 functions, not done here). The slow path
// decides every input whose exact result is farther from a halfway point than its error bound,
// in units of 2^-32: 2^-218 for sin and cos, 2^-216 for the inverse functions, and for tan from
// 2^-216 down to 2^-152 where it is largest, within 2^-31 of a pole (the quotient's error grows
// with 1/sin r there). If the 2^64 distances behave like independent uniform draws, the nearest
// is about 2^-64 units, and one within 2^-152 has a chance near 2^-87. The slow path stops
// there: an input it leaves undecided gets the nearest of its 254-bit approximation, which is
// then the correctly rounded result unless that chance came up. The same holds for the output
// formats of fewer fraction bits and for the directed modes: their boundaries (the midpoints to
// nearest, the multiples in a directed mode, of 2^-F for F <= 32) are all among the multiples of
// 2^-33, so the same error bounds decide them, and the exact results (sin 0, tan 0, cos 0, and
// the inverse functions at 0 and acos at 1) are returned before any interval. The oracle tests
// (MPFR at 320 bits) check the decisions and every stated bound case by case, and the table of the
// nearest cases found by a search (tests/oracle/inputs/circular_hard_cases.hpp, down to 2^-36.6
// units) the slow path's decisions where the fast path cannot make them.
//
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/circular_tables.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"

namespace fixedpoint::detail::elementary {

// |x| - k pi/2 for |x| = u / 2^32: the magnitude of r in wide_fraction<L>, its sign and k mod 4.
template <std::size_t L>
struct reduced_argument {
  wide_fraction<L> magnitude;  // at most 1 unit below |r|; |r| < 0.7854
  bool negative = false;
  unsigned quadrant = 0;
};

template <std::size_t L>
FIXEDPOINT_INLINE constexpr reduced_argument<L> reduce_argument(std::uint64_t u) noexcept {
  // k = round(u * (2/pi) / 2^32) from the top half of u * floor(2^64 * 2/pi): at most 2^-33 away
  // from the exact product, below 2^31.
  const std::uint64_t k = (multiply_64(u, two_over_pi_64).high + (std::uint64_t{1} << 31)) >> 32;
  // In L + 2 limbs, modulo 2^(64 (L + 2)): u * 2^(64L + 30) less k times
  // floor(pi/2 * 2^(64L + 62)), which is r * 2^(64L + 62) to within k units.
  wide_unsigned<L + 2> value = shift_left(wide_unsigned<L + 2>::from_u64(u), 64 * L + 30);
  subtract_in_place(value, multiply_u64(half_pi<L + 1>.bits, k));
  reduced_argument<L> result;
  result.quadrant = static_cast<unsigned>(k & 3U);
  result.negative = (value.limbs[L + 1] >> 63) != 0;
  if (result.negative) value = wide_unsigned<L + 2>{} - value;
  // |r| < 2^(64L + 62) in the scale above; one limb less is the scale 2^(64L - 2).
  result.magnitude.bits = resize<L>(shift_right(value, 64));
  return result;
}

// c_0 - z c_1 + z^2 c_2 - ... +- z^n c_n for the n + 1 coefficients c and z <= 0.62, where
// z c_(i+1) <= c_i / 2: as P_0 + z^2 (P_1 + z^2 (P_2 + ...)) with the pairs P_i = c_(2i) -
// z c_(2i+1) (c_n alone for an even n), each positive, so that every partial sum is too and the
// pairs are independent of one another: the dependent chain is the Horner scheme in z^2, half as
// long as the one in z.
template <std::size_t L, std::size_t N>
constexpr wide_fraction<L> alternating_series(const std::array<wide_fraction<L>, N>& c,
                                              const wide_fraction<L>& z) noexcept {
  const auto pair = [&](std::size_t i) {
    return 2 * i + 1 < N ? c[2 * i] - z * c[2 * i + 1] : c[2 * i];
  };
  const wide_fraction<L> z2 = z * z;
  constexpr std::size_t pairs = (N + 1) / 2;
  wide_fraction<L> h = pair(pairs - 1);
  for (std::size_t i = pairs - 1; i-- > 0;) h = pair(i) + z2 * h;
  return h;
}

// sin |r| and cos |r| for |r| < 0.7854 given within 1 unit (below) share the errors of the
// alternating series in z = r^2, in units: z within 1.6 + 1 (2 |r| times 1, and the
// truncation), z^2 <= 0.381 within 2 * 0.617 * 2.6 + 1 < 4.2. A pair P_i past the first gains
// its coefficient's 1, the product's 1, c_(2i+1)'s 1 times z < 0.62 and z's error times
// c_(2i+1) <= 1/120, under 2.7; each partial sum H_i = P_i + z^2 H_(i+1) past the first gains a
// pair's 2.7, the product's 1, H_(i+1)'s error times 0.381 and z^2's error times H_(i+1) <= 1/120:
// at most (3.7 + 0.04) / (1 - 0.381) < 6.1.

// sin |r|: at most 8 units from the exact value.
//
// sin r = r (c0 - z c1 + z^2 c2 - ...) with c_i = 1/(2i+1)!, up to c_n with n = 6L + 4 (9 at one
// limb): the series alternates with decreasing terms, so the remainder is below the first term
// left out, r^(2n + 3) / (2n + 3)!, below 2^-(64L + 5) (2^-72 at one limb), under a unit. The
// first pair 1 - z c1 (c0 = 1 exact) gains the product's 1, c1's 1 times z and z's error times
// 1/6: 2.1; H_0 adds the product's 1, 0.381 * 6.1 and 4.2 / 120: under 5.5. Then r H_0 adds 1
// (r's) + 0.79 * 5.5 + 1 (truncation): 6.4, with the series remainder under 8.
template <std::size_t L>
constexpr wide_fraction<L> sine_kernel(const wide_fraction<L>& r) noexcept {
  return r * alternating_series(inverse_odd_factorials<L>, r * r);
}

// cos |r|: at most 8 units from the exact value.
//
// cos r = d0 - z d1 + z^2 d2 - ... with d_i = 1/(2i)!, to d_n, n = 6L + 4 (9 at one limb): the
// remainder is below r^(2n + 2) / (2n + 2)!, below 2^-(64L + 2) (2^-68 at one limb). The first
// pair 1 - z / 2 (both exact) gains the product's 1 and z's error times 1/2: 2.3; H_0 = cos r adds
// the product's 1, 0.381 * 6.1 and 4.2 times H_1 <= 1/24: under 5.9, under 7 with the remainder.
template <std::size_t L>
constexpr wide_fraction<L> cosine_kernel(const wide_fraction<L>& r) noexcept {
  return alternating_series(inverse_even_factorials<L>, r * r);
}

// The error bound, in units, used for each kernel's result: twice the largest argued above.
inline constexpr std::uint64_t kernel_error = 16;

enum class circular_function { sine, cosine, tangent };

// f(x) for |x| = k pi/2 + r, r given by its reduction (also sinpi's and cospi's, whose r is pi
// times the rest of x modulo 1/2: circular_variants.hpp), at L limbs: |f(x)| within its error
// bound, and the sign.
template <circular_function F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_reduced(
    const reduced_argument<L>& r, bool x_negative) noexcept {
  const bool odd = (r.quadrant & 1U) != 0;
  if constexpr (F == circular_function::sine) {
    // sin(k pi/2 + r) = sin r, cos r, -sin r, -cos r for k mod 4 = 0, 1, 2, 3.
    return approximation(odd ? cosine_kernel(r.magnitude) : sine_kernel(r.magnitude), 0,
                         kernel_error, (r.quadrant >= 2) != ((!odd && r.negative) != x_negative));
  } else if constexpr (F == circular_function::cosine) {
    // cos(k pi/2 + r) = cos r, -sin r, -cos r, sin r.
    return approximation(odd ? sine_kernel(r.magnitude) : cosine_kernel(r.magnitude), 0,
                         kernel_error, (r.quadrant == 1 || r.quadrant == 2) != (odd && r.negative));
  } else {
    // tan(k pi/2 + r) = tan r for even k, -cot r = -cos r / sin r for odd k.
    const bool negative = odd != (r.negative != x_negative);
    const wide_fraction<L> s = sine_kernel(r.magnitude);
    const wide_fraction<L> c = cosine_kernel(r.magnitude);
    {
      if (!odd) {
        // tan |r| = 2 (s / (2c)) with 2c in [1.41, 2] (error 16): s/(2c) <= 0.5 within the
        // quotient's 2 + 3.3 * 0.5, s's 8 units over 2c and 2c's 16 times s / (2c)^2 <= 0.36:
        // under 16; doubled (the scale 1), 32.
        return approximation(quotient(s, shift_left(c, 1)), 1, 32, negative);
      } else {
        if (s.is_zero()) {  // |r| below a unit: undecided here (|r| >= 2^-66.25 always)
          return approximation(wide_fraction<L>{}, 0, ~std::uint64_t{0} >> 1, negative);
        }
        // cot |r| = (c / b) * 2^e for b = s * 2^e in [1, 2), within 8 * 2^e units; c / b <= 1
        // within the quotient's 2 + 3.3, c's 8 units over b and b's 8 * 2^e times c / b^2 <= 1
        // (to first order, and the second order is below it while 8 * 2^e is below a thousandth
        // of the range, which holds wherever the decision can succeed): 13.3 + 8 * 2^e; doubled:
        // 28 + 16 * 2^e.
        const int e = leading_zeros(s) - 1;
        if (e >= 34) {  // sin |r| < 2^-33: |cot r| > 0.7 * 2^33
          scaled_approximation<L> saturated;
          saturated.negative = negative;
          saturated.saturated = true;
          return saturated;
        }
        return approximation(quotient(c, shift_left(s, e)), e, 28 + (std::uint64_t{16} << e),
                             negative);
      }
    }
  }
}

// f(x) for x = v / 2^32 at L limbs: |f(x)| within its error bound, and the sign.
template <circular_function F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_circular(std::int64_t v) noexcept {
  return approximate_reduced<F, L>(reduce_argument<L>(magnitude(v)), v < 0);
}

// The attempt at L limbs.
template <circular_function F, output_format Out, rounding Mode, std::size_t L, bool Last>
FIXEDPOINT_INLINE constexpr std::optional<function_result> circular_attempt(
    std::int64_t v) noexcept {
  return round_approximation<Out, Mode, L, Last>(approximate_circular<F, L>(v));
}

// f(x) correctly rounded to Out in the direction Mode, for x = v / 2^32: at one limb, then at
// four. The exact results, sin 0 = tan 0 = 0 and cos 0 = 1, are the boundaries of the directed
// modes, returned first there (to nearest the first attempt decides them, half a unit from every
// midpoint); every other result is transcendental.
template <circular_function F, output_format Out = long_fixed_output,
          rounding Mode = rounding::to_nearest_even>
constexpr function_result circular_result(std::int64_t v) noexcept {
  if constexpr (Mode != rounding::to_nearest_even) {
    if (v == 0)
      return F == circular_function::cosine ? exact_result<Out, Mode>(1, 0, false)
                                            : function_result::value(0);
  }
  return correctly_rounded<1, 4>(
      [v]<std::size_t L, bool Last>() { return circular_attempt<F, Out, Mode, L, Last>(v); });
}

}  // namespace fixedpoint::detail::elementary
