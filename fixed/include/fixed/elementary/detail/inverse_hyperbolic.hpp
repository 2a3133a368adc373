#pragma once

// The kernel of atanh (inverse_hyperbolic.hpp), made of log's approximation (logarithm.hpp): the
// exact value rounded once to the nearest multiple of 2^-32 (ties to even), decided by the
// precision ladder at 64, 128, 256 and 512 bits.
//
// Method and error bound, in units u = 2^-(64 L - 8) at L limbs (precision_ladder.hpp): atanh is
// odd, and for x = V / 2^32 with 0 < |V| < 2^32,
//     atanh |x| = (ln(1 + |x|) - ln(1 - |x|)) / 2,
// where 1 + |x| and 1 - |x| are the exact raw values 2^32 + |V| and 2^32 - |V|. log_approximation
// gives |ln(1 + |x|)| and |ln(1 - |x|)| (the second logarithm negative) within 39 units each;
// their sum, halved by taking the exponent -1, is within 78 units of 2^-(64 L - 7). The rounding
// is absolute, so near 0, where the two logarithms nearly cancel, the interval is as narrow as
// anywhere.
// Why the ladder always decides: atanh of a rational x other than 0 is transcendental
// (ln((1 + x) / (1 - x)) / 2 of a rational other than 1), and atanh(0) = 0 is returned first. So
// no true value is a midpoint and the interval shrinks with the precision until it holds none.
// That 512 bits always suffice is argued, not proven, as for exp (exponential.hpp): near 0,
// atanh(x) 2^32 = V + V^3 / (3 2^64) + ..., whose first terms can come near a half, the next
// term keeps the value far above 2^-380 units from the midpoint.
//
// Outside the domain: max() for x >= 1 and lowest() for x <= -1 (the limits +-infinity at +-1),
// the checked form empty.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

// atanh(x) for x = raw / 2^32 with 0 < |x| < 1, at L limbs (bound at the top).
template <std::size_t L, bool Last>
constexpr std::optional<function_result> atanh_attempt(std::int64_t raw) noexcept {
  const std::uint64_t v = magnitude(raw);
  const scaled_approximation<L> above = log_approximation<L>((std::uint64_t{1} << 32) + v);
  const scaled_approximation<L> below = log_approximation<L>((std::uint64_t{1} << 32) - v);
  return round_approximation<L, Last>({above.mantissa + below.mantissa, 78, -1, raw < 0});
}

// atanh x correctly rounded, for -1 < x < 1; max() for x >= 1 and lowest() for x <= -1.
constexpr function_result atanh_result(long_fixed x) noexcept {
  const std::int64_t raw = to_raw(x);
  if (raw == 0) return function_result::value(0);
  if (raw >= std::int64_t{1} << 32) return function_result::outside_domain(INT64_MAX);
  if (raw <= -(std::int64_t{1} << 32)) return function_result::outside_domain(INT64_MIN);
  return correctly_rounded<1, 2, 4, 8>(
      [raw]<std::size_t L, bool Last>() { return atanh_attempt<L, Last>(raw); });
}

}  // namespace fixedpoint::detail::elementary
