#pragma once

// A 64-bit hash of a sequence of results, the same on every platform: FNV-1a over each result's
// bit pattern as eight bytes, least significant first, so that neither the byte order nor the
// width of the storage changes it. Two runs that hash equal gave the same results, input by
// input, with a chance of about 2^-64 of a collision for any given difference.

#include <cstdint>

namespace test_support {

class result_hash {
 public:
  constexpr void add(std::uint64_t pattern) noexcept {
    for (int byte = 0; byte < 8; ++byte) {
      value_ ^= (pattern >> (8 * byte)) & 0xFF;
      value_ *= 0x100000001B3ULL;
    }
  }
  // The plain form's pattern, then whether the checked form has a value and its pattern (0
  // where it has none).
  constexpr void add_result(std::uint64_t plain, bool has_value, std::uint64_t checked) noexcept {
    add(plain);
    add(has_value ? 1 : 0);
    add(has_value ? checked : 0);
  }
  constexpr std::uint64_t value() const noexcept { return value_; }

 private:
  std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

}  // namespace test_support
