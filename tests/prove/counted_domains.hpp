#pragma once

// The domains of Q32.32 over which make prove tries every input: those that this machine can
// count in a few hours. One line a function; a function without a line is proven on the narrower
// formats only, or sampled below.

#include <cstdint>

#include "support/elementary_functions.hpp"

namespace prove {

struct counted_domain {
  test_support::elementary_function function;
  double low;  // the inputs raw / 2^32 in [low, high]
  double high;
  const char* text;
};

inline constexpr counted_domain q32_32_counted_domains[] = {
    {test_support::elementary_function::asin, -1.0, 1.0, "[-1, 1]"},
    {test_support::elementary_function::acos, -1.0, 1.0, "[-1, 1]"},
};

// The domains of Q32.32 over which make prove draws sampled_input_count inputs, the same in each
// mode, where counting would take more than a day: exp and exp2 where the result neither
// saturates nor rounds to 0 (the ends taken a little wide), 1.9 * 10^12 inputs over their four
// modes. Above 2^22 (exp beyond 15.25, exp2 beyond 22) the enclosure's margin of 2^8 ulps is
// wider than a unit of Q32.32, so that 15% of the inputs go to the model, at 0.16 million a
// second a thread: 1.8 * 10^6 thread-seconds, 34 hours on 15 threads, against 2 hours for
// everything else that make prove runs.
inline constexpr counted_domain q32_32_sampled_domains[] = {
    // exp(x) < 2^-33 rounds to 0 below -33 ln 2 = -22.87; exp(x) >= 2^31 saturates above
    // 31 ln 2 = 21.49.
    {test_support::elementary_function::exp, -22.875, 21.5, "[-22.875, 21.5]"},
    {test_support::elementary_function::exp2, -33.0, 31.0, "[-33, 31]"},
};

// The pairs drawn for a binary function on a format of more than 8 bits, and the inputs drawn
// from each sampled domain.
inline constexpr std::uint64_t sampled_pair_count = 1'000'000'000;
inline constexpr std::uint64_t sampled_input_count = 1'000'000'000;

}  // namespace prove
