#pragma once

// The domains of Q32.32 over which make prove tries every input: those that this machine can
// count, where the result neither saturates nor rounds to 0 (the ends are taken a little wide).
// One line a function; a function without a line is proven on the narrower formats only.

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
    // exp(x) < 2^-33 rounds to 0 below -33 ln 2 = -22.87; exp(x) >= 2^31 saturates above
    // 31 ln 2 = 21.49.
    {test_support::elementary_function::exp, -22.875, 21.5, "[-22.875, 21.5]"},
    {test_support::elementary_function::exp2, -33.0, 31.0, "[-33, 31]"},
};

// The pairs drawn for a binary function on a format of more than 8 bits.
inline constexpr std::uint64_t sampled_pair_count = 1'000'000'000;

}  // namespace prove
