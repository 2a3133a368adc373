#pragma once

// The operations under the policy wrappers (saturating.hpp, checked.hpp, wrapping.hpp), for a
// fixed_point format and for long_fixed: each + - * / and negation, with two values or with a
// value and an integer, computed once as its wrapped result, its saturated one and whether they
// differ (policy_result), rounded as the type's operator rounds. Each wrapper picks one.
//
// For fixed_point an integer of any type is taken at its exact value, as the operators take it.
// For long_fixed the integers are those of whole_operand (every value of which is a long_fixed),
// as its operators take them, and the arithmetic is that of long_fixed_overflow.hpp: nothing
// ends the program, and a division by zero gives max(), lowest() or 0 by the dividend's sign.

#include <compare>
#include <cstdint>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/wide_signed.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/integer_value.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail {

template <class T>
struct policy_result {
  T wrapped{};
  T saturated{};
  bool overflow = false;  // beyond the range, or a division by zero
};

template <class T>
struct policy_operations;

template <class S, int F>
struct policy_operations<fixed_point<S, F>> {
  using value_type = fixed_point<S, F>;
  using result = policy_result<value_type>;
  template <class I>
  static constexpr bool takes_integer = integer_value<I>;

  static constexpr result of(const bounded_raw<S>& r) noexcept {
    return {value_type::from_raw(r.wrapped), value_type::from_raw(r.saturated), r.overflow};
  }
  // An exact integer result in units 2^-F (three limbs hold a 64-bit integer times 2^64).
  static constexpr result of_exact(const wide_unsigned<3>& exact) noexcept {
    return of(round_to_storage<S>(exact, 0, rounding::toward_zero));
  }
  template <class I>
  static constexpr wide_unsigned<3> scaled(I n) noexcept {
    return shift_left(sign_extended<3>(n), static_cast<unsigned>(F));
  }

  static constexpr result add(value_type a, value_type b) noexcept {
    return of(detail::add(a.raw(), b.raw()));
  }
  static constexpr result subtract(value_type a, value_type b) noexcept {
    return of(detail::subtract(a.raw(), b.raw()));
  }
  static constexpr result multiply(value_type a, value_type b) noexcept {
    return of(detail::multiply<S, F>(a.raw(), b.raw(), rounding::to_nearest_even));
  }
  static constexpr result divide(value_type a, value_type b) noexcept {
    return of(detail::divide<S, F>(a.raw(), b.raw(), rounding::to_nearest_even));
  }
  static constexpr result negate(value_type v) noexcept { return of(detail::negate(v.raw())); }

  template <class I>
  static constexpr result add(value_type a, I n) noexcept {
    return of_exact(sign_extended<3>(a.raw()) + scaled(n));
  }
  template <class I>
  static constexpr result subtract(value_type a, I n) noexcept {
    return of_exact(sign_extended<3>(a.raw()) - scaled(n));
  }
  template <class I>
  static constexpr result subtract(I n, value_type a) noexcept {
    return of_exact(scaled(n) - sign_extended<3>(a.raw()));
  }
  template <class I>
  static constexpr result multiply(value_type a, I n) noexcept {
    return of_exact(exact_product<3>(a.raw(), n));
  }
  template <class I>
  static constexpr result divide(value_type a, I n) noexcept {
    return of(divide_by_integer(a.raw(), n, rounding::to_nearest_even));
  }
  template <class I>
  static constexpr result divide(I n, value_type a) noexcept {
    return of(divide_integer_by<S, F>(n, a.raw(), rounding::to_nearest_even));
  }

  static constexpr std::strong_ordering compare(value_type a, value_type b) noexcept {
    return a <=> b;
  }
  template <class I>
  static constexpr std::strong_ordering compare(value_type a, I n) noexcept {
    return a <=> n;
  }
};

template <>
struct policy_operations<long_fixed> {
  using value_type = long_fixed;
  using result = policy_result<long_fixed>;
  template <class I>
  static constexpr bool takes_integer = whole_operand<I>;

  static constexpr result of(const bounded_result& r) noexcept {
    return {long_fixed::from_raw(r.wrapped), long_fixed::from_raw(r.saturated), r.overflow};
  }
  template <class I>
  static constexpr long_fixed whole(I n) noexcept {
    return long_fixed(static_cast<std::int32_t>(n));
  }

  static constexpr result add(long_fixed a, long_fixed b) noexcept {
    return of(bounded_add(to_raw(a), to_raw(b)));
  }
  static constexpr result subtract(long_fixed a, long_fixed b) noexcept {
    return of(bounded_subtract(to_raw(a), to_raw(b)));
  }
  // Rounded as * rounds: toward minus infinity.
  static constexpr result multiply(long_fixed a, long_fixed b) noexcept {
    return of(bounded_multiply(to_raw(a), to_raw(b), rounding::toward_negative));
  }
  // Rounded as / rounds, toward zero; a zero divisor gives the saturated value in every form.
  static constexpr result divide(long_fixed a, long_fixed b) noexcept {
    result r = of(bounded_divide(to_raw(a), to_raw(b), rounding::toward_zero));
    if (to_raw(b) == 0) r.wrapped = r.saturated;
    return r;
  }
  static constexpr result negate(long_fixed v) noexcept { return of(bounded_negate(to_raw(v))); }

  template <class I>
  static constexpr result add(long_fixed a, I n) noexcept {
    return add(a, whole(n));
  }
  template <class I>
  static constexpr result subtract(long_fixed a, I n) noexcept {
    return subtract(a, whole(n));
  }
  template <class I>
  static constexpr result subtract(I n, long_fixed a) noexcept {
    return subtract(whole(n), a);
  }
  template <class I>
  static constexpr result multiply(long_fixed a, I n) noexcept {
    return multiply(a, whole(n));
  }
  template <class I>
  static constexpr result divide(long_fixed a, I n) noexcept {
    return divide(a, whole(n));
  }
  template <class I>
  static constexpr result divide(I n, long_fixed a) noexcept {
    return divide(whole(n), a);
  }

  static constexpr std::strong_ordering compare(long_fixed a, long_fixed b) noexcept {
    return to_raw(a) <=> to_raw(b);
  }
  template <class I>
  static constexpr std::strong_ordering compare(long_fixed a, I n) noexcept {
    return compare(a, whole(n));
  }
};

}  // namespace fixedpoint::detail
