#pragma once

// The result of an elementary function, from which both of its forms are read: the plain form
// (a long_fixed always: the correctly rounded value, or the saturation or out-of-domain value
// stated with each function) and the checked form (std::optional<long_fixed>, empty wherever the
// plain form saturates or the argument is outside the domain).

#include <cstdint>
#include <optional>

#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

struct function_result {
  std::int64_t raw = 0;  // the plain form's value, raw / 2^32
  bool in_range = true;  // false: saturated or outside the domain, the checked form is empty

  // The correctly rounded value raw / 2^32.
  static constexpr function_result value(std::int64_t raw) noexcept { return {raw, true}; }
  // A true result above max() (positive) or below lowest() (negative): that bound.
  static constexpr function_result saturated(bool negative) noexcept {
    return {negative ? INT64_MIN : INT64_MAX, false};
  }
  // An argument outside the domain: the stated value raw / 2^32.
  static constexpr function_result outside_domain(std::int64_t raw) noexcept {
    return {raw, false};
  }

  constexpr long_fixed plain() const noexcept { return long_fixed::from_raw(raw); }
  constexpr std::optional<long_fixed> checked() const noexcept {
    if (!in_range) return std::nullopt;
    return long_fixed::from_raw(raw);
  }

  friend constexpr bool operator==(function_result, function_result) noexcept = default;
};

}  // namespace fixedpoint::detail::elementary
