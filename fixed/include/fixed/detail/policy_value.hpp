#pragma once

// policy_value<T, Policy>: a value of T (a fixed_point format or long_fixed) whose operators
// take the result of one policy: Policy::pick chooses the wrapped or the saturated result of each
// operation of policy_operations.hpp. saturating<T> and wrapping<T> are its two instances.
//
// It converts from T implicitly, so a T on either side of an operator takes the policy too, and
// back to T explicitly (or by value()); the integers that T's operators take are taken as well.
// Two wrappers of different policies do not mix.

#include <compare>

#include "fixed/detail/policy_operations.hpp"

namespace fixedpoint::detail {

template <class T, class Policy>
class policy_value {
  using ops = policy_operations<T>;
  template <class I>
  static constexpr bool integer = ops::template takes_integer<I>;

  static constexpr policy_value picked(const policy_result<T>& r) noexcept {
    return Policy::pick(r);
  }

 public:
  using value_type = T;

  constexpr policy_value() noexcept = default;
  constexpr policy_value(T v) noexcept : value_(v) {}

  constexpr T value() const noexcept { return value_; }
  constexpr explicit operator T() const noexcept { return value_; }

  friend constexpr policy_value operator+(policy_value a, policy_value b) noexcept {
    return picked(ops::add(a.value_, b.value_));
  }
  friend constexpr policy_value operator-(policy_value a, policy_value b) noexcept {
    return picked(ops::subtract(a.value_, b.value_));
  }
  friend constexpr policy_value operator*(policy_value a, policy_value b) noexcept {
    return picked(ops::multiply(a.value_, b.value_));
  }
  friend constexpr policy_value operator/(policy_value a, policy_value b) noexcept {
    return picked(ops::divide(a.value_, b.value_));
  }
  constexpr policy_value operator-() const noexcept { return picked(ops::negate(value_)); }
  constexpr policy_value operator+() const noexcept { return *this; }

  template <class I>
  requires integer<I>
  friend constexpr policy_value operator+(policy_value a, I n) noexcept {
    return picked(ops::add(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator+(I n, policy_value a) noexcept {
    return picked(ops::add(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator-(policy_value a, I n) noexcept {
    return picked(ops::subtract(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator-(I n, policy_value a) noexcept {
    return picked(ops::subtract(n, a.value_));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator*(policy_value a, I n) noexcept {
    return picked(ops::multiply(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator*(I n, policy_value a) noexcept {
    return picked(ops::multiply(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator/(policy_value a, I n) noexcept {
    return picked(ops::divide(a.value_, n));
  }
  template <class I>
  requires integer<I>
  friend constexpr policy_value operator/(I n, policy_value a) noexcept {
    return picked(ops::divide(n, a.value_));
  }

  constexpr policy_value& operator+=(policy_value other) noexcept { return *this = *this + other; }
  constexpr policy_value& operator-=(policy_value other) noexcept { return *this = *this - other; }
  constexpr policy_value& operator*=(policy_value other) noexcept { return *this = *this * other; }
  constexpr policy_value& operator/=(policy_value other) noexcept { return *this = *this / other; }
  template <class I>
  requires integer<I>
  constexpr policy_value& operator+=(I n) noexcept { return *this = *this + n; }
  template <class I>
  requires integer<I>
  constexpr policy_value& operator-=(I n) noexcept { return *this = *this - n; }
  template <class I>
  requires integer<I>
  constexpr policy_value& operator*=(I n) noexcept { return *this = *this * n; }
  template <class I>
  requires integer<I>
  constexpr policy_value& operator/=(I n) noexcept { return *this = *this / n; }

  friend constexpr bool operator==(policy_value a, policy_value b) noexcept {
    return ops::compare(a.value_, b.value_) == 0;
  }
  friend constexpr std::strong_ordering operator<=>(policy_value a, policy_value b) noexcept {
    return ops::compare(a.value_, b.value_);
  }
  template <class I>
  requires integer<I>
  friend constexpr bool operator==(policy_value a, I n) noexcept {
    return ops::compare(a.value_, n) == 0;
  }
  template <class I>
  requires integer<I>
  friend constexpr std::strong_ordering operator<=>(policy_value a, I n) noexcept {
    return ops::compare(a.value_, n);
  }

 private:
  T value_{};
};

}  // namespace fixedpoint::detail
