#pragma once

// The kernels of exp10, expm1 and log1p (exponential_variants.hpp), made of the pieces of exp and
// log (exponential.hpp, logarithm.hpp): each result the exact value rounded once to a multiple of
// 2^-F of the output format in the direction of the rounding mode (long_fixed's: 2^-32, to
// nearest, ties to even), decided by the precision ladder at 64, 128, 256 and 512 bits.
//
// Method and error bounds, in units u = 2^-(64 L - 8) at L limbs (precision_ladder.hpp):
//   - exp10(x) = e^t for t = x ln 10. t' = floor(|x| ln 10') is below t by less than 1 + |x| u
//     <= 11 u (|x| <= 10, ln 10' from the table less than a unit below). exp_approximation is
//     within 85 units of 2^(k - (64 L - 8)) of e^t' (the units of its mantissa, which is below
//     2.1), and e^t' differs from e^t by the factor e^(11 u) at most: 2.1 * 11 < 24 more units.
//     So within 109 units.
//   - expm1(x) = e^x - 1 from exp_approximation's mantissa M and exponent k: for x > 0 (k >= 0),
//     (M - 2^-k) 2^k, the subtraction exact, within 85 units; for x < 0 (k < 0), 1 - M 2^k at the
//     exponent 0, M shifted right by -k (a floor, one unit): within 85 2^k + 1 <= 44 units. The
//     rounding is absolute (to multiples of 2^-32), so no relative precision is lost near 0: a
//     result there is small, and the interval around it as narrow as anywhere.
//   - log1p(x) = ln(1 + x) for 1 + x = (V + 2^32) / 2^32, which is exact as a 64-bit unsigned raw
//     value for every V above -2^32: log_approximation of it, within 39 units.
// Why the ladder always decides: exp10 of a whole x from 0 to 9 is the integer 10^x, returned
// by an exact test first; 10^x of a whole negative x is a rational with 5^-x in its denominator,
// never a multiple of 2^-33, so at a positive distance from every midpoint; 10^x for x = p/q not
// whole (lowest terms, q > 1) is irrational (10^p would be a q-th power of a rational, which asks
// q to divide p). e^x - 1 and ln(1 + x) for a rational x other than 0 are transcendental
// (Lindemann-Weierstrass), and expm1(0) = log1p(0) = 0 are returned first. So no true value is a
// midpoint, nor (in a directed mode) a multiple of 2^-F for any F up to 32, and the interval
// shrinks with the precision until it holds none. That 512 bits
// always suffice is argued, not proven, as for exp (exponential.hpp): the heuristic of random
// bits beyond the rounding position, which the structured near-ties close to 0 (expm1(x) 2^32 =
// V + V^2 / 2^33 + ..., ln(1 + x) 2^32 = V - V^2 / 2^33 + ..., whose first terms can sum to a
// half) do not contradict: the next term, V^3 / (3 2^65) or so, keeps them far above 2^-380
// units from the midpoint. The nearest that the search of
// tests/oracle/tools/elementary_hard_case_search.cpp found
// (tests/elementary/elementary_hard_cases.hpp) lie 2^-33.9 (exp10), 2^-37.4 (expm1) and 2^-30.8
// (log1p) units from a midpoint, which the attempt at 128 bits decides.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// |x| in the working format for x = raw / 2^32 with |x| below 2^8: exact.
template <std::size_t L>
constexpr working<L> working_magnitude(std::int64_t raw) noexcept {
  return shift_left(working<L>::from_u64(magnitude(raw)), working_fraction_bits<L> - 32);
}

// 10^x for x = raw / 2^32 in [-10, 10) at L limbs, within 109 units (bound at the top).
template <std::size_t L>
constexpr scaled_approximation<L> exp10_approximation(std::int64_t raw) noexcept {
  const working<L> t = multiply(working_magnitude<L>(raw), from_table<L>(tables::ln_10));
  scaled_approximation<L> a = exp_approximation(t, raw < 0);
  a.error = 109;
  return a;
}

// e^x - 1 for x = raw / 2^32 in [-23, 22) other than 0 at L limbs, within 85 units (x > 0) or
// 44 (x < 0) (bound at the top).
template <std::size_t L>
constexpr scaled_approximation<L> expm1_approximation(std::int64_t raw) noexcept {
  const scaled_approximation<L> e = exp_approximation(working_magnitude<L>(raw), raw < 0);
  if (e.exponent >= 0)
    return {e.mantissa - shift_right(working_one<L>, static_cast<unsigned>(e.exponent)), 85,
            e.exponent, false};
  return {working_one<L> - shift_right(e.mantissa, static_cast<unsigned>(-e.exponent)), 44, 0,
          true};
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> exp10_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(exp10_approximation<L>(raw));
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> expm1_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(expm1_approximation<L>(raw));
}

// 10^x correctly rounded to Out in the direction Mode, for x = raw / 2^32. Saturates to max()
// of long_fixed from x = 9.3319 on (10^x >= 2^31 - 2^-33; from 10 on in every format); below
// x = -10, 10^x < 2^-33 rounds to 0, or to one unit where Mode rounds up; 10^n for a whole n
// from 0 to 9 is exact.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result exp10_result(std::int64_t raw) noexcept {
  if (raw >= std::int64_t{10} << 32) return function_result::saturated(false, Out);
  if (raw < -(std::int64_t{10} << 32)) return tiny_result<Out, Mode>(false);
  if (raw >= 0 && (raw & 0xFFFF'FFFF) == 0) {  // 10^n exactly for n = 0 to 9
    std::uint64_t power = 1;
    for (std::int64_t n = raw >> 32; n > 0; --n) power *= 10;
    return exact_result<Out, Mode>(power, 0, false);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return exp10_attempt<Out, Mode, L, Last>(raw); });
}

// e^x - 1 correctly rounded to Out in the direction Mode, for x = raw / 2^32. Saturates to max()
// of long_fixed from x = 21.4876 on (e^x - 1 >= 2^31 - 2^-33; from 22 on in every format); below
// x = -23, e^x - 1 is within 2^-33 above -1 and rounds to -1, or to -1 + 2^-F where Mode rounds
// the magnitude down.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result expm1_result(std::int64_t raw) noexcept {
  if (raw == 0) return function_result::value(0);
  if (raw >= std::int64_t{22} << 32) return function_result::saturated(false, Out);
  if (raw < -(std::int64_t{23} << 32)) {
    constexpr int f = Out.fraction_bits;
    if constexpr (Mode == rounding::toward_zero || Mode == rounding::toward_positive)
      return exact_result<Out, Mode>((std::uint64_t{1} << f) - 1, -f, true);
    return exact_result<Out, Mode>(1, 0, true);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return expm1_attempt<Out, Mode, L, Last>(raw); });
}

// ln(1 + x) correctly rounded to Out in the direction Mode, for x = raw / 2^32 > -1; lowest()
// outside the domain (the limit -infinity at x = -1).
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result log1p_result(std::int64_t raw) noexcept {
  if (raw <= -(std::int64_t{1} << 32)) return log_outside_domain<Out>;
  if (raw == 0) return function_result::value(0);
  // (1 + x) 2^32, below 2^64.
  const std::uint64_t v = static_cast<std::uint64_t>(raw) + (std::uint64_t{1} << 32);
  return correctly_rounded<1, 2, 4, 8>(
      [v]<std::size_t L, bool Last>() { return log_attempt<Out, Mode, L, Last>(v); });
}

// ln(1 + x) for x = +-m / 2^F in a format whose values are not all Q32.32's (a 64-bit one other
// than Q32.32, or the unsigned 32-bit one without fraction bits), from the format's own raw value,
// correctly rounded to Out in the direction Mode; lowest() outside the domain (x <= -1).
// 1 + x = w / 2^F with w = 2^F +- m exactly. For a negative x, w = 2^F - m is below 2^64; for a
// positive one w = 2^F + m is below 2^64 too but where it carries into a 65th bit: from
// F = 64 on for every x, and in the formats of few fraction bits for x near the top of the range
// (2^64 - 1 units without fraction bits makes 2^64). Below 2^64 the logarithm is log's of these
// formats (logarithm.hpp: wide_log_approximation, within 71 units). With the carry,
// 1 + x = 2^(64 - F) (1 + low / 2^64) for the low 64 bits of w: ln(1 + low / 2^64) from
// log_of_normalised, within 6.01 units (the mantissa has 64 fraction bits, exact at two limbs and
// more, cut to 56 at one limb, which the bound counts), plus (64 - F) ln 2 within 64 units: within
// 71 units as well, and positive. The ladder decides as for log1p above: ln(1 + x) of a rational x
// other than 0 is transcendental, and 0 is returned first; the results are below 45 with their
// last bit at 2^-F, which leaves some 430 bits past it at 512 (argued, not proven, as for log).
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result log1p_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  constexpr std::uint64_t one = wide_argument<f>::one;
  if (m == 0) return function_result::value(0);
  if (negative) {
    if (f < 64 && m >= one) return log_outside_domain<Out>;
    return log_of_wide_positive<Out, Mode, 0>(one - m);
  }
  const std::uint64_t low = one + m;
  if (f < 64 && low >= m) return log_of_wide_positive<Out, Mode, 0>(low);
  return correctly_rounded<1, 2, 4, 8>([low]<std::size_t L, bool Last>() {
    constexpr unsigned fraction_bits = working_fraction_bits<L>;
    working<L> fraction;  // low / 2^64
    if constexpr (fraction_bits >= 64)
      fraction = shift_left(working<L>::from_u64(low), fraction_bits - 64);
    else
      fraction = working<L>::from_u64(low >> (64 - fraction_bits));
    const working<L> log_m = log_of_normalised<L>(working_one<L> + fraction);
    const working<L> whole =
        multiply_by(from_table<L>(tables::ln_2), static_cast<std::uint64_t>(64 - f));
    return round_approximation<Out, Mode, L, Last>({whole + log_m, 71, 0, false});
  });
}

// 10^x and e^x - 1 for x = +-m / 2^F in a format whose values are not all Q32.32's (a 64-bit one
// other than Q32.32, or the unsigned 32-bit one without fraction bits), from the format's own raw
// value, correctly rounded to Out in the direction Mode. |x| is exact in the working format at
// every precision with F or more fraction bits (one limb's is skipped above 56), and the bounds
// above hold with exp_of_wide_argument's 155 units for exp's in place of 85:
//   - exp10 for |x| < 20 (10^20 > 2^66 is beyond every range; below -20, 10^x < 2^-66 rounds to
//     0 or one unit): t' is below t = |x| ln 10 by less than 1 + 20 u, which the exponential
//     multiplies by e^r < 2.1 in the mantissa's units: 45 more, within 200 units. 10^n is exact
//     for a whole n from 0 to 19.
//   - expm1 for |x| < 46 (e^46 - 1 > 2^66; below -46, e^x - 1 lies within 2^-66 above -1):
//     within 155 units (x > 0) or 155 2^k + 1 <= 79 (x < 0, k <= -1).
// The ladder decides for the reasons given at the top for every F up to 64; the results' last
// bits lie at most some 70 bits below their leading ones (and expm1's rounding is absolute), which
// leaves some 430 bits at 512.
template <output_format Out, rounding Mode, bool Exp10>
constexpr function_result exp_variant_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (m == 0) {
    if constexpr (Exp10) return exact_result<Out, Mode>(1, 0, false);
    return function_result::value(0);
  }
  using argument = wide_argument<f>;
  constexpr std::uint64_t bound = Exp10 ? 20 : 46;  // |x| from which the result is decided
  if (argument::whole(m) >= bound) {
    if (!negative) return function_result::saturated(false, Out);
    if constexpr (Exp10) {
      return tiny_result<Out, Mode>(false);
    } else {
      // -1 + 2^-F toward zero and up, -1 otherwise.
      if constexpr (Mode == rounding::toward_zero || Mode == rounding::toward_positive)
        return exact_result<Out, Mode>(f == 0 ? 0 : ~std::uint64_t{0} >> (64 - f), -f, true);
      return exact_result<Out, Mode>(1, 0, true);
    }
  }
  if constexpr (Exp10) {
    if (!negative && f < 64 && argument::fraction(m) == 0) {
      std::uint64_t power = 1;  // 10^n exactly for n = 1 to 19
      for (std::uint64_t n = argument::whole(m); n > 0; --n) power *= 10;
      return exact_result<Out, Mode>(power, 0, false);
    }
  }
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (static_cast<int>(working_fraction_bits<L>) < f) {
          return std::nullopt;
        } else {
          const working<L> x = shift_left(working<L>::from_u64(m),
                                          working_fraction_bits<L> - static_cast<unsigned>(f));
          if constexpr (Exp10) {
            scaled_approximation<L> a =
                exp_approximation(multiply(x, from_table<L>(tables::ln_10)), negative);
            a.error = 200;
            return round_approximation<Out, Mode, L, Last>(a);
          } else {
            const scaled_approximation<L> e = exp_approximation(x, negative);
            if (e.exponent >= 0)
              return round_approximation<Out, Mode, L, Last>(
                  {e.mantissa - shift_right(working_one<L>, static_cast<unsigned>(e.exponent)), 155,
                   e.exponent, false});
            return round_approximation<Out, Mode, L, Last>(
                {working_one<L> - shift_right(e.mantissa, static_cast<unsigned>(-e.exponent)), 79,
                 0, true});
          }
        }
      });
}

}  // namespace fixedpoint::detail::elementary
