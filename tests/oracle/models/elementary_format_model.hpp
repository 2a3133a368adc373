#pragma once

// The expected result of a listed elementary function on a fixed-point format in a rounding
// mode, from whichever model decides that function there: the square root of every format in
// every mode from the template's model (fixed_point_model.hpp, exact in GMP), every other
// function that the list gives every format from the format model (format_elementary_model.hpp,
// bracketed in MPFR), and the functions long_fixed has alone on the format of 32 fraction bits in
// a 64-bit signed storage, to nearest, from long_fixed's models (elementary_model.hpp). has_model
// tells which; a run over the list, the formats and the modes checks what has both a model here
// and the library's overload.

#include <cstdint>

#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

// The plain form's pattern, and whether the checked form has a value (the same pattern).
struct format_expectation {
  std::uint64_t pattern = 0;
  bool has_value = true;
  bool undecided = false;  // the model could not round its value: no answer to check
};

bool has_model(test_support::elementary_function f, const fixed_format& format, direction d);

// f(a) or f(a, b) of the patterns a and b of the format; only where has_model.
format_expectation expected_on_format(test_support::elementary_function f,
                                      const fixed_format& format, direction d, std::uint64_t a,
                                      std::uint64_t b);

}  // namespace oracle
