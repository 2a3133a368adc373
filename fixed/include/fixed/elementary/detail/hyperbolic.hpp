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
// The same holds for the formats whose values are not all Q32.32's (the kernels of the wide
// arguments at the bottom), for every F up to 64: sinh, cosh and tanh of x = V / 2^F other than
// 0 are transcendental, and the results' last bits lie at most some 70 bits below their leading
// ones (the rounding is absolute for those below 1), which leaves some 420 bits past the error
// bound at 512. Near 0, sinh(x) 2^F = V + V^3 / (6 4^F) + V^5 / (120 16^F) + ... (tanh's with
// -V^3 / (3 4^F) and 2 V^5 / (15 16^F)): the first two terms are a multiple of 1 / (6 4^F), at
// least 2^-131 from a half or a whole unless on one, and where they fall on one, the next term
// keeps the value some V^5 / (120 16^F) units from it (sinh of V = 3 2^42 with F = 63, whose
// first terms sum to V + 4.5, lies 2^-41 units above the midpoint), which the attempt at 128
// bits decides; cosh's 2^F + V^2 / (2 4^F) + ... alike.
// Below 2^-21 or so the rounding boundary nearest the value is the multiple next to x itself
// (sinh(x) - x is about x^3 / 6, 2^-194.6 or more for x >= 2^-64), which the attempt at 256 bits
// decides.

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

// sinh(x) or cosh(x) of x = +-|x| for a working |x| other than 0 and below 46, at L limbs,
// within the given error (129 units for |x| < 23, 234 below 46: the bounds at the top).
template <hyperbolic_function F, std::size_t L>
constexpr scaled_approximation<L> sinh_cosh_of_magnitude(const working<L>& x, bool negative,
                                                         std::uint64_t error) noexcept {
  const scaled_approximation<L> up = exp_approximation(x, false);
  const scaled_approximation<L> down = exp_approximation(x, true);
  const working<L> down_aligned =
      shift_right(down.mantissa, static_cast<unsigned>(up.exponent - down.exponent));
  if constexpr (F == hyperbolic_function::sine)
    return {up.mantissa - down_aligned, error, up.exponent - 1, negative};
  else
    return {up.mantissa + down_aligned, error, up.exponent - 1, false};
}

// sinh(x) or cosh(x) for x = raw / 2^32 with 0 < |x| < 23, at L limbs, within 129 units (bound
// at the top).
template <hyperbolic_function F, std::size_t L>
constexpr scaled_approximation<L> sinh_cosh_approximation(std::int64_t raw) noexcept {
  return sinh_cosh_of_magnitude<F, L>(working_magnitude<L>(raw), raw < 0, 129);
}

// tanh(x) of x = +-|x| for a working |x| other than 0 and below 23, at L limbs, within the given
// error in units of the circular format (5766 for |x| < 12, 10118 below 23: the bounds at the
// top).
template <std::size_t L>
constexpr scaled_approximation<L> tanh_of_magnitude(const working<L>& x, bool negative,
                                                    std::uint64_t error) noexcept {
  const scaled_approximation<L> e = exp_approximation(shift_left(x, 1), true);
  constexpr unsigned extra_bits = wide_fraction<L>::fraction_bits - working_fraction_bits<L>;
  const wide_fraction<L> b{
      shift_left(shift_right(e.mantissa, static_cast<unsigned>(-e.exponent)), extra_bits)};
  const wide_fraction<L> one = wide_fraction<L>::one();
  return approximation(quotient(one - b, one + b), 0, error, negative);
}

// tanh(x) for x = raw / 2^32 with 0 < |x| < 12, at L limbs, within 5766 units of the circular
// format (bound at the top).
template <std::size_t L>
constexpr scaled_approximation<L> tanh_approximation(std::int64_t raw) noexcept {
  return tanh_of_magnitude<L>(working_magnitude<L>(raw), raw < 0, 5766);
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

// sinh or cosh of x = +-m / 2^Fraction with 0 < |x| < 46 at L limbs with Fraction fraction bits
// or more, within 234 units (bound below).
template <hyperbolic_function F, int Fraction, std::size_t L>
constexpr scaled_approximation<L> wide_sinh_cosh_approximation(std::uint64_t m,
                                                               bool negative) noexcept {
  static_assert(static_cast<int>(working_fraction_bits<L>) >= Fraction, "x is exact");
  const working<L> x = shift_left(working<L>::from_u64(m),
                                  working_fraction_bits<L> - static_cast<unsigned>(Fraction));
  return sinh_cosh_of_magnitude<F, L>(x, negative, 234);
}

// sinh (Sine) or cosh of x = +-m / 2^F in a format whose values are not all Q32.32's (a 64-bit
// one other than Q32.32, or the unsigned 32-bit one without fraction bits), from the format's own
// raw value, correctly rounded to Out in the direction Mode. Every result from |x| = 46 on is
// beyond every range (e^46 / 2 > 2^65), saturated to max() (cosh, sinh of a positive x) or
// lowest() (sinh of a negative x); sinh 0 = 0 and cosh 0 = 1 are exact. Below 46, |x| is exact in
// the working format at every precision with F fraction bits or more (one limb's is skipped above
// 56) and the bound at the top holds with exp_of_wide_argument's 155 units (|k| <= 67) for each
// exponential: within 155 + 155 / 2 + 1 < 234 units.
template <hyperbolic_function F, output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result sinh_cosh_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  constexpr bool sine = F == hyperbolic_function::sine;
  if (m == 0) {
    if constexpr (sine) return function_result::value(0);
    return exact_result<Out, Mode>(1, 0, false);
  }
  // |x| >= 46, in the format's units (from F = 59 on every |x| is below 32).
  const bool large = f >= 59 ? false : m >= (std::uint64_t{46} << (f % 64));
  if (large) return function_result::saturated(sine && negative, Out);
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (static_cast<int>(working_fraction_bits<L>) < f) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              wide_sinh_cosh_approximation<F, f, L>(m, negative));
        }
      });
}

// The least whole t >= (F + 2) ln 2 / 2: from |x| = t on, 1 - tanh |x| = 2 / (e^(2|x|) + 1) is
// below 2 e^(-2|x|) <= 2^-(F+1), so tanh rounds to +-1 there (12 for F = 32, 23 for F = 64).
// 0.3466 is above ln 2 / 2 = 0.34657...
template <int F>
inline constexpr std::uint64_t tanh_saturation_threshold =
    (static_cast<std::uint64_t>(F + 2) * 3466 + 9999) / 10000;

// tanh of x = +-m / 2^Fraction with 0 < |x| < 23 at L limbs with Fraction fraction bits or more,
// within 10118 units of the circular format (bound below).
template <int Fraction, std::size_t L>
constexpr scaled_approximation<L> wide_tanh_approximation(std::uint64_t m, bool negative) noexcept {
  static_assert(static_cast<int>(working_fraction_bits<L>) >= Fraction, "x is exact");
  const working<L> x = shift_left(working<L>::from_u64(m),
                                  working_fraction_bits<L> - static_cast<unsigned>(Fraction));
  return tanh_of_magnitude<L>(x, negative, 10118);
}

// tanh of x = +-m / 2^F in a format whose values are not all Q32.32's, from the format's own raw
// value, correctly rounded to Out in the direction Mode. tanh 0 = 0 is exact; from |x| =
// tanh_saturation_threshold<F> on (reached only for F up to 59: from F = 60 on every |x| is below
// 16) the result is +-1, or +-(1 - 2^-F) where Mode rounds the magnitude down, as tanh_result's.
// Below it, 2|x| < 46, so e^(-2|x|) has an exponent of -67 or more and is within 155 units of it
// (exp_of_wide_argument), 155 / 2 + 1 < 79 units once shifted to the exponent 0, 79 * 64 = 5056 of
// the circular format's: the quotient within 2 + 3.3 + 2 * 5056 < 10118 of its units. The
// formats where 1 is not a value (signed F = 63, unsigned F = 64) hold no |x| as large as 1, so
// their results stay below tanh 1.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result tanh_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (m == 0) return function_result::value(0);
  if constexpr (f < 60) {
    constexpr std::uint64_t threshold = tanh_saturation_threshold<f>;
    static_assert((threshold << f) >> f == threshold, "the threshold is a raw value");
    if (m >= threshold << f) {
      if (Mode != rounding::to_nearest_even && !rounds_away(Mode, negative))
        return exact_result<Out, Mode>((std::uint64_t{1} << f) - 1, -f, negative);
      return exact_result<Out, Mode>(1, 0, negative);
    }
  }
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (static_cast<int>(working_fraction_bits<L>) < f) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              wide_tanh_approximation<f, L>(m, negative));
        }
      });
}

}  // namespace fixedpoint::detail::elementary
