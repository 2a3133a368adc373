#pragma once

// atanh of a long_fixed, correctly rounded: the exact value rounded once to the nearest multiple
// of 2^-32 (ties to even), in integer arithmetic only. How the result is found, and why it is
// the correctly rounded one: detail/inverse_hyperbolic.hpp.
//
// Outside the domain atanh returns max() for x >= 1 and lowest() for x <= -1 (the limits
// +-infinity at +-1), and the checked form is empty.

#include <optional>

#include "fixed/elementary/detail/inverse_hyperbolic.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(x).plain();
}
// Empty for |x| >= 1.
constexpr std::optional<long_fixed> checked_atanh(long_fixed x) noexcept {
  return detail::elementary::atanh_result(x).checked();
}

}  // namespace fixedpoint
