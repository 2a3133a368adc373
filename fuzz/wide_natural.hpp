#pragma once

// A natural number below 2^128 in two 64-bit words, with the operators of unsigned __int128 that
// the fuzz references use, each modulo 2^128 and written from 32-bit pieces, so that a
// reference runs the same where the compiler has no 128-bit integer. Slow (the division goes a
// bit at a time) and meant for references only.

#include <bit>
#include <compare>
#include <cstdint>

namespace fuzz_support {

class wide_natural {
 public:
  constexpr wide_natural() = default;
  constexpr wide_natural(std::uint64_t value) : low_(value) {}  // NOLINT: as an integer converts

  constexpr std::uint64_t low() const { return low_; }
  constexpr std::uint64_t high() const { return high_; }
  explicit constexpr operator std::uint64_t() const { return low_; }

  friend constexpr bool operator==(const wide_natural&, const wide_natural&) = default;
  friend constexpr std::strong_ordering operator<=>(const wide_natural& a, const wide_natural& b) {
    return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
  }

  friend constexpr wide_natural operator+(const wide_natural& a, const wide_natural& b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {low, a.high_ + b.high_ + (low < a.low_ ? 1U : 0U)};
  }
  friend constexpr wide_natural operator-(const wide_natural& a, const wide_natural& b) {
    return {a.low_ - b.low_, a.high_ - b.high_ - (a.low_ < b.low_ ? 1U : 0U)};
  }
  // Shifts by 0 to 127 places.
  friend constexpr wide_natural operator<<(const wide_natural& v, int places) {
    if (places == 0) return v;
    if (places >= 64) return {0, v.low_ << (places - 64)};
    return {v.low_ << places, v.high_ << places | v.low_ >> (64 - places)};
  }
  friend constexpr wide_natural operator>>(const wide_natural& v, int places) {
    if (places == 0) return v;
    if (places >= 64) return {v.high_ >> (places - 64), 0};
    return {v.low_ >> places | v.high_ << (64 - places), v.high_ >> places};
  }
  friend constexpr wide_natural operator&(const wide_natural& a, const wide_natural& b) {
    return {a.low_ & b.low_, a.high_ & b.high_};
  }

  // The schoolbook product of the 32-bit pieces, modulo 2^128.
  friend constexpr wide_natural operator*(const wide_natural& a, const wide_natural& b) {
    const std::uint32_t x[4] = {piece(a.low_, 0), piece(a.low_, 1), piece(a.high_, 0),
                                piece(a.high_, 1)};
    const std::uint32_t y[4] = {piece(b.low_, 0), piece(b.low_, 1), piece(b.high_, 0),
                                piece(b.high_, 1)};
    std::uint32_t z[4] = {};
    for (int i = 0; i < 4; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; i + j < 4; ++j) {
        const std::uint64_t t = std::uint64_t{x[i]} * y[j] + z[i + j] + carry;
        z[i + j] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
      }
    }
    return {std::uint64_t{z[1]} << 32 | z[0], std::uint64_t{z[3]} << 32 | z[2]};
  }

 private:
  constexpr wide_natural(std::uint64_t low, std::uint64_t high) : low_(low), high_(high) {}

  friend constexpr void set_low_bit(wide_natural& v, bool bit) { v.low_ |= bit ? 1U : 0U; }

  static constexpr std::uint32_t piece(std::uint64_t word, int which) {
    return static_cast<std::uint32_t>(word >> (32 * which));
  }

  std::uint64_t low_ = 0;
  std::uint64_t high_ = 0;
};

struct wide_division {
  wide_natural quotient;
  wide_natural remainder;
};

// Restoring division, a bit at a time from the dividend's top bit; the divisor is not 0.
constexpr wide_division divide(const wide_natural& n, const wide_natural& d) {
  if (n.high() == 0 && d.high() == 0) return {n.low() / d.low(), n.low() % d.low()};
  wide_division result;
  const int top = n.high() != 0 ? 127 - std::countl_zero(n.high()) : 63 - std::countl_zero(n.low());
  for (int bit = top; bit >= 0; --bit) {
    const bool carried = (result.remainder.high() >> 63) != 0;
    result.remainder = result.remainder << 1;
    set_low_bit(result.remainder, ((n >> bit).low() & 1) != 0);
    if (carried || result.remainder >= d) {
      result.remainder = result.remainder - d;
      result.quotient = result.quotient + (wide_natural(1) << bit);
    }
  }
  return result;
}

constexpr wide_natural operator/(const wide_natural& n, const wide_natural& d) {
  return divide(n, d).quotient;
}
constexpr wide_natural operator%(const wide_natural& n, const wide_natural& d) {
  return divide(n, d).remainder;
}

}  // namespace fuzz_support
