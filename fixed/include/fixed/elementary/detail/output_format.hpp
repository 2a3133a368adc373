#pragma once

// The format that an elementary function's result is rounded to, a compile-time parameter of
// every kernel: the fraction bits F, the width W and the signedness of a fixed_point<Storage, F>
// (long_fixed's is Q32.32: 32, 64, signed), and the rounding directions as the kernels use them.
//
// A result is the exact value rounded once to a multiple of 2^-F in the direction of the
// rounding mode; where that multiple lies beyond the format's range the result saturates to the
// nearer bound (for an unsigned format a negative result saturates to 0) and the checked form is
// empty.

#include <cstdint>
#include <type_traits>

#include "fixed/rounding.hpp"

namespace fixedpoint::detail::elementary {

struct output_format {
  int fraction_bits = 32;
  int width = 64;
  bool is_signed = true;

  // The largest magnitude of a raw value of the sign `negative`: 2^(W-1) or 2^(W-1) - 1 signed,
  // 0 or 2^W - 1 unsigned.
  constexpr std::uint64_t largest_magnitude(bool negative) const noexcept {
    if (!is_signed) return negative ? 0 : ~std::uint64_t{0} >> (64 - width);
    const std::uint64_t half = std::uint64_t{1} << (width - 1);
    return negative ? half : half - 1;
  }
};

inline constexpr output_format long_fixed_output{32, 64, true};

template <class S, int F>
inline constexpr output_format output_of{F, static_cast<int>(8 * sizeof(S)), std::is_signed_v<S>};

// Whether a magnitude cut off toward zero goes one unit up, away from zero, in a directed mode:
// toward plus infinity for a positive value, toward minus infinity for a negative one.
constexpr bool rounds_away(rounding mode, bool negative) noexcept {
  return mode == rounding::toward_positive ? !negative
                                           : (mode == rounding::toward_negative && negative);
}

// body.template operator()<M>() for the mode M = mode: the kernels take the mode as a template
// parameter, so that the default one (to nearest) is compiled as if no other existed.
template <class Body>
constexpr auto with_rounding(rounding mode, const Body& body) noexcept {
  switch (mode) {
    case rounding::toward_zero:
      return body.template operator()<rounding::toward_zero>();
    case rounding::toward_negative:
      return body.template operator()<rounding::toward_negative>();
    case rounding::toward_positive:
      return body.template operator()<rounding::toward_positive>();
    case rounding::to_nearest_even:
      break;
  }
  return body.template operator()<rounding::to_nearest_even>();
}

}  // namespace fixedpoint::detail::elementary
