#pragma once

// The mathematical constants as long_fixed values, in the style of std::numbers: each the
// constant rounded to the nearest multiple of 2^-32 (none lies halfway), from the wide constants
// that every format's are rounded from. The tests check each against MPFR. The same values are
// std::numbers::pi_v<long_fixed> and the others (long_fixed_numbers.hpp).

#include "fixed/detail/mathematical_constants.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint::detail::constants {

constexpr long_fixed nearest_long_fixed(uint128 c) noexcept {
  return long_fixed::from_raw(static_cast<std::int64_t>(nearest_scaled(c, 32).low));
}

}  // namespace fixedpoint::detail::constants

namespace fixedpoint::numbers {

// e
inline constexpr long_fixed e = detail::constants::nearest_long_fixed(detail::constants::e);
// log2 e
inline constexpr long_fixed log2e = detail::constants::nearest_long_fixed(detail::constants::log2e);
// log10 e
inline constexpr long_fixed log10e =
    detail::constants::nearest_long_fixed(detail::constants::log10e);
// pi
inline constexpr long_fixed pi = detail::constants::nearest_long_fixed(detail::constants::pi);
// 1 / pi
inline constexpr long_fixed inv_pi =
    detail::constants::nearest_long_fixed(detail::constants::inv_pi);
// 1 / sqrt(pi)
inline constexpr long_fixed inv_sqrtpi =
    detail::constants::nearest_long_fixed(detail::constants::inv_sqrtpi);
// ln 2
inline constexpr long_fixed ln2 = detail::constants::nearest_long_fixed(detail::constants::ln2);
// ln 10
inline constexpr long_fixed ln10 = detail::constants::nearest_long_fixed(detail::constants::ln10);
// sqrt 2
inline constexpr long_fixed sqrt2 = detail::constants::nearest_long_fixed(detail::constants::sqrt2);
// sqrt 3
inline constexpr long_fixed sqrt3 = detail::constants::nearest_long_fixed(detail::constants::sqrt3);
// 1 / sqrt 3
inline constexpr long_fixed inv_sqrt3 =
    detail::constants::nearest_long_fixed(detail::constants::inv_sqrt3);
// the Euler-Mascheroni constant
inline constexpr long_fixed egamma =
    detail::constants::nearest_long_fixed(detail::constants::egamma);
// the golden ratio (1 + sqrt 5) / 2
inline constexpr long_fixed phi = detail::constants::nearest_long_fixed(detail::constants::phi);

}  // namespace fixedpoint::numbers
