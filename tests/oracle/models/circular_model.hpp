#pragma once

// The oracles of the roots and the circular functions of long_fixed.
//
// The roots are decided in exact integers (GMP): sqrt of V * 2^32, the cube root of V * 2^64
// and sqrt(X^2 + Y^2), each rounded to the nearest integer by comparing the remainder with the
// halfway point. The circular functions are evaluated by MPFR at 320 bits of precision and the
// value times 2^32 rounded to the nearest integer; a value that lies within 2^-200 of a halfway
// point (never seen: none of them can be one) is reported rather than rounded.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "oracle/models/multiprecision.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

using test_support::elementary_function;

// The circular and inverse circular functions of the list, as the circular model and the
// approximations it checks select them.
enum class circular_function {
  FIXEDPOINT_CIRCULAR_FUNCTIONS(FIXEDPOINT_FUNCTION_ENUMERATOR)
      FIXEDPOINT_INVERSE_CIRCULAR_FUNCTIONS(FIXEDPOINT_FUNCTION_ENUMERATOR)
};

// The listed functions of the circular model, in the order of circular_function.
inline constexpr auto circular_model_functions = [] {
  constexpr auto circular = test_support::functions_of<test_support::function_family::circular>();
  constexpr auto inverse =
      test_support::functions_of<test_support::function_family::inverse_circular>();
  std::array<elementary_function, circular.size() + inverse.size()> all{};
  std::size_t next = 0;
  for (const elementary_function f : circular) all[next++] = f;
  for (const elementary_function f : inverse) all[next++] = f;
  return all;
}();

constexpr elementary_function listed(circular_function f) {
  return circular_model_functions[static_cast<std::size_t>(f)];
}

// The circular function of a listed one of the circular or inverse circular family.
constexpr circular_function circular_of(elementary_function f) {
  for (std::size_t i = 0; i < circular_model_functions.size(); ++i) {
    if (circular_model_functions[i] == f) return static_cast<circular_function>(i);
  }
  return {};
}

inline constexpr auto circular_functions = [] {
  std::array<circular_function, circular_model_functions.size()> all{};
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<circular_function>(i);
  return all;
}();

using test_support::is_binary;
using test_support::name_of;
constexpr std::string_view name_of(circular_function f) {
  return test_support::name_of(listed(f));
}
constexpr bool is_binary(circular_function f) {
  return test_support::is_binary(listed(f));
}

// A result as the README's table states it: the correctly rounded raw value, or the saturation
// value (max() or lowest()) with `empty` set where the checked form has no value, which is also
// where the argument is outside the domain (the plain form's value is then the one stated).
struct reference_result {
  std::int64_t raw = 0;
  bool empty = false;
  bool undecided = false;  // the oracle's own value lies too near a halfway point to round
};

// f(a) or f(a, b) of the raw arguments for a function of the roots family.
reference_result root_reference(elementary_function f, std::int64_t a, std::int64_t b = 0);
// f(a) or f(a, b) of the raw arguments (b is the x of atan2(y = a, x = b)).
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

}  // namespace oracle
