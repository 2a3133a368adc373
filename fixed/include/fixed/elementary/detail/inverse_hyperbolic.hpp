#pragma once

// The kernels of asinh, acosh and atanh (inverse_hyperbolic.hpp), made of log's pieces
// (logarithm.hpp) and the circular functions' square root (circular_fraction.hpp): each result
// the exact value rounded once to a multiple of 2^-F of the output format in the direction of the
// rounding mode (long_fixed's: 2^-32, to nearest, ties to even), decided by the precision ladder
// at 64, 128, 256 and 512 bits.
//
// Method and error bounds, in units u = 2^-(64 L - 8) at L limbs (precision_ladder.hpp), and
// w = u / 64, the unit of the circular functions' format (64 L - 2 fraction bits). All three are
// odd or defined from 1 on, so they are computed for V = |raw| > 0:
//   - asinh |x| = ln y and acosh x = ln y for y = |x| + sqrt(x^2 +- 1), y 2^32 = V + sqrt(N)
//     with the exact integer N = V^2 + 2^64 (asinh) or V^2 - 2^64 (acosh, V > 2^32). N = a 4^i
//     with a in [1/4, 1), which the circular format holds to within a w (exact from 4 limbs on);
//     sqrt(a) = a / sqrt(a) from reciprocal_square_root (within 4 w, at most 2): within
//     1 + 4 a + 2 < 7 w. For j the larger of i and the bit width of V, sqrt(N) <= 2^j and
//     V < 2^j, one of them at least 2^(j-1), so y 2^32 / 2^(j+1) = sqrt(a) 2^(i-j-1) +
//     V / 2^(j+1) lies in [1/4, 1): the shift of sqrt(a) and V's truncation add 1 w each, the
//     first shrinking the 7 w by at least half: 5.5 w in all. Shifted left by 1 or 2 bits into [1,
//     2) (at most 22 w), then moved to the working format (a floor: 22 w / 64 + 1 u < 1.35 u), it
//     is the mantissa m with y = m 2^k. ln y = k ln 2 + ln m: log_of_normalised within 6.01 u of ln
//     m', m' within 1.35 u of m (and m >= 1), and 0 <= k <= 32 (j >= 33, as N >= 2^64 or V > 2^32;
//     32 only for asinh of lowest()) times ln 2' (a unit below): within 39.4 u, 40 in all.
//   - atanh |x| = (ln(1 + |x|) - ln(1 - |x|)) / 2 for |x| < 1, where 1 + |x| and 1 - |x| are
//     the exact raw values 2^32 + V and 2^32 - V: log_approximation gives |ln(1 + |x|)| and
//     |ln(1 - |x|)| (the second logarithm negative) within 39 units each; their sum, halved by
//     taking the exponent -1, is within 78 units of 2^-(64 L - 7).
// The rounding is absolute (to multiples of 2^-F), so near 0 (asinh, atanh) and near 1 (acosh),
// where the terms nearly cancel or the result is small, the interval is as narrow as anywhere.
// Why the ladder always decides: y is algebraic and not 1 for asinh of x other than 0 and acosh
// of x other than 1, and (1 + x) / (1 - x) is a rational other than 1 for atanh of x other than
// 0, so each logarithm is transcendental (Lindemann-Weierstrass); asinh(0) = atanh(0) = 0 and
// acosh(1) = 0 are returned first. So no true value is a midpoint, nor (in a directed mode) a
// multiple of 2^-F for any F up to 32, and the interval shrinks with the precision until it holds
// none. That 512 bits always suffice is argued, not proven, as for
// exp (exponential.hpp): near 0, asinh(x) 2^32 = V - V^3 / (6 2^64) + ... and atanh(x) 2^32 =
// V + V^3 / (3 2^64) + ..., whose first terms can come near a half, the next term keeps the value
// far above 2^-380 units from the midpoint. The nearest that the search of
// tests/oracle/tools/elementary_hard_case_search.cpp found
// (tests/elementary/elementary_hard_cases.hpp) lie 2^-20.5 (asinh), 2^-21.0 (acosh) and 2^-20.9
// (atanh) units from a midpoint, which the attempt at 128 bits decides.
// The same holds for the formats whose values are not all Q32.32's (the kernels of the wide
// arguments at the bottom), for every F up to 64: y = |x| + sqrt(x^2 +- 1) is algebraic and not
// 1, (1 + x) / (1 - x) rational and not 1, for x = V / 2^F other than the exact cases, and the
// results, below 46 with their last bit at 2^-F, keep some 430 bits past the error bound at 512.
// Near 0, asinh(x) 2^F = V - V^3 / (6 4^F) + ... and atanh(x) 2^F = V + V^3 / (3 4^F) + ...,
// and near 1, acosh(1 + d) = sqrt(2 d) (1 - d / 12 + ...), are structured as sinh's and tanh's
// (hyperbolic.hpp): the next term keeps them far above 2^-380 units from a midpoint, and for
// x down to 2^-64 the multiple next to x itself lies x^3 / 6 or so (2^-194.6) from the value,
// which the attempt at 256 bits decides.
//
// Outside the domain: acosh of x < 1 is 0 (acosh of the nearer end, 1); atanh is max() for
// x >= 1 and lowest() for x <= -1 (the limits +-infinity at +-1). The checked forms are empty
// there. None of them saturates in long_fixed (asinh 2^31 and acosh 2^31 are about 22.2); in a
// narrower format a result beyond the range saturates to max() or lowest().

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

enum class inverse_hyperbolic_function { sine, cosine };

// ln y for y = (V + sqrt(N)) / 2^Fraction >= 1, with N = V^2 + 4^Fraction (asinh) or
// V^2 - 4^Fraction (acosh, V > 2^Fraction) given exactly in NL limbs, at L limbs: within
// 1.35 + 6.01 + k units, k = floor(log2 y) (bound at the top).
template <std::size_t L, std::size_t NL>
constexpr working<L> log_of_sum_with_root(std::uint64_t v, const wide_unsigned<NL>& n,
                                          int fraction) noexcept {
  // N = a 4^i with a in [1/4, 1): a in the circular format, a floor of N 2^(64 L - 2) / 4^i.
  const auto i = static_cast<unsigned>(bit_width(n) + 1) / 2;
  const wide_fraction<L> a{
      resize<L>(shift_right(shift_left(resize<L + NL>(n), 64 * L - 2), 2 * i))};
  const wide_fraction<L> root = a * reciprocal_square_root(a);  // sqrt(N) / 2^i
  // y 2^Fraction / 2^(j + 1) = sqrt(a) 2^(i - j - 1) + V / 2^(j + 1) in [1/4, 1) for j the larger
  // of i and V's bit width, then into [1, 2).
  const unsigned j = std::max(i, static_cast<unsigned>(std::bit_width(v)));
  const wide_fraction<L> quarter_to_one = shift_right(root, static_cast<int>(j + 1 - i)) +
                                          wide_fraction<L>::from_scaled(v, static_cast<int>(j) + 1);
  const int spare = leading_zeros(quarter_to_one) - 1;  // 1 or 2
  constexpr unsigned extra_bits = wide_fraction<L>::fraction_bits - working_fraction_bits<L>;
  const working<L> m = shift_right(shift_left(quarter_to_one, spare).bits, extra_bits);
  // y = m 2^k, k >= 0 (the bound at the top).
  const int k = static_cast<int>(j) + 1 - fraction - spare;
  const working<L> log_m = log_of_normalised<L>(m);
  return log_m + multiply_by(from_table<L>(tables::ln_2), static_cast<std::uint64_t>(k));
}

// asinh(x) for x = raw / 2^32 other than 0, or acosh(x) for x > 1, at L limbs, within 40 units
// (bound at the top).
template <inverse_hyperbolic_function F, std::size_t L>
constexpr scaled_approximation<L> asinh_acosh_approximation(std::int64_t raw) noexcept {
  const std::uint64_t v = magnitude(raw);
  const uint128 v_squared = multiply_64(v, v);
  const uint128 n = F == inverse_hyperbolic_function::sine ? v_squared + uint128{0, 1}
                                                           : v_squared - uint128{0, 1};
  wide_unsigned<2> exact{};
  exact.limbs[0] = n.low;
  exact.limbs[1] = n.high;
  return {log_of_sum_with_root<L>(v, exact, 32), 40, 0,
          F == inverse_hyperbolic_function::sine && raw < 0};
}

template <inverse_hyperbolic_function F, output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> asinh_acosh_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(asinh_acosh_approximation<F, L>(raw));
}

// atanh(x) for x = raw / 2^32 with 0 < |x| < 1, at L limbs, within 78 units (bound at the top).
template <std::size_t L>
constexpr scaled_approximation<L> atanh_approximation(std::int64_t raw) noexcept {
  const std::uint64_t v = magnitude(raw);
  const scaled_approximation<L> above = log_approximation<L>((std::uint64_t{1} << 32) + v);
  const scaled_approximation<L> below = log_approximation<L>((std::uint64_t{1} << 32) - v);
  return {above.mantissa + below.mantissa, 78, -1, raw < 0};
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> atanh_attempt(std::int64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(atanh_approximation<L>(raw));
}

// asinh x correctly rounded to Out in the direction Mode, for every x = raw / 2^32.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result asinh_result(std::int64_t raw) noexcept {
  if (raw == 0) return function_result::value(0);
  return correctly_rounded<1, 2, 4, 8>([raw]<std::size_t L, bool Last>() {
    return asinh_acosh_attempt<inverse_hyperbolic_function::sine, Out, Mode, L, Last>(raw);
  });
}

// acosh x correctly rounded to Out in the direction Mode, for x = raw / 2^32 >= 1; 0 for x < 1
// (acosh of the nearer end).
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result acosh_result(std::int64_t raw) noexcept {
  if (raw < std::int64_t{1} << 32) return function_result::outside_domain(0);
  if (raw == std::int64_t{1} << 32) return function_result::value(0);
  return correctly_rounded<1, 2, 4, 8>([raw]<std::size_t L, bool Last>() {
    return asinh_acosh_attempt<inverse_hyperbolic_function::cosine, Out, Mode, L, Last>(raw);
  });
}

// atanh x correctly rounded to Out in the direction Mode, for -1 < x < 1 (x = raw / 2^32);
// max() for x >= 1 and lowest() for x <= -1.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result atanh_result(std::int64_t raw) noexcept {
  if (raw == 0) return function_result::value(0);
  if (raw >= std::int64_t{1} << 32)
    return function_result::outside_domain(function_result::saturated(false, Out).raw);
  if (raw <= -(std::int64_t{1} << 32))
    return function_result::outside_domain(function_result::saturated(true, Out).raw);
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return atanh_attempt<Out, Mode, L, Last>(raw); });
}

// asinh (Sine) or acosh of x = +-m / 2^Fraction at L limbs, within 73 units (bound below); for
// acosh x > 1.
template <inverse_hyperbolic_function F, int Fraction, std::size_t L>
constexpr scaled_approximation<L> wide_asinh_acosh_approximation(std::uint64_t m,
                                                                 bool negative) noexcept {
  const uint128 m_squared = multiply_64(m, m);
  wide_unsigned<3> n{};
  n.limbs[0] = m_squared.low;
  n.limbs[1] = m_squared.high;
  const auto power = wide_unsigned<3>::power_of_two(2 * static_cast<unsigned>(Fraction));
  constexpr bool sine = F == inverse_hyperbolic_function::sine;
  return {log_of_sum_with_root<L>(m, sine ? n + power : n - power, Fraction), 73, 0,
          sine && negative};
}

// asinh (Sine) or acosh of x = +-m / 2^F in a format whose values are not all Q32.32's (a
// 64-bit one other than Q32.32, or the unsigned 32-bit one without fraction bits), from the
// format's own raw value, correctly rounded to Out in the direction Mode. N = V^2 +- 4^F has up to
// 129 bits (asinh of F = 64), so it takes three limbs, and the circular format holds a = N / 4^i
// exactly from 4 limbs on (within a w below): the bound at the top holds with 0 <= k <= 65 (y up to
// 2^65 for x below 2^64; k >= 0 as j >= F + 1, N > 4^F or V > 2^F): within 1.35 + 6.01 + 65 < 73
// units. The one-limb attempt is skipped above F = 48, where it could not decide (it keeps 56
// fraction bits) and the margin of y over 1, 2^-F, is below its error: that keeps the sum of V and
// sqrt(N) in [1/4, 1) and k at 0 or more. asinh 0 = 0 and acosh 1 = 0 are exact; acosh of x < 1 is
// 0, outside the domain (every value of the formats without integer bits but unsigned F = 63's
// from 1 on). None saturates: asinh |x| and acosh x are below |x|, a value of the format.
template <inverse_hyperbolic_function F, output_format Out,
          rounding Mode = rounding::to_nearest_even>
constexpr function_result asinh_acosh_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if constexpr (F == inverse_hyperbolic_function::sine) {
    if (m == 0) return function_result::value(0);
  } else {
    if (f == 64 || negative || m < std::uint64_t{1} << (f % 64))
      return function_result::outside_domain(0);
    if (m == std::uint64_t{1} << (f % 64)) return function_result::value(0);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (L == 1 && f > 48) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              wide_asinh_acosh_approximation<F, f, L>(m, negative));
        }
      });
}

// atanh of x = +-m / 2^Fraction with 0 < |x| < 1 at L limbs with Fraction fraction bits or more,
// within 78 units (bound below).
template <int Fraction, std::size_t L>
constexpr scaled_approximation<L> wide_atanh_approximation(std::uint64_t m,
                                                           bool negative) noexcept {
  static_assert(static_cast<int>(working_fraction_bits<L>) >= Fraction, "1 + |x| is exact");
  const working<L> above = log_of_normalised<L>(
      working_one<L> + shift_left(working<L>::from_u64(m),
                                  working_fraction_bits<L> - static_cast<unsigned>(Fraction)));
  // 2^F - m, modulo 2^64 for F = 64.
  const std::uint64_t below_one = (Fraction == 64 ? 0 : std::uint64_t{1} << (Fraction % 64)) - m;
  return {above + wide_log_approximation<Fraction, L>(below_one).mantissa, 78, -1, negative};
}

// atanh of x = +-m / 2^F in a format whose values are not all Q32.32's, from the format's own raw
// value, correctly rounded to Out in the direction Mode, for |x| < 1 (max() for x >= 1 and
// lowest() for x <= -1, outside the domain: every x but 0 for F = 0). ln(1 + |x|) from
// log_of_normalised of 1 + |x| in [1, 2), exact in the working format at every precision that the
// ladder takes (within 6.01 units), and |ln(1 - |x|)| from wide_log_approximation of the raw value
// 2^F - m (within 71 units): their sum, halved by taking the exponent -1, within 78 units of 2^-(64
// L - 7), as atanh_approximation's. The one-limb attempt is skipped above F = 48
// (wide_log_approximation's order of its terms holds at one limb up to F = 48). Near 1 the result
// reaches (F + 1) ln 2 / 2, which saturates in the formats of fewer integer bits (F = 63 signed,
// for one).
template <output_format Out, rounding Mode = rounding::to_nearest_even>
constexpr function_result atanh_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  constexpr int f = Out.fraction_bits;
  if (m == 0) return function_result::value(0);
  if (f < 64 && m >= std::uint64_t{1} << (f % 64))
    return function_result::outside_domain(function_result::saturated(negative, Out).raw);
  return correctly_rounded<1, 2, 4, 8>(
      [m, negative]<std::size_t L, bool Last>() -> std::optional<function_result> {
        if constexpr (L == 1 && f > 48) {
          return std::nullopt;
        } else {
          return round_approximation<Out, Mode, L, Last>(
              wide_atanh_approximation<f, L>(m, negative));
        }
      });
}

}  // namespace fixedpoint::detail::elementary
