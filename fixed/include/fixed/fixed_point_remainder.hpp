#pragma once

// Remainders and the Euclidean division of every fixed_point format. Both operands have the
// format's unit 2^-F, so every remainder is exact: a remainder of the raw values.
//
//   fmod(a, b), a % b   a - trunc(a / b) b: of a's sign (or 0), below |b| in magnitude, as
//                       std::fmod and the integers' % give it; a % n takes an integer n of any
//                       type, exactly (n beyond every value of the format leaves a)
//   remainder(a, b)     a - n b for n the quotient a / b rounded to nearest, ties to even (as
//                       std::remainder): at most |b| / 2 in magnitude, of either sign
//   remquo(a, b, &q)    remainder(a, b), and in q the low 31 bits of |n| with the sign of a / b
//                       (std::remquo asks for at least 3)
//   div_euclid(a, b)    the integer q of a = q b + r with 0 <= r < |b|: floor(a / b) for b > 0,
//                       ceil(a / b) for b < 0
//   rem_euclid(a, b)    that r: from 0 up to |b|, whatever the signs
//
// A zero divisor: fmod, %, remainder, remquo and rem_euclid give a (with a quotient of 0 for
// remquo), the one value r for which a - r is still a multiple of 0 and r has a's sign and
// magnitude at most |a|; div_euclid gives what a / 0 gives (max() for a positive a, lowest()
// for a negative one, 0 for 0). The checked forms give nothing.
//
// Beyond the range: the remainder of an unsigned format is negative where a / b rounds up
// (remainder(2, 3) is -1): remainder gives 0 there, the bound, and checked_remainder nothing.
// div_euclid's integer can be beyond the range (1 / 2^-F is 2^F): div_euclid gives the nearer
// bound, checked_div_euclid nothing. Every other result is in the range: the raw lowest() % -1,
// whose quotient does not fit, is 0 as it should be.

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/integer_value.hpp"

namespace fixedpoint {

namespace detail {

// The magnitude m with the sign of a negative value, in S (modulo 2^W).
template <class S>
constexpr S with_sign(std::uint64_t m, bool negative) noexcept {
  return static_cast<S>(negative ? 0 - m : m);
}

// a - trunc(a / d) d for the divisor's magnitude d above 0.
template <class S>
constexpr S truncated_remainder(S a, std::uint64_t divisor) noexcept {
  return with_sign<S>(magnitude_of(a) % divisor, is_negative_value(a));
}

// a - trunc(a / b) b for a b other than 0: the storage's own %, which truncates, but for the
// divisor -1 (the raw -2^-F), whose quotient of lowest() does not fit and whose remainder is 0.
template <class S>
constexpr S fmod_raw(S a, S b) noexcept {
  if constexpr (std::is_signed_v<S>) {
    if (b == -1) return S{0};
  }
  return static_cast<S>(a % b);
}

// a - n b for n = a / b rounded to nearest, ties to even, and the magnitude of n; b is not 0.
template <class S>
struct nearest_remainder {
  bounded_raw<S> rest;
  std::uint64_t quotient = 0;
  bool quotient_negative = false;
};

template <class S>
constexpr nearest_remainder<S> remainder_to_nearest(S a, S b) noexcept {
  const std::uint64_t dividend = magnitude_of(a);
  const std::uint64_t divisor = magnitude_of(b);
  std::uint64_t quotient = dividend / divisor;
  std::uint64_t rest = dividend % divisor;
  const std::uint64_t complement_rest = divisor - rest;
  // The quotient goes one up past one half, or at one half from an odd quotient; the rest is
  // then divisor - rest on the other side of 0 (no overflow: a rest above 0 leaves quotient
  // below 2^64 - 1).
  const bool up = rest > complement_rest || (rest == complement_rest && (quotient & 1) != 0);
  bool negative = is_negative_value(a);
  if (up) {
    rest = complement_rest;
    ++quotient;
    negative = !negative;
  }
  // A signed rest is at most |a| in magnitude; an unsigned one fits unless it is below 0.
  const bool beyond = !std::is_signed_v<S> && negative && rest != 0;
  return {from_parts(with_sign<S>(rest, negative), beyond, true), quotient,
          is_negative_value(a) != is_negative_value(b) && quotient != 0};
}

// The integer q of a = q b + r, 0 <= r < |b|, in raw units; a zero divisor as a / 0.
template <class S, int F>
constexpr bounded_raw<S> euclidean_quotient(S a, S b) noexcept {
  if (b == 0) return divided_by_zero<S>(a);
  const std::uint64_t dividend = magnitude_of(a);
  const std::uint64_t divisor = magnitude_of(b);
  // Truncated, then one further from zero for a negative a with a rest: its magnitude is at
  // most 2^63 then, so the sum has room.
  const std::uint64_t quotient =
      dividend / divisor + (is_negative_value(a) && dividend % divisor != 0 ? 1 : 0);
  const bool negative = is_negative_value(a) != is_negative_value(b) && quotient != 0;
  // The greatest magnitude of an integer of each sign in the format: none but 0 without an
  // integer bit.
  std::uint64_t limit = 0;
  if constexpr (F < width_of<S>) {
    limit = (negative ? magnitude_of(std::numeric_limits<S>::lowest())
                      : pattern_of(std::numeric_limits<S>::max())) >>
            F;
  }
  return from_parts(static_cast<S>(scaled_pattern<F>(negative ? 0 - quotient : quotient)),
                    quotient > limit, negative);
}

// r of a = q b + r, 0 <= r < |b|; a zero divisor leaves a.
template <class S>
constexpr S euclidean_remainder(S a, S b) noexcept {
  if (b == 0) return a;
  const std::uint64_t divisor = magnitude_of(b);
  const std::uint64_t rest = magnitude_of(a) % divisor;
  return static_cast<S>(is_negative_value(a) && rest != 0 ? divisor - rest : rest);
}

// a % n for an integer n: the divisor n 2^F in raw units, beyond every |a| where it has more
// than 64 bits.
template <class S, int F, class I>
constexpr S remainder_by_integer(S a, I n) noexcept {
  const std::uint64_t m = magnitude_of(n);
  if constexpr (F >= 64) {
    return a;  // n is 0 or at least 2^64 units
  } else {
    if (m == 0 || m > (~std::uint64_t{0} >> F)) return a;
    return truncated_remainder(a, m << F);
  }
}

}  // namespace detail

template <class S, int F>
constexpr fixed_point<S, F> fmod(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  if (b.raw() == 0) return a;
  return fixed_point<S, F>::from_raw(detail::fmod_raw(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_fmod(fixed_point<S, F> a,
                                                        fixed_point<S, F> b) noexcept {
  if (b.raw() == 0) return std::nullopt;
  return fmod(a, b);
}

template <class S, int F>
constexpr fixed_point<S, F> operator%(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return fmod(a, b);
}
template <class S, int F, integer_value I>
constexpr fixed_point<S, F> operator%(fixed_point<S, F> a, I n) noexcept {
  return fixed_point<S, F>::from_raw(detail::remainder_by_integer<S, F>(a.raw(), n));
}
template <class S, int F>
constexpr fixed_point<S, F>& operator%=(fixed_point<S, F>& a, fixed_point<S, F> b) noexcept {
  return a = a % b;
}
template <class S, int F, integer_value I>
constexpr fixed_point<S, F>& operator%=(fixed_point<S, F>& a, I n) noexcept {
  return a = a % n;
}

template <class S, int F>
constexpr fixed_point<S, F> remainder(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  if (b.raw() == 0) return a;
  return detail::as_saturated<S, F>(detail::remainder_to_nearest(a.raw(), b.raw()).rest);
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_remainder(fixed_point<S, F> a,
                                                             fixed_point<S, F> b) noexcept {
  if (b.raw() == 0) return std::nullopt;
  return detail::as_checked<S, F>(detail::remainder_to_nearest(a.raw(), b.raw()).rest);
}

// remainder(a, b), with the sign of a / b and the low 31 bits of the magnitude of its rounded
// quotient stored at *quotient (not null): 0 for a zero divisor.
template <class S, int F>
constexpr fixed_point<S, F> remquo(fixed_point<S, F> a, fixed_point<S, F> b,
                                   int* quotient) noexcept {
  if (b.raw() == 0) {
    *quotient = 0;
    return a;
  }
  const detail::nearest_remainder<S> r = detail::remainder_to_nearest(a.raw(), b.raw());
  const auto low_bits = static_cast<int>(r.quotient & INT_MAX);
  *quotient = r.quotient_negative ? -low_bits : low_bits;
  return detail::as_saturated<S, F>(r.rest);
}
// remquo, or nothing (and *quotient unchanged) for a zero divisor or a remainder beyond the
// range.
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_remquo(fixed_point<S, F> a, fixed_point<S, F> b,
                                                          int* quotient) noexcept {
  if (b.raw() == 0 || !checked_remainder(a, b)) return std::nullopt;
  return remquo(a, b, quotient);
}

template <class S, int F>
constexpr fixed_point<S, F> div_euclid(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return detail::as_saturated<S, F>(detail::euclidean_quotient<S, F>(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_div_euclid(fixed_point<S, F> a,
                                                              fixed_point<S, F> b) noexcept {
  return detail::as_checked<S, F>(detail::euclidean_quotient<S, F>(a.raw(), b.raw()));
}

template <class S, int F>
constexpr fixed_point<S, F> rem_euclid(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return fixed_point<S, F>::from_raw(detail::euclidean_remainder(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_rem_euclid(fixed_point<S, F> a,
                                                              fixed_point<S, F> b) noexcept {
  if (b.raw() == 0) return std::nullopt;
  return rem_euclid(a, b);
}

}  // namespace fixedpoint
