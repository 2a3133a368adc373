#pragma once

// The first reference of make prove: f(x) * 2^F enclosed in long double by another method than
// the library's, and the result read off the enclosure where every value in it rounds to the same
// integer, or to integers that are all beyond the range on the same side (the result then
// saturates to the bound); elsewhere (a boundary inside, most exact cases) the caller asks the
// MPFR and GMP models. Outside the domain, it holds the value that the library states.
//
// The square root's enclosure is proven: V * 2^F is exact in long double where it has at most as
// many bits as the significand (the formats of up to 32 bits on x86-64), and the IEEE square root
// is correctly rounded, so the exact root lies within half an ulp of the computed one; the
// enclosure is one ulp either side. The other functions' enclosures are the C library's long
// double function (the list's libm) with a margin of 2^8 ulps of the significand, relative, which
// is argued, not proven: glibc states errors of at most a few ulps for these functions on
// x86-64. So a decision by this reference is never taken alone where it disagrees with the
// library: every such input goes to the model, and a sample of the agreeing ones too, and the
// run counts the inputs where the model overruled this reference.

#include <cstdint>
#include <optional>

#include "fixed/rounding.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "support/elementary_functions.hpp"

namespace prove {

// Bounds of f * 2^F: high may be +infinity and low -infinity where the C library's value
// overflows (its infinity stands for a value beyond the greatest long double, within the same
// margin). For exp, exp2, exp10 and pow of a positive x, whose values are positive, low is at
// least the least positive long double: where the exact value lies below it, the enclosure holds
// no rounding boundary between the two (the least positive one is 1/2), so it rounds as the exact
// value does; so for tanh and expm1 next to their limits, -1 and 1, which they never reach.
struct enclosure {
  long double low = 0;
  long double high = 0;
  // false where the argument is outside the domain: the enclosure is then that of the plain form's
  // value as the library states it (docs/elementary-functions.md: 0, the greatest or the lowest
  // value, as infinite bounds, or the value at the nearer end for asin and acos), and the checked
  // form has none.
  bool has_value = true;
};

// The enclosure of f(a) or f(a, b) * 2^F for the patterns a and b of the format, or nothing
// where this reference does not decide (a result not a number, an operand not exact in long
// double). Exact results (pow(x, 0) = 1, pow(0, y) = 0, acos(1) = 0) are points.
std::optional<enclosure> enclose(test_support::elementary_function f,
                                 const oracle::fixed_format& format, std::uint64_t a,
                                 std::uint64_t b);

// A result on the format: the pattern, and whether the checked form has it (not where the rounded
// value is beyond the range and the pattern is the bound it saturates to, nor outside the domain).
struct format_result {
  std::uint64_t pattern = 0;
  bool has_value = true;
  friend bool operator==(const format_result&, const format_result&) = default;
};

// The result of the enclosed value rounded in the mode, where every value of the enclosure rounds
// to the same integer in the format's range, or every one beyond the range on the same side;
// else nothing.
std::optional<format_result> rounded_result(const enclosure& e, const oracle::fixed_format& format,
                                            fixedpoint::rounding mode);

}  // namespace prove
