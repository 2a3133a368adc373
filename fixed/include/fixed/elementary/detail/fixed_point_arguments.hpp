#pragma once

// The arguments and results of the elementary functions of fixed_point<S, F>: which formats take
// them, how an argument enters the kernels and how a result leaves them.
//
// A format embeds in Q32.32 when every one of its values is one of Q32.32's: at most 32 fraction
// bits and at most 31 integer bits besides the sign, which holds for every 8- and 16-bit format,
// every 32-bit one but the unsigned one without fraction bits, and the 64-bit Q32.32 itself. The
// kernels of those formats read their arguments as Q32.32 raw values (q32_32_argument below; the
// roots read the format's own raw values). The other formats, the other 64-bit ones and UQ32.0,
// have kernels of their own that read the format's own raw value, its magnitude and sign
// (wide_argument below). Every result is rounded to the format's own grid (output_format.hpp).

#include <cstdint>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/elementary/detail/function_result.hpp"
#include "fixed/elementary/detail/output_format.hpp"
#include "fixed/fixed_point.hpp"

namespace fixedpoint::detail::elementary {

template <class S, int F>
concept embeds_in_q32_32 = F <= 32 &&
                           static_cast<int>(8 * sizeof(S)) - F <= (std::is_signed_v<S> ? 32 : 31);

// x as a Q32.32 raw value, exactly.
template <class S, int F>
requires embeds_in_q32_32<S, F>
constexpr std::int64_t q32_32_argument(fixed_point<S, F> x) noexcept {
  return static_cast<std::int64_t>(x.raw()) * (std::int64_t{1} << (32 - F));
}

// The argument x = +-m / 2^F of a format whose values are not all Q32.32's (a 64-bit one other
// than Q32.32, or the unsigned 32-bit one without fraction bits), which the kernels read from its
// own raw value: its magnitude m split at the binary point, and 1 in its units. The shifts by F
// stand apart at F = 0 and F = 64, where one by 64 would be undefined.
template <int F>
struct wide_argument {
  // 2^F modulo 2^64: the raw value of 1, and 0 from F = 64 on, where 1 is beyond the range.
  static constexpr std::uint64_t one = F == 64 ? 0 : std::uint64_t{1} << (F % 64);

  // floor(m / 2^F), the whole part of |x|.
  static constexpr std::uint64_t whole(std::uint64_t m) noexcept {
    return F == 64 ? 0 : m >> (F % 64);
  }
  // m mod 2^F, the fraction of |x| in units of 2^-F.
  static constexpr std::uint64_t fraction(std::uint64_t m) noexcept {
    return F == 64 ? m : m & (one - 1);
  }
};

// The plain form of a result in the format: its raw value (the pattern, modulo 2^W).
template <class S, int F>
constexpr fixed_point<S, F> plain_of(function_result r) noexcept {
  return fixed_point<S, F>::from_raw(static_cast<S>(r.raw));
}

// The checked form: empty where the plain form saturates or the argument is outside the domain.
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_of(function_result r) noexcept {
  if (!r.in_range) return std::nullopt;
  return plain_of<S, F>(r);
}

}  // namespace fixedpoint::detail::elementary
