#pragma once

// The elementary functions' expected results, without any of the project's code: expected()
// for every listed function, from its family's model: the roots' and the circular functions' in
// circular_model.hpp, and here the exponential family's, exp, exp2, exp10, expm1, the
// logarithms, log1p, pow and the hyperbolic functions and their inverses restated in MPFR: the
// exact value of the function at x = raw / 2^32 (and y) rounded to the nearest multiple of
// 2^-32, ties to even, with the domain and saturation values of the README's table.
//
// The value is bracketed by MPFR's roundings down and up at 256 bits; the two are scaled by 2^32
// and rounded to the nearest integer (ties to even). Where they differ the precision doubles,
// up to 16384 bits. An exact result (exp2 of an integer, pow(0.25, 16.5)) is one point, so a
// midpoint rounds to even at once.

#include <cstdint>

#include "oracle/models/multiprecision.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

using test_support::elementary_function;

// The raw arguments of a listed function: f(a), or f(a, b) in the order of its parameters.
struct arguments {
  std::int64_t a = 0;
  std::int64_t b = 0;
};

// The expected result of a listed function: the plain form's raw value and whether the checked
// form has it (else it is empty), from the model of the function's family.
struct elementary_result {
  std::int64_t raw = 0;
  bool has_value = true;
  bool undecided = false;  // the model could not round its value: no answer to check
};
elementary_result expected(elementary_function f, const arguments& args);

// The model of the exponential family.
struct elementary_expectation {
  std::int64_t raw = 0;  // the plain form's value
  bool in_range = true;  // false: the checked form is empty (saturated or outside the domain)
  // The distance of the exact value times 2^32 from the nearest midpoint n + 1/2, as a power of
  // two: -log2 |t 2^32 - (n + 1/2)|, 0 for a value within 1/2 of no midpoint (impossible),
  // 1000 for an exact midpoint and -1 where the value was undecided at 16384 bits. Only
  // meaningful where in_range.
  double midpoint_closeness = 0;
};

// f(x) or f(x, y) of the family into value at value's precision, rounded in the direction mode.
void exponential_value(elementary_function f, mpfr_ptr value, mpfr_srcptr x, mpfr_srcptr y,
                       mpfr_rnd_t mode);
// f(x) for one of the unary functions, x = x_raw / 2^32.
elementary_expectation expected_elementary(elementary_function f, std::int64_t x_raw);
// pow(x, y), x = x_raw / 2^32, y = y_raw / 2^32.
elementary_expectation expected_pow(std::int64_t x_raw, std::int64_t y_raw);

}  // namespace oracle
