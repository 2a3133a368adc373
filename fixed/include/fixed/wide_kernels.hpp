#pragma once

// Word and multiword integer kernels beneath long_fixed.
//
// The 64-bit operand (word_pair) is two 32-bit words, low word first, read together as one
// signed two's-complement integer: the layout of a long_fixed. Multiword results and the
// operands of the division live in a wide_record: four 32-bit words, least significant first.
// Every kernel changes its first operand (or fills its result records) in place and returns
// nothing; results wrap modulo their widths without report.

#include <array>
#include <cstdint>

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
constexpr std::uint64_t to_bits(const word_pair& v) {
  return (std::uint64_t{static_cast<std::uint32_t>(v.int_part)} << 32) | v.frac_part;
}
constexpr void set_bits(word_pair& v, std::uint64_t bits) {
  v.frac_part = static_cast<std::uint32_t>(bits);
  v.int_part = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
}
// The signed value int_part * 2^32 + frac_part.
constexpr std::int64_t to_raw(const word_pair& v) { return static_cast<std::int64_t>(to_bits(v)); }

// value = -value over 64 bits; the most negative value and 0 are their own negations.
constexpr void wide_negate(word_pair& value) { set_bits(value, 0 - to_bits(value)); }

// destination = destination + source, modulo 2^64. destination and source may be one object.
constexpr void wide_add(word_pair& destination, const word_pair& source) {
  set_bits(destination, to_bits(destination) + to_bits(source));
}

// destination = destination - source, modulo 2^64. destination and source may be one object.
constexpr void wide_sub(word_pair& destination, const word_pair& source) {
  set_bits(destination, to_bits(destination) - to_bits(source));
}

}  // namespace fixedpoint
