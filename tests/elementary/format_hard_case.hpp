#pragma once

// A row of the hard-case table of the 64-bit formats beyond Q32.32's values
// (format_hard_cases.hpp, written by tests/oracle/tools/format_hard_case_search): an argument
// whose exact value lies near a rounding boundary of its format, and the MPFR format model's
// result in each rounding mode.

#include <cstdint>

#include "support/elementary_functions.hpp"

namespace format_hard_cases {

using function = test_support::elementary_function;

// A 64-bit format, its raw values as their patterns.
struct hard_case {
  function f;
  bool is_signed;
  int fraction_bits;
  std::uint64_t x;            // atan2's y
  std::uint64_t y;            // pow's exponent and atan2's x; 0 for the others
  std::uint64_t expected[4];  // the plain form's, in the order of test_support::rounding_modes
  bool in_range[4];           // whether the checked form holds it
  double closeness;
};

}  // namespace format_hard_cases
