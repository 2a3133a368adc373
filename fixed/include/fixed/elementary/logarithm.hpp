#pragma once

// ln x, log2 x and log10 x of a long_fixed, correctly rounded: the exact value rounded once to
// the nearest multiple of 2^-32 (ties to even), in integer arithmetic only. How each result is
// found, and why it is the correctly rounded one: detail/logarithm.hpp.
//
// Outside the domain (x <= 0) each returns lowest() (the limit -infinity at 0, saturated), and
// the checked forms are empty.

#include <optional>

#include "fixed/elementary/detail/logarithm.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed log(long_fixed x) noexcept {
  return detail::elementary::log_result(x).plain();
}
constexpr long_fixed log2(long_fixed x) noexcept {
  return detail::elementary::log2_result(x).plain();
}
constexpr long_fixed log10(long_fixed x) noexcept {
  return detail::elementary::log10_result(x).plain();
}
// Empty for x <= 0.
constexpr std::optional<long_fixed> checked_log(long_fixed x) noexcept {
  return detail::elementary::log_result(x).checked();
}
constexpr std::optional<long_fixed> checked_log2(long_fixed x) noexcept {
  return detail::elementary::log2_result(x).checked();
}
constexpr std::optional<long_fixed> checked_log10(long_fixed x) noexcept {
  return detail::elementary::log10_result(x).checked();
}

}  // namespace fixedpoint
