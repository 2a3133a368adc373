#pragma once

// The elementary functions of any fixed_point format in every rounding direction, without any of
// the project's code: the exact value of the function at x = V / 2^F (and y) rounded once to a
// multiple of 2^-F in the direction, with the domain and saturation values of the README's table
// (docs/elementary-functions.md) stated for the format: beyond the range the bound of the result's
// sign (for an unsigned format a negative result saturates to 0), and the checked form empty.
//
// Every function, the roots and the circular ones too, is bracketed by MPFR's roundings down and
// up at 128 bits; the two are scaled by 2^F and rounded to an integer in the direction. Where
// they differ the precision doubles, up to 16384 bits. An exact value (MPFR's ternary 0: the
// roots of squares, exp2 of an integer, the exact powers, sin 0) is one point, rounded at once.

#include <cstdint>

#include <mpfr.h>

#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

struct format_elementary_answer {
  std::uint64_t pattern = 0;  // the plain form's raw value, as the storage's pattern
  bool in_range = true;       // false: the checked form is empty
  bool undecided = false;     // not rounded at 16384 bits: no answer to check
};

// f(a) or f(a, b) for the patterns a and b of the format (atan2's a is y, b is x).
format_elementary_answer format_elementary(test_support::elementary_function f,
                                           const fixed_format& format, direction d, std::uint64_t a,
                                           std::uint64_t b = 0);

// The exact value of f(a) or f(a, b) for the patterns of the format, rounded to nearest at
// value's precision; whether f is defined and finite there and whether the rounding was exact
// (MPFR's ternary 0). For the hard-case searches, which measure a value's distance from the
// format's rounding boundaries.
struct format_elementary_value_result {
  bool defined = false;
  bool exact = false;
};
format_elementary_value_result format_elementary_value(test_support::elementary_function f,
                                                       const fixed_format& format, mpfr_ptr value,
                                                       std::uint64_t a, std::uint64_t b = 0);

}  // namespace oracle
