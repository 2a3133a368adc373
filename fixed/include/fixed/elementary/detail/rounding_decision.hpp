#pragma once

// The rounding decision of the correctly rounded functions (Ziv's strategy). A function computes
// an approximation A of its true value t together with a proven bound E on the error, both in
// units of 2^-fraction_bits. The result is t rounded to a multiple of 2^-R (R the result's
// fraction bits, 32 for long_fixed) in a rounding mode; the boundaries between the results are
// the midpoints between two multiples when rounding to nearest, and the multiples themselves in
// the directed modes (toward zero, toward minus or plus infinity). If no boundary lies in
// [A - E, A + E], every value in it rounds alike, and that is the correctly rounded t; if one
// does, the approximation cannot tell which side t is on, and the function must try again with
// more precision.
//
// One rule for an exact boundary, used by every function. With an error bound, an interval that
// holds a boundary is left undecided, whichever side of it the true value lies on. With an error
// of 0 the approximation is the true value, and it is rounded as it is: a value exactly halfway
// rounds to the even multiple, a value on a multiple is that multiple in every mode. The exact
// cases (exp2 of an integer, the exact powers of pow, log2 of a power of two, ...) are such
// values, found by exact tests before any interval. The last attempt of a ladder
// (precision_ladder.hpp), where it cannot decide, rounds its own approximation by the same rule.
// That choice can change a result only where the approximation itself lies on a boundary while
// the true value does not (none of the transcendental results is ever on one): there the true
// value is on either side with no way to tell.
//
// The sign of the value is known apart from its magnitude, which is what is rounded here: toward
// zero cuts the magnitude off, and toward minus or plus infinity adds a unit to the cut magnitude
// where that moves away from zero (rounds_away, output_format.hpp). The true magnitude is never 0
// where an interval is decided (each function returns its exact zeros first), so an interval
// that holds 0 but no other multiple decides the cut magnitude 0.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

// For a true value t > 0 (or t = 0 with error == 0) and an approximation A / 2^fraction_bits
// with |A / 2^fraction_bits - t| <= error / 2^fraction_bits, the magnitude t * 2^result_bits
// rounded in the direction Mode for a value of the sign `negative`:
//   - error > 0: that magnitude when no boundary (a midpoint (n + 1/2) 2^-result_bits to nearest,
//     a multiple n 2^-result_bits with n >= 1 in the directed modes) lies in the closed interval
//     [(A - error) / 2^fraction_bits, (A + error) / 2^fraction_bits] (then every value in it
//     rounds alike); empty (undecided) when one does. A - error below 0 counts as 0.
//   - error == 0 (t is A / 2^fraction_bits exactly): t * 2^result_bits rounded, ties to even to
//     nearest. Always decided.
// Requires result_bits + 1 <= fraction_bits <= 64 * Limbs + result_bits; A + error may be as
// large as the limbs hold (the interval is worked out one limb wider). The magnitude is
// returned in Limbs limbs, where it always fits.
template <rounding Mode, std::size_t Limbs>
FIXEDPOINT_INLINE constexpr std::optional<wide_unsigned<Limbs>> decide_rounding(
    const wide_unsigned<Limbs>& approximation, std::uint64_t error, unsigned fraction_bits,
    unsigned result_bits, bool negative) noexcept {
  using wider = wide_unsigned<Limbs + 1>;
  constexpr bool nearest = Mode == rounding::to_nearest_even;
  // A unit of the result is 2^shift units of the approximation; the boundaries lie at odd
  // multiples of 2^(shift - 1) (the midpoints) to nearest and at the multiples of 2^shift in the
  // directed modes. Counting the boundaries from the offset `offset` below the first: the number
  // at or below x >= 0 is floor((x + offset) / 2^shift), and a decided interval's count is the
  // nearest magnitude, or the magnitude cut off toward zero in a directed mode.
  const unsigned shift = fraction_bits - result_bits;
  const std::uint64_t away = nearest ? 0 : (rounds_away(Mode, negative) ? 1 : 0);
  if constexpr (Limbs == 1) {
    // One word, the common case of the first attempts: A = q 2^shift + p with p < 2^shift, and
    // t = p + offset < 2^(shift + 1). The boundaries at or below A + error number
    // q + floor((t + error) / 2^shift), those below A - error q + floor((t - error - 1) /
    // 2^shift) (a floor toward minus infinity); t + error < 2^64 and t - error - 1 >= -2^63 for
    // shift < 63 and error < 2^62. Where A - error - 1 is negative this finds fewer boundaries
    // below it than the general count's none, so it may leave undecided what the general one
    // decides (0), never the other way.
    if (error != 0 && shift < 63 && error < std::uint64_t{1} << 62) {
      const std::uint64_t a = approximation.limbs[0];
      const std::uint64_t offset = nearest ? std::uint64_t{1} << (shift - 1) : 0;
      const std::uint64_t t = (a & ((std::uint64_t{1} << shift) - 1)) + offset;
      const std::uint64_t up = (t + error) >> shift;
      const std::int64_t down =
          (static_cast<std::int64_t>(t) - static_cast<std::int64_t>(error) - 1) >> shift;
      if (static_cast<std::int64_t>(up) != down) return std::nullopt;
      return wide_unsigned<1>::from_u64((a >> shift) + up + away);
    }
  }
  const wider offset = nearest ? wider::power_of_two(shift - 1) : wider{};
  const auto boundaries_up_to = [&](const wider& x) { return shift_right(x + offset, shift); };
  const wider a = resize<Limbs + 1>(approximation);
  if (error == 0) {
    wider rounded = boundaries_up_to(a);
    if constexpr (nearest) {
      // a exactly a midpoint: `rounded` counts it, so the nearest integers are rounded - 1 and
      // rounded; take the even one.
      if (low_bits(a, shift) == offset && rounded.bit(0)) subtract_u64_in_place(rounded, 1);
    } else {
      if (away != 0 && !low_bits(a, shift).is_zero()) add_u64_in_place(rounded, 1);
    }
    return resize<Limbs>(rounded);
  }
  wider decided;
  if (nearest && shift > 64) {
    // error < 2^64 <= offset: with r = a + offset, the midpoints at or below A + error number
    // floor((r + error) / 2^shift), those at or below A - error - 1 floor((r - error - 1) /
    // 2^shift) (r - error - 1 >= 0, and a negative A - error - 1 counts none, as it should). The
    // two agree when the numbers agree in every bit from `shift` on.
    const wider r = a + offset;
    wider high = r;
    add_u64_in_place(high, error);
    wider low = r;
    subtract_u64_in_place(low, error);
    subtract_u64_in_place(low, 1);
    const std::size_t first_limb = shift / 64;
    const std::uint64_t limb_mask = ~std::uint64_t{0} << (shift % 64);
    std::uint64_t differing = (high.limbs[first_limb] ^ low.limbs[first_limb]) & limb_mask;
    for (std::size_t i = first_limb + 1; i < Limbs + 1; ++i)
      differing |= high.limbs[i] ^ low.limbs[i];
    if (differing != 0) return std::nullopt;
    decided = shift_right(high, shift);
  } else {
    wider upper = a;
    add_u64_in_place(upper, error);
    decided = boundaries_up_to(upper);
    wider below_lower;  // boundaries strictly below A - error: those at or below A - error - 1
    if (wider lower_minus_one = a; subtract_u64_in_place(lower_minus_one, error) == 0 &&
                                   subtract_u64_in_place(lower_minus_one, 1) == 0)
      below_lower = boundaries_up_to(lower_minus_one);
    if (decided != below_lower) return std::nullopt;
  }
  if constexpr (!nearest) add_u64_in_place(decided, away);
  return resize<Limbs>(decided);
}

// The rounding to nearest multiple of 2^-32 of long_fixed's format, ties to even: the magnitude
// t * 2^32 as above.
template <std::size_t Limbs>
FIXEDPOINT_INLINE constexpr std::optional<wide_unsigned<Limbs>> decide_rounding(
    const wide_unsigned<Limbs>& approximation, std::uint64_t error,
    unsigned fraction_bits) noexcept {
  return decide_rounding<rounding::to_nearest_even>(approximation, error, fraction_bits, 32, false);
}

}  // namespace fixedpoint::detail::elementary
