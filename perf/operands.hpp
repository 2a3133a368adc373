#pragma once

// Operands prepared before the timed region: 1024 of each kind, cycled through by the loops.

#include <array>
#include <cstddef>
#include <cstdint>

namespace perf {

inline constexpr std::size_t operand_count = 1024;

template <class T>
using operand_array = std::array<T, operand_count>;

// Magnitudes log-uniform over [2^-16, 2^16], signs at random, from a fixed seed: the same set
// on every run. `seed` tells apart the left and the right operands.
operand_array<double> log_uniform_doubles(std::uint64_t seed);
operand_array<long double> log_uniform_long_doubles(std::uint64_t seed);

// The same numbers as raw long_fixed values (value * 2^32, rounded to nearest): they lie within
// 2^16 .. 2^48 in magnitude, so none is 0 and every one is exact in a double.
operand_array<std::int64_t> log_uniform_raw_values(std::uint64_t seed);

// Shift counts, uniform over [0, 31].
operand_array<std::int16_t> shift_counts(std::uint64_t seed);

// Times in seconds, log-uniform over [10^-6, 10^2]: the benchmark's own times lie near 10^-5.
operand_array<double> log_uniform_times(std::uint64_t seed);

}  // namespace perf
