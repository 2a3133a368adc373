#pragma once

// fixed_point<Storage, FractionBits>: a binary fixed-point number of any format, for new code.
//
// Storage is one of the signed and unsigned integers of 8, 16, 32 and 64 bits, and FractionBits
// (F) any number from 0 to the storage's bits (W). The value is raw / 2^F for the stored integer
// raw, nothing else: the type is trivially copyable, standard layout and the size of Storage.
//
// The semantics, each stated again where it is declared:
//   - from an integer: exact; implicit where the format holds every value of the integer type,
//     explicit otherwise, and then n * 2^F modulo 2^W (as converting the integer n * 2^F to
//     Storage would). from_integer_sat and checked_from_integer (fixed_point_conversions.hpp)
//     saturate or check instead.
//   - from another format: implicit where the target holds every value of the source (as many
//     fraction bits and integer bits, and a sign if the source has one); explicit otherwise,
//     rounded to nearest, ties to even, modulo 2^W. fixed_point_cast and its saturating and
//     checked forms take a rounding mode.
//   - from float, double and long double: explicit, at the exact scale 2^F, rounded to
//     nearest, ties to even; never fatal: beyond the range (an infinity included) lowest() or
//     max() by the sign, and NaN gives 0. Usable in constant expressions. from_floating and
//     checked_from_floating (fixed_point_conversions.hpp) take a rounding mode.
//   - to float, double and long double: explicit, raw / 2^F rounded once to nearest, ties to
//     even (exact where the type's significand holds the storage).
//   - + and - (binary and unary), ++ and --: exact, modulo 2^W, as Storage's own arithmetic
//     would be without its promotions and its undefined overflow.
//   - * and /: the exact result rounded to nearest, ties to even, then modulo 2^W.
//     mul_wrap(a, b, mode) and div_wrap(a, b, mode) (fixed_point_arithmetic.hpp) round by
//     another mode.
//   - a / 0 is max() for a positive a, lowest() for a negative one and 0 for 0 / 0, in every
//     form that gives a value (the saturating and overflowing ones flag it, the checked ones
//     give nothing). Nothing here ends the program.
//   - with an integer of any type as either operand (+ - * / and the comparisons): the exact
//     operation with the integer's value, then the operator's rounding and wrap.
//   - comparisons: bool, and <=> giving std::strong_ordering; exact, with integers too.
//   - shifts: v << n is v * 2^n modulo 2^W, v >> n is floor(v / 2^n) (as Storage's own >>),
//     for a count of any integer type; a negative count shifts the other way, and a count of
//     W or more gives the limit: 0 for <<, 0 or -2^-F (a negative v) for >>.
//
// No operation has undefined behaviour: the arithmetic is done on unsigned patterns
// (detail/fixed_point_kernels.hpp).

#include <compare>
#include <cstdint>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/floating_scaling.hpp"
#include "fixed/integer_value.hpp"
#include "fixed/rounding.hpp"
#include "fixed/standard_floating.hpp"

namespace fixedpoint {

template <class Storage, int FractionBits>
class fixed_point;

namespace detail {

template <class T>
inline constexpr bool is_fixed_point = false;
template <class S, int F>
inline constexpr bool is_fixed_point<fixed_point<S, F>> = true;

}  // namespace detail

// An instance of fixed_point.
template <class T>
concept fixed_point_type = detail::is_fixed_point<std::remove_cv_t<T>>;

template <class Storage, int FractionBits>
class fixed_point {
  static_assert(detail::fixed_point_storage<Storage>,
                "the storage is a signed or unsigned integer of 8, 16, 32 or 64 bits");
  static_assert(FractionBits >= 0 && FractionBits <= detail::width_of<Storage>,
                "the fraction bits are from 0 to the storage's bits");

  static constexpr int width = detail::width_of<Storage>;

  template <class I>
  static constexpr bool holds_integer = detail::holds_every_value<Storage, FractionBits, I, 0>;
  template <class S, int F>
  static constexpr bool holds_format = detail::holds_every_value<Storage, FractionBits, S, F>;

  static constexpr fixed_point wrapped(std::uint64_t pattern) noexcept {
    return from_raw(static_cast<Storage>(pattern));
  }

 public:
  using storage_type = Storage;
  static constexpr int fraction_bits = FractionBits;

  constexpr fixed_point() noexcept = default;

  // n, exact: implicit where every value of I is a value of the format, explicit otherwise; an
  // explicit conversion of an n beyond the range gives n * 2^F modulo 2^W.
  template <integer_value I>
  constexpr explicit(!holds_integer<I>) fixed_point(I n) noexcept
      : raw_(wrapped(detail::scaled_pattern<FractionBits>(n)).raw_) {}

  // v in this format: implicit where the format holds every value of v's, exact then; explicit
  // otherwise, rounded to nearest, ties to even, modulo 2^W.
  template <class S, int F>
  constexpr explicit(!holds_format<S, F>) fixed_point(fixed_point<S, F> v) noexcept
      : raw_(detail::rescale<Storage, FractionBits, S, F>(v.raw(), rounding::to_nearest_even)
                 .wrapped) {}

  // x * 2^F rounded to an integer, to nearest with ties to even; beyond the range, an infinity
  // included, lowest() or max() by the sign; NaN gives 0.
  template <standard_floating T>
  constexpr explicit fixed_point(T x) noexcept
      : raw_(detail::scale_floating<Storage, FractionBits>(x, rounding::to_nearest_even).raw) {}

  // raw / 2^F rounded once to nearest, ties to even.
  template <standard_floating T>
  constexpr explicit operator T() const noexcept {
    return detail::scaled_to_floating<T, FractionBits>(raw_);
  }

  // The value raw / 2^F.
  static constexpr fixed_point from_raw(Storage raw) noexcept {
    fixed_point v;
    v.raw_ = raw;
    return v;
  }
  constexpr Storage raw() const noexcept { return raw_; }

  // --- + and -, exact modulo 2^W --------------------------------------------------------------

  friend constexpr fixed_point operator+(fixed_point a, fixed_point b) noexcept {
    return wrapped(detail::pattern_of(a.raw_) + detail::pattern_of(b.raw_));
  }
  friend constexpr fixed_point operator-(fixed_point a, fixed_point b) noexcept {
    return wrapped(detail::pattern_of(a.raw_) - detail::pattern_of(b.raw_));
  }
  constexpr fixed_point operator+() const noexcept { return *this; }
  constexpr fixed_point operator-() const noexcept { return wrapped(0 - detail::pattern_of(raw_)); }
  // One more and one less, modulo 2^W (so nothing changes where F = W: 1 is 0 modulo the range).
  constexpr fixed_point& operator++() noexcept { return *this += fixed_point::one_step(); }
  constexpr fixed_point& operator--() noexcept { return *this -= fixed_point::one_step(); }
  constexpr fixed_point operator++(int) noexcept {
    const fixed_point before = *this;
    ++*this;
    return before;
  }
  constexpr fixed_point operator--(int) noexcept {
    const fixed_point before = *this;
    --*this;
    return before;
  }

  // --- * and /, rounded to nearest, ties to even, modulo 2^W ---------------------------------

  friend constexpr fixed_point operator*(fixed_point a, fixed_point b) noexcept {
    return from_raw(
        detail::multiply<Storage, FractionBits>(a.raw_, b.raw_, rounding::to_nearest_even).wrapped);
  }
  // a / 0 is max() for a > 0, lowest() for a < 0, 0 for 0 / 0.
  friend constexpr fixed_point operator/(fixed_point a, fixed_point b) noexcept {
    return from_raw(
        detail::divide<Storage, FractionBits>(a.raw_, b.raw_, rounding::to_nearest_even).wrapped);
  }

  // --- with an integer of any type: the exact operation with its value, then as above -------

  template <integer_value I>
  friend constexpr fixed_point operator+(fixed_point a, I n) noexcept {
    return wrapped(detail::pattern_of(a.raw_) + detail::scaled_pattern<FractionBits>(n));
  }
  template <integer_value I>
  friend constexpr fixed_point operator+(I n, fixed_point a) noexcept {
    return a + n;
  }
  template <integer_value I>
  friend constexpr fixed_point operator-(fixed_point a, I n) noexcept {
    return wrapped(detail::pattern_of(a.raw_) - detail::scaled_pattern<FractionBits>(n));
  }
  template <integer_value I>
  friend constexpr fixed_point operator-(I n, fixed_point a) noexcept {
    return wrapped(detail::scaled_pattern<FractionBits>(n) - detail::pattern_of(a.raw_));
  }
  // Exact before the wrap: nothing to round.
  template <integer_value I>
  friend constexpr fixed_point operator*(fixed_point a, I n) noexcept {
    return wrapped(detail::pattern_of(a.raw_) * detail::pattern_of(n));
  }
  template <integer_value I>
  friend constexpr fixed_point operator*(I n, fixed_point a) noexcept {
    return a * n;
  }
  // a / n and n / a rounded to nearest, ties to even; a zero divisor as for two values.
  template <integer_value I>
  friend constexpr fixed_point operator/(fixed_point a, I n) noexcept {
    return from_raw(detail::divide_by_integer(a.raw_, n, rounding::to_nearest_even).wrapped);
  }
  template <integer_value I>
  friend constexpr fixed_point operator/(I n, fixed_point a) noexcept {
    return from_raw(
        detail::divide_integer_by<Storage, FractionBits>(n, a.raw_, rounding::to_nearest_even)
            .wrapped);
  }

  constexpr fixed_point& operator+=(fixed_point other) noexcept { return *this = *this + other; }
  constexpr fixed_point& operator-=(fixed_point other) noexcept { return *this = *this - other; }
  constexpr fixed_point& operator*=(fixed_point other) noexcept { return *this = *this * other; }
  constexpr fixed_point& operator/=(fixed_point other) noexcept { return *this = *this / other; }
  template <integer_value I>
  constexpr fixed_point& operator+=(I n) noexcept {
    return *this = *this + n;
  }
  template <integer_value I>
  constexpr fixed_point& operator-=(I n) noexcept {
    return *this = *this - n;
  }
  template <integer_value I>
  constexpr fixed_point& operator*=(I n) noexcept {
    return *this = *this * n;
  }
  template <integer_value I>
  constexpr fixed_point& operator/=(I n) noexcept {
    return *this = *this / n;
  }

  // --- shifts: a count of any integer type ---------------------------------------------------

  // v * 2^n modulo 2^W; a negative n shifts right as >> does; n >= W gives 0.
  template <integer_value I>
  friend constexpr fixed_point operator<<(fixed_point v, I n) noexcept {
    return from_raw(detail::shift_left_wrap(v.raw_, detail::clamped_count(n)));
  }
  // floor(v / 2^n), as Storage's >>; a negative n shifts left as << does; n >= W gives 0, or
  // -2^-F for a negative v.
  template <integer_value I>
  friend constexpr fixed_point operator>>(fixed_point v, I n) noexcept {
    return from_raw(detail::shift_right_floor(v.raw_, detail::clamped_count(n)));
  }
  template <integer_value I>
  constexpr fixed_point& operator<<=(I n) noexcept {
    return *this = *this << n;
  }
  template <integer_value I>
  constexpr fixed_point& operator>>=(I n) noexcept {
    return *this = *this >> n;
  }

  // --- comparisons: bool and std::strong_ordering, exact ------------------------------------

  friend constexpr bool operator==(fixed_point, fixed_point) noexcept = default;
  friend constexpr std::strong_ordering operator<=>(fixed_point, fixed_point) noexcept = default;
  // The four orderings of two values spelled out: GCC 12 compiles a < b rewritten through <=> to
  // two conditional jumps, which in a counting loop costs a cycle a pass.
  friend constexpr bool operator<(fixed_point a, fixed_point b) noexcept { return a.raw_ < b.raw_; }
  friend constexpr bool operator<=(fixed_point a, fixed_point b) noexcept {
    return a.raw_ <= b.raw_;
  }
  friend constexpr bool operator>(fixed_point a, fixed_point b) noexcept { return a.raw_ > b.raw_; }
  friend constexpr bool operator>=(fixed_point a, fixed_point b) noexcept {
    return a.raw_ >= b.raw_;
  }

  template <integer_value I>
  friend constexpr bool operator==(fixed_point a, I n) noexcept {
    return detail::compare_with_integer<Storage, FractionBits>(a.raw_, n) == 0;
  }
  template <integer_value I>
  friend constexpr std::strong_ordering operator<=>(fixed_point a, I n) noexcept {
    return detail::compare_with_integer<Storage, FractionBits>(a.raw_, n);
  }

 private:
  // 1 in raw units, modulo 2^W.
  static constexpr fixed_point one_step() noexcept {
    return wrapped(detail::scaled_pattern<FractionBits>(1));
  }

  Storage raw_ = 0;
};

// The common formats: Qm.n has m integer bits (the sign included) and n fraction bits; uQ is
// unsigned.
using q8_8 = fixed_point<std::int16_t, 8>;
using q16_16 = fixed_point<std::int32_t, 16>;
using q1_31 = fixed_point<std::int32_t, 31>;
using uq0_32 = fixed_point<std::uint32_t, 32>;
using q32_32 = fixed_point<std::int64_t, 32>;
using q48_16 = fixed_point<std::int64_t, 16>;

}  // namespace fixedpoint

// Their std::numeric_limits and std::hash, which every use of the type must see.
#include "fixed/fixed_point_hash.hpp"    // IWYU pragma: export
#include "fixed/fixed_point_limits.hpp"  // IWYU pragma: export
