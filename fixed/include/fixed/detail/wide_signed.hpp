#pragma once

// Signed integers of L limbs read in two's complement from a wide_unsigned<L>: the exact sums of
// raw values and of their products that a fused operation or an accumulator holds before its one
// rounding, and that rounding into a storage S as a bounded_raw<S> (wrapped, clamped, flag).

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "fixed/detail/fixed_point_kernels.hpp"
#include "fixed/detail/uint128.hpp"
#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/rounding.hpp"

namespace fixedpoint::detail {

// The top bit: the sign of the two's-complement reading.
template <std::size_t L>
constexpr bool is_negative(const wide_unsigned<L>& v) noexcept {
  return (v.limbs[L - 1] >> 63) != 0;
}

template <std::size_t L>
constexpr wide_unsigned<L> complement(wide_unsigned<L> v) noexcept {
  for (std::uint64_t& limb : v.limbs) limb = ~limb;
  return v;
}

// The integer v (of up to 64 bits, signed or unsigned) in L limbs.
template <std::size_t L, class T>
constexpr wide_unsigned<L> sign_extended(T v) noexcept {
  wide_unsigned<L> r;
  const std::uint64_t fill = is_negative_value(v) ? ~std::uint64_t{0} : 0;
  for (std::uint64_t& limb : r.limbs) limb = fill;
  r.limbs[0] = pattern_of(v);
  return r;
}

// The 128-bit two's-complement number v in L limbs (L >= 2).
template <std::size_t L>
constexpr wide_unsigned<L> sign_extended_128(uint128 v) noexcept {
  wide_unsigned<L> r;
  const std::uint64_t fill = is_negative(v) ? ~std::uint64_t{0} : 0;
  for (std::uint64_t& limb : r.limbs) limb = fill;
  r.limbs[0] = v.low;
  r.limbs[1] = v.high;
  return r;
}

// The exact product a * b of two integers of up to 64 bits each, in L limbs, which must hold it
// with its sign (two unsigned 64-bit factors make 128 bits of magnitude). Two signed factors
// take the signed product, two unsigned ones the unsigned product; mixed signs the product of
// the magnitudes, negated where the signs differ.
template <std::size_t L, class A, class B>
constexpr wide_unsigned<L> exact_product(A a, B b) noexcept {
  static_assert(L >= 2 && 64 * L > width_of<A> + width_of<B>,
                "the product and its sign fit the limbs");
  if constexpr (std::is_signed_v<A> && std::is_signed_v<B>) {
    return sign_extended_128<L>(
        multiply_signed_64(static_cast<std::int64_t>(a), static_cast<std::int64_t>(b)));
  } else {
    wide_unsigned<L> r;
    const uint128 m = multiply_64(magnitude_of(a), magnitude_of(b));
    r.limbs[0] = m.low;
    r.limbs[1] = m.high;
    if constexpr (std::is_signed_v<A> || std::is_signed_v<B>) {
      if (is_negative_value(a) != is_negative_value(b)) return wide_unsigned<L>{} - r;
    }
    return r;
  }
}

// a + b; true when the exact sum is beyond the range of L limbs (the signs of a and b agree and
// the sum's differs).
template <std::size_t L>
constexpr bool add_signed_in_place(wide_unsigned<L>& a, const wide_unsigned<L>& b) noexcept {
  const bool a_negative = is_negative(a);
  const bool b_negative = is_negative(b);
  add_in_place(a, b);
  return (a_negative == b_negative) & (is_negative(a) != a_negative);
}

// a + t for a 128-bit two's-complement t sign-extended to L limbs (2 to 4), as
// add_signed_in_place: the low half and the high half, each a 128-bit addition, where the high
// half adds t's sign fill (all ones, which is -1, or 0) and the carry out of the low half.
template <std::size_t L>
constexpr bool add_128_signed_in_place(wide_unsigned<L>& a, uint128 t) noexcept {
  static_assert(L >= 2 && L <= 4, "a low half of two limbs, a high half of up to two");
  const bool a_negative = is_negative(a);
  const bool t_negative = is_negative(t);
  constexpr std::size_t top = L - 1;
  const uint128 low = uint128{a.limbs[0], a.limbs[1]} + t;
  a.limbs[0] = low.low;
  a.limbs[1] = low.high;
  if constexpr (L > 2) {
    const uint128 high = uint128{a.limbs[2], a.limbs[top]} - uint128{t_negative ? 1U : 0U, 0} +
                         uint128{low < t ? 1U : 0U, 0};
    a.limbs[2] = high.low;
    a.limbs[top] = L > 3 ? high.high : a.limbs[2];
  }
  return (a_negative == t_negative) & (is_negative(a) != a_negative);
}

// floor(exact / 2^places) rounded by mode, for places from 0 to 64 L - 1, in the storage S:
// modulo 2^W, clamped to the range of S by the sign of exact, and whether the two differ.
template <class S, std::size_t L>
constexpr bounded_raw<S> round_to_storage(const wide_unsigned<L>& exact, int places,
                                          rounding mode) noexcept {
  static_assert(L >= 2, "two limbs at least");
  const bool negative = is_negative(exact);
  wide_unsigned<L> q = exact;
  if (places > 0) {
    const auto count = static_cast<unsigned>(places);
    // An arithmetic shift is the complement of the logical shift of the complement.
    q = negative ? complement(shift_right(complement(exact), count)) : shift_right(exact, count);
    const bool half = exact.bit(count - 1);
    const bool below_half = !low_bits(exact, count - 1).is_zero();
    if (rounds_floor_up(mode, negative, (q.limbs[0] & 1) != 0, half, below_half))
      add_u64_in_place(q, 1);
  }
  // In the 128 bits of fits_in when every limb above them repeats the sign of the second.
  const std::uint64_t extension = is_negative_value(as_signed(q.limbs[1])) ? ~std::uint64_t{0} : 0;
  bool fits = fits_in<S>(uint128{q.limbs[0], q.limbs[1]}, true);
  for (std::size_t i = 2; i < L; ++i) fits = fits && q.limbs[i] == extension;
  return from_parts(static_cast<S>(q.limbs[0]), !fits, negative);
}

}  // namespace fixedpoint::detail
