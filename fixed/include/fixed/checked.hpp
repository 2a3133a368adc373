#pragma once

// checked<T>: a fixed_point format or long_fixed whose + - * / and negation record their first
// fault. A result beyond the range, or a division by zero, leaves a checked value that is not
// ok(); every result computed from it is not ok either and keeps that first fault, whatever
// follows, so one test at the end of an expression reports whether any step of it failed, and
// which kind of fault came first. The results are T's operators' where nothing fails, rounded
// as they round (for the template to nearest, ties to even; for long_fixed * toward minus
// infinity and / toward zero). A T on either side of an operator, and an integer where T's
// operators take one (at its exact value), join in. Nothing here ends the program.
//
//   checked<q16_16> x = q16_16(30000);
//   const checked<q16_16> y = (x * 2 - x) / 0;
//   y.fault();   // checked_fault::overflow: x * 2 came first
//   y.value();   // std::nullopt
//
// A faulty value is unordered, as a floating NaN is: == is false and <=> is unordered against
// anything.

#include <compare>
#include <cstdint>
#include <optional>

#include "fixed/detail/policy_operations.hpp"

namespace fixedpoint {

enum class checked_fault : std::uint8_t {
  none,
  overflow,          // a result beyond the range
  division_by_zero,  // a divisor of 0
};

template <class T>
class checked {
  using ops = detail::policy_operations<T>;
  template <class I>
  static constexpr bool integer = ops::template takes_integer<I>;

 public:
  using value_type = T;

  constexpr checked() noexcept = default;
  constexpr checked(T v) noexcept : value_(v) {}

  constexpr bool ok() const noexcept { return fault_ == checked_fault::none; }
  constexpr checked_fault fault() const noexcept { return fault_; }
  // The value, or nothing after a fault.
  constexpr std::optional<T> value() const noexcept {
    if (!ok()) return std::nullopt;
    return value_;
  }
  constexpr T value_or(T fallback) const noexcept { return ok() ? value_ : fallback; }
  constexpr explicit operator std::optional<T>() const noexcept { return value(); }

  friend constexpr checked operator+(checked a, checked b) noexcept {
    return first_fault(a, b, [&] { return ops::add(a.value_, b.value_); });
  }
  friend constexpr checked operator-(checked a, checked b) noexcept {
    return first_fault(a, b, [&] { return ops::subtract(a.value_, b.value_); });
  }
  friend constexpr checked operator*(checked a, checked b) noexcept {
    return first_fault(a, b, [&] { return ops::multiply(a.value_, b.value_); });
  }
  friend constexpr checked operator/(checked a, checked b) noexcept {
    if (a.ok() && b.ok() && is_zero(b.value_)) return faulty(checked_fault::division_by_zero);
    return first_fault(a, b, [&] { return ops::divide(a.value_, b.value_); });
  }
  constexpr checked operator-() const noexcept {
    return first_fault(*this, *this, [&] { return ops::negate(value_); });
  }
  constexpr checked operator+() const noexcept { return *this; }

  template <class I>
  requires integer<I>
  friend constexpr checked operator+(checked a, I n) noexcept {
    return first_fault(a, a, [&] { return ops::add(a.value_, n); });
  }
  template <class I>
  requires integer<I>
  friend constexpr checked operator+(I n, checked a) noexcept { return a + n; }
  template <class I>
  requires integer<I>
  friend constexpr checked operator-(checked a, I n) noexcept {
    return first_fault(a, a, [&] { return ops::subtract(a.value_, n); });
  }
  template <class I>
  requires integer<I>
  friend constexpr checked operator-(I n, checked a) noexcept {
    return first_fault(a, a, [&] { return ops::subtract(n, a.value_); });
  }
  template <class I>
  requires integer<I>
  friend constexpr checked operator*(checked a, I n) noexcept {
    return first_fault(a, a, [&] { return ops::multiply(a.value_, n); });
  }
  template <class I>
  requires integer<I>
  friend constexpr checked operator*(I n, checked a) noexcept { return a * n; }
  template <class I>
  requires integer<I>
  friend constexpr checked operator/(checked a, I n) noexcept {
    if (a.ok() && n == 0) return faulty(checked_fault::division_by_zero);
    return first_fault(a, a, [&] { return ops::divide(a.value_, n); });
  }
  template <class I>
  requires integer<I>
  friend constexpr checked operator/(I n, checked a) noexcept {
    if (a.ok() && is_zero(a.value_)) return faulty(checked_fault::division_by_zero);
    return first_fault(a, a, [&] { return ops::divide(n, a.value_); });
  }

  constexpr checked& operator+=(checked other) noexcept { return *this = *this + other; }
  constexpr checked& operator-=(checked other) noexcept { return *this = *this - other; }
  constexpr checked& operator*=(checked other) noexcept { return *this = *this * other; }
  constexpr checked& operator/=(checked other) noexcept { return *this = *this / other; }
  template <class I>
  requires integer<I>
  constexpr checked& operator+=(I n) noexcept { return *this = *this + n; }
  template <class I>
  requires integer<I>
  constexpr checked& operator-=(I n) noexcept { return *this = *this - n; }
  template <class I>
  requires integer<I>
  constexpr checked& operator*=(I n) noexcept { return *this = *this * n; }
  template <class I>
  requires integer<I>
  constexpr checked& operator/=(I n) noexcept { return *this = *this / n; }

  // True when both are ok and equal.
  friend constexpr bool operator==(checked a, checked b) noexcept {
    return a.ok() && b.ok() && ops::compare(a.value_, b.value_) == 0;
  }
  friend constexpr std::partial_ordering operator<=>(checked a, checked b) noexcept {
    if (!a.ok() || !b.ok()) return std::partial_ordering::unordered;
    return ops::compare(a.value_, b.value_);
  }
  template <class I>
  requires integer<I>
  friend constexpr bool operator==(checked a, I n) noexcept {
    return a.ok() && ops::compare(a.value_, n) == 0;
  }
  template <class I>
  requires integer<I>
  friend constexpr std::partial_ordering operator<=>(checked a, I n) noexcept {
    if (!a.ok()) return std::partial_ordering::unordered;
    return ops::compare(a.value_, n);
  }

 private:
  static constexpr bool is_zero(T v) noexcept { return ops::compare(v, T{}) == 0; }

  static constexpr checked faulty(checked_fault fault) noexcept {
    checked r;
    r.fault_ = fault;
    return r;
  }

  // The first of a's and b's faults, or the result of compute (a policy_result), faulty where
  // it overflows.
  template <class Compute>
  static constexpr checked first_fault(const checked& a, const checked& b,
                                       Compute compute) noexcept {
    if (!a.ok()) return a;
    if (!b.ok()) return b;
    const auto r = compute();
    if (r.overflow) return faulty(checked_fault::overflow);
    return checked(r.wrapped);
  }

  T value_{};
  checked_fault fault_ = checked_fault::none;
};

}  // namespace fixedpoint
