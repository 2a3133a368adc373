#pragma once

// wrapping<T>: a fixed_point format or long_fixed whose + - * / and negation wrap modulo 2^W in
// the raw value, said out loud in the type: the results of the template's own operators (for
// long_fixed, of its operators where they do not end the program), each rounded as T's operator
// rounds. A division by zero gives max(), lowest() or 0 by the dividend's sign, for long_fixed
// too, whose / ends the program there. A T on either side of an operator, and an integer where
// T's operators take one, join in; value() or an explicit conversion gives the T back.

#include "fixed/detail/policy_operations.hpp"
#include "fixed/detail/policy_value.hpp"

namespace fixedpoint {

namespace detail {

struct wrap {
  template <class T>
  static constexpr T pick(const policy_result<T>& r) noexcept {
    return r.wrapped;
  }
};

}  // namespace detail

template <class T>
using wrapping = detail::policy_value<T, detail::wrap>;

}  // namespace fixedpoint
