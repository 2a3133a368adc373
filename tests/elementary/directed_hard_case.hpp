#pragma once

// A row of the hard-case tables of the directed modes (elementary_directed_hard_cases.hpp and
// circular_directed_hard_cases.hpp, each written by its search under tests/oracle/tools): an
// argument whose exact value lies near a multiple of 2^-32, and the MPFR oracle's result in each
// rounding mode.

#include <cstdint>

#include "support/elementary_functions.hpp"

namespace directed_hard_cases {

using function = test_support::elementary_function;

// Raw values as their 64-bit patterns.
struct hard_case {
  function f;
  std::uint64_t x;            // atan2's y
  std::uint64_t y;            // pow's exponent and atan2's x; 0 for the others
  std::uint64_t expected[4];  // in the order of test_support::rounding_modes
  double closeness;
};

}  // namespace directed_hard_cases
