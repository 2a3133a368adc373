#pragma once

// The kernels of sinh, cosh and tanh (hyperbolic.hpp), made of exp's approximation
// (exponential.hpp): each result the exact value rounded once to a multiple of 2^-F of the output
// format in the direction of the rounding mode (long_fixed's: 2^-32, to nearest, ties to even),
// decided by the precision ladder at 64, 128, 256 and 512 bits.
//
// Method and error bounds, in units u = 2^-(64 L - 8) at L limbs (precision_ladder.hpp), for
// x = V / 2^32 other than 0, which all three reduce to |x| (sinh and tanh are odd, cosh even):
//   - sinh |x| = (e^|x| - e^-|x|) / 2 and cosh |x| = (e^|x| + e^-|x|) / 2 from exp_approximation
//     of |x| (mantissa M, exponent k >= 0, within 85 units) and of -|x| (M', k' < 0, within 85
//     units of its own exponent): M' shifted right by k - k' to the exponent k (a floor: within
//     85 2^(k' - k) + 1 < 44 units there), then the sum or the difference, halved by taking the
//     exponent k - 1: within 129 units. The difference is positive: e^|x| - e^-|x| >= 2^-31 is
//     some 2^24 units or more.
//   - tanh |x| = (1 - b) / (1 + b) for b = e^(-2|x|) in (0, 1): b from exp_approximation of
//     -2|x| (exponent below 0, |x| < 12 so 2|x| < 24 and the exponent at least -35, within 88
//     units of it), shifted to the exponent 0 (within 88 / 2 + 1 = 45 units), then moved into
//     the circular functions' format (circular_fraction.hpp: 6 fraction bits more, so 45 units
//     become 45 * 64 = 2880 of its units). The quotient n / d of n = 1 - b and d = 1 + b in
//     (1, 2) is within 2 + 3.3 of its units of n' / d' (quotient()), and n' / d' within
//     (2880 + 2880 n / d) / d < 5760 of n / d: 5766 units in all.
// The rounding is absolute (to multiples of 2^-F), so the cancellation in e^|x| - e^-|x| and
// 1 - b near 0 costs nothing: the interval around a small result is as narrow as anywhere.
// Why the ladder always decides: sinh, cosh and tanh of a rational x other than 0 are
// transcendental (e^x is, and each is a rational function of it), and sinh(0) = tanh(0) = 0 and
// cosh(0) = 1 are returned first. So no true value is a midpoint between two multiples of 2^-F,
// nor (in a directed mode) a multiple of 2^-F for any F up to 32, and the interval shrinks with
// the precision until it holds none. Near 0 a directed mode's boundary is the multiple next to
// x itself (sinh(x) - x is about x^3 / 6, 2^-98.6 or more): the attempt at 128 bits decides it.
// That 512 bits always suffice is argued, not proven, as for exp (exponential.hpp): the
// heuristic of random bits beyond the rounding position. The structured near-ties close to 0
// (sinh(x) 2^32 = V + V^3 / (6 2^64) + ..., tanh(x) 2^32 = V - V^3 / (3 2^64) + ...,
// cosh(x) 2^32 = 2^32 + V^2 / 2^33 + ...) do not contradict it: where the first terms sum to a
// half, the next keeps the value far above 2^-380 units from the midpoint. The nearest that the
// search of
// tests/oracle/tools/elementary_hard_case_search.cpp found
// (tests/elementary/elementary_hard_cases.hpp) lie 2^-20.7 (sinh), 2^-36.6 (cosh) and 2^-34.4
// (tanh) units from a midpoint, which the attempt at 128 bits decides.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/elementary/detail/exponential_variants.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

enum class hyperbolic_function { sine, cosine };

// sinh(x) or cosh(x) for x = raw / 2^32 with 0 < |x| < 23, at L limbs, within 129 units (bound
// at the top).
template <hyperbolic_function F, std::size_t L>
constexpr scaled_approximation<L> sinh_cosh_approximation(std::int64_t raw) noexcept {
  const working<L> x = working_magnitude<L>(raw);
  const scaled_approximation<L> up = exp_approximation(x, false);
  const scaled_approximation<L> down = exp_approximation(x, true);
  const working<L> down_aligned =
      shift_right(down.mantissa, static_cast<unsigned>(up.exponent - down.exponent));
  if constexpr (F == hyperbolic_function::sine)
    return {up.mantissa - down_aligned, 129, up.exponent - 1, raw < 0};
  else
    return {up.mantissa + down_aligned, 129, up.exponent - 1, false};
}

// tanh(x) for x = raw / 2^32 with 0 < |x| < 12, at L limbs, within 5766 units of the circular
// format (bound at the top).
template <std::size_t L>
constexpr scaled_approximation<L> tanh_approximation(std::int64_t raw) noexcept {
  const scaled_approximation<L> e =
      exp_approximation(shift_left(working_magnitude<L>(raw), 1), true);
  constexpr unsigned extra_bits = wide_fraction<L>::fraction_bits - working_fraction_bits<L>;
  const wide_fraction<L> b{
      shift_left(shift_right(e.mantissa, static_cast<unsigned>(-e.exponent)), extra_bits)};
  const wide_fraction<L> one = wide_fraction<L>::one();
  return approximation(quotient(one - b, one + b), 0, 5766, raw < 0);
}

template <hyperbolic_function F, output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> sinh_cosh_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(sinh_cosh_approximation<F, L>(raw));
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> tanh_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(tanh_approximation<L>(raw));
}

// sinh or cosh correctly rounded to Out in the direction Mode, for x = raw / 2^32: from
// |x| = 22.18 on (e^|x| / 2 >= 2^31 - 2^-33) saturated in long_fixed, to max() (cosh and sinh of
// a positive x) or lowest() (sinh of a negative x; -2^31 itself is a value), from |x| = 23 on in
// every format.
template <hyperbolic_function F, output_format Out = long_fixed_output,
          rounding Mode = rounding::to_nearest_even>
constexpr function_result sinh_cosh_result(std::int64_t raw) noexcept {
  if (raw == 0) {
    if constexpr (F == hyperbolic_function::sine) return function_result::value(0);
    return exact_result<Out, Mode>(1, 0, false);
  }
  if (raw >= std::int64_t{23} << 32 || raw <= -(std::int64_t{23} << 32))
    return function_result::saturated(F == hyperbolic_function::sine && raw < 0, Out);
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return sinh_cosh_attempt<F, Out, Mode, L, Last>(raw); });
}

template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result sinh_result(std::int64_t raw) noexcept {
  return sinh_cosh_result<hyperbolic_function::sine, Out, Mode>(raw);
}
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result cosh_result(std::int64_t raw) noexcept {
  return sinh_cosh_result<hyperbolic_function::cosine, Out, Mode>(raw);
}

// tanh correctly rounded to Out in the direction Mode, for x = raw / 2^32: from |x| = 11.78 on
// 1 - tanh |x| < 2^-33, so tanh rounds to +-1 there, or to +-(1 - 2^-F) where Mode rounds the
// magnitude down; +-1 saturates in a format that does not hold it.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result tanh_result(std::int64_t raw) noexcept {
  if (raw == 0) return function_result::value(0);
  if (raw >= std::int64_t{12} << 32 || raw <= -(std::int64_t{12} << 32)) {
    const bool negative = raw < 0;
    constexpr int f = Out.fraction_bits;
    if (Mode != rounding::to_nearest_even && !rounds_away(Mode, negative))
      return exact_result<Out, Mode>((std::uint64_t{1} << f) - 1, -f, negative);
    return exact_result<Out, Mode>(1, 0, negative);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return tanh_attempt<Out, Mode, L, Last>(raw); });
}

}  // namespace fixedpoint::detail::elementary
