#pragma once

// exp(x) and exp2(x) = 2^x of a long_fixed, correctly rounded: the exact value rounded once to the
// nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is found,
// and why it is the correctly rounded one: detail/exponential.hpp.
//
// exp saturates to max() from x = 21.487 on (e^x >= 2^31 - 2^-33) and is 0 below x = -22.87;
// exp2 saturates from x = 31 on and is 0 from x = -33 down. The checked forms are empty where the
// plain ones saturate.

#include <optional>

#include "fixed/elementary/detail/exponential.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed exp(long_fixed x) noexcept {
  return detail::elementary::exp_result(x).plain();
}
constexpr long_fixed exp2(long_fixed x) noexcept {
  return detail::elementary::exp2_result(x).plain();
}
// Empty where exp and exp2 saturate.
constexpr std::optional<long_fixed> checked_exp(long_fixed x) noexcept {
  return detail::elementary::exp_result(x).checked();
}
constexpr std::optional<long_fixed> checked_exp2(long_fixed x) noexcept {
  return detail::elementary::exp2_result(x).checked();
}

}  // namespace fixedpoint
