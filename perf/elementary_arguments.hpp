#pragma once

// The arguments of the elementary rows, and the loop that times a pass of elementary_kernels.hpp
// over them.
//
// The arguments are values with 16 fraction bits (exact in Q16.16, double and long_fixed), drawn
// as the list in tests/support/elementary_functions.hpp says for each function. A timed stream
// holds stream_length of them for each argument, far more than one iteration's operand_count: the
// iterations walk through it a slice after another and start again from its beginning only after
// stream_length / operand_count of them, so that no branch predictor learns the arguments.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "comparisons.hpp"
#include "elementary_kernels.hpp"
#include "support/elementary_functions.hpp"

namespace perf {

inline constexpr std::size_t stream_length = std::size_t{1} << 18;

// One raw long_fixed value drawn as `how` says.
std::int64_t draw_argument(std::mt19937_64& random, const test_support::perf_argument& how);

// A function's timed arguments, as raw long_fixed values and as Q16.16 values (the same numbers).
// A unary function's second arguments are its first ones, which it ignores.
struct argument_stream {
  std::vector<std::int64_t> first;
  std::vector<std::int64_t> second;
  std::vector<std::int32_t> first_fix16;
  std::vector<std::int32_t> second_fix16;
};

std::shared_ptr<const argument_stream> draw_stream(const test_support::elementary_descriptor& d,
                                                   std::uint64_t seed);

// Times pass over the stream, operand_count calls an iteration.
void time_pass(benchmark::State& state, const std::vector<std::int64_t>& first,
               const std::vector<std::int64_t>& second, elementary_kernels::raw_pass pass);
void time_pass(benchmark::State& state, const std::vector<std::int32_t>& first,
               const std::vector<std::int32_t>& second, elementary_kernels::fix16_pass pass);

// Registers the row's benchmarks, prefix + "long_fixed", "glibc", "libfixmath" and the same with
// "_latency", with their passes over the stream, and sets their names in the row (libfixmath's
// only where the kernels have its function).
void register_elementary_passes(const std::string& prefix, const elementary_kernels& kernels,
                                std::shared_ptr<const argument_stream> stream,
                                elementary_comparison& row);

}  // namespace perf
