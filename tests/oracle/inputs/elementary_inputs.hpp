#pragma once

// Random arguments for the elementary functions' oracles: over the whole domain and, more often,
// where each function is hard to round and near the ends of its domain and range. Each family has
// its generator, which says where it draws: the exponential family's in elementary_inputs.cpp,
// the roots' and the circular functions' in circular_inputs.cpp.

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
