#pragma once

// asin, acos, atan and atan2 of long_fixed, correctly rounded: the exact value rounded once to
// the nearest multiple of 2^-32, in integer arithmetic only, the same words on every platform.
// How each result is found, and why it is the correctly rounded one: detail/inverse_circular.hpp.
//
// Outside the domain [-1, 1], asin gives asin of the nearer end, -1 or 1, and acos gives acos of
// the nearer end (0 above 1, pi rounded below -1); their checked forms have no value there.

#include <optional>

#include "fixed/elementary/detail/inverse_circular.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed asin(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine>(
             to_raw(x))
      .plain();
}
constexpr long_fixed acos(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine>(
             to_raw(x))
      .plain();
}
constexpr long_fixed atan(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent>(
             to_raw(x))
      .plain();
}
// The angle of the point (x, y) from the positive x axis, in [-pi, pi]: atan(y/x) in the right
// half plane, pi/2 or -pi/2 on the y axis, pi for y = 0 and negative x; 0 for atan2(0, 0).
constexpr long_fixed atan2(long_fixed y, long_fixed x) noexcept {
  return detail::elementary::atan2_result(to_raw(y), to_raw(x)).plain();
}

// Empty outside [-1, 1].
constexpr std::optional<long_fixed> checked_asin(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arcsine>(
             to_raw(x))
      .checked();
}
constexpr std::optional<long_fixed> checked_acos(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arccosine>(
             to_raw(x))
      .checked();
}
constexpr std::optional<long_fixed> checked_atan(long_fixed x) noexcept {
  return detail::elementary::inverse_result<detail::elementary::inverse_function::arctangent>(
             to_raw(x))
      .checked();
}
constexpr std::optional<long_fixed> checked_atan2(long_fixed y, long_fixed x) noexcept {
  return detail::elementary::atan2_result(to_raw(y), to_raw(x)).checked();
}

}  // namespace fixedpoint
