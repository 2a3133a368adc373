#pragma once

// The exact results of the operations on raw values, from integer division and remainder of
// magnitudes: independent of the kernels' bit manipulations. The narrow formats need 64-bit
// magnitudes only; the 64-bit formats need unsigned __int128, where the compiler has it.

#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

#include "fixed/rounding.hpp"

namespace fixed_point_test {

#ifdef __SIZEOF_INT128__
inline constexpr bool has_wide_oracle = true;
__extension__ using wide_magnitude = unsigned __int128;
#else
inline constexpr bool has_wide_oracle = false;
using wide_magnitude = std::uint64_t;  // not used for the 64-bit formats
#endif

template <class S>
using magnitude_type = std::conditional_t<(sizeof(S) <= 4), std::uint64_t, wide_magnitude>;

template <class S>
inline constexpr bool oracle_covers = sizeof(S) <= 4 || has_wide_oracle;

// A signed exact integer as a sign and a magnitude.
template <class M>
struct exact_integer {
  bool negative = false;
  M magnitude = 0;
};

template <class M, class T>
exact_integer<M> exact_of(T v) {
  if constexpr (std::is_signed_v<T>) {
    if (v < 0) return {true, static_cast<M>(0 - static_cast<M>(static_cast<std::int64_t>(v)))};
  }
  return {false, static_cast<M>(v)};
}

// numerator / denominator (a magnitude above 0) rounded to an integer by mode, with the sign.
template <class M>
exact_integer<M> rounded_quotient(bool negative, M numerator, M denominator,
                                  fixedpoint::rounding mode) {
  const M quotient = numerator / denominator;
  const M rest = numerator % denominator;
  bool up = false;
  switch (mode) {
    case fixedpoint::rounding::to_nearest_even:
      up = rest > denominator - rest || (rest == denominator - rest && (quotient & 1) != 0);
      break;
    case fixedpoint::rounding::toward_zero:
      break;
    case fixedpoint::rounding::toward_negative:
      up = negative && rest != 0;
      break;
    case fixedpoint::rounding::toward_positive:
      up = !negative && rest != 0;
      break;
  }
  const M magnitude = quotient + (up ? 1 : 0);
  return {negative && magnitude != 0, magnitude};
}

// An exact result in the storage S: modulo 2^W, clamped, and whether it is beyond the range.
template <class S>
struct stored {
  S wrapped;
  S saturated;
  bool overflow;
};

template <class S, class M>
stored<S> store(exact_integer<M> v) {
  const M lowest_magnitude = exact_of<M>(std::numeric_limits<S>::lowest()).magnitude;
  const M max = static_cast<M>(std::numeric_limits<S>::max());
  const auto low_bits = static_cast<std::uint64_t>(v.negative ? 0 - v.magnitude : v.magnitude);
  const auto wrapped = static_cast<S>(low_bits);
  if (v.negative && v.magnitude > lowest_magnitude) {
    return {wrapped, std::numeric_limits<S>::lowest(), true};
  }
  if (!v.negative && v.magnitude > max) return {wrapped, std::numeric_limits<S>::max(), true};
  return {wrapped, wrapped, false};
}

template <class M>
M power_of_two(int exponent) {
  return static_cast<M>(M{1} << exponent);
}

// a * b / 2^F rounded by mode.
template <class S, int F>
stored<S> exact_product(S a, S b, fixedpoint::rounding mode) {
  using M = magnitude_type<S>;
  const auto x = exact_of<M>(a);
  const auto y = exact_of<M>(b);
  return store<S>(rounded_quotient<M>(x.negative != y.negative, x.magnitude * y.magnitude,
                                      power_of_two<M>(F), mode));
}

// a * 2^F / b rounded by mode; b is not 0.
template <class S, int F>
stored<S> exact_quotient(S a, S b, fixedpoint::rounding mode) {
  using M = magnitude_type<S>;
  const auto x = exact_of<M>(a);
  const auto y = exact_of<M>(b);
  return store<S>(rounded_quotient<M>(x.negative != y.negative, static_cast<M>(x.magnitude << F),
                                      y.magnitude, mode));
}

// a + b and a - b, exact.
template <class S>
stored<S> exact_sum(S a, S b, bool subtract) {
  using M = magnitude_type<S>;
  auto x = exact_of<M>(a);
  auto y = exact_of<M>(b);
  if (subtract) y.negative = !y.negative && y.magnitude != 0;
  if (x.negative == y.negative)
    return store<S>(exact_integer<M>{x.negative, x.magnitude + y.magnitude});
  if (x.magnitude >= y.magnitude) {
    const M m = x.magnitude - y.magnitude;
    return store<S>(exact_integer<M>{x.negative && m != 0, m});
  }
  return store<S>(exact_integer<M>{y.negative, y.magnitude - x.magnitude});
}

}  // namespace fixed_point_test
