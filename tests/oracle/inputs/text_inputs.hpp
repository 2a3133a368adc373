#pragma once

// The pieces of the random decimal texts that the text inputs of long_fixed (text_inputs.cpp) and
// of any format (format_text_model.cpp) are made of.

#include <cstdint>
#include <string>

#include "oracle/inputs/oracle_random.hpp"

namespace oracle {

std::string random_digits(case_random& random, int count);
// Runs of one digit are where carries and sticky digits go wrong.
std::string random_run_digits(case_random& random, int count);
// "-", "+", or nothing.
std::string random_sign(case_random& random);
// "e" or "E", the sign, sometimes leading zeros, and the exponent's digits.
std::string exponent_text(case_random& random, long long exponent);
// The exact decimal text of a midpoint between two values, or a text a unit of its last place
// away, or with digits added after it.
std::string near_midpoint(case_random& random, std::string midpoint);
// A text without an exponent with its point moved to a random place among its digits and an
// exponent that puts it back: 1234.5 as 1.2345e3 or 12345e-1.
std::string with_point_moved(case_random& random, const std::string& text);
// Zero or other digits with an exponent of either sign, of magnitude `least` to 10^12.
std::string huge_exponent_text(case_random& random, std::int64_t least);
// Many leading zeros before a short number.
std::string leading_zeros_text(case_random& random);

}  // namespace oracle
