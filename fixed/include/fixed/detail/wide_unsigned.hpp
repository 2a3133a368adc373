#pragma once

// wide_unsigned<Limbs>: an unsigned integer of Limbs 64-bit limbs, 0 to 2^(64 * Limbs) - 1, least
// significant limb first: the one multiword number of the core, on which the elementary functions
// work at 128 bits and more. Every operation is integer arithmetic on limbs, built on
// multiply_64 and divide_128_by_64, so that it gives the same words on every platform (with or
// without a 128-bit integer) and in constant expressions. Nothing allocates, nothing
// throws, no operation has undefined behaviour for any operand: where a result does not fit,
// the contract at the declaration says what is kept.

#include <array>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/uint128.hpp"

namespace fixedpoint::detail {

template <std::size_t Limbs>
struct wide_unsigned {
  static_assert(Limbs >= 1, "a wide_unsigned has at least one limb");
  static constexpr std::size_t limb_count = Limbs;
  static constexpr unsigned bit_count = 64U * Limbs;

  // Least significant limb first: the value is the sum of limbs[i] * 2^(64 i).
  std::array<std::uint64_t, Limbs> limbs{};

  // The number n (< 2^64).
  static constexpr wide_unsigned from_u64(std::uint64_t n) noexcept {
    wide_unsigned w;
    w.limbs[0] = n;
    return w;
  }

  // 2^n for n < bit_count; 0 for larger n.
  static constexpr wide_unsigned power_of_two(unsigned n) noexcept {
    wide_unsigned w;
    if (n < bit_count) w.limbs[n / 64] = std::uint64_t{1} << (n % 64);
    return w;
  }

  constexpr bool is_zero() const noexcept {
    for (std::uint64_t limb : limbs)
      if (limb != 0) return false;
    return true;
  }

  // Bit n (0 for n >= bit_count).
  constexpr bool bit(unsigned n) const noexcept {
    return n < bit_count && ((limbs[n / 64] >> (n % 64)) & 1U) != 0;
  }

  friend constexpr bool operator==(const wide_unsigned&, const wide_unsigned&) noexcept = default;
  // Orders by value.
  friend constexpr std::strong_ordering operator<=>(const wide_unsigned& a,
                                                    const wide_unsigned& b) noexcept {
    for (std::size_t i = Limbs; i-- > 0;)
      if (a.limbs[i] != b.limbs[i]) return a.limbs[i] <=> b.limbs[i];
    return std::strong_ordering::equal;
  }
};

// The number of bits of n without its leading zeros: 0 for 0, k + 1 where 2^k <= n < 2^(k+1).
template <std::size_t L>
constexpr unsigned bit_width(const wide_unsigned<L>& n) noexcept {
  for (std::size_t i = L; i-- > 0;) {
    if (n.limbs[i] != 0)
      return static_cast<unsigned>(64 * i) + static_cast<unsigned>(std::bit_width(n.limbs[i]));
  }
  return 0;
}

// a += b modulo 2^(64 L); returns the carry out (1 when the true sum is 2^(64 L) or more).
template <std::size_t L>
constexpr std::uint64_t add_in_place(wide_unsigned<L>& a, const wide_unsigned<L>& b) noexcept {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < L; ++i) {
    const std::uint64_t sum = a.limbs[i] + b.limbs[i];
    const std::uint64_t carry_of_sum = sum < b.limbs[i] ? 1U : 0U;
    a.limbs[i] = sum + carry;
    carry = carry_of_sum | (a.limbs[i] < carry ? 1U : 0U);
  }
  return carry;
}

// a -= b modulo 2^(64 L); returns the borrow out (1 when b > a).
template <std::size_t L>
constexpr std::uint64_t subtract_in_place(wide_unsigned<L>& a, const wide_unsigned<L>& b) noexcept {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < L; ++i) {
    const std::uint64_t difference = a.limbs[i] - b.limbs[i];
    const std::uint64_t borrow_of_difference = a.limbs[i] < b.limbs[i] ? 1U : 0U;
    a.limbs[i] = difference - borrow;
    borrow = borrow_of_difference | (difference < borrow ? 1U : 0U);
  }
  return borrow;
}

// a + b and a - b modulo 2^(64 L) (the carry or borrow is dropped).
template <std::size_t L>
constexpr wide_unsigned<L> operator+(wide_unsigned<L> a, const wide_unsigned<L>& b) noexcept {
  add_in_place(a, b);
  return a;
}
template <std::size_t L>
constexpr wide_unsigned<L> operator-(wide_unsigned<L> a, const wide_unsigned<L>& b) noexcept {
  subtract_in_place(a, b);
  return a;
}

// a + n modulo 2^(64 L), for a 64-bit n; returns the carry out.
template <std::size_t L>
constexpr std::uint64_t add_u64_in_place(wide_unsigned<L>& a, std::uint64_t n) noexcept {
  for (std::size_t i = 0; i < L && n != 0; ++i) {
    a.limbs[i] += n;
    n = a.limbs[i] < n ? 1U : 0U;
  }
  return n;
}

// a - n modulo 2^(64 L), for a 64-bit n; returns the borrow out.
template <std::size_t L>
constexpr std::uint64_t subtract_u64_in_place(wide_unsigned<L>& a, std::uint64_t n) noexcept {
  for (std::size_t i = 0; i < L && n != 0; ++i) {
    const std::uint64_t before = a.limbs[i];
    a.limbs[i] -= n;
    n = before < n ? 1U : 0U;
  }
  return n;
}

// a * 2^n modulo 2^(64 L): the bits shifted out at the top are dropped; 0 for n >= 64 L.
template <std::size_t L>
constexpr wide_unsigned<L> shift_left(const wide_unsigned<L>& a, unsigned n) noexcept {
  wide_unsigned<L> r;
  if (n >= 64U * L) return r;
  const std::size_t limb_shift = n / 64;
  const unsigned bit_shift = n % 64;
  for (std::size_t i = L; i-- > limb_shift;) {
    std::uint64_t limb = a.limbs[i - limb_shift] << bit_shift;
    if (bit_shift != 0 && i - limb_shift > 0)
      limb |= a.limbs[i - limb_shift - 1] >> (64 - bit_shift);
    r.limbs[i] = limb;
  }
  return r;
}

// floor(a / 2^n): the bits shifted out at the bottom are dropped; 0 for n >= 64 L.
template <std::size_t L>
constexpr wide_unsigned<L> shift_right(const wide_unsigned<L>& a, unsigned n) noexcept {
  wide_unsigned<L> r;
  if (n >= 64U * L) return r;
  const std::size_t limb_shift = n / 64;
  const unsigned bit_shift = n % 64;
  for (std::size_t i = 0; i + limb_shift < L; ++i) {
    std::uint64_t limb = a.limbs[i + limb_shift] >> bit_shift;
    if (bit_shift != 0 && i + limb_shift + 1 < L)
      limb |= a.limbs[i + limb_shift + 1] << (64 - bit_shift);
    r.limbs[i] = limb;
  }
  return r;
}

// a mod 2^n: the low n bits of a (all of a for n >= 64 L).
template <std::size_t L>
constexpr wide_unsigned<L> low_bits(wide_unsigned<L> a, unsigned n) noexcept {
  for (std::size_t i = 0; i < L; ++i) {
    const unsigned first_bit = static_cast<unsigned>(64 * i);
    if (n <= first_bit)
      a.limbs[i] = 0;
    else if (n - first_bit < 64)
      a.limbs[i] &= (std::uint64_t{1} << (n - first_bit)) - 1;
  }
  return a;
}

// The same number in To limbs: zero-extended when wider, reduced modulo 2^(64 To) (the high
// limbs dropped) when narrower.
template <std::size_t To, std::size_t From>
constexpr wide_unsigned<To> resize(const wide_unsigned<From>& a) noexcept {
  wide_unsigned<To> r;
  for (std::size_t i = 0; i < To && i < From; ++i) r.limbs[i] = a.limbs[i];
  return r;
}

// floor(a / 2^(64 (From - To))): the To most significant limbs of a, for To <= From.
template <std::size_t To, std::size_t From>
constexpr wide_unsigned<To> high_limbs(const wide_unsigned<From>& a) noexcept {
  static_assert(To <= From, "high_limbs narrows");
  wide_unsigned<To> r;
  for (std::size_t i = 0; i < To; ++i) r.limbs[i] = a.limbs[From - To + i];
  return r;
}

// The exact product a * b in A + B limbs (it always fits).
template <std::size_t A, std::size_t B>
constexpr wide_unsigned<A + B> multiply_full(const wide_unsigned<A>& a,
                                             const wide_unsigned<B>& b) noexcept {
  wide_unsigned<A + B> r;
  for (std::size_t i = 0; i < A; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < B; ++j) {
      const uint128 p = multiply_64(a.limbs[i], b.limbs[j]);
      // p + r + carry < 2^128: no carry out of the high word is lost.
      std::uint64_t low = p.low + carry;
      std::uint64_t high = p.high + (low < carry ? 1U : 0U);
      low += r.limbs[i + j];
      high += low < r.limbs[i + j] ? 1U : 0U;
      r.limbs[i + j] = low;
      carry = high;
    }
    r.limbs[i + B] = carry;
  }
  return r;
}

// a * b modulo 2^(64 L): the low L limbs of the product.
template <std::size_t L>
constexpr wide_unsigned<L> multiply_low(const wide_unsigned<L>& a,
                                        const wide_unsigned<L>& b) noexcept {
  wide_unsigned<L> r;
  for (std::size_t i = 0; i < L; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; i + j < L; ++j) {
      const uint128 p = multiply_64(a.limbs[i], b.limbs[j]);
      std::uint64_t low = p.low + carry;
      std::uint64_t high = p.high + (low < carry ? 1U : 0U);
      low += r.limbs[i + j];
      high += low < r.limbs[i + j] ? 1U : 0U;
      r.limbs[i + j] = low;
      carry = high;
    }
  }
  return r;
}

// floor(a * b / 2^(64 L)): the high L limbs of the product. Computed from every partial
// product, so it is exact (not the usual approximation that skips the low columns).
template <std::size_t L>
constexpr wide_unsigned<L> multiply_high(const wide_unsigned<L>& a,
                                         const wide_unsigned<L>& b) noexcept {
  return high_limbs<L>(multiply_full(a, b));
}

// floor(a * b / 2^Shift) modulo 2^(64 L): the product of two fixed-point numbers of Shift
// fraction bits, truncated to the same format.
template <unsigned Shift, std::size_t L>
constexpr wide_unsigned<L> multiply_scaled(const wide_unsigned<L>& a,
                                           const wide_unsigned<L>& b) noexcept {
  if constexpr (L == 1) {  // the one-limb attempts' multiplication, small enough to be inlined
    static_assert(Shift < 128);
    return wide_unsigned<1>::from_u64(
        (multiply_64(a.limbs[0], b.limbs[0]) >> static_cast<int>(Shift)).low);
  } else {
    return resize<L>(shift_right(multiply_full(a, b), Shift));
  }
}

// The exact product a * n in L + 1 limbs, for a 64-bit n.
template <std::size_t L>
constexpr wide_unsigned<L + 1> multiply_u64(const wide_unsigned<L>& a, std::uint64_t n) noexcept {
  wide_unsigned<L + 1> r;
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < L; ++i) {
    const uint128 p = multiply_64(a.limbs[i], n);
    const std::uint64_t low = p.low + carry;
    carry = p.high + (low < carry ? 1U : 0U);
    r.limbs[i] = low;
  }
  r.limbs[L] = carry;
  return r;
}

// The quotient and remainder of a wide number by a 64-bit divisor.
template <std::size_t L>
struct wide_division {
  wide_unsigned<L> quotient;
  std::uint64_t remainder = 0;
};

// floor(a / divisor) and a mod divisor, for a divisor other than 0 (a divisor of 0 gives the
// quotient 0 and the remainder 0, and nothing else happens): long division by limbs, each step
// one 128-by-64-bit division of the remainder so far and the next limb.
template <std::size_t L>
constexpr wide_division<L> divide_u64(const wide_unsigned<L>& a, std::uint64_t divisor) noexcept {
  wide_division<L> result;
  if (divisor == 0) return result;
  std::uint64_t remainder = 0;
  for (std::size_t i = L; i-- > 0;) {
    const quotient_64 step = divide_128_by_64({a.limbs[i], remainder}, divisor);
    result.quotient.limbs[i] = step.quotient;
    remainder = step.remainder;
  }
  result.remainder = remainder;
  return result;
}

}  // namespace fixedpoint::detail
