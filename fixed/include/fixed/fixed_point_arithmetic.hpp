#pragma once

// Arithmetic of fixed_point that does not wrap unseen, beside the operators, for every format:
//
//   saturating   add_sat, sub_sat, mul_sat, div_sat, neg_sat, shl_sat, shr_sat: a result beyond
//                the range becomes lowest() or max(), by the sign of the exact result.
//   checked      checked_add, checked_sub, checked_mul, checked_div, checked_neg, checked_shl,
//                checked_shr: std::optional, empty when the result is beyond the range or the
//                divisor is 0.
//   overflowing  overflowing_add, ... overflowing_shr: the wrapped result and whether it
//                differs from the exact one (overflowing_result); a zero divisor gives the value
//                of a / 0 with the flag set.
//   wrapping     add_wrap, sub_wrap, mul_wrap, div_wrap, neg_wrap, shl_wrap, shr_wrap: modulo
//                2^W, as the operators are; those that round take the mode.
//
// The functions that round take the direction as a fixedpoint::rounding, by default the one of
// the operator they stand beside: to nearest, ties to even for * and /, toward minus infinity
// (floor) for a right shift. So mul_sat(a, b) and a * b agree wherever a * b does not wrap. The
// range test is made on the rounded result: a product just below lowest() that rounds up to it
// is in range.
//
// Division by zero, in every form: max() for a positive dividend, lowest() for a negative one, 0
// for 0 / 0; the saturating and wrapping forms give that value, the overflowing ones give it
// flagged, the checked ones give nothing.
//
// Shift counts are int: a negative count shifts the other way, and a count of any size has its
// exact meaning (a left shift by W or more saturates every value but 0; a right shift by W or
// more leaves the rounding of a value below one unit).
//
// Each operation is computed once by the kernels of detail/fixed_point_kernels.hpp, as the
// wrapped and saturated results and the flag; the families pick one.

#include <climits>
#include <optional>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

// A result modulo 2^W and whether the exact result was beyond the range (or had no value: a
// division by 0).
template <class T>
struct overflowing_result {
  T value{};
  bool overflow = false;

  friend constexpr bool operator==(const overflowing_result&,
                                   const overflowing_result&) noexcept = default;
};

namespace detail {

template <class S, int F>
constexpr fixed_point<S, F> as_saturated(const bounded_raw<S>& r) noexcept {
  return fixed_point<S, F>::from_raw(r.saturated);
}
template <class S, int F>
constexpr fixed_point<S, F> as_wrapped(const bounded_raw<S>& r) noexcept {
  return fixed_point<S, F>::from_raw(r.wrapped);
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> as_checked(const bounded_raw<S>& r) noexcept {
  if (r.overflow) return std::nullopt;
  return fixed_point<S, F>::from_raw(r.wrapped);
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> as_overflowing(const bounded_raw<S>& r) noexcept {
  return {fixed_point<S, F>::from_raw(r.wrapped), r.overflow};
}

}  // namespace detail

// --- saturating ----------------------------------------------------------------------------

template <class S, int F>
constexpr fixed_point<S, F> add_sat(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return detail::as_saturated<S, F>(detail::add(a.raw(), b.raw()));
}
template <class S, int F>
constexpr fixed_point<S, F> sub_sat(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return detail::as_saturated<S, F>(detail::subtract(a.raw(), b.raw()));
}
template <class S, int F>
constexpr fixed_point<S, F> mul_sat(fixed_point<S, F> a, fixed_point<S, F> b,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(detail::multiply<S, F>(a.raw(), b.raw(), mode));
}
// A zero divisor gives max() for a positive a, lowest() for a negative one, 0 for 0 / 0.
template <class S, int F>
constexpr fixed_point<S, F> div_sat(fixed_point<S, F> a, fixed_point<S, F> b,
                                    rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_saturated<S, F>(detail::divide<S, F>(a.raw(), b.raw(), mode));
}
// -v; -lowest() gives max() for a signed format, and every v but 0 gives 0 for an unsigned one.
template <class S, int F>
constexpr fixed_point<S, F> neg_sat(fixed_point<S, F> v) noexcept {
  return detail::as_saturated<S, F>(detail::negate(v.raw()));
}
// v * 2^n for n >= 0; v / 2^-n rounded by mode (by default toward minus infinity, as >>) for a
// negative n.
template <class S, int F>
constexpr fixed_point<S, F> shl_sat(fixed_point<S, F> v, int n,
                                    rounding mode = rounding::toward_negative) noexcept {
  return detail::as_saturated<S, F>(detail::shift(v.raw(), n, mode));
}
// shl_sat by -n (an n of INT_MIN shifts left as far as any count does).
template <class S, int F>
constexpr fixed_point<S, F> shr_sat(fixed_point<S, F> v, int n,
                                    rounding mode = rounding::toward_negative) noexcept {
  return detail::as_saturated<S, F>(detail::shift(v.raw(), n == INT_MIN ? INT_MAX : -n, mode));
}

// --- checked -------------------------------------------------------------------------------
// The same results, or nothing where the saturating form saturates or the divisor is 0.

template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_add(fixed_point<S, F> a,
                                                       fixed_point<S, F> b) noexcept {
  return detail::as_checked<S, F>(detail::add(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_sub(fixed_point<S, F> a,
                                                       fixed_point<S, F> b) noexcept {
  return detail::as_checked<S, F>(detail::subtract(a.raw(), b.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_mul(
    fixed_point<S, F> a, fixed_point<S, F> b, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(detail::multiply<S, F>(a.raw(), b.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_div(
    fixed_point<S, F> a, fixed_point<S, F> b, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_checked<S, F>(detail::divide<S, F>(a.raw(), b.raw(), mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_neg(fixed_point<S, F> v) noexcept {
  return detail::as_checked<S, F>(detail::negate(v.raw()));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_shl(
    fixed_point<S, F> v, int n, rounding mode = rounding::toward_negative) noexcept {
  return detail::as_checked<S, F>(detail::shift(v.raw(), n, mode));
}
template <class S, int F>
constexpr std::optional<fixed_point<S, F>> checked_shr(
    fixed_point<S, F> v, int n, rounding mode = rounding::toward_negative) noexcept {
  return detail::as_checked<S, F>(detail::shift(v.raw(), n == INT_MIN ? INT_MAX : -n, mode));
}

// --- overflowing: the wrapped result and the flag ------------------------------------------

template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_add(fixed_point<S, F> a,
                                                                fixed_point<S, F> b) noexcept {
  return detail::as_overflowing<S, F>(detail::add(a.raw(), b.raw()));
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_sub(fixed_point<S, F> a,
                                                                fixed_point<S, F> b) noexcept {
  return detail::as_overflowing<S, F>(detail::subtract(a.raw(), b.raw()));
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_mul(
    fixed_point<S, F> a, fixed_point<S, F> b, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_overflowing<S, F>(detail::multiply<S, F>(a.raw(), b.raw(), mode));
}
// A zero divisor gives the value of a / 0, flagged.
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_div(
    fixed_point<S, F> a, fixed_point<S, F> b, rounding mode = rounding::to_nearest_even) noexcept {
  return detail::as_overflowing<S, F>(detail::divide<S, F>(a.raw(), b.raw(), mode));
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_neg(fixed_point<S, F> v) noexcept {
  return detail::as_overflowing<S, F>(detail::negate(v.raw()));
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_shl(
    fixed_point<S, F> v, int n, rounding mode = rounding::toward_negative) noexcept {
  return detail::as_overflowing<S, F>(detail::shift(v.raw(), n, mode));
}
template <class S, int F>
constexpr overflowing_result<fixed_point<S, F>> overflowing_shr(
    fixed_point<S, F> v, int n, rounding mode = rounding::toward_negative) noexcept {
  return detail::as_overflowing<S, F>(detail::shift(v.raw(), n == INT_MIN ? INT_MAX : -n, mode));
}

// --- wrapping, modulo 2^W ------------------------------------------------------------------

template <class S, int F>
constexpr fixed_point<S, F> add_wrap(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return a + b;
}
template <class S, int F>
constexpr fixed_point<S, F> sub_wrap(fixed_point<S, F> a, fixed_point<S, F> b) noexcept {
  return a - b;
}
template <class S, int F>
constexpr fixed_point<S, F> neg_wrap(fixed_point<S, F> v) noexcept {
  return -v;
}
// a * b rounded by mode, modulo 2^W: mul_wrap(a, b, rounding::to_nearest_even) is a * b.
template <class S, int F>
constexpr fixed_point<S, F> mul_wrap(fixed_point<S, F> a, fixed_point<S, F> b,
                                     rounding mode) noexcept {
  return detail::as_wrapped<S, F>(detail::multiply<S, F>(a.raw(), b.raw(), mode));
}
// a / b rounded by mode, modulo 2^W: div_wrap(a, b, rounding::to_nearest_even) is a / b, and a
// zero divisor gives what a / 0 gives.
template <class S, int F>
constexpr fixed_point<S, F> div_wrap(fixed_point<S, F> a, fixed_point<S, F> b,
                                     rounding mode) noexcept {
  return detail::as_wrapped<S, F>(detail::divide<S, F>(a.raw(), b.raw(), mode));
}
// v << n; a negative n shifts right, rounded by mode.
template <class S, int F>
constexpr fixed_point<S, F> shl_wrap(fixed_point<S, F> v, int n,
                                     rounding mode = rounding::toward_negative) noexcept {
  return detail::as_wrapped<S, F>(detail::shift(v.raw(), n, mode));
}
// v / 2^n rounded by mode (by default toward minus infinity: v >> n); a negative n shifts left.
template <class S, int F>
constexpr fixed_point<S, F> shr_wrap(fixed_point<S, F> v, int n,
                                     rounding mode = rounding::toward_negative) noexcept {
  return detail::as_wrapped<S, F>(detail::shift(v.raw(), n == INT_MIN ? INT_MAX : -n, mode));
}

}  // namespace fixedpoint
