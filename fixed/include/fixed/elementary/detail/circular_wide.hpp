#pragma once

// The kernels of sin, cos, tan, sincos, sinpi and cospi for the formats whose values are not all
// Q32.32's (the 64-bit ones other than Q32.32, of any F from 0 to 64, and the unsigned 32-bit one
// without fraction bits), from the format's own raw value: x = +-m / 2^F with m below 2^64. Each
// result is the exact value rounded once to a multiple of 2^-F of the output format in the
// direction of the rounding mode, at one limb (for F up to 54), then two, then four. The kernels
// of sin |r| and cos |r| and the rounding are those of the other formats (circular.hpp,
// precision_ladder.hpp); what is new here is the reduction of arguments up to 2^64 and the
// cotangent near the poles, where a result can reach 2^64.
//
// Reduction at L limbs, in N = L + 3 limbs. k = the integer nearest |x| 2/pi, from
// floor(2/pi * 2^128) times m: that product is below m 2/pi 2^128 by less than m < 2^64, so the
// estimate is within 2^-64 of |x| 2/pi and k leaves |r| at most pi/4 + 2^-63, below the kernels'
// 0.7854. k is below 2^63.4. Then r' = |x| - k pi/2' with pi/2' = floor(pi/2 * 2^G) / 2^G,
// G = 64 N - 2 (the table of pi holds 504 fraction bits, and G is at most 446): m 2^(G - F) less
// k times that integer, modulo 2^(64 N), is r' 2^G exactly, and |r'| < 1 fits with its sign.
// r' exceeds r by k (pi/2 - pi/2') < 2^(63.4 - G), which is 2^-128.6 units of the L-limb
// magnitude (units of 2^-(64 L - 2), 192 bits above 2^-G): the magnitude, r' 2^G shifted down, is
// within 1 + 2^-128 units of |r|, where the kernels are argued for 1 unit below and their bounds
// of 8 units are used as 16 (circular.hpp). No lower bound on |r| is needed: sin and cos are
// rounded at absolute units of 2^-F with F <= 64, far above the 2^-250 of the error at four
// limbs, and the cotangent below reads |r| relative to itself.
//
// Cotangent, for tan at an odd k: cot |r| = cos |r| / sin |r|, with sin |r| = |r| S(r^2) and S the
// series of sin r / r (the sine kernel's series, within 5.5 units, and its remainder over |r|
// below a unit). |r| is read at its own scale, b = |r'| 2^e0 in [1, 2) from r' 2^G, within
// 1 + 2^(e0 - 128.6) units, so that the quotient keeps its relative precision however small |r|
// is. Where e0 >= top + 3 (top the format's integer bits, max() < 2^top), |r| < 2^-(top + 2)
// (to within 2^(63.4 - G)) and cot |r| > cos(1/2) 2^(top + 2) > 2^top: the result saturates in
// every mode, and e0 <= 66 below. d = b S within b 6.5 + S + 1 < 15 units of 2^e0 sin |r|; where
// d < 1 it is doubled (b < 1.12 there: within 19 units), so that d is in [1, 2) at the exponent e.
// The quotient c / d of the cosine kernel's c (8 units) is within 2 + 3.3 (quotient) + 8 (c) +
// 19 (d, times c / d^2 <= 1) < 33 units, used as 66: cot |r| = (c / d) 2^e within 66 units of
// 2^(e - (64 L - 2)). The even k keep circular.hpp's tan |r| = 2 (s / (2c)), within 32 units.
//
// sinpi and cospi: |x| modulo 2 as k/2 + t / 2^F with k from 0 to 4 and |t| <= 2^(F - 2), in
// integers; r = pi t / 2^F as floor(pi/2'' 2|t| / 2^F) from pi/2 at L + 2 limbs, below pi |t| /
// 2^F by less than 1 + 2^-129 units (the floor, and 2|t| / 2^F <= 1/2 times the constant's
// truncation, below 2^-128 units). Then the kernels and the quadrant's signs
// (approximate_reduced), within 16 units, as for the other formats (circular_variants.hpp).
//
// Exact cases, returned first: sin 0 = tan 0 = 0 and cos 0 = 1 (saturating where max() < 1: the
// unsigned format with 64 fraction bits and the signed ones with 63 and 64), and sinpi, cospi at
// the multiples of 1/2 (0 or +-1), which in a format with at most one fraction bit are all its
// values. Every other result is irrational, so never a boundary of the rounding (a midpoint to
// nearest, a multiple of 2^-F in a directed mode, both rational): sin, cos and tan of a non-zero
// rational are transcendental (Lindemann-Weierstrass), and sin(pi x), cos(pi x) of a rational x
// are rational only at the multiples of 1/6 (Niven: the values 0, +-1/2, +-1), and a dyadic
// multiple of 1/6 is a multiple of 1/2.
//
// Why the last attempt suffices: argued, not proven, as for the other formats (circular.hpp). At
// four limbs the approximation keeps 254 fraction bits at its own scale; a result's last bit lies
// at most 64 bits below 1 for sin, cos, sinpi and cospi (F <= 64), and at most 67 below its
// leading one for the cotangent (e <= top + 3 and F + top <= 64), so that some 180 bits lie past
// the rounding position beyond the error bound (4 bits for 16 units, 7 for 66). An argument is
// left undecided only where its exact result lies that close to a boundary; if the distances
// behave as independent uniform draws, the chance that one of the 2^64 arguments of any of these
// formats, in any mode, does so is below 2^-100. An argument left undecided there would get the
// rounding of the four-limb approximation, within 2^-180 units of the true value. The attempt at
// two limbs keeps at least some 52 bits by the same count (58 for sin and cos at F = 64, 52 for
// the cotangent near a pole), so the four-limb one runs for about one argument in 2^52 or fewer.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/circular.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/circular_tables.hpp"
#include "fixed/elementary/detail/circular_variants.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// floor(2/pi * 2^128), for the quadrant of an argument up to 2^64.
inline constexpr wide_unsigned<2> two_over_pi_128 = table_entry_at<2, 128>(tables::two_over_pi);

// |x| - k pi/2 for |x| = m / 2^F at L limbs (bound at the top): the magnitude at L limbs with the
// sign and k mod 4, and |r'| 2^G at its full width.
template <std::size_t L>
struct wide_reduced_argument {
  static constexpr std::size_t limbs = L + 3;
  static constexpr unsigned scale_bits = 64 * limbs - 2;  // G

  reduced_argument<L> argument;
  wide_unsigned<limbs> scaled;
};

template <int F, std::size_t L>
FIXEDPOINT_INLINE constexpr wide_reduced_argument<L> reduce_wide_argument(
    std::uint64_t m) noexcept {
  using reduction = wide_reduced_argument<L>;
  constexpr std::size_t n = reduction::limbs;
  // k = round(m * floor(2^128 * 2/pi) / 2^(128 + F)): the product and the half below 2^193.
  wide_unsigned<4> estimate = resize<4>(multiply_u64(two_over_pi_128, m));
  add_in_place(estimate, wide_unsigned<4>::power_of_two(static_cast<unsigned>(127 + F)));
  const std::uint64_t k = shift_right(estimate, static_cast<unsigned>(128 + F)).limbs[0];
  // m 2^(G - F) - k floor(pi/2 2^G), modulo 2^(64 N): r' 2^G.
  wide_unsigned<n> value =
      shift_left(wide_unsigned<n>::from_u64(m), reduction::scale_bits - static_cast<unsigned>(F));
  subtract_in_place(value, resize<n>(multiply_u64(half_pi<n>.bits, k)));
  reduction result;
  result.argument.quadrant = static_cast<unsigned>(k & 3U);
  result.argument.negative = (value.limbs[n - 1] >> 63) != 0;
  if (result.argument.negative) value = wide_unsigned<n>{} - value;
  result.scaled = value;
  // The L-limb scale 2^(64 L - 2) is 192 bits above 2^-G.
  result.argument.magnitude.bits = resize<L>(shift_right(value, 192));
  return result;
}

// -cot r's magnitude for tan at an odd k (bound at the top), or a saturated approximation where it
// is beyond Out's range.
template <output_format Out, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> wide_cotangent(
    const wide_reduced_argument<L>& w, bool negative) noexcept {
  constexpr int top = Out.width - Out.fraction_bits - (Out.is_signed ? 1 : 0);
  const int e0 = static_cast<int>(wide_reduced_argument<L>::scale_bits + 1) -
                 static_cast<int>(bit_width(w.scaled));
  if (e0 >= top + 3) {
    scaled_approximation<L> saturated;
    saturated.negative = negative;
    saturated.saturated = true;
    return saturated;
  }
  const wide_fraction<L>& r = w.argument.magnitude;
  const wide_fraction<L> b{resize<L>(shift_right(w.scaled, static_cast<unsigned>(192 - e0)))};
  wide_fraction<L> d = b * alternating_series(inverse_odd_factorials<L>, r * r);
  int e = e0;
  if (d < wide_fraction<L>::one()) {
    d = shift_left(d, 1);
    ++e;
  }
  return approximation(quotient(cosine_kernel(r), d), e, 66, negative);
}

// The first attempt's limbs: one limb keeps 62 fraction bits, which leave the rounding at 2^-F
// undecided for F above 54 (round_approximation), so those formats start at two.
template <output_format Out, std::size_t L>
inline constexpr bool skips_wide_attempt = L == 1 && Out.fraction_bits > 54;

// |f(x)| within its error bound, and the sign, for x = +-m / 2^F (m > 0) at L limbs.
template <circular_function Function, output_format Out, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_wide_circular(
    std::uint64_t m, bool negative) noexcept {
  const wide_reduced_argument<L> w = reduce_wide_argument<Out.fraction_bits, L>(m);
  if constexpr (Function == circular_function::tangent) {
    // tan(k pi/2 + r) = -cot r for an odd k.
    if ((w.argument.quadrant & 1U) != 0)
      return wide_cotangent<Out, L>(w, w.argument.negative == negative);
  }
  return approximate_reduced<Function, L>(w.argument, negative);
}

// sin(pi x) or cos(pi x) within its error bound, for x = +-m / 2^F not a multiple of 1/2 at L
// limbs, from |x| mod 2 = k/2 + t / 2^F (F >= 2).
template <circular_function Function, output_format Out, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_wide_circular_pi(
    const half_multiple& h, bool negative) noexcept {
  // pi/2'' 2|t| in units of 2^-(64 (L + 2) - 2) / 2^F, to the L-limb scale.
  const std::uint64_t twice_t = 2 * static_cast<std::uint64_t>(h.t < 0 ? -h.t : h.t);
  const reduced_argument<L> r{
      {resize<L>(shift_right(multiply_u64(half_pi<L + 2>.bits, twice_t),
                             128 + static_cast<unsigned>(Out.fraction_bits)))},
      h.t < 0,
      static_cast<unsigned>(h.k & 3U)};
  return approximate_reduced<Function, L>(r, negative);
}

// f(x) for x = +-m / 2^F (m > 0) at L limbs.
template <circular_function Function, output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> wide_circular_attempt(std::uint64_t m,
                                                               bool negative) noexcept {
  if constexpr (skips_wide_attempt<Out, L>) {
    return std::nullopt;
  } else {
    return round_approximation<Out, Mode, L, Last>(
        approximate_wide_circular<Function, Out, L>(m, negative));
  }
}

// f(x) correctly rounded to Out in the direction Mode, for x = +-m / 2^F.
template <circular_function Function, output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result circular_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  if (m == 0)
    return Function == circular_function::cosine ? exact_result<Out, Mode>(1, 0, false)
                                                 : function_result::value(0);
  return correctly_rounded<1, 2, 4>([m, negative]<std::size_t L, bool Last>() {
    return wide_circular_attempt<Function, Out, Mode, L, Last>(m, negative);
  });
}

// sin x and cos x, each correctly rounded to Out in the direction Mode, from one reduction at the
// first attempt's limbs; each left undecided there is found as sin and cos find it.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr sine_and_cosine sincos_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  if (m == 0) return {function_result::value(0), exact_result<Out, Mode>(1, 0, false)};
  std::optional<function_result> sine;
  std::optional<function_result> cosine;
  if constexpr (!skips_wide_attempt<Out, 1>) {
    const wide_reduced_argument<1> w = reduce_wide_argument<Out.fraction_bits, 1>(m);
    sine = round_approximation<Out, Mode, 1, false>(
        approximate_reduced<circular_function::sine, 1>(w.argument, negative));
    cosine = round_approximation<Out, Mode, 1, false>(
        approximate_reduced<circular_function::cosine, 1>(w.argument, negative));
  }
  const auto wider = [m, negative]<circular_function Function>() {
    return wider_attempts<2, 4>([m, negative]<std::size_t L, bool Last>() {
      return wide_circular_attempt<Function, Out, Mode, L, Last>(m, negative);
    });
  };
  return {sine ? *sine : wider.template operator()<circular_function::sine>(),
          cosine ? *cosine : wider.template operator()<circular_function::cosine>()};
}

// |x| modulo 2 for x = +-m / 2^F as k/2 + t / 2^F with |t| <= 2^(F - 2) (t = 0 for F <= 1).
template <int F>
constexpr half_multiple nearest_wide_half_multiple(std::uint64_t m) noexcept {
  if constexpr (F == 0) {
    return {2 * (m & 1U), 0};
  } else if constexpr (F == 1) {
    return {m & 3U, 0};
  } else {
    // |x| mod 2 = q/4 + low / 2^F with q from 0 to 7: k = q/2 rounded half up, t = low or low
    // less a quarter, without forming 2^(F + 1) (which F = 64 does not hold).
    const std::uint64_t quarter = std::uint64_t{1} << (F - 2);
    const std::uint64_t q = (m >> (F - 2)) & 7U;
    const std::uint64_t low = m & (quarter - 1);
    if (q % 2 == 0) return {q / 2, static_cast<std::int64_t>(low)};
    return {(q + 1) / 2, -static_cast<std::int64_t>(quarter - low)};
  }
}

// sin(pi x) or cos(pi x) correctly rounded to Out in the direction Mode, for x = +-m / 2^F.
template <circular_function Function, output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result circular_pi_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  const half_multiple h = nearest_wide_half_multiple<f>(m);
  if (h.t == 0) {
    // sin(k pi/2) = 0, 1, 0, -1 (odd in x); cos(k pi/2) = 1, 0, -1, 0 (even), k mod 4.
    const unsigned quadrant = static_cast<unsigned>(h.k & 3U);
    if constexpr (Function == circular_function::sine) {
      if (quadrant % 2 == 0) return function_result::value(0);
      return exact_result<Out, Mode>(1, 0, (quadrant == 3) != negative);
    } else {
      if (quadrant % 2 != 0) return function_result::value(0);
      return exact_result<Out, Mode>(1, 0, quadrant == 2);
    }
  }
  if constexpr (f >= 2) {
    return correctly_rounded<1, 2, 4>(
        [h, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
          if constexpr (skips_wide_attempt<Out, L>) {
            return std::nullopt;
          } else {
            return round_approximation<Out, Mode, L, Last>(
                approximate_wide_circular_pi<Function, Out, L>(h, negative));
          }
        });
  } else {
    return function_result::value(0);  // every x is a multiple of 1/2 (t = 0 above)
  }
}

}  // namespace fixedpoint::detail::elementary
