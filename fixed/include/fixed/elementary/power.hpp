#pragma once

// pow(x, y) = x^y of two long_fixed values, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/power.hpp.
//
//   y = 0: 1 (also for x = 0 and x < 0).
//   x = 0: 0 for y > 0; for y < 0 the pole: max(), and the checked form is empty.
//   x < 0: for a whole y, (-1)^y |x|^y; for any other y outside the domain: 0, and the checked
//          form is empty.
// Results beyond the range saturate to max() (or lowest() for a negative result below -2^31),
// and the checked form is empty there.
//
// Each function also takes a rounding mode (fixed/rounding.hpp) after its arguments: the exact
// value is then rounded once in that direction (toward zero, minus or plus infinity, or to
// nearest), the saturation and domain rules staying those above.

#include <optional>

#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/power.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed pow(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::pow_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x), to_raw(y))
      .plain();
}
constexpr std::optional<long_fixed> checked_pow(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::pow_result<detail::elementary::long_fixed_output,
                                        rounding::to_nearest_even>(to_raw(x), to_raw(y))
      .checked();
}
// Rounded in the direction mode.
constexpr long_fixed pow(long_fixed x, long_fixed y, rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::pow_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x), to_raw(y));
             })
      .plain();
}
constexpr std::optional<long_fixed> checked_pow(long_fixed x, long_fixed y,
                                                rounding mode) noexcept {
  return detail::elementary::with_rounding(
             mode,
             [x, y]<rounding M>() {
               return detail::elementary::pow_result<detail::elementary::long_fixed_output, M>(
                   to_raw(x), to_raw(y));
             })
      .checked();
}

}  // namespace fixedpoint
