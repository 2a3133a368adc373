#pragma once

// std::numeric_limits for every fixed_point: an exact, bounded binary type, signed as its
// storage is, that is not an integer type and wraps modulo 2^W.
//
// As for every type that is not a floating type, min() is the lowest finite value; the smallest
// positive value 2^-F is epsilon(), the distance between any two neighbouring values. digits
// and digits10 count the value bits of the storage, as they do for the storage type.
//
// round_error() is in units of the last place, as for floating types: one half, since * and /
// round to nearest; it is 0 where the format has no value one half (F = 0, or a signed format
// with F = W, whose values lie in [-1/2, 1/2)). round_style is round_to_nearest. Nothing traps:
// a division by zero has a value. The members every fixed_point has alike with long_fixed (exact,
// bounded, modulo, radix 2, no exponents, infinities, NaNs or denormals) are
// detail/exact_binary_limits.hpp's.

#include <limits>

#include "fixed/detail/exact_binary_limits.hpp"
#include "fixed/fixed_point.hpp"

template <class S, int F>
class std::numeric_limits<fixedpoint::fixed_point<S, F>>
    : public fixedpoint::detail::exact_binary_limits<fixedpoint::fixed_point<S, F>> {
  using value_type = fixedpoint::fixed_point<S, F>;
  static constexpr bool holds_one_half = F > 0 && F <= std::numeric_limits<S>::digits;

 public:
  static constexpr value_type min() noexcept { return lowest(); }
  static constexpr value_type lowest() noexcept {
    return value_type::from_raw(std::numeric_limits<S>::lowest());
  }
  static constexpr value_type max() noexcept {
    return value_type::from_raw(std::numeric_limits<S>::max());
  }

  static constexpr int digits = std::numeric_limits<S>::digits;
  static constexpr int digits10 = std::numeric_limits<S>::digits10;

  static constexpr bool is_signed = std::numeric_limits<S>::is_signed;
  static constexpr value_type epsilon() noexcept { return value_type::from_raw(S{1}); }
  static constexpr value_type round_error() noexcept {
    if constexpr (holds_one_half) {
      return value_type::from_raw(static_cast<S>(S{1} << (F - 1)));
    } else {
      return value_type();
    }
  }

  static constexpr bool traps = false;
  static constexpr float_round_style round_style = round_to_nearest;
};
