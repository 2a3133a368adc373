#pragma once

// rsqrt(x) = 1 / sqrt(x) of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32, in integer arithmetic only. How the result is found, and why it is
// the correctly rounded one: detail/reciprocal_root.hpp.
//
// Outside the domain (x <= 0) it returns max() (the limit +infinity at 0), and the checked form
// is empty. It never saturates: the largest result is 2^16, at the least positive x.

#include <optional>

#include "fixed/elementary/detail/reciprocal_root.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed rsqrt(long_fixed x) noexcept {
  return detail::elementary::rsqrt_result(to_raw(x)).plain();
}
// Empty for x <= 0.
constexpr std::optional<long_fixed> checked_rsqrt(long_fixed x) noexcept {
  return detail::elementary::rsqrt_result(to_raw(x)).checked();
}

}  // namespace fixedpoint
