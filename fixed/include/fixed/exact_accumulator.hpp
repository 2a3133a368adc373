#pragma once

// exact_accumulator<T>: the exact sum of any number of values of T, and of products of pairs of
// them (a dot product), rounded once when it is read. T is any fixed_point format or long_fixed.
//
// The sum is an integer in units 2^-2F (F the fraction bits), where both a value (raw * 2^F) and
// a product (raw * raw) are whole, held in fixed-size storage: no term is rounded, so the sum
// does not depend on the order of the terms, and two accumulators merged with += hold what one
// would hold after all the terms of both. Any split of the terms across threads, merged in any
// order, gives the same bits. Nothing allocates.
//
// Reading rounds the sum to a unit 2^-F once: result(mode) saturates to lowest() or max() beyond
// the range, checked_result(mode) is empty there; the mode is to nearest, ties to even, by
// default.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/wide_signed.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint {

namespace detail {

// The raw integer of a value and the number of its fraction bits.
template <class T>
struct raw_format;

template <class S, int F>
struct raw_format<fixed_point<S, F>> {
  using storage = S;
  static constexpr int fraction_bits = F;
  static constexpr S raw(fixed_point<S, F> v) noexcept { return v.raw(); }
  static constexpr fixed_point<S, F> from_raw(S raw) noexcept {
    return fixed_point<S, F>::from_raw(raw);
  }
};

template <>
struct raw_format<long_fixed> {
  using storage = std::int64_t;
  static constexpr int fraction_bits = 32;
  static constexpr std::int64_t raw(long_fixed v) noexcept { return to_raw(v); }
  static constexpr long_fixed from_raw(std::int64_t raw) noexcept {
    return long_fixed::from_raw(raw);
  }
};

}  // namespace detail

template <class T>
class exact_accumulator {
  using format = detail::raw_format<T>;
  using storage = typename format::storage;
  static constexpr int fraction_bits = format::fraction_bits;
  static constexpr int width = detail::width_of<storage>;

 public:
  // Every term (a value or a product) is below 2^(2W) in magnitude, W the storage's bits. The
  // sum has 2W + 128 bits (rounded up to whole limbs: 192 up to 32-bit storage, 256 for 64-bit),
  // one of them the sign, so any 2^127 terms add without overflow: more than any program adds
  // (2^64 additions at one a nanosecond take 585 years), whether in one accumulator or split
  // over many and merged. Only a sum doubled by merging an accumulator into itself some hundred
  // times gets there; the accumulator then keeps the side it passed first (see result).
  static constexpr std::size_t limb_count = (2 * width + 128 + 63) / 64;

  constexpr exact_accumulator() noexcept = default;

  // Adds v.
  constexpr exact_accumulator& operator+=(T v) noexcept {
    if constexpr (terms_fit_128) {
      add_term_128(detail::widened(format::raw(v)) << fraction_bits);
    } else {
      add_term(detail::shift_left(detail::sign_extended<limb_count>(format::raw(v)),
                                  static_cast<unsigned>(fraction_bits)));
    }
    return *this;
  }
  // Adds the exact product a * b.
  constexpr exact_accumulator& add_product(T a, T b) noexcept {
    if constexpr (std::is_signed_v<storage>) {
      add_term_128(detail::multiply_signed_64(format::raw(a), format::raw(b)));
    } else if constexpr (terms_fit_128) {
      add_term_128(detail::multiply_64(format::raw(a), format::raw(b)));
    } else {
      add_term(detail::exact_product<limb_count>(format::raw(a), format::raw(b)));
    }
    return *this;
  }
  // Adds every term of other.
  constexpr exact_accumulator& operator+=(const exact_accumulator& other) noexcept {
    if (other.beyond_ && !beyond_) {
      beyond_ = true;
      beyond_negative_ = other.beyond_negative_;
    }
    add_term(other.sum_);
    return *this;
  }

  // The sum rounded once by mode; beyond the range lowest() or max() by its sign. Past the
  // 2^127 terms above, the bound on the side the sum passed first.
  constexpr T result(rounding mode = rounding::to_nearest_even) const noexcept {
    if (beyond_) return format::from_raw(detail::bound_for<storage>(beyond_negative_));
    return format::from_raw(rounded(mode).saturated);
  }
  // The sum rounded once by mode, or nothing where result saturates.
  constexpr std::optional<T> checked_result(
      rounding mode = rounding::to_nearest_even) const noexcept {
    const detail::bounded_raw<storage> r = rounded(mode);
    if (beyond_ || r.overflow) return std::nullopt;
    return format::from_raw(r.wrapped);
  }

  // The same exact sum (and the same overflow state).
  friend constexpr bool operator==(const exact_accumulator&,
                                   const exact_accumulator&) noexcept = default;

 private:
  constexpr detail::bounded_raw<storage> rounded(rounding mode) const noexcept {
    return detail::round_to_storage<storage>(sum_, fraction_bits, mode);
  }

  // Every term is a signed 128-bit number, but for the unsigned 64-bit storage: a signed raw
  // value times 2^F is at most 2^127 in magnitude (and -2^127 only below 0), a product at most
  // 2^126; an unsigned one of up to 32 bits is below 2^64.
  static constexpr bool terms_fit_128 = std::is_signed_v<storage> || width <= 32;

  constexpr void add_term_128(detail::uint128 term) noexcept {
    note_overflow(detail::add_128_signed_in_place(sum_, term), detail::is_negative(term));
  }

  // By value: the term of a merge may be sum_ itself.
  constexpr void add_term(const detail::wide_unsigned<limb_count> term) noexcept {
    note_overflow(detail::add_signed_in_place(sum_, term), detail::is_negative(term));
  }

  // The first overflow, past the bound on the term's side.
  constexpr void note_overflow(bool overflow, bool negative) noexcept {
    if (overflow && !beyond_) {
      beyond_ = true;
      beyond_negative_ = negative;
    }
  }

  detail::wide_unsigned<limb_count> sum_{};  // two's complement, in units 2^-2F
  bool beyond_ = false;                      // past the range of sum_ once
  bool beyond_negative_ = false;             // then below it
};

}  // namespace fixedpoint
