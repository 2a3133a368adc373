#pragma once

// The reciprocal of long_fixed: that of q32_32 (fixed_point_reciprocal.hpp) for the same raw
// value, bit for bit. recip(x, mode) is 1 / x computed exactly and rounded once by mode (by
// default to nearest, ties to even, where long_fixed's / truncates); beyond the range, for |x| up
// to 2^-31 (but -2^-31, whose reciprocal is lowest()), the nearer bound, and recip(0) is max().
// checked_recip gives nothing there.

#include <optional>

#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_reciprocal.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

constexpr long_fixed recip(long_fixed x, rounding mode = rounding::to_nearest_even) noexcept {
  return to_long_fixed(recip(to_q32_32(x), mode));
}
constexpr std::optional<long_fixed> checked_recip(
    long_fixed x, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::optional_long_fixed(checked_recip(to_q32_32(x), mode));
}

}  // namespace fixedpoint
