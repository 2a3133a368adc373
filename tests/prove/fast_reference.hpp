#pragma once

// The first reference of make prove: f(x) * 2^F enclosed in long double by another method than
// the library's, and the rounded result read off the enclosure where no rounding boundary lies
// in it; elsewhere (a boundary inside, an exact case, an argument outside the domain, a result
// beyond the range) the caller asks the MPFR and GMP models.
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

struct enclosure {
  long double low = 0;
  long double high = 0;
};

// The enclosure of f(a) or f(a, b) * 2^F for the patterns a and b of the format, or nothing
// where this reference does not decide (outside the domain of the function, a result not
// finite, an operand not exact in long double).
std::optional<enclosure> enclose(test_support::elementary_function f,
                                 const oracle::fixed_format& format, std::uint64_t a,
                                 std::uint64_t b);

// The pattern of the enclosed value rounded in the mode, where the enclosure holds no rounding
// boundary of the mode and the rounded value lies in the format's range; else nothing.
std::optional<std::uint64_t> rounded_pattern(const enclosure& e, const oracle::fixed_format& format,
                                             fixedpoint::rounding mode);

}  // namespace prove
