#pragma once

// The square root of every fixed_point format, correctly rounded: for x = V / 2^F,
// sqrt(x) * 2^F = sqrt(V * 2^F), and V * 2^F < 2^128, so the result is the exact integer root r
// = floor(sqrt(V * 2^F)) and one exact comparison for the rounding mode (by default to nearest;
// a root is never halfway between two integers, since (r + 1/2)^2 is not an integer).
//
//   sqrt(x, mode)          the root; 0 for a negative x; max() where the root is beyond the
//                          range, which happens only in formats with fewer than two integer
//                          bits (the root of a value below 1 is above it)
//   checked_sqrt(x, mode)  the same, or nothing for a negative x or a root beyond the range

#include <cstdint>
#include <limits>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/elementary/detail/roots.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

// sqrt(V * 2^F) for V >= 0 rounded by mode, in the storage, flagged where beyond the range: the
// root of the elementary functions' (elementary/detail/roots.hpp), r + 1 at most 2^64.
template <class S, int F>
constexpr bounded_raw<S> fixed_point_square_root(S raw, rounding mode) noexcept {
  const detail::uint128 n = detail::uint128{detail::pattern_of(raw), 0} << F;
  const detail::uint128 root = elementary::with_rounding(
      mode, [n]<rounding M>() { return elementary::rounded_square_root<M>(n); });
  return detail::to_storage<S>(root, false, false);
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<S, F> sqrt(fixed_point<S, F> x,
                                 rounding mode = rounding::to_nearest_even) noexcept {
  if (detail::is_negative_value(x.raw())) return fixed_point<S, F>{};
  return fixed_point<S, F>::from_raw(
      detail::fixed_point_square_root<S, F>(x.raw(), mode).saturated);
}

template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_sqrt(
    fixed_point<S, F> x, rounding mode = rounding::to_nearest_even) noexcept {
  if (detail::is_negative_value(x.raw())) return std::nullopt;
  const auto r = detail::fixed_point_square_root<S, F>(x.raw(), mode);
  if (r.overflow) return std::nullopt;
  return fixed_point<S, F>::from_raw(r.wrapped);
}

}  // namespace fixedpoint
