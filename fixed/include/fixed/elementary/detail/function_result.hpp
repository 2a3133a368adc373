#pragma once

// The result of an elementary function, from which both of its forms are read: the plain form
// (a value of the output format always: the correctly rounded value, or the saturation or
// out-of-domain value stated with each function) and the checked form (an empty optional
// wherever the plain form saturates or the argument is outside the domain). The raw value is
// that of the output format (output_format.hpp), long_fixed's unless another is named; for an
// unsigned 64-bit format it is the storage's pattern.

#include <cstdint>
#include <optional>

#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::elementary {

struct function_result {
  std::int64_t raw = 0;  // the plain form's value, raw / 2^F
  bool in_range = true;  // false: saturated or outside the domain, the checked form is empty

  // The correctly rounded value raw / 2^F.
  static constexpr function_result value(std::int64_t raw) noexcept { return {raw, true}; }
  // A result that rounds above max() (positive) or below lowest() (negative): that bound.
  static constexpr function_result saturated(bool negative,
                                             output_format out = long_fixed_output) noexcept {
    const std::uint64_t bound = out.largest_magnitude(negative);
    return {static_cast<std::int64_t>(negative ? 0 - bound : bound), false};
  }
  // The rounded magnitude of a value of the sign `negative`, or the bound beyond the range.
  static constexpr function_result rounded(std::uint64_t magnitude, bool negative,
                                           output_format out = long_fixed_output) noexcept {
    if (magnitude > out.largest_magnitude(negative)) return saturated(negative, out);
    return value(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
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
