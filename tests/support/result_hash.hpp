#pragma once

// A 64-bit hash of a sequence of results, the same on every platform: each result's bit pattern,
// as a 64-bit word whatever the storage's width or byte order, is combined into the state by
// h = mix(h ^ word), with SplitMix64's finalizer as mix. mix is a bijection, so a difference in
// one word always changes the hash; differences in several cancel with a chance of about 2^-64.

#include <cstdint>

namespace test_support {

class result_hash {
 public:
  constexpr void add(std::uint64_t word) noexcept { value_ = mix(value_ ^ word); }
  // The plain form's pattern, then whether the checked form has a value and its pattern (0
  // where it has none).
  constexpr void add_result(std::uint64_t plain, bool has_value, std::uint64_t checked) noexcept {
    add(plain);
    add(has_value ? 1 : 0);
    add(has_value ? checked : 0);
  }
  constexpr std::uint64_t value() const noexcept { return value_; }

 private:
  static constexpr std::uint64_t mix(std::uint64_t z) noexcept {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t value_ = 0x6A09E667F3BCC908ULL;  // the first 64 bits of the fraction of sqrt(2)
};

}  // namespace test_support
