#pragma once

// The link of the latency rows' chains: a prepared argument made to depend on the previous
// result, by one AND of the result with a zero that the compiler cannot see and one OR into the
// argument. The argument keeps its value, and the next operation cannot start before the one
// before has ended; every chain, the project's and the native one alike, pays the same two
// one-cycle integer operations per link.

#include <cstdint>

#include "bench/register_barrier.hpp"

namespace perf {

template <class Integer>
Integer hidden_zero() noexcept {
  Integer zero = 0;
  bench::keep_in_register(zero);
  return zero;
}

template <class Integer>
constexpr Integer chained(Integer argument, Integer previous_result, Integer zero) noexcept {
  return argument | (previous_result & zero);
}

}  // namespace perf
