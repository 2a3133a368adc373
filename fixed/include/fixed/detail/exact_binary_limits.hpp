#pragma once

// The members of std::numeric_limits that the library's fixed-point types have alike: exact,
// bounded binary types that wrap modulo 2^W and have none of the exponents, infinities, NaNs and
// denormals of the floating types. Each type's specialization derives from this and states the
// rest: its range, digits, sign, epsilon, round_error, traps and round_style.

#include <limits>

namespace fixedpoint::detail {

template <class T>
struct exact_binary_limits {
  static constexpr bool is_specialized = true;

  static constexpr int max_digits10 = 0;

  static constexpr bool is_integer = false;
  static constexpr bool is_exact = true;
  static constexpr int radix = 2;

  static constexpr int min_exponent = 0;
  static constexpr int min_exponent10 = 0;
  static constexpr int max_exponent = 0;
  static constexpr int max_exponent10 = 0;

  static constexpr bool has_infinity = false;
  static constexpr bool has_quiet_NaN = false;
  static constexpr bool has_signaling_NaN = false;
  static constexpr std::float_denorm_style has_denorm = std::denorm_absent;
  static constexpr bool has_denorm_loss = false;
  // Zero, as for the other types without these values.
  static constexpr T infinity() noexcept { return T(); }
  static constexpr T quiet_NaN() noexcept { return T(); }
  static constexpr T signaling_NaN() noexcept { return T(); }
  static constexpr T denorm_min() noexcept { return T(); }

  static constexpr bool is_iec559 = false;
  static constexpr bool is_bounded = true;
  static constexpr bool is_modulo = true;

  static constexpr bool tinyness_before = false;
};

}  // namespace fixedpoint::detail
