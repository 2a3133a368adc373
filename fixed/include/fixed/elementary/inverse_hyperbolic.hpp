#pragma once

// asinh, acosh and atanh of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/inverse_hyperbolic.hpp.
//
// Outside the domain acosh returns 0 for x < 1 (acosh of the nearer end) and atanh max() for
// x >= 1 and lowest() for x <= -1 (the limits +-infinity at +-1), and the checked forms are
// empty there. None of them saturates.

#include <optional>

#include "fixed/elementary/detail/inverse_hyperbolic.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed asinh(long_fixed x) noexcept {
  return detail::elementary::asinh_result(x).plain();
}
constexpr long_fixed acosh(long_fixed x) noexcept {
  return detail::elementary::acosh_result(x).plain();
}
constexpr long_fixed atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(x).plain();
}
// Always a value for asinh; empty for acosh of x < 1 and atanh of |x| >= 1.
constexpr std::optional<long_fixed> checked_asinh(long_fixed x) noexcept {
  return detail::elementary::asinh_result(x).checked();
}
constexpr std::optional<long_fixed> checked_acosh(long_fixed x) noexcept {
  return detail::elementary::acosh_result(x).checked();
}
constexpr std::optional<long_fixed> checked_atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(x).checked();
}

}  // namespace fixedpoint
