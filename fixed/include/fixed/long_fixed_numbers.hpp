#pragma once

// The constants of <numbers> for long_fixed: std::numbers::pi_v<long_fixed> and the others, each
// the constant rounded to the nearest multiple of 2^-32, the same values as fixedpoint::numbers
// (elementary/constants.hpp).

#include <numbers>

#include "fixed/elementary/constants.hpp"
#include "fixed/long_fixed.hpp"

namespace std::numbers {

template <>
inline constexpr fixedpoint::long_fixed e_v<fixedpoint::long_fixed> = fixedpoint::numbers::e;
template <>
inline constexpr fixedpoint::long_fixed log2e_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::log2e;
template <>
inline constexpr fixedpoint::long_fixed log10e_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::log10e;
template <>
inline constexpr fixedpoint::long_fixed pi_v<fixedpoint::long_fixed> = fixedpoint::numbers::pi;
template <>
inline constexpr fixedpoint::long_fixed inv_pi_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::inv_pi;
template <>
inline constexpr fixedpoint::long_fixed inv_sqrtpi_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::inv_sqrtpi;
template <>
inline constexpr fixedpoint::long_fixed ln2_v<fixedpoint::long_fixed> = fixedpoint::numbers::ln2;
template <>
inline constexpr fixedpoint::long_fixed ln10_v<fixedpoint::long_fixed> = fixedpoint::numbers::ln10;
template <>
inline constexpr fixedpoint::long_fixed sqrt2_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::sqrt2;
template <>
inline constexpr fixedpoint::long_fixed sqrt3_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::sqrt3;
template <>
inline constexpr fixedpoint::long_fixed inv_sqrt3_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::inv_sqrt3;
template <>
inline constexpr fixedpoint::long_fixed egamma_v<fixedpoint::long_fixed> =
    fixedpoint::numbers::egamma;
template <>
inline constexpr fixedpoint::long_fixed phi_v<fixedpoint::long_fixed> = fixedpoint::numbers::phi;

}  // namespace std::numbers
