#pragma once

// sinh, cosh and tanh of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/hyperbolic.hpp.
//
// sinh saturates to max() from x = 22.18 on and to lowest() from x = -22.18 down (-2^31 itself
// is a value); cosh saturates to max() from |x| = 22.18 on; tanh is in range everywhere, +-1
// from |x| = 11.78 on. The checked forms are empty where the plain ones saturate.

#include <optional>

#include "fixed/elementary/detail/hyperbolic.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed sinh(long_fixed x) noexcept {
  return detail::elementary::sinh_result(x).plain();
}
constexpr long_fixed cosh(long_fixed x) noexcept {
  return detail::elementary::cosh_result(x).plain();
}
constexpr long_fixed tanh(long_fixed x) noexcept {
  return detail::elementary::tanh_result(x).plain();
}
// Empty where sinh and cosh saturate; tanh always has a value.
constexpr std::optional<long_fixed> checked_sinh(long_fixed x) noexcept {
  return detail::elementary::sinh_result(x).checked();
}
constexpr std::optional<long_fixed> checked_cosh(long_fixed x) noexcept {
  return detail::elementary::cosh_result(x).checked();
}
constexpr std::optional<long_fixed> checked_tanh(long_fixed x) noexcept {
  return detail::elementary::tanh_result(x).checked();
}

}  // namespace fixedpoint
