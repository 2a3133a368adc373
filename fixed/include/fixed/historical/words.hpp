#pragma once

// The benchmark's own layer: the words of a long_fixed, the records of the multiword kernels,
// and the kernels on words, with the side effects they have always had (what is frozen is
// stated in behaviour.hpp).
//
// The 64-bit operand (word_pair) is two 32-bit words, low word first, read together as one
// signed two's-complement integer: the layout of a long_fixed. Every kernel here changes its
// first operand in place and returns nothing; results wrap modulo 2^64 without report.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace fixedpoint {

// Two 32-bit words in the long_fixed layout: the value int_part * 2^32 + frac_part.
struct word_pair {
  std::uint32_t frac_part = 0;  // low word
  std::int32_t int_part = 0;    // high word, carries the sign
};

// 16 bytes: words 0 to 3, word 0 least significant.
struct wide_record {
  std::array<std::uint32_t, 4> word{};
};

// The two words as one 64-bit pattern, and back. The int_part conversions are modular.
//
// Where the words lie in memory as the pattern's low and high halves, the pattern is copied
// whole rather than put together from the words: then GCC's scalar replacement of aggregates
// keeps a long_fixed in one 64-bit register instead of splitting it into its words and joining
// them again around every operation (a loop of `+=` would run at half speed). The copy is not
// allowed in constant evaluation, which uses the words.
static_assert(std::is_trivially_copyable_v<word_pair>);
inline constexpr bool words_lie_as_pattern =
    std::endian::native == std::endian::little && sizeof(word_pair) == sizeof(std::uint64_t);

constexpr std::uint64_t to_bits(word_pair v) noexcept {
  if constexpr (words_lie_as_pattern) {
    if (!std::is_constant_evaluated()) {
      std::uint64_t bits;
      std::memcpy(&bits, &v, sizeof bits);
      return bits;
    }
  }
  return (std::uint64_t{static_cast<std::uint32_t>(v.int_part)} << 32) | v.frac_part;
}
constexpr void set_bits(word_pair& v, std::uint64_t bits) noexcept {
  if constexpr (words_lie_as_pattern) {
    if (!std::is_constant_evaluated()) {
      std::memcpy(static_cast<void*>(&v), &bits, sizeof bits);  // trivially copyable
      return;
    }
  }
  v.frac_part = static_cast<std::uint32_t>(bits);
  v.int_part = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}
// The signed value int_part * 2^32 + frac_part.
constexpr std::int64_t to_raw(word_pair v) noexcept {
  return static_cast<std::int64_t>(to_bits(v));
}

// value = -value over 64 bits; the most negative value and 0 are their own negations.
constexpr void wide_negate(word_pair& value) noexcept {
  set_bits(value, 0 - to_bits(value));
}

// destination = destination + source, modulo 2^64.
constexpr void wide_add(word_pair& destination, word_pair source) noexcept {
  set_bits(destination, to_bits(destination) + to_bits(source));
}

// destination = destination - source, modulo 2^64.
constexpr void wide_sub(word_pair& destination, word_pair source) noexcept {
  set_bits(destination, to_bits(destination) - to_bits(source));
}

}  // namespace fixedpoint
