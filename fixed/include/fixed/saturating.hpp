#pragma once

// saturating<T>: a fixed_point format or long_fixed whose + - * / and negation saturate: a
// result beyond the range becomes lowest() or max() by the sign of the exact result, as add_sat,
// sub_sat, mul_sat, div_sat and neg_sat give it, each rounded as T's operator rounds (for the
// template to nearest, ties to even; for long_fixed * toward minus infinity and / toward zero).
// A division by zero gives max(), lowest() or 0 by the dividend's sign. A T on either side of an
// operator, and an integer where T's operators take one (at its exact value), join in;
// value() or an explicit conversion gives the T back. Nothing here ends the program.
//
//   saturating<q16_16> x = q16_16(30000);
//   x = x * 2 + 1;  // max(): the product saturates, and so does the sum

#include "fixed/detail/policy_operations.hpp"
#include "fixed/detail/policy_value.hpp"

namespace fixedpoint {

namespace detail {

struct saturate {
  template <class T>
  static constexpr T pick(const policy_result<T>& r) noexcept {
    return r.saturated;
  }
};

}  // namespace detail

template <class T>
using saturating = detail::policy_value<T, detail::saturate>;

}  // namespace fixedpoint
