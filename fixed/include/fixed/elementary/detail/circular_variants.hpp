#pragma once

// The kernels of sinpi, cospi and sincos (trigonometric_variants.hpp), made of the circular
// functions' kernels (circular.hpp): each result the exact value rounded once to a multiple of
// 2^-F of the output format in the direction of the rounding mode (long_fixed's: 2^-32, to
// nearest, ties to even), at one limb, then four.
//
// sinpi(x) = sin(pi x) and cospi(x) = cos(pi x). The reduction is exact in integers: for
// x = V / 2^32, |V| mod 2^33 = u (|x| modulo 2, a whole period), k = the integer nearest
// u / 2^31 (the nearest multiple of 1/2) and t = u - k 2^31 in [-2^30, 2^30), so that
// |x| = (an even number) + k/2 + t / 2^32 and pi |x| = k pi/2 + r (modulo 2 pi) with
// r = pi t / 2^32, |r| <= pi/4. r is formed as floor(pi/2'' 2|t| / 2^32) from pi/2 at L + 1 limbs:
// below r by less than 1 + 2^-33 units of the circular format (the product's floor, and 2|t| <=
// 2^31 times the constant's truncation at 2^-64 units), where the kernels are argued for 1 unit:
// their bounds of 8 units, used as 16 (circular.hpp), hold with that margin. Then the kernels and
// the quadrant's signs of sin and cos (approximate_reduced), within 16 units.
//
// Exact cases, found first: t = 0, x a multiple of 1/2, where sin(pi x) and cos(pi x) are 0 or
// +-1 (+-1 saturating in a format that does not hold it). For every other x (a dyadic rational
// not a multiple of 1/2), sin(pi x) and cos(pi x) are algebraic and irrational (Niven: the only
// rational values of sin and cos at rational multiples of pi are 0, +-1/2 and +-1, and +-1/2 asks
// x to be a multiple of 1/6 that is not one of 1/2), so never a midpoint between two multiples of
// 2^-F, nor (in a directed mode) such a multiple. That the four-limb attempt decides every
// one of them is argued, not proven, as for sin and cos (circular.hpp): it decides every result
// farther than 2^-218 units from a midpoint, and the 2^63 distances, if they behave as uniform
// draws, come nowhere near that.
//
// sincos(x) is sin(x) and cos(x) from one reduction (circular.hpp's): each rounded on its own,
// and each that the one-limb attempt leaves undecided computed again at four limbs, as sin and
// cos do; in a directed mode sincos(0) = {0, 1} is returned first, as sin and cos return theirs.
// Its results are those of sin and cos, bit for bit, in every format and mode.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/circular.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/circular_tables.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// |x| modulo 2 as k/2 + t / 2^32 with |t| <= 2^30: k (0 to 4) and t.
struct half_multiple {
  std::uint64_t k = 0;
  std::int64_t t = 0;
};

constexpr half_multiple nearest_half_multiple(std::int64_t v) noexcept {
  const std::uint64_t u = magnitude(v) & ((std::uint64_t{1} << 33) - 1);
  const std::uint64_t k = (u + (std::uint64_t{1} << 30)) >> 31;
  return {k, static_cast<std::int64_t>(u) - static_cast<std::int64_t>(k << 31)};
}

// pi |x| = k pi/2 + r (modulo 2 pi) at L limbs (bound at the top).
template <std::size_t L>
constexpr reduced_argument<L> reduce_half_multiple(const half_multiple& h) noexcept {
  const std::uint64_t twice_t = 2 * magnitude(h.t);  // at most 2^31
  // pi/2'' 2|t| in units of 2^-(64 (L + 1) - 2) / 2^32, to the circular format: 2^-96 of it.
  const wide_unsigned<L> r = resize<L>(shift_right(multiply_u64(half_pi<L + 1>.bits, twice_t), 96));
  return {{r}, h.t < 0, static_cast<unsigned>(h.k & 3)};
}

// sin(pi x) or cos(pi x) for x = v / 2^32 at L limbs: |f| within 16 units, and the sign.
template <circular_function F, std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> approximate_circular_pi(
    std::int64_t v) noexcept {
  return approximate_reduced<F, L>(reduce_half_multiple<L>(nearest_half_multiple(v)), v < 0);
}

// The attempt at L limbs, for x not a multiple of 1/2.
template <circular_function F, output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> circular_pi_attempt(std::int64_t v) noexcept {
  return round_approximation<Out, Mode, L, Last>(approximate_circular_pi<F, L>(v));
}

// sin(pi x) or cos(pi x) correctly rounded to Out in the direction Mode, for x = v / 2^32.
template <circular_function F, output_format Out = long_fixed_output,
          rounding Mode = rounding::to_nearest_even>
constexpr function_result circular_pi_result(std::int64_t v) noexcept {
  const half_multiple h = nearest_half_multiple(v);
  if (h.t == 0) {
    // sin(k pi/2) = 0, 1, 0, -1 (odd in x); cos(k pi/2) = 1, 0, -1, 0 (even), k mod 4.
    const unsigned quadrant = static_cast<unsigned>(h.k & 3);
    if constexpr (F == circular_function::sine) {
      if (quadrant % 2 == 0) return function_result::value(0);
      return exact_result<Out, Mode>(1, 0, (quadrant == 3) != (v < 0));
    } else {
      if (quadrant % 2 != 0) return function_result::value(0);
      return exact_result<Out, Mode>(1, 0, quadrant == 2);
    }
  }
  return correctly_rounded<1, 4>(
      [v]<std::size_t L, bool Last>() { return circular_pi_attempt<F, Out, Mode, L, Last>(v); });
}

template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result sinpi_result(std::int64_t v) noexcept {
  return circular_pi_result<circular_function::sine, Out, Mode>(v);
}
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result cospi_result(std::int64_t v) noexcept {
  return circular_pi_result<circular_function::cosine, Out, Mode>(v);
}

struct sine_and_cosine {
  function_result sine;
  function_result cosine;
};

// sin x and cos x, each correctly rounded to Out in the direction Mode, from one reduction at
// one limb.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr sine_and_cosine sincos_results(std::int64_t v) noexcept {
  if constexpr (Mode != rounding::to_nearest_even) {
    if (v == 0) return {function_result::value(0), exact_result<Out, Mode>(1, 0, false)};
  }
  const reduced_argument<1> r = reduce_argument<1>(magnitude(v));
  const auto sine = round_approximation<Out, Mode, 1, false>(
      approximate_reduced<circular_function::sine, 1>(r, v < 0));
  const auto cosine = round_approximation<Out, Mode, 1, false>(
      approximate_reduced<circular_function::cosine, 1>(r, v < 0));
  const auto wider = [v]<circular_function F>() {
    return wider_attempts<4>(
        [v]<std::size_t L, bool Last>() { return circular_attempt<F, Out, Mode, L, Last>(v); });
  };
  return {sine ? *sine : wider.template operator()<circular_function::sine>(),
          cosine ? *cosine : wider.template operator()<circular_function::cosine>()};
}

}  // namespace fixedpoint::detail::elementary
