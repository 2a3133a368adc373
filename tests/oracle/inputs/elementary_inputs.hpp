#pragma once

// Random arguments for the elementary functions' oracles: over the whole domain and, more often,
// where the functions are hard: near 0 and near the saturation thresholds for exp and exp2, near
// the reduction's boundaries (multiples of ln 2, whole numbers), near 1, powers of two and powers
// of ten for the logarithms, outside the domain; for pow, bases and exponents that make y log2 x
// land near the ends of the range, whole and half exponents of negative and power-of-two bases,
// and the exact midpoints.

#include <cstdint>

#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/elementary_model.hpp"

namespace oracle {

// A raw argument of one of the unary functions.
std::int64_t random_elementary_argument(elementary_function f, case_random& random);

struct pow_arguments {
  std::int64_t x = 0;
  std::int64_t y = 0;
};
pow_arguments random_pow_arguments(case_random& random);

}  // namespace oracle
