#pragma once

// The working numbers of the correctly rounded functions and the ladder of precisions they climb.
//
// At L limbs a working number is a wide_unsigned<L> N standing for N / 2^(64 L - 8): 8 integer
// bits over 64 L - 8 fraction bits, one unit (ulp) being 2^-(64 L - 8). The tables in tables.hpp
// hold floor(c * 2^504) in 8 limbs, so their L most significant limbs are floor(c * 2^(64 L - 8)):
// an entry at L limbs is below the true value by less than one unit.
//
// A function is written once as an attempt at L limbs that returns its result when the rounding
// decides, and nothing when it does not (see rounding_decision.hpp); correctly_rounded tries
// its precisions in turn, each function its own ladder fixed at compile time: exp, log and pow
// one limb (56 fraction bits, which decides almost every result below 2^16), then 2, 4 and 8;
// the circular functions one limb, then 4. The last attempt must return a result: where even it
// does not decide, it rounds its own approximation (each function's header says why that is
// never reached for an argument it is given).
//
// The one-limb attempt decides nearly every argument that it can decide at all: its steps (the
// product, the rounding decision, each function's approximation) are inlined into it, and it into
// its function where the compiler finds that worth it. The wider attempts stand out of line as a
// cold path, so that they neither grow the common path nor share its registers.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/rounding_decision.hpp"
#include "fixed/elementary/detail/tables.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

template <std::size_t L>
using working = wide_unsigned<L>;

template <std::size_t L>
inline constexpr unsigned working_fraction_bits = 64 * L - 8;

// 1 in the working format.
template <std::size_t L>
inline constexpr working<L> working_one = working<L>::power_of_two(working_fraction_bits<L>);

// A table entry at L limbs: below the entry's true value by less than one unit.
template <std::size_t L>
constexpr working<L> from_table(const tables::wide& entry) noexcept {
  static_assert(L <= tables::wide::limb_count, "the tables hold 8 limbs");
  return high_limbs<L>(entry);
}

// floor(a * b), for a product below 2^8 (the integer bits): below the exact product by less than
// one unit.
template <std::size_t L>
constexpr working<L> multiply(const working<L>& a, const working<L>& b) noexcept {
  return multiply_scaled<working_fraction_bits<L>>(a, b);
}

// a * n for a 64-bit n, exact, for a product below 2^8.
template <std::size_t L>
constexpr working<L> multiply_by(const working<L>& a, std::uint64_t n) noexcept {
  return resize<L>(multiply_u64(a, n));
}

// floor(a * n / 2^32), for a 32-bit n: below the exact value by less than one unit.
template <std::size_t L>
constexpr working<L> multiply_by_fraction(const working<L>& a, std::uint32_t n) noexcept {
  return resize<L>(shift_right(multiply_u64(a, n), 32));
}

// A positive approximation of a function's value: mantissa / 2^(64 L - 8) * 2^exponent, within
// error units of 2^(exponent - (64 L - 8)) of the true value, which has the sign `negative` and
// is not 0 (each function returns its exact zeros before it approximates).
template <std::size_t L>
struct scaled_approximation {
  working<L> mantissa;
  std::uint64_t error = 0;
  int exponent = 0;
  bool negative = false;
  bool saturated = false;  // the true magnitude is known to be 2^31 or more
};

// The exact value magnitude * 2^exponent (of the sign `negative`) rounded to Out in the direction
// Mode: the exact cases of the functions, which no interval decides. Out of line, so that the
// functions' common paths stay as small as they were before the exact cases were rounded here.
template <output_format Out, rounding Mode>
FIXEDPOINT_COLD constexpr function_result exact_result(std::uint64_t magnitude, int exponent,
                                                       bool negative) noexcept {
  if (magnitude == 0) return function_result::value(0);
  const int shift = exponent + Out.fraction_bits;  // the raw value is magnitude * 2^shift
  if (shift >= 0) {
    if (shift >= 64 || (magnitude >> (63 - shift) >> 1) != 0)
      return function_result::saturated(negative, Out);
    return function_result::rounded(magnitude << shift, negative, Out);
  }
  const int places = -shift;
  const std::uint64_t kept = places >= 64 ? 0 : magnitude >> places;
  const bool half = places > 64 ? false : ((magnitude >> (places - 1)) & 1) != 0;
  const bool below_half =
      places > 64 ? true : (magnitude & ((std::uint64_t{1} << (places - 1)) - 1)) != 0;
  const bool up = rounds_magnitude_up(Mode, negative, (kept & 1) != 0, half, below_half);
  return function_result::rounded(kept + (up ? 1 : 0), negative, Out);
}

// A true magnitude in (0, 2^-(F+1)) rounded to Out: 0, or one unit where Mode rounds away from
// zero.
template <output_format Out, rounding Mode>
constexpr function_result tiny_result(bool negative) noexcept {
  if (rounds_away(Mode, negative)) return function_result::rounded(1, negative, Out);
  return function_result::value(0);
}

// The result that an approximation rounds to in Out's format and the direction Mode, or nothing
// when the rounding is undecided and this is not the last attempt. The mantissa is below 2^8,
// and below 4 for an exponent of -9 or less.
// Magnitudes of 2^31 and more saturate where Out has at most 31 integer bits (long_fixed's and
// every format whose arguments embed in Q32.32), those of 2^64 and more in the others (a
// mantissa of 1 or more at an exponent of 64: exp2's), and so do those that round beyond Out's
// range. An attempt that
// keeps fewer than F + 8 fraction bits for the result (one limb, an exponent above 48 - F) leaves
// it undecided: decide_rounding needs F + 1, and below F + 8 it would seldom decide.
template <output_format Out, rounding Mode, std::size_t L, bool Last>
FIXEDPOINT_INLINE constexpr std::optional<function_result> round_approximation(
    const scaled_approximation<L>& a) noexcept {
  constexpr int result_bits = Out.fraction_bits;
  // Below 2^-(F+1) whatever the interval: the mantissa is below 4 at an exponent of -9 or less
  // (exp's and pow's, below 2.1; the others have exponents above -7).
  constexpr int tiny_exponent = -(result_bits + 3) < -9 ? -(result_bits + 3) : -9;
  if (a.exponent <= tiny_exponent) return tiny_result<Out, Mode>(a.negative);
  constexpr int integer_bits = Out.width - result_bits - (Out.is_signed ? 1 : 0);
  constexpr int saturating_exponent = integer_bits <= 31 ? 32 : 64;
  if (a.saturated || a.exponent >= saturating_exponent)
    return function_result::saturated(a.negative, Out);
  if constexpr (!Last)
    if (a.exponent > static_cast<int>(working_fraction_bits<L>) - (result_bits + 8))
      return std::nullopt;
  const unsigned fraction_bits =
      static_cast<unsigned>(static_cast<int>(working_fraction_bits<L>) - a.exponent);
  std::optional<working<L>> rounded =
      decide_rounding<Mode>(a.mantissa, a.error, fraction_bits, result_bits, a.negative);
  if (!rounded) {
    if constexpr (!Last) return std::nullopt;
    rounded = decide_rounding<Mode>(a.mantissa, 0, fraction_bits, result_bits, a.negative);
  }
  const working<L> limit = working<L>::from_u64(Out.largest_magnitude(a.negative));
  if (*rounded > limit) return function_result::saturated(a.negative, Out);
  const std::uint64_t magnitude = rounded->limbs[0];
  return function_result::value(static_cast<std::int64_t>(a.negative ? 0 - magnitude : magnitude));
}

// long_fixed's rounding: to the nearest multiple of 2^-32, ties to even.
template <std::size_t L, bool Last>
FIXEDPOINT_INLINE constexpr std::optional<function_result> round_approximation(
    const scaled_approximation<L>& a) noexcept {
  return round_approximation<long_fixed_output, rounding::to_nearest_even, L, Last>(a);
}

// The first precision whose attempt decides: attempt.template operator()<L, Last>() for L of
// First limbs, then each of Rest in turn, the last with Last = true.
template <std::size_t First, std::size_t... Rest, class Attempt>
constexpr function_result correctly_rounded(const Attempt& attempt) noexcept;

// The attempts after the first, out of line.
template <std::size_t... Wider, class Attempt>
FIXEDPOINT_COLD constexpr function_result wider_attempts(const Attempt& attempt) noexcept {
  return correctly_rounded<Wider...>(attempt);
}

template <std::size_t First, std::size_t... Rest, class Attempt>
constexpr function_result correctly_rounded(const Attempt& attempt) noexcept {
  if constexpr (sizeof...(Rest) == 0) {
    return *attempt.template operator()<First, true>();
  } else {
    if (const auto r = attempt.template operator()<First, false>()) return *r;
    if constexpr (First == 1)
      return wider_attempts<Rest...>(attempt);
    else
      return correctly_rounded<Rest...>(attempt);
  }
}

// floor(2^FractionBits / n!) for n = 0 to Count - 1, in L limbs: below 1 / n! by less than one
// unit (the nested floors of the division by 1, 2, ..., n are the floor of the division by n!).
template <std::size_t L, std::size_t Count, unsigned FractionBits = working_fraction_bits<L>>
constexpr std::array<wide_unsigned<L>, Count> make_inverse_factorials() noexcept {
  std::array<wide_unsigned<L>, Count> table{};
  wide_unsigned<L> value = wide_unsigned<L>::power_of_two(FractionBits);
  for (std::size_t n = 0; n < Count; ++n) {
    if (n > 0) value = divide_u64(value, n).quotient;
    table[n] = value;
  }
  return table;
}

// floor(2^FractionBits / n) for n = 0 to Count - 1 (entry 0 unused), in L limbs.
template <std::size_t L, std::size_t Count, unsigned FractionBits = working_fraction_bits<L>>
constexpr std::array<wide_unsigned<L>, Count> make_reciprocals() noexcept {
  std::array<wide_unsigned<L>, Count> table{};
  const auto one = wide_unsigned<L>::power_of_two(FractionBits);
  for (std::size_t n = 1; n < Count; ++n) table[n] = divide_u64(one, n).quotient;
  return table;
}

}  // namespace fixedpoint::detail::elementary
