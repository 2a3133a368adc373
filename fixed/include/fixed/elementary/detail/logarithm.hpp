#pragma once

// The kernels of log, log2 and log10 (logarithm.hpp).
//
// ln x, log2 x and log10 x of a Q32.32 argument, correctly rounded: the exact value rounded once
// to a multiple of 2^-F of the output format (2^-32 for long_fixed) in the rounding mode, in
// integer arithmetic at 64, 128, 256 and 512 bits.
//
// Method. x = 2^(e - 32) m with 1 <= m < 2 (e + 1 the bit width of the raw value); m' is m
// rounded down to the working format. With j the first six bits of m's fraction and the short
// reciprocal r_j = R_j / 2^16 of 1 + j/64 rounded up (tables.hpp), z = floor(m' r_j) in the
// working format has 1 <= z < 1 + 2^-5.99; with i the first twelve bits of z's fraction (0 to 64)
// and s_i = S_i / 2^32 the reciprocal of 1 + i/4096 rounded up, w = floor(z s_i) has
// 1 <= w < 1 + 2^-11.99 (m', z and w are exact at two limbs and more; at one limb they are not),
// and
//     ln x = (e - 32) ln 2 + ln(1 / r_j) + ln(1 / s_i) + ln(1 + u),   u = w - 1,
// up to ln(m r_j s_i / w). That w >= 1: m' >= 1 + j/64 and z >= 1 + i/4096 are multiples of a
// unit, so m' R_j / 2^16 >= 1 and z S_i / 2^32 >= 1 before their floors, and 1 is a whole
// number of units.
// ln(1 / r_j) and ln(1 / s_i) from tables and ln(1 + u) = u (1 - u/2 + u^2/3 - ...) by Horner's
// scheme, whose partial values all lie in (0, 1], so every step is a subtraction of unsigned
// numbers. log2 x = (e - 32) + ln(m) log2(e); log10 x = ln(x) log10(e).
//
// Error bound, in units u = 2^-(64 L - 8) at L limbs (precision_ladder.hpp):
//   - Horner: h_n = d_n - floor(u h_(n+1)) with d_n = floor(1/n); each step adds less than 2
//     units, shrunk by u < 2^-11.99 on the next: h within 2.001 units of the polynomial; the
//     omitted terms are below one unit (the degree is chosen so), so h is within 3.001 units of
//     ln(1 + u) / u, and floor(u h) within 1 + 3.001 u < 1.001 units of ln(1 + u).
//   - ln(1 / r_j) and ln(1 / s_i) from the tables: each less than one unit below.
//   - m' is below m by less than one unit, z below m' r_j by less than one (r_j <= 1), w below
//     z s_i by less than one (s_i <= 1): m r_j s_i - w < 3 units, and ln(m r_j s_i / w) < 3
//     units (w >= 1). So ln m within 6.01 units (3.01 at two limbs and more).
//   - ln 2 from the table, times |e - 32| <= 32: within 32 units. |ln x| within 39 units.
//   - log2: floor(ln(m) log2(e)') within 1 + 1.4427 * 6.01 + 0.6932 * 1 < 10.4 units; the
//     integer e - 32 is exact.
//   - log10: floor(|ln x| log10(e)') within 1 + 0.4343 * 39 + 22.2 * 1 < 41 units.
// Why the ladder always decides: a rational x > 0 other than 1 has a transcendental ln x
// (Lindemann-Weierstrass); log2 x is irrational unless x is a power of two (log2 x = p/q in
// lowest terms makes x^q = 2^p, so x = 2^(p/q) rational, so q = 1); log10 x is irrational unless
// x is a power of ten (the same argument with 10^p, and 10^-n is not a multiple of 2^-32). So
// the true value is a midpoint between multiples of 2^-F for no argument, and it is a multiple
// of 2^-F itself only for ln 1 = 0, log2 of a power of two and log10 of 1, 10, ..., 10^9 (the
// only rationals among the results, and whole numbers). Those are rounded exactly first (log10's
// in the directed modes, where they are boundaries; to nearest the first attempt decides them,
// half a unit from every midpoint). For every other x the interval shrinks with the precision
// until it holds no boundary. Where the ladder stops, and why that is enough: as for exp in
// exponential.hpp.
//
// Outside the domain (x <= 0) every one of them returns lowest() (the limit -infinity at 0,
// saturated), and the checked forms are empty.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/elementary/detail/fixed_point_arguments.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

// The degree N of ln(1 + u) / u's polynomial for 0 <= u < 2^-11.99: u^N / (N + 1) is below one
// unit.
template <std::size_t L>
inline constexpr std::size_t log_series_degree = (working_fraction_bits<L> * 100 + 1198) / 1199;

template <std::size_t L>
inline constexpr auto reciprocals = make_reciprocals<L, log_series_degree<L> + 1>();

// ln m for a working m in [1, 2), within 6.01 units of ln of m's value (bound at the top: the
// floors of z and w, which are exact where m has at most 64 significant bits at two limbs and
// more, are counted as one unit each). Also the kernel of asinh and acosh
// (inverse_hyperbolic.hpp).
template <std::size_t L>
FIXEDPOINT_INLINE constexpr working<L> log_of_normalised(const working<L>& m) noexcept {
  constexpr unsigned f = working_fraction_bits<L>;
  const auto j = static_cast<std::size_t>(shift_right(m, f - 6).limbs[0] & 63);
  const working<L> z =
      resize<L>(shift_right(multiply_u64(m, tables::reciprocal_numerators[j]), 16));
  const auto i = static_cast<std::size_t>(shift_right(z, f - 12).limbs[0] & 127);  // at most 64
  const working<L> z_fine =
      resize<L>(shift_right(multiply_u64(z, tables::fine_reciprocal_numerators[i]), 32));
  const working<L> u = z_fine - working_one<L>;
  constexpr std::size_t degree = log_series_degree<L>;
  working<L> h = reciprocals<L>[degree];
  for (std::size_t n = degree; --n > 0;) h = reciprocals<L>[n] - multiply(u, h);
  return from_table<L>(tables::log_of_reciprocals[j]) +
         from_table<L>(tables::log_of_fine_reciprocals[i]) + multiply(u, h);
}

// ln m for m = v / 2^e in [1, 2) (e + 1 the bit width of v), within 6.01 units (bound at the
// top). At two limbs and more m has at most 64 significant bits and f - e >= 57 zeros below them,
// so m R_j / 2^16 (at least 41 zeros below) and then z S_i / 2^32 are exact.
template <std::size_t L>
constexpr working<L> log_of_mantissa(std::uint64_t v, unsigned e) noexcept {
  constexpr unsigned f = working_fraction_bits<L>;
  return log_of_normalised<L>(e <= f ? shift_left(working<L>::from_u64(v), f - e)
                                     : working<L>::from_u64(v >> (e - f)));
}

// |ln x| and its sign for x = raw / 2^32 > 0, within 39 units.
template <std::size_t L>
constexpr scaled_approximation<L> log_approximation(std::uint64_t raw) noexcept {
  const auto e = static_cast<unsigned>(std::bit_width(raw)) - 1;
  const working<L> log_m = log_of_mantissa<L>(raw, e);
  const working<L> ln_2 = from_table<L>(tables::ln_2);
  // Below 1 (e < 32), ln m < ln 2 <= (32 - e) ln 2: the logarithm is negative. Both sides are
  // formed and one chosen, without a branch on the argument.
  const bool negative = e < 32;
  const working<L> whole = multiply_by(ln_2, negative ? 32 - e : e - 32);
  const working<L> below_one = whole - log_m;
  const working<L> from_one = whole + log_m;
  return {negative ? below_one : from_one, 39, 0, negative};
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> log_attempt(std::uint64_t raw) noexcept {
  return round_approximation<Out, Mode, L, Last>(log_approximation<L>(raw));
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> log2_attempt(std::uint64_t raw) noexcept {
  const auto e = static_cast<unsigned>(std::bit_width(raw)) - 1;
  const working<L> log2_m = multiply(log_of_mantissa<L>(raw, e), from_table<L>(tables::log2_e));
  const bool negative = e < 32;  // as in log_approximation
  const working<L> whole = multiply_by(working_one<L>, negative ? 32 - e : e - 32);
  const working<L> below_one = whole - log2_m;
  const working<L> from_one = whole + log2_m;
  return round_approximation<Out, Mode, L, Last>(
      {negative ? below_one : from_one, 11, 0, negative});
}

template <output_format Out, rounding Mode, std::size_t L, bool Last>
constexpr std::optional<function_result> log10_attempt(std::uint64_t raw) noexcept {
  scaled_approximation<L> a = log_approximation<L>(raw);
  a.mantissa = multiply(a.mantissa, from_table<L>(tables::log10_e));
  a.error = 41;
  return round_approximation<Out, Mode, L, Last>(a);
}

// lowest() for x <= 0, outside the domain.
template <output_format Out>
inline constexpr function_result log_outside_domain =
    function_result::outside_domain(function_result::saturated(true, Out).raw);

// ln x correctly rounded to Out in the direction Mode, for x = raw / 2^32 > 0; lowest() outside
// the domain.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result log_result(std::int64_t raw) noexcept {
  if (raw <= 0) return log_outside_domain<Out>;
  if (raw == std::int64_t{1} << 32) return function_result::value(0);
  const auto v = static_cast<std::uint64_t>(raw);
  return correctly_rounded<1, 2, 4, 8>(
      [v]<std::size_t L, bool Last>() { return log_attempt<Out, Mode, L, Last>(v); });
}

// log2 x correctly rounded, for x > 0; lowest() outside the domain.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result log2_result(std::int64_t raw) noexcept {
  if (raw <= 0) return log_outside_domain<Out>;
  const auto v = static_cast<std::uint64_t>(raw);
  if ((v & (v - 1)) == 0) {  // 2^(e - 32) exactly
    const int e = static_cast<int>(std::bit_width(v)) - 33;
    return exact_result<Out, Mode>(static_cast<std::uint64_t>(e < 0 ? -e : e), 0, e < 0);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [v]<std::size_t L, bool Last>() { return log2_attempt<Out, Mode, L, Last>(v); });
}

// 10^n for n = 0 to 9 times 2^32: the arguments whose log10 is a whole number.
inline constexpr std::array<std::uint64_t, 10> powers_of_ten_raw = [] {
  std::array<std::uint64_t, 10> powers{};
  std::uint64_t p = std::uint64_t{1} << 32;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// log10 x correctly rounded, for x > 0; lowest() outside the domain.
template <output_format Out = long_fixed_output, rounding Mode = rounding::to_nearest_even>
constexpr function_result log10_result(std::int64_t raw) noexcept {
  if (raw <= 0) return log_outside_domain<Out>;
  const auto v = static_cast<std::uint64_t>(raw);
  // The whole results, which the ladder decides at once to nearest (half a unit from every
  // midpoint) but no interval decides in a directed mode (they are its boundaries).
  if constexpr (Mode != rounding::to_nearest_even) {
    for (std::size_t n = 0; n < powers_of_ten_raw.size(); ++n)
      if (v == powers_of_ten_raw[n]) return exact_result<Out, Mode>(n, 0, false);
  }
  return correctly_rounded<1, 2, 4, 8>(
      [v]<std::size_t L, bool Last>() { return log10_attempt<Out, Mode, L, Last>(v); });
}

// ln, log2 and log10 of x = v / 2^F > 0 in a format whose values are not all Q32.32's (a 64-bit
// one other than Q32.32, or the unsigned 32-bit one without fraction bits), from the format's own
// raw value: x = 2^(e - F) m, and the bounds above hold with |e - F| <= 64 in place of 32, so
// |ln x| within 71 units (log10: 1 + 0.4343 * 71 + 44.4 * 1 < 77; log2 unchanged, 11), and
// |ln x| <= 64 ln 2 < 45 fits the working format. Below 1 (e < F), ln m < ln 2 <= (F - e) ln 2
// with a gap of at least 2^-(e+1) (m has e + 1 significant bits): at two limbs and more, and at
// one limb for F <= 48 (e < 48), the approximations keep that order, so the difference never
// wraps; at one limb for F > 48 round_approximation leaves the result undecided before it reads
// the mantissa. The exact cases are ln 1, log2 of a power of two and log10 of the powers of ten
// that the format holds (10^19 in a 64-bit format without fraction bits). Why the ladder decides
// is log_approximation's above; the results are below 2^6 with their last bit at 2^-F (F <= 64),
// which leaves some 430 bits past it at 512.
template <int F, std::size_t L>
constexpr scaled_approximation<L> wide_log_approximation(std::uint64_t v) noexcept {
  const auto e = static_cast<int>(std::bit_width(v)) - 1;
  const working<L> log_m = log_of_mantissa<L>(v, static_cast<unsigned>(e));
  const working<L> ln_2 = from_table<L>(tables::ln_2);
  const bool negative = e < F;
  const working<L> whole = multiply_by(ln_2, static_cast<std::uint64_t>(negative ? F - e : e - F));
  return {negative ? whole - log_m : whole + log_m, 71, 0, negative};
}

// The raw values 10^n 2^F that a format of F fraction bits holds, from n = 0, and their count.
template <int F>
struct wide_powers_of_ten {
  std::array<std::uint64_t, 20> raw{};
  std::size_t count = 0;
};
template <int F>
inline constexpr wide_powers_of_ten<F> wide_powers_of_ten_raw = [] {
  wide_powers_of_ten<F> powers;
  if constexpr (F < 64) {
    std::uint64_t p = std::uint64_t{1} << F;
    while (powers.count < powers.raw.size()) {
      powers.raw[powers.count++] = p;
      if (p > ~std::uint64_t{0} / 10) break;
      p *= 10;
    }
  }
  return powers;
}();

// ln x (Function 0), log2 x (1) or log10 x (2) of x = v / 2^F (v not 0), correctly rounded to
// Out in the direction Mode.
template <output_format Out, rounding Mode, int Function>
constexpr function_result log_of_wide_positive(std::uint64_t v) noexcept {
  constexpr int f = Out.fraction_bits;
  if constexpr (Function == 0) {
    if (f < 64 && v == wide_argument<f>::one) return function_result::value(0);
  } else if constexpr (Function == 1) {
    if ((v & (v - 1)) == 0) {  // 2^(e - F) exactly
      const int e = static_cast<int>(std::bit_width(v)) - 1 - f;
      return exact_result<Out, Mode>(static_cast<std::uint64_t>(e < 0 ? -e : e), 0, e < 0);
    }
  } else if constexpr (Mode != rounding::to_nearest_even) {
    // log10's whole results, which no interval decides in a directed mode (as log10_result's).
    constexpr auto& powers = wide_powers_of_ten_raw<f>;
    for (std::size_t n = 0; n < powers.count; ++n)
      if (v == powers.raw[n]) return exact_result<Out, Mode>(n, 0, false);
  }
  return correctly_rounded<1, 2, 4, 8>([v]<std::size_t L, bool Last>() {
    if constexpr (Function == 1) {
      const auto e = static_cast<int>(std::bit_width(v)) - 1;
      const working<L> log2_m =
          multiply(log_of_mantissa<L>(v, static_cast<unsigned>(e)), from_table<L>(tables::log2_e));
      const bool negative = e < f;
      const working<L> whole =
          multiply_by(working_one<L>, static_cast<std::uint64_t>(negative ? f - e : e - f));
      return round_approximation<Out, Mode, L, Last>(
          {negative ? whole - log2_m : whole + log2_m, 11, 0, negative});
    } else {
      scaled_approximation<L> a = wide_log_approximation<f, L>(v);
      if constexpr (Function == 2) {
        a.mantissa = multiply(a.mantissa, from_table<L>(tables::log10_e));
        a.error = 77;
      }
      return round_approximation<Out, Mode, L, Last>(a);
    }
  });
}

// ln x, log2 x or log10 x of x = +-m / 2^F: lowest() outside the domain (x <= 0).
template <output_format Out, rounding Mode, int Function>
constexpr function_result log_of_wide_argument(std::uint64_t m, bool negative) noexcept {
  if (negative || m == 0) return log_outside_domain<Out>;
  return log_of_wide_positive<Out, Mode, Function>(m);
}

}  // namespace fixedpoint::detail::elementary
