#pragma once

// The elementary functions restated in MPFR, without any of the project's code: the exact value
// of the function at x = raw / 2^32 (and y) rounded to the nearest multiple of 2^-32, ties to
// even, with the domain and saturation values of the README's table.
//
// The value is bracketed by MPFR's roundings down and up at 256 bits; the two are scaled by 2^32
// and rounded to the nearest integer (ties to even). Where they differ the precision doubles,
// up to 16384 bits. An exact result (exp2 of an integer, pow(0.25, 16.5)) is one point, so a
// midpoint rounds to even at once.

#include <cstdint>

namespace oracle {

enum class elementary_function { exp, exp2, log, log2, log10, pow };

inline constexpr elementary_function unary_elementary_functions[] = {
    elementary_function::exp, elementary_function::exp2, elementary_function::log,
    elementary_function::log2, elementary_function::log10};

const char* name_of(elementary_function f);

struct elementary_expectation {
  std::int64_t raw = 0;  // the plain form's value
  bool in_range = true;  // false: the checked form is empty (saturated or outside the domain)
  // The distance of the exact value times 2^32 from the nearest midpoint n + 1/2, as a power of
  // two: -log2 |t 2^32 - (n + 1/2)|, 0 for a value within 1/2 of no midpoint (impossible) and
  // 1000 for an exact midpoint. Only meaningful where in_range.
  double midpoint_closeness = 0;
};

// f(x) for one of the unary functions, x = x_raw / 2^32.
elementary_expectation expected_elementary(elementary_function f, std::int64_t x_raw);
// pow(x, y), x = x_raw / 2^32, y = y_raw / 2^32.
elementary_expectation expected_pow(std::int64_t x_raw, std::int64_t y_raw);

}  // namespace oracle
