#pragma once

// Just enough arbitrary-precision natural numbers for the exact rendering reference: a long
// double times a power of ten is an integer ratio of up to about 16,600 bits on either side.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace fuzz_support {

class big_natural {
 public:
  big_natural() = default;
  explicit big_natural(std::uint64_t value) {
    limbs_ = {static_cast<std::uint32_t>(value), static_cast<std::uint32_t>(value >> 32)};
    trim();
  }

  bool is_zero() const { return limbs_.empty(); }

  big_natural& operator*=(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t product = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    trim();
    return *this;
  }

  big_natural& operator*=(std::uint64_t factor) {
    big_natural high_part = *this;
    *this *= static_cast<std::uint32_t>(factor);
    high_part *= static_cast<std::uint32_t>(factor >> 32);
    high_part <<= 32;
    return *this += high_part;
  }

  big_natural& operator<<=(unsigned bits) {
    if (is_zero() || bits == 0) return *this;
    const std::size_t whole_limbs = bits / 32;
    const unsigned rest = bits % 32;
    std::vector<std::uint32_t> shifted(limbs_.size() + whole_limbs + 1, 0U);
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t moved = std::uint64_t{limbs_[i]} << rest;
      shifted[i + whole_limbs] |= static_cast<std::uint32_t>(moved);
      shifted[i + whole_limbs + 1] |= static_cast<std::uint32_t>(moved >> 32);
    }
    limbs_ = std::move(shifted);
    trim();
    return *this;
  }

  big_natural& operator+=(const big_natural& other) {
    if (limbs_.size() < other.limbs_.size()) limbs_.resize(other.limbs_.size(), 0U);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t sum =
          std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0U) + carry;
      limbs_[i] = static_cast<std::uint32_t>(sum);
      carry = sum >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
  }

  // Requires *this >= other.
  big_natural& operator-=(const big_natural& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t subtrahend =
          std::uint64_t{i < other.limbs_.size() ? other.limbs_[i] : 0U} + borrow;
      const std::uint64_t minuend = limbs_[i];
      borrow = minuend < subtrahend ? 1 : 0;
      limbs_[i] = static_cast<std::uint32_t>(minuend + (borrow << 32) - subtrahend);
    }
    trim();
    return *this;
  }

  // -1, 0 or 1 as a is less than, equal to or greater than b.
  friend int compare(const big_natural& a, const big_natural& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

  friend big_natural operator*(big_natural a, std::uint64_t factor) { return a *= factor; }
  friend big_natural operator<<(big_natural a, unsigned bits) { return a <<= bits; }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb at the top
};

// |a - b|.
inline big_natural distance(const big_natural& a, const big_natural& b) {
  big_natural result = compare(a, b) >= 0 ? a : b;
  result -= compare(a, b) >= 0 ? b : a;
  return result;
}

// v * 5^k and v * 10^k, for k >= 0.
inline big_natural times_power_of_five(big_natural v, int k) {
  constexpr std::uint32_t five_to_13 = 1220703125U;
  int left = k;
  for (; left >= 13; left -= 13) v *= five_to_13;
  for (; left > 0; --left) v *= std::uint32_t{5};
  return v;
}
inline big_natural times_power_of_ten(big_natural v, int k) {
  return times_power_of_five(std::move(v), k) <<= static_cast<unsigned>(k);
}

struct small_quotient {
  std::uint64_t quotient = 0;
  big_natural remainder;
};

// floor(n / d) and n mod d, for a quotient below 2^bits (bits at most 63).
inline small_quotient divide_small(const big_natural& n, const big_natural& d, unsigned bits) {
  small_quotient result;
  result.remainder = n;
  for (unsigned bit = bits; bit-- > 0;) {
    const big_natural step = d << bit;
    if (compare(result.remainder, step) >= 0) {
      result.remainder -= step;
      result.quotient |= std::uint64_t{1} << bit;
    }
  }
  return result;
}

}  // namespace fuzz_support
