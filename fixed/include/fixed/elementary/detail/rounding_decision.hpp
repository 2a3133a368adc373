#pragma once

// The rounding decision of the correctly rounded functions (Ziv's strategy). A function computes
// an approximation A of its true value t together with a proven bound E on the error, both in
// units of 2^-fraction_bits. If every value in [A - E, A + E] rounds to the same multiple of
// 2^-32, that multiple is the correctly rounded t; if the interval contains a midpoint between
// two multiples, the approximation cannot tell which side t is on, and the function must try
// again with more precision.
//
// One rule for an exact half, used by every function. With an error bound, an interval that holds
// a midpoint is left undecided, whichever side of it the true value lies on. With an error of 0
// the approximation is the true value, and a value exactly halfway rounds to the even multiple:
// the exact cases of exp2 and pow (2^-33 and the midpoints of pow) are such values. The last
// attempt of a ladder (precision_ladder.hpp), where it cannot decide, rounds its own
// approximation by the same rule. That choice can change a result only where the approximation
// itself lies exactly on a midpoint while the true value does not (none of the transcendental
// results is ever halfway): there the true value is on either side with no way to tell, and ties
// to even is the rule that the exact cases need, so it is the one rule for all.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/platform.hpp"
#include "fixed/detail/wide_unsigned.hpp"

namespace fixedpoint::detail::elementary {

// For a true value t >= 0 and an approximation A / 2^fraction_bits with
// |A / 2^fraction_bits - t| <= error / 2^fraction_bits:
//   - error > 0: the integer n nearest to t * 2^32 when no midpoint (n + 1/2) * 2^-32 lies in the
//     closed interval [(A - error) / 2^fraction_bits, (A + error) / 2^fraction_bits] (then every
//     value in it rounds to n); empty (undecided) when one does. A - error below 0 counts as 0.
//   - error == 0 (t is A / 2^fraction_bits exactly): t * 2^32 rounded to the nearest integer,
//     ties to even. Always decided.
// Requires 33 <= fraction_bits <= 64 * Limbs + 32; A + error may be as large as the limbs hold
// (the interval is worked out one limb wider). n is returned in Limbs limbs, where it always fits.
template <std::size_t Limbs>
FIXEDPOINT_INLINE constexpr std::optional<wide_unsigned<Limbs>> decide_rounding(
    const wide_unsigned<Limbs>& approximation, std::uint64_t error,
    unsigned fraction_bits) noexcept {
  using wider = wide_unsigned<Limbs + 1>;
  // Units of the result are 2^shift units of the approximation; midpoints lie at odd multiples
  // of 2^(shift - 1).
  const unsigned shift = fraction_bits - 32;
  if constexpr (Limbs == 1) {
    // One word, the common case of the first attempts: A = q 2^shift + p with p < 2^shift, and
    // t = p + 2^(shift - 1) < 2^(shift + 1). The midpoints at or below A + error number
    // q + floor((t + error) / 2^shift), those below A - error q + floor((t - error - 1) /
    // 2^shift) (a floor toward minus infinity); t + error < 2^64 and t - error - 1 >= -2^63 for
    // shift < 63 and error < 2^62. Where A - error - 1 is negative this finds fewer midpoints
    // below it than the general count's none, so it may leave undecided what the general one
    // decides (0), never the other way.
    if (error != 0 && shift < 63 && error < std::uint64_t{1} << 62) {
      const std::uint64_t a = approximation.limbs[0];
      const std::uint64_t t =
          (a & ((std::uint64_t{1} << shift) - 1)) + (std::uint64_t{1} << (shift - 1));
      const std::uint64_t up = (t + error) >> shift;
      const std::int64_t down =
          (static_cast<std::int64_t>(t) - static_cast<std::int64_t>(error) - 1) >> shift;
      if (static_cast<std::int64_t>(up) != down) return std::nullopt;
      return wide_unsigned<1>::from_u64((a >> shift) + up);
    }
  }
  const wider half = wider::power_of_two(shift - 1);
  // The number of midpoints at or below x (x >= 0): floor((x + 2^(shift-1)) / 2^shift).
  const auto midpoints_up_to = [&](const wider& x) { return shift_right(x + half, shift); };
  const wider a = resize<Limbs + 1>(approximation);
  if (error == 0) {
    const wider below = midpoints_up_to(a);
    wider nearest = below;
    // a exactly a midpoint: `below` counts it, so the nearest integers are below - 1 and below;
    // take the even one.
    if (low_bits(a, shift) == half && below.bit(0)) subtract_u64_in_place(nearest, 1);
    return resize<Limbs>(nearest);
  }
  if (shift > 64) {
    // error < 2^64 <= half: with r = a + half, the midpoints at or below A + error number
    // floor((r + error) / 2^shift), those at or below A - error - 1 floor((r - error - 1) /
    // 2^shift) (r - error - 1 >= 0, and a negative A - error - 1 counts none, as it should). The
    // two agree when the numbers agree in every bit from `shift` on.
    const wider r = a + half;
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
    return resize<Limbs>(shift_right(high, shift));
  }
  wider upper = a;
  add_u64_in_place(upper, error);
  const wider at_or_below_upper = midpoints_up_to(upper);
  wider below_lower;  // midpoints strictly below A - error: those at or below A - error - 1
  if (wider lower_minus_one = a; subtract_u64_in_place(lower_minus_one, error) == 0 &&
                                 subtract_u64_in_place(lower_minus_one, 1) == 0)
    below_lower = midpoints_up_to(lower_minus_one);
  if (at_or_below_upper != below_lower) return std::nullopt;
  return resize<Limbs>(at_or_below_upper);
}

}  // namespace fixedpoint::detail::elementary
