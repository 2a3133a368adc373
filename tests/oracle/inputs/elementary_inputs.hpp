#pragma once

// Random arguments for the elementary functions' oracles: over the whole domain and, more often,
// where the functions are hard. For exp and exp2: near 0 and near the saturation thresholds, near
// the reduction's boundaries (multiples of ln 2, whole numbers); for the logarithms: near 1,
// powers of two and powers of ten, outside the domain; for pow, bases and exponents that make
// y log2 x land near the ends of the range, whole and half exponents of negative and
// power-of-two bases, and the exact midpoints. For the roots: values whose root lies near a
// halfway point; for the circular functions: near 0, near multiples of pi/2 for large arguments
// (sin, cos, tan), within a few units of tan's poles and saturation thresholds, near the
// domain's ends (asin, acos), on and near the axes and the diagonals (atan2), and outside the
// domain.

#include <cstdint>

#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/circular_model.hpp"
#include "oracle/models/elementary_model.hpp"

namespace oracle {

// The arguments of any listed function (b is 0 for a unary one).
arguments random_arguments(elementary_function f, case_random& random);

// The generators of each family, which random_arguments picks from.
// A raw argument of one of the unary exponential functions.
std::int64_t random_elementary_argument(elementary_function f, case_random& random);
struct pow_arguments {
  std::int64_t x = 0;
  std::int64_t y = 0;
};
pow_arguments random_pow_arguments(case_random& random);
arguments random_root_arguments(elementary_function f, case_random& random);
arguments random_circular_arguments(circular_function f, case_random& random);

}  // namespace oracle
