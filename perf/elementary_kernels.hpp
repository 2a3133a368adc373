#pragma once

// The timed passes of the elementary rows, for each function of
// tests/support/elementary_functions.hpp: long_fixed's, glibc's on the nearest double (with the
// conversions of double_conversions.hpp) and libfixmath's Q16.16 one where it has one, each over
// `count` arguments in a row (the second argument ignored by a unary function), in two forms:
//
//   throughput  every call's argument read from the arrays, every result consumed in a register:
//               the calls overlap as far as the processor can make them
//   latency     every call's first argument made from the previous call's result
//               (dependency_chain.hpp): the argument is the array's, and no call starts before
//               the one before has ended. The same two one-cycle operations in every contender's
//               chain.
//
// Each function's passes are compiled in a translation unit of their own (elementary_kernel.cpp,
// once per function with its index), so that what else the suite times cannot change their code;
// the suite's functions are aligned at 64 bytes.

#include <cstddef>
#include <cstdint>

namespace perf {

struct elementary_kernels {
  // Over raw long_fixed values; returns the last result (of the latency form) or 0.
  using raw_pass = std::int64_t (*)(const std::int64_t* first, const std::int64_t* second,
                                    std::size_t count);
  // Over Q16.16 values.
  using fix16_pass = std::int64_t (*)(const std::int32_t* first, const std::int32_t* second,
                                      std::size_t count);

  raw_pass long_fixed_throughput;
  raw_pass long_fixed_latency;
  raw_pass glibc_throughput;
  raw_pass glibc_latency;
  // Null where libfixmath has no such function or the build did not find it.
  fix16_pass libfixmath_throughput;
  fix16_pass libfixmath_latency;
  std::int32_t (*libfixmath)(std::int32_t, std::int32_t);
};

// Defined by the translation unit of the function of that index in the list.
template <std::size_t Index>
elementary_kernels elementary_kernels_of() noexcept;

// The passes of the function of that index in the list.
const elementary_kernels& kernels_of_function(std::size_t index) noexcept;

// sincos, which is not in the list (two results): its passes (sincos_kernel.cpp) and the share of
// glibc's converted pairs over the arguments that differ from the correctly rounded pair.
elementary_kernels sincos_kernels() noexcept;
double sincos_glibc_differing(const std::int64_t* arguments, std::size_t count) noexcept;

}  // namespace perf
