#pragma once

// rsqrt(x) = 1 / sqrt(x) of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32, in integer arithmetic only. How the result is found, and why it is
// the correctly rounded one: detail/reciprocal_root.hpp.
//
// Outside the domain (x <= 0) it returns max() (the limit +infinity at 0), and the checked form
// is empty. It never saturates: the largest result is 2^16, at the least positive x.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its argument: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/reciprocal_root.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed rsqrt(long_fixed x) noexcept {
  return detail::elementary::rsqrt_result(to_raw(x)).plain();
}
constexpr std::optional<long_fixed> checked_rsqrt(long_fixed x) noexcept {
  return detail::elementary::rsqrt_result(to_raw(x)).checked();
}
// Rounded in the direction mode.
constexpr long_fixed rsqrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::rsqrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_rsqrt(long_fixed x, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x]<rounding M>() {
               return detail::elementary::rsqrt_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x));
             })
      .checked();
}

}  // namespace fixedpoint
