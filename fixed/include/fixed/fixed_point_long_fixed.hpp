#pragma once

// q32_32 and long_fixed, the same format with different semantics: each converts to the other
// by its raw value, unchanged (to_long_fixed, to_q32_32), and every elementary function of
// long_fixed takes a q32_32 with the same result, bit for bit, as the long_fixed of the same
// raw value: each is also a function of every format (fixed_point_sqrt.hpp,
// fixed_point_roots.hpp, fixed_point_exponential.hpp, fixed_point_trigonometric_variants.hpp,
// fixed_point_hyperbolic.hpp, ...), whose Q32.32 results are long_fixed's, and sincos of a q32_32
// gives a sincos_pair<q32_32>.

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
#include "fixed/fixed_point_trigonometric_variants.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

constexpr long_fixed to_long_fixed(q32_32 v) noexcept {
  return long_fixed::from_raw(v.raw());
}
constexpr q32_32 to_q32_32(long_fixed v) noexcept {
  return q32_32::from_raw(to_raw(v));
}

namespace detail {

constexpr std::optional<long_fixed> optional_long_fixed(std::optional<q32_32> v) noexcept {
  if (!v) return std::nullopt;
  return fixedpoint::to_long_fixed(*v);
}

}  // namespace detail

}  // namespace fixedpoint
