#pragma once

// The oracles of the roots and the circular functions of long_fixed, and their random inputs.
//
// The roots are decided in exact integers (GMP): sqrt of V * 2^32, the cube root of V * 2^64
// and sqrt(X^2 + Y^2), each rounded to the nearest integer by comparing the remainder with the
// halfway point. The circular functions are evaluated by MPFR at 320 bits of precision and the
// value times 2^32 rounded to the nearest integer; a value that lies within 2^-200 of a halfway
// point (never seen: none of them can be one) is reported rather than rounded.

#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

enum class root_function { sqrt, cbrt, hypot };
enum class circular_function { sin, cos, tan, asin, acos, atan, atan2 };

inline constexpr root_function root_functions[] = {root_function::sqrt, root_function::cbrt,
                                                   root_function::hypot};
inline constexpr circular_function circular_functions[] = {
    circular_function::sin,  circular_function::cos,  circular_function::tan,
    circular_function::asin, circular_function::acos, circular_function::atan,
    circular_function::atan2};

std::string_view name_of(root_function f);
std::string_view name_of(circular_function f);
// Whether the function takes two arguments (hypot, atan2).
constexpr bool is_binary(root_function f) {
  return f == root_function::hypot;
}
constexpr bool is_binary(circular_function f) {
  return f == circular_function::atan2;
}

// A result as the README's table states it: the correctly rounded raw value, or the saturation
// value (max() or lowest()) with `empty` set where the checked form has no value, which is also
// where the argument is outside the domain (the plain form's value is then the one stated).
struct reference_result {
  std::int64_t raw = 0;
  bool empty = false;
  bool undecided = false;  // the oracle's own value lies too near a halfway point to round
};

// f(a) or f(a, b) of the raw arguments (b is the x of atan2(y = a, x = b)).
reference_result reference(root_function f, std::int64_t a, std::int64_t b = 0);
reference_result reference(circular_function f, std::int64_t a, std::int64_t b = 0);

// The circular function's value at 320 bits (arguments outside asin's and acos's domain taken
// at the nearer end, as the plain forms take them), the result that reference() gives from it,
// and the nearest integer to its magnitude times 2^shift, for the checks of the approximations'
// error bounds.
class circular_value {
 public:
  circular_value(circular_function f, std::int64_t a, std::int64_t b = 0);
  reference_result rounded() const;
  void scaled_magnitude(int shift, integer& out) const;

 private:
  circular_function function_;
  std::int64_t a_;
  binary_float value_;
};

// Arguments drawn to cover each function's domain and its hard regions: anywhere, near 0, near
// multiples of pi/2 for large arguments (sin, cos, tan), within a few units of tan's poles and
// saturation thresholds, near the domain's ends (asin, acos), on and near the axes and the
// diagonals (atan2), and outside the domain.
struct arguments {
  std::int64_t a = 0;
  std::int64_t b = 0;
};
arguments random_arguments(root_function f, case_random& random);
arguments random_arguments(circular_function f, case_random& random);

}  // namespace oracle
