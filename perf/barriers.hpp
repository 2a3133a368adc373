#pragma once

// Optimisation barriers for the timed loops. consume(x) makes the optimiser produce x in a
// register, as if it were read there; keep(x) also lets x have changed, so that a chain of
// operations on it can be neither folded nor vectorised. Neither emits an instruction.

#include <cstdint>

#include "fixed/long_fixed.hpp"

namespace perf {

inline void consume(std::uint64_t value) {
  asm volatile("" : : "r"(value));
}
inline void consume(std::int64_t value) {
  asm volatile("" : : "r"(value));
}
inline void consume(int value) {
  asm volatile("" : : "r"(value));
}

inline void consume(const fixedpoint::long_fixed& value) {
#if defined(__x86_64__) || defined(__aarch64__)
  consume(fixedpoint::to_bits(value));  // both words in one register, as the arithmetic has them
#else
  asm volatile("" : : "r"(value.frac_part), "r"(value.int_part));
#endif
}

inline void keep(std::int64_t& value) {
  asm volatile("" : "+r"(value));
}

}  // namespace perf
