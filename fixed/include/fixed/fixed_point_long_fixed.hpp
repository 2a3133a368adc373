#pragma once

// q32_32 and long_fixed, the same format with different semantics: each converts to the other
// by its raw value, unchanged (to_long_fixed, to_q32_32), and every elementary function of
// long_fixed takes a q32_32 with the same result, bit for bit, as the long_fixed of the same
// raw value. The sixteen of the list (sqrt to atan2), exp10, expm1, log1p, rsqrt and the
// hyperbolic functions and their inverses are those of every format (fixed_point_sqrt.hpp,
// fixed_point_roots.hpp, fixed_point_exponential.hpp, fixed_point_exponential_variants.hpp,
// fixed_point_hyperbolic.hpp, ...), whose Q32.32 results are long_fixed's; the functions that
// long_fixed alone has are forwarded here. sincos, whose result is a pair of
// long_fixed, has no q32_32 form.
//
// The forwarding overloads are templates that take exactly q32_32, so that a call with a
// long_fixed or with an integer (sqrt(2)) still finds long_fixed's function alone.

#include <concepts>
#include <optional>

#include "fixed/elementary.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_exponential.hpp"
#include "fixed/fixed_point_exponential_variants.hpp"
#include "fixed/fixed_point_hyperbolic.hpp"
#include "fixed/fixed_point_inverse_hyperbolic.hpp"
#include "fixed/fixed_point_inverse_trigonometric.hpp"
#include "fixed/fixed_point_logarithm.hpp"
#include "fixed/fixed_point_power.hpp"
#include "fixed/fixed_point_roots.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/fixed_point_trigonometric.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed to_long_fixed(q32_32 v) noexcept {
  return long_fixed::from_raw(v.raw());
}
constexpr q32_32 to_q32_32(long_fixed v) noexcept {
  return q32_32::from_raw(to_raw(v));
}

namespace detail {

constexpr std::optional<q32_32> optional_q32_32(std::optional<long_fixed> v) noexcept {
  if (!v) return std::nullopt;
  return fixedpoint::to_q32_32(*v);
}
constexpr std::optional<long_fixed> optional_long_fixed(std::optional<q32_32> v) noexcept {
  if (!v) return std::nullopt;
  return fixedpoint::to_long_fixed(*v);
}

}  // namespace detail

// f(x) and checked_f(x) for q32_32, through long_fixed's f.
#define FIXEDPOINT_Q32_32_UNARY(f)                                 \
  template <std::same_as<q32_32> T>                                \
  constexpr T f(T x) noexcept {                                    \
    return to_q32_32(f(to_long_fixed(x)));                         \
  }                                                                \
  template <std::same_as<q32_32> T>                                \
  constexpr std::optional<T> checked_##f(T x) noexcept {           \
    return detail::optional_q32_32(checked_##f(to_long_fixed(x))); \
  }
#define FIXEDPOINT_Q32_32_BINARY(f)                                                  \
  template <std::same_as<q32_32> T>                                                  \
  constexpr T f(T x, T y) noexcept {                                                 \
    return to_q32_32(f(to_long_fixed(x), to_long_fixed(y)));                         \
  }                                                                                  \
  template <std::same_as<q32_32> T>                                                  \
  constexpr std::optional<T> checked_##f(T x, T y) noexcept {                        \
    return detail::optional_q32_32(checked_##f(to_long_fixed(x), to_long_fixed(y))); \
  }

FIXEDPOINT_Q32_32_UNARY(sinpi)
FIXEDPOINT_Q32_32_UNARY(cospi)

#undef FIXEDPOINT_Q32_32_UNARY
#undef FIXEDPOINT_Q32_32_BINARY

}  // namespace fixedpoint
