#pragma once

// Random 64-bit operands for the differential tests of the multiword arithmetic, from a seed.

#include <cstdint>
#include <random>

namespace test_support {

// Operands drawn from the classes where multiword arithmetic goes wrong (zero, one, the sign
// boundary, word and digit boundaries, all-ones words, zero digits in the middle, few
// significant digits) mixed with plain random words.
class edge_operands {
 public:
  explicit edge_operands(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t next() {
    const std::uint64_t r = engine_();
    const int k = static_cast<int>(engine_() % 64);
    std::uint64_t v = 0;
    switch (engine_() % 12) {
      case 0:
        v = engine_() % 6;  // 0 to 5
        break;
      case 1:
        v = std::uint64_t{1} << k;
        break;
      case 2:
        v = (std::uint64_t{1} << k) - 1;
        break;
      case 3:
        v = r | 0xFFFFFFFFU;
        break;
      case 4:
        v = r | 0xFFFFFFFF00000000U;
        break;
      case 5:
        v = r & random_digit_mask();
        break;
      case 6:
        v = with_significant_digits(r, 1 + static_cast<int>(engine_() % 4));
        break;
      case 7:
        v = r >> k;
        break;
      default:
        v = r;
        break;
    }
    return (engine_() & 1) != 0 ? 0 - v : v;
  }

  // A divisor magnitude with 1 to 4 significant 16-bit digits, or any other operand.
  std::uint64_t next_divisor() {
    if (engine_() % 2 == 0)
      return with_significant_digits(engine_(), 1 + static_cast<int>(engine_() % 4));
    return next();
  }

  std::uint32_t next_word() { return static_cast<std::uint32_t>(engine_()); }

 private:
  static std::uint64_t with_significant_digits(std::uint64_t r, int digits) {
    const int bits = 16 * digits;
    const std::uint64_t value = bits == 64 ? r : r & ((std::uint64_t{1} << bits) - 1);
    return value | (std::uint64_t{1} << (bits - 1 - static_cast<int>(r % 16)));
  }
  std::uint64_t random_digit_mask() {
    std::uint64_t mask = 0;
    for (int digit = 0; digit < 4; ++digit) {
      if (engine_() % 2 == 0) mask |= std::uint64_t{0xFFFF} << (16 * digit);
    }
    return mask;
  }

  std::mt19937_64 engine_;
};

}  // namespace test_support
