#pragma once

// The optimisation barriers of the timed loops, for the benchmark and the perf suite alike.
//
// keep_in_register(x) tells the optimiser that x may have been read and changed at this point, so
// the work that produced it cannot be deleted, hoisted, vectorised or folded into a closed form.
// consume(x) tells it only that x is read here, in a register: the work that produced x must be
// done, but x is known to be unchanged afterwards. Neither emits an instruction: the empty asm
// statement takes the value in the register it already lives in and forces no store or reload.

#include <cstdint>

#include "bench/dbl_class.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/long_fixed.hpp"

namespace bench {

inline void keep_in_register(std::uint32_t& word) noexcept {
  asm volatile("" : "+r"(word));
}
inline void keep_in_register(std::int32_t& word) noexcept {
  asm volatile("" : "+r"(word));
}

inline void keep_in_register(std::int64_t& word) noexcept {
#if INTPTR_MAX == INT64_MAX
  asm volatile("" : "+r"(word));
#else
  asm volatile("" : "+m"(word));   // a 32-bit target: no single register holds it
#endif
}

inline void keep_in_register(double& value) noexcept {
#if defined(__x86_64__)
  asm volatile("" : "+x"(value));  // an SSE register
#elif defined(__aarch64__)
  asm volatile("" : "+w"(value));  // a SIMD and floating-point register
#else
  asm volatile("" : "+m"(value));  // x87 and others: no register constraint fits every case
#endif
}

inline void keep_in_register(float& value) noexcept {
#if defined(__x86_64__)
  asm volatile("" : "+x"(value));
#elif defined(__aarch64__)
  asm volatile("" : "+w"(value));
#else
  asm volatile("" : "+m"(value));
#endif
}

inline void keep_in_register(dbl_class& number) noexcept {
  keep_in_register(number.representation());
}

inline void keep_in_register(fixedpoint::long_fixed& number) noexcept {
#if defined(__x86_64__) || defined(__aarch64__)
  // Both words in one 64-bit register, as the arithmetic has them.
  asm volatile("" : "+r"(number));
#else
  keep_in_register(number.frac_part);
  keep_in_register(number.int_part);
#endif
}

// A fixed_point is its storage integer: that integer in its register.
template <class Storage, int FractionBits>
void keep_in_register(fixedpoint::fixed_point<Storage, FractionBits>& number) noexcept {
  Storage raw = number.raw();
  keep_in_register(raw);
  number = fixedpoint::fixed_point<Storage, FractionBits>::from_raw(raw);
}

// Any other number type (an instrumented one in the tests): its address escapes and memory
// may have changed.
template <class Number>
void keep_in_register(Number& number) noexcept {
  asm volatile("" : : "r"(&number) : "memory");
}

inline void consume(int value) noexcept {
  asm volatile("" : : "r"(value));
}

inline void consume(std::uint64_t value) noexcept {
#if INTPTR_MAX == INT64_MAX
  asm volatile("" : : "r"(value));
#else
  asm volatile("" : : "m"(value));  // a 32-bit target: no single register holds it
#endif
}

inline void consume(std::int64_t value) noexcept {
  consume(static_cast<std::uint64_t>(value));
}

inline void consume(fixedpoint::long_fixed value) noexcept {
#if defined(__x86_64__) || defined(__aarch64__)
  consume(fixedpoint::to_raw(value));  // both words in one register, as the arithmetic has them
#else
  asm volatile("" : : "r"(value.frac_part), "r"(value.int_part));
#endif
}

}  // namespace bench
