#pragma once

// The exact value of a raw word of one format in another, rounded as chosen then fitted, and the
// check of a conversion's wrapped, saturated and checked forms against it: what the conversions'
// tests between formats and to and from integers share.

#include <cstdint>
#include <optional>
#include <type_traits>

#include "exact_oracle.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixed_point_test {

// raw / 2^F of the format (S, F) in the format (T, G), rounded by mode.
template <class T, int G, class S, int F>
stored<T> exact_rescale(S raw, fixedpoint::rounding mode) {
  using M = std::conditional_t<(sizeof(S) <= 4 && sizeof(T) <= 4), std::uint64_t, wide_magnitude>;
  const auto x = exact_of<M>(raw);
  if constexpr (G >= F) {
    return store<T>(exact_integer<M>{x.negative, static_cast<M>(x.magnitude << (G - F))});
  } else {
    return store<T>(rounded_quotient<M>(x.negative, x.magnitude, power_of_two<M>(F - G), mode));
  }
}

template <class T, class R>
bool forms_agree(const stored<T>& exact, R wrapped, R saturated, std::optional<R> checked) {
  const auto raw = [](auto v) {
    if constexpr (fixedpoint::fixed_point_type<decltype(v)>) {
      return v.raw();
    } else {
      return v;
    }
  };
  const bool checked_ok =
      exact.overflow ? !checked.has_value() : checked.has_value() && raw(*checked) == exact.wrapped;
  return raw(wrapped) == exact.wrapped && raw(saturated) == exact.saturated && checked_ok;
}

}  // namespace fixed_point_test
