#pragma once

// sqrt, cbrt and hypot of long_fixed, correctly rounded: each result is the exact root rounded
// once to the nearest multiple of 2^-32, decided exactly in integer arithmetic
// (detail/roots.hpp). sqrt of a negative value is 0, outside the domain; hypot from 2^31 up
// saturates to max(). The checked forms have no value there.

#include <optional>

#include "fixed/elementary/detail/roots.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed sqrt(long_fixed x) noexcept {
  return detail::elementary::sqrt_result(to_raw(x)).plain();
}
constexpr long_fixed cbrt(long_fixed x) noexcept {
  return detail::elementary::cbrt_result(to_raw(x)).plain();
}
constexpr long_fixed hypot(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::hypot_result(to_raw(x), to_raw(y)).plain();
}

// Empty for x < 0.
constexpr std::optional<long_fixed> checked_sqrt(long_fixed x) noexcept {
  return detail::elementary::sqrt_result(to_raw(x)).checked();
}
constexpr std::optional<long_fixed> checked_cbrt(long_fixed x) noexcept {
  return detail::elementary::cbrt_result(to_raw(x)).checked();
}
// Empty where hypot saturates.
constexpr std::optional<long_fixed> checked_hypot(long_fixed x, long_fixed y) noexcept {
  return detail::elementary::hypot_result(to_raw(x), to_raw(y)).checked();
}

}  // namespace fixedpoint
