#pragma once

// The kernels of exp and exp2 (exponential.hpp).
//
// exp(x) and exp2(x) = 2^x of a Q32.32 argument, correctly rounded: the exact value rounded once
// to a multiple of 2^-F of the output format (output_format.hpp; 2^-32 for long_fixed) in the
// rounding mode (to nearest, ties to even, or directed), in integer arithmetic at 64, 128, 256
// and 512 bits.
//
// Method. x = k ln 2 + r with an integer k and 0 <= r < ln 2 (for exp2, k = floor(x) and
// r = frac(x) ln 2), then r = j / 64 + i / 4096 + s with 0 <= s < 2^-12, so that
//     exp(x) = 2^k * exp(j / 64) * exp(i / 4096) * exp(s),
// exp(j / 64) and exp(i / 4096) from tables and exp(s) from its Taylor polynomial. The result is
// the rounding of this product at 2^-32, decided as in rounding_decision.hpp.
//
// Error bound, in units u = 2^-(64 L - 8) at L limbs (the working format, precision_ladder.hpp),
// of the approximation A of exp(r) (1 <= exp(r) < 2.1):
//   - ln 2 from the table is below ln 2 by less than u, so r' = x - k ln 2' differs from r by less
//     than |k| u <= 34 u (exp2: r' = floor(frac(x) ln 2') is within 2 u); the exponential
//     multiplies that by exp(r) < 2.1: below 72 u (exp2: 4.2 u).
//   - exp_of_reduced (below) is within 13 u of exp(r') for an exact r'.
//   So |A - exp(r)| <= 85 u for exp and 18 u for exp2, and the result 2^k A is within that many
//   units of 2^(k - (64 L - 8)).
// Why the ladder always decides: for a rational x other than 0, exp(x) is transcendental
// (Lindemann-Weierstrass) and 2^x, for x not an integer, is irrational (x = p/q in lowest terms
// with q > 1: 2^x rational would make 2^p a q-th power of a rational). So the true value is never
// a boundary of the rounding (a midpoint between two multiples of 2^-F to nearest, a multiple in
// a directed mode: both rational) except for the exact cases, rounded exactly first: exp(0) = 1
// and exp2 of an integer (a power of two: a multiple of 2^-F from 2^-F up, a tie at 2^-(F+1),
// which rounds to the even 0). For any other x the interval around A shrinks with the precision
// until it holds no boundary. The thresholds below hold for every format of Q32.32 arguments
// (at most 32 fraction bits, a range within 2^31).
// The ladder stops at 512 bits (504 fraction bits, some 380 bits past the result's last bit for
// the largest results). That it decides there for every one of the 2^64 arguments is argued,
// not proven. An approximation with g bits beyond the rounding position after its error bound
// fails to decide for about 2^-g of the arguments, if the bits of the true values beyond the
// rounding position behave as random ones (the usual heuristic, which the structured near-ties
// close to 0 do not contradict: those lie some 2^-20 to 2^-40 from a midpoint). The first attempt
// (one limb, 56 fraction bits) keeps g = 24 - k less the 5 to 7 bits of its error bound for a
// result below 2^(k+1), which makes it cheap for the common results below 2^8 or so (results
// from 2^17 on it leaves to the next at once: precision_ladder.hpp); the second keeps g >= 50,
// the third some 180 and the last some 430, so over all 2^64 arguments an expected 2^14 go on to
// 256 bits and 2^-116 beyond. The nearest found by the search of
// tests/oracle/tools/elementary_hard_case_search.cpp (kept in
// tests/elementary/elementary_hard_cases.hpp) lie about 2^-37 from a midpoint, which the attempt
// at 128 bits already decides. Were an argument to need more than 512 bits, the last attempt
// returns its own rounding, within 2^-380 of the true value (never fatal).

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

template <std::size_t L>
inline constexpr auto inverse_factorials = make_inverse_factorials<L, 72>();

// The degree N of the Taylor polynomial of exp(s) for 0 <= s < 2^-12 at L limbs: the first
// omitted term s^(N+1) / (N+1)! is below one unit (and the whole tail below 1.001 units).
template <std::size_t L>
constexpr std::size_t exp_taylor_degree() noexcept {
  for (std::size_t n = 1; n < inverse_factorials<L>.size(); ++n)
    if (bit_width(inverse_factorials<L>[n]) <= 12 * n) return n - 1;
  return inverse_factorials<L>.size() - 1;
}

// An approximation of exp(r) for an exact r in [0, 0.75), within 13 units. r = j/64 + i/4096 + s
// with 0 <= s < 2^-12, and exp(r) = exp(j/64) exp(i/4096) exp(s):
//   - Horner's scheme h = c_N, h = c_n + floor(s h) with c_n = floor(1/n!): each step adds less
//     than 2 units (c_n and the product's floor) to the error of s h, which s < 2^-12 shrinks, so
//     h is within 2.001 units of the polynomial, and within 3.002 of exp(s).
//   - T = exp(i/4096) < 1.0157 and U = exp(j/64) < 2.09 from the tables, each below by less
//     than one unit: P = floor(U' T') within 1 + 1.0157 + 2.09 < 4.11 units of U T < 2.117
//     (computed beside the polynomial, off its chain of products).
//   - h < 1.0003: floor(P h) within 1 + 1.0003 * 4.11 + 2.117 * 3.002 < 11.5 < 13 units of
//     U T exp(s).
template <std::size_t L>
constexpr working<L> exp_of_reduced(const working<L>& r) noexcept {
  constexpr unsigned s_bits = working_fraction_bits<L> - 12;
  const auto top = static_cast<std::size_t>(shift_right(r, s_bits).limbs[0]);  // r 4096
  const working<L> s = low_bits(r, s_bits);
  constexpr std::size_t degree = exp_taylor_degree<L>();
  working<L> h = inverse_factorials<L>[degree];
  for (std::size_t n = degree; n-- > 0;) h = inverse_factorials<L>[n] + multiply(s, h);
  const working<L> tables_product = multiply(from_table<L>(tables::exp_of_64ths[top >> 6]),
                                             from_table<L>(tables::exp_of_4096ths[top & 63]));
  return multiply(tables_product, h);
}

// exp(x) of x = +-|x| for a working |x| below 23 (not 0 for a negative x), at L limbs: within 85
// units of 2^(k - (64 L - 8)) for an exact |x| (error bound at the top); the caller adds what
// its own |x| is off by, times e^x. Also the kernel of the functions made of exponentials
// (exponential_variants.hpp, hyperbolic.hpp).
template <std::size_t L>
FIXEDPOINT_INLINE constexpr scaled_approximation<L> exp_approximation(const working<L>& x,
                                                                      bool negative) noexcept {
  constexpr unsigned f = working_fraction_bits<L>;
  const working<L> ln_2 = from_table<L>(tables::ln_2);
  // m = floor(|x| / ln 2) or less: 24204406 = floor(2^24 / ln 2), times |x| 2^32 truncated, / 2^56.
  std::uint64_t m = (shift_right(x, f - 32).limbs[0] * 24204406U) >> 56;
  working<L> r;
  int k = 0;
  if (!negative) {
    // The largest m with m ln 2' <= x; r = x - m ln 2'.
    while (multiply_by(ln_2, m + 1) <= x) ++m;
    r = x - multiply_by(ln_2, m);
    k = static_cast<int>(m);
  } else {
    // The least m with m ln 2' >= |x|; r = m ln 2' - |x|, and x = -m ln 2' + r.
    while (multiply_by(ln_2, m) < x) ++m;
    r = multiply_by(ln_2, m) - x;
    k = -static_cast<int>(m);
  }
  return {exp_of_reduced(r), 85, k, false};
}

// exp(x) for x = raw / 2^32 in [-23, 22) other than 0, at L limbs (error bound at the top).
template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> exp_attempt(std::int64_t raw) noexcept {
  const working<L> x =
      shift_left(working<L>::from_u64(magnitude(raw)), working_fraction_bits<L> - 32);
  return round_approximation<Out, Mode, L, Last>(exp_approximation(x, raw < 0));
}

// 2^x for x = raw / 2^32 not an integer, below 32, at L limbs (error bound at the top).
template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> exp2_attempt(std::int64_t raw) noexcept {
  const int k = static_cast<int>(raw >> 32);
  const auto fraction = static_cast<std::uint32_t>(static_cast<std::uint64_t>(raw));
  const working<L> r = multiply_by_fraction(from_table<L>(tables::ln_2), fraction);
  return round_approximation<Out, Mode, L, Last>({exp_of_reduced(r), 18, k, false});
}

// e^x correctly rounded to Out in the direction Mode. Saturates from x = 21.487 on for
// long_fixed (e^x >= 2^31 - 2^-33; from 22 on in every format, e^22 > 2^31); below x = -23,
// e^x < 2^-33 rounds to 0, or to one unit where Mode rounds up.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result exp_result(std::int64_t raw) noexcept {
  if (raw == 0) return exact_result<Out, Mode>(1, 0, false);
  if (raw >= std::int64_t{22} << 32) return function_result::saturated(false, Out);
  if (raw < -(std::int64_t{23} << 32)) return tiny_result<Out, Mode>(false);  // e^-23 < 2^-33
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return exp_attempt<Out, Mode, L, Last>(raw); });
}

// 2^x correctly rounded to Out in the direction Mode. Saturates from x = 31 on; below x = -33,
// 2^x < 2^-33 rounds to 0, or to one unit where Mode rounds up; 2^k for an integer k is exact.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result exp2_result(std::int64_t raw) noexcept {
  const std::int64_t k = raw >> 32;
  if (k >= 31) return function_result::saturated(false, Out);
  if (k < -33) return tiny_result<Out, Mode>(false);
  if ((raw & 0xFFFF'FFFF) == 0)  // 2^k exactly
    return exact_result<Out, Mode>(1, static_cast<int>(k), false);
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return exp2_attempt<Out, Mode, L, Last>(raw); });
}

// 2^x for x = +-m / 2^F in a format whose values are not all Q32.32's (a 64-bit one other than
// Q32.32, or the unsigned 32-bit one without fraction bits), correctly rounded to Out in the
// direction Mode. x = k + t with k = floor(x) and t = u / 2^F in [0, 1); r = t ln 2 is
// floor(ln 2' u / 2^F), below t ln 2 by less than 2 units (ln 2' below ln 2 by less than one,
// times t < 1, and the floor), so the bound of 18 units above holds, and so does the argument
// that the ladder decides: an approximation at L limbs keeps 64 L - 8 bits of 2^x, and the
// result's last bit lies at most 64 bits below its leading one (F plus the integer bits of the
// range is at most 64), which leaves some 440 bits at 512 and the same 2^-g heuristic. A result
// of 2^top or more (top the range's integer bits, max() < 2^top) saturates in every mode; below
// x = -(F + 1), 2^x < 2^-(F+1) rounds to 0, or to one unit where Mode rounds up; 2^k is exact.
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result exp2_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  constexpr int top = Out.width - f - (Out.is_signed ? 1 : 0);
  using argument = wide_argument<f>;
  const std::uint64_t whole = argument::whole(m);
  std::uint64_t fraction = argument::fraction(m);
  std::int64_t k = 0;
  if (!negative) {
    if (top <= 0 || whole >= static_cast<std::uint64_t>(top))
      return function_result::saturated(false, Out);
    k = static_cast<std::int64_t>(whole);
  } else {
    if (whole > static_cast<std::uint64_t>(f) + 1) return tiny_result<Out, Mode>(false);
    k = -static_cast<std::int64_t>(whole) - (fraction != 0 ? 1 : 0);
    if (fraction != 0) fraction = argument::one - fraction;
    if (k >= top) return function_result::saturated(false, Out);
  }
  if (k < -(f + 1)) return tiny_result<Out, Mode>(false);
  if (fraction == 0) return exact_result<Out, Mode>(1, static_cast<int>(k), false);
  return correctly_rounded<1, 2, 4, 8>([k, fraction]<std::size_t L, bool Last>() {
    const working<L> r = resize<L>(
        shift_right(multiply_u64(from_table<L>(tables::ln_2), fraction), static_cast<unsigned>(f)));
    return round_approximation<Out, Mode, L, Last>(
        {exp_of_reduced(r), 18, static_cast<int>(k), false});
  });
}

// e^x for x = +-m / 2^F in a format whose values are not all Q32.32's, correctly rounded to Out
// in the direction Mode. Every result from x = 46 on is beyond every range (e^46 > 2^66), and
// below x = -46, e^x < 2^-66 rounds to 0, or to one unit where Mode rounds up; e^0 = 1 is exact.
// In between |x| < 46 is exact in the working format at every precision but one limb's for F
// above 56 (that attempt is skipped: it holds 56 fraction bits), and the bound above holds with
// |k| <= 67 in place of 34: r' within 67 units of r, times e^r < 2.1, plus 13 units, below 155.
// The argument that the ladder decides is exp2's below (some 440 bits past the result's last bit
// at 512).
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result exp_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (m == 0) return exact_result<Out, Mode>(1, 0, false);
  if (wide_argument<f>::whole(m) >= 46) {  // |x| >= 46
    if (negative) return tiny_result<Out, Mode>(false);
    return function_result::saturated(false, Out);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (static_cast<int>(working_fraction_bits<L>) < f) {
          return std::nullopt;
        } else {
          const working<L> x = shift_left(working<L>::from_u64(m),
                                          working_fraction_bits<L> - static_cast<unsigned>(f));
          scaled_approximation<L> a = exp_approximation(x, negative);
          a.error = 155;
          return round_approximation<Out, Mode, L, Last>(a);
        }
      });
}

}  // namespace fixedpoint::detail::elementary
