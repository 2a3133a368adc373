#pragma once

// Conversions between long_fixed and float, double and long double at the exact scale 2^32:
// the value of a long_fixed is V / 2^32 for its raw value V, and nothing else.
//
// The constructors long_fixed(double) and long_fixed(long double) and to_long_double() keep the
// scale of the fraction word 2^32 - 1 (fraction_scale): to_long_double of one half (fraction
// word 0x80000000) reads 0.50000000011641532..., to_floating<long double> reads 0.5; and they
// end the program on a value out of range, where these saturate or give nothing.
//
//   from_floating(x, mode)          x rounded to a multiple of 2^-32 by mode (by default to
//                                   nearest, ties to even); beyond the range, an infinity
//                                   included, lowest() or max() by the sign; NaN gives 0
//   checked_from_floating(x, mode)  the same, or nothing for NaN, an infinity or a value that
//                                   rounds beyond the range
//   to_floating<T>(v)               V / 2^32 rounded once to nearest, ties to even, in T (exact
//                                   where T has 63 significand bits or more)
//
// All of it is integer arithmetic on the formats' fields, whatever the floating-point unit's
// rounding mode, and usable in constant expressions. The formats: float and double are IEEE
// binary32 and binary64; long double is the x87 80-bit format on x86, IEEE binary128 on aarch64
// and s390x, and double on 32-bit ARM. Of the x87 encodings that the processor rejects as
// invalid operands, the pseudo-infinities and pseudo-NaNs are taken for NaN, and so are the
// unnormals; the pseudo-denormals are read by their value.

#include <cstdint>
#include <optional>

#include "fixed/detail/floating_scaling.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"
#include "fixed/standard_floating.hpp"

namespace fixedpoint {

template <standard_floating T>
constexpr long_fixed from_floating(T x, rounding mode = rounding::to_nearest_even) noexcept {
  return long_fixed::from_raw(detail::scale_floating<std::int64_t, 32>(x, mode).raw);
}

template <standard_floating T>
constexpr std::optional<long_fixed> checked_from_floating(
    T x, rounding mode = rounding::to_nearest_even) noexcept {
  const auto c = detail::scale_floating<std::int64_t, 32>(x, mode);
  if (!c.in_range) return std::nullopt;
  return long_fixed::from_raw(c.raw);
}

// V / 2^32 in T, rounded once to nearest with ties to even (see the top of this file for how it
// differs from to_long_double).
template <standard_floating T>
constexpr T to_floating(long_fixed v) noexcept {
  return detail::scaled_to_floating<T, 32>(to_raw(v));
}

}  // namespace fixedpoint
