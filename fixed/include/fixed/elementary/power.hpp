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

#include <optional>

#include "fixed/elementary/detail/power.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed pow(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::pow_result(x, y).plain();
}
// Empty where pow saturates or is outside its domain (x = 0 with y < 0, x < 0 with y not whole).
constexpr std::optional<long_fixed> checked_pow(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::pow_result(x, y).checked();
}

}  // namespace fixedpoint
