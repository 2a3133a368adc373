#pragma once

// The reciprocal of every fixed_point format:
//
//   recip(x, mode)          1 / x computed exactly and rounded once by mode (by default to
//                           nearest, ties to even, as 1 / x); beyond the range the nearer bound,
//                           and 1 / 0 is max(), as a division by 0 gives
//   checked_recip(x, mode)  the same, or nothing for x = 0 or a reciprocal beyond the range
//
// The reciprocal is beyond the range where |x| is small (1 / 2^-F is 2^F), and in a format
// with fewer than two integer bits for every |x| up to 1.

#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

template <class S, int F>
constexpr fixed_point<S, F> recip(fixed_point<S, F> x,
                                  rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(detail::divide_integer_by<S, F>(1, x.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_recip(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(detail::divide_integer_by<S, F>(1, x.raw(), mode));
}

}  // namespace fixedpoint
