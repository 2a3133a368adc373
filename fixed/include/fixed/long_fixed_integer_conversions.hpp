#pragma once

// long_fixed from and to integers of every type, the 64-bit and unsigned ones included, which
// the constructors do not take (long_fixed x = 3u does not compile, and stays so: these named
// functions are the way).
//
//   from_integer_wrap(i)       i * 2^32 modulo 2^64: the low 32 bits of i become the integer word
//   from_integer_sat(i)        i, or lowest() (-2^31) below -2^31, max() (2^31 - 2^-32) above
//                              2^31 - 1
//   checked_from_integer(i)    i, or nothing outside -2^31 to 2^31 - 1
//   to_integer_wrap<I>(v, m)   v rounded to an integer by m (by default toward zero), modulo
//                              the range of I as a conversion of that integer to I is
//   to_integer_sat<I>(v, m)    the same, or the least or greatest I where it does not fit
//   checked_to_integer<I>(v, m) the same, or nothing where it does not fit
//
// Every rounded value lies within -2^31 to 2^31, so it always fits a 64-bit integer; 2^31 itself
// (max() rounded up) does not fit a 32-bit one.

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include "fixed/integer_value.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_limits.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

inline constexpr std::int64_t least_whole = -2147483647 - 1;
inline constexpr std::int64_t greatest_whole = 2147483647;

// v / 2^32 rounded to an integer by mode, from -2^31 to 2^31.
constexpr std::int64_t rounded_integer(long_fixed v, rounding mode) noexcept {
  const std::int64_t raw = to_raw(v);
  const std::int64_t floor = raw >> 32;
  const auto fraction = static_cast<std::uint32_t>(raw);
  const bool up = rounds_floor_up(mode, raw < 0, (floor & 1) != 0, (fraction >> 31) != 0,
                                  (fraction & 0x7FFFFFFFU) != 0);
  return floor + (up ? 1 : 0);
}

}  // namespace detail

template <integer_value I>
constexpr long_fixed from_integer_wrap(I value) noexcept {
  return long_fixed::from_raw(static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << 32));
}

template <integer_value I>
constexpr long_fixed from_integer_sat(I value) noexcept {
  using detail::greatest_whole;
  using detail::least_whole;
  if (std::cmp_less(value, least_whole)) return std::numeric_limits<long_fixed>::lowest();
  if (std::cmp_greater(value, greatest_whole)) return std::numeric_limits<long_fixed>::max();
  return from_integer_wrap(value);
}

template <integer_value I>
constexpr std::optional<long_fixed> checked_from_integer(I value) noexcept {
  if (std::in_range<std::int32_t>(value)) return from_integer_wrap(value);
  return std::nullopt;
}

template <integer_value I>
constexpr I to_integer_wrap(long_fixed v, rounding mode = rounding::toward_zero) noexcept {
  return static_cast<I>(detail::rounded_integer(v, mode));
}

template <integer_value I>
constexpr I to_integer_sat(long_fixed v, rounding mode = rounding::toward_zero) noexcept {
  const std::int64_t rounded = detail::rounded_integer(v, mode);
  if (std::cmp_less(rounded, std::numeric_limits<I>::min())) return std::numeric_limits<I>::min();
  if (std::cmp_greater(rounded, std::numeric_limits<I>::max()))
    return std::numeric_limits<I>::max();
  return static_cast<I>(rounded);
}

template <integer_value I>
constexpr std::optional<I> checked_to_integer(long_fixed v,
                                              rounding mode = rounding::toward_zero) noexcept {
  const std::int64_t rounded = detail::rounded_integer(v, mode);
  if (!std::in_range<I>(rounded)) return std::nullopt;
  return static_cast<I>(rounded);
}

}  // namespace fixedpoint
