#pragma once

// sin, cos and tan of long_fixed, correctly rounded: the exact value rounded once to the nearest
// multiple of 2^-32, in integer arithmetic only, the same words on every platform. How each
// result is found, and why it is the correctly rounded one: detail/circular.hpp.
//
// tan saturates to max() or lowest() where its rounded value is outside the range, near the
// poles k pi + pi/2 (within about 2^-31 of them); its checked form has no value there. sin and
// cos always have one.

#include <optional>

#include "fixed/elementary/detail/circular.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed sin(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::sine>(to_raw(x))
      .plain();
}
constexpr long_fixed cos(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::cosine>(
             to_raw(x))
      .plain();
}
constexpr long_fixed tan(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::tangent>(
             to_raw(x))
      .plain();
}

constexpr std::optional<long_fixed> checked_sin(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::sine>(to_raw(x))
      .checked();
}
constexpr std::optional<long_fixed> checked_cos(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::cosine>(
             to_raw(x))
      .checked();
}
// Empty where tan saturates.
constexpr std::optional<long_fixed> checked_tan(long_fixed x) noexcept {
  return detail::elementary::circular_result<detail::elementary::circular_function::tangent>(
             to_raw(x))
      .checked();
}

}  // namespace fixedpoint
