#pragma once

// sinpi(x) = sin(pi x), cospi(x) = cos(pi x) and sincos(x) = {sin x, cos x} of a long_fixed, each
// result correctly rounded: the exact value rounded once to the nearest multiple of 2^-32 (ties to
// even), in integer arithmetic only. How each result is found, and why it is the correctly rounded
// one: detail/circular_variants.hpp. Every result is in range, so the checked forms always have
// a value; sincos's are those of sin and cos, from one reduction of the argument.

#include <optional>

#include "fixed/elementary/detail/circular_variants.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

// sin x and cos x together.
struct sincos_result {
  long_fixed sin;
  long_fixed cos;

  friend constexpr bool operator==(const sincos_result&, const sincos_result&) noexcept = default;
};

constexpr long_fixed sinpi(long_fixed x) noexcept {
  return detail::elementary::sinpi_result(to_raw(x)).plain();
}
constexpr long_fixed cospi(long_fixed x) noexcept {
  return detail::elementary::cospi_result(to_raw(x)).plain();
}
constexpr sincos_result sincos(long_fixed x) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::sincos_results(to_raw(x));
  return {r.sine.plain(), r.cosine.plain()};
}
// Always a value.
constexpr std::optional<long_fixed> checked_sinpi(long_fixed x) noexcept {
  return detail::elementary::sinpi_result(to_raw(x)).checked();
}
constexpr std::optional<long_fixed> checked_cospi(long_fixed x) noexcept {
  return detail::elementary::cospi_result(to_raw(x)).checked();
}
constexpr std::optional<sincos_result> checked_sincos(long_fixed x) noexcept {
  const detail::elementary::sine_and_cosine r = detail::elementary::sincos_results(to_raw(x));
  const std::optional<long_fixed> sine = r.sine.checked();
  const std::optional<long_fixed> cosine = r.cosine.checked();
  if (!sine || !cosine) return std::nullopt;
  return sincos_result{*sine, *cosine};
}

}  // namespace fixedpoint
