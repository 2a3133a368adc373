#pragma once

// Everything of long_fixed in one include: the value and its operators, the conversions out, and
// its std::numeric_limits, the elementary functions. The word and multiword kernels come with
// the value. Beside the operators: the saturating, checked and rounded arithmetic, the
// conversions from and to integers of every type, and those from and to floating values at the
// exact scale 2^32; the decimal text (to_chars, from_chars, to_string, the _lf literal, stream
// extraction, format options, and std::formatter where <format> exists); the constants of
// <numbers>; to_bytes and from_bytes; the fused product and sum; the roundings to an integer
// that give a long_fixed, the remainders, the interpolation, the distances and signs and the
// reciprocal. The {fmt} formatter is in long_fixed_fmt.hpp, not included here. And the
// fixed_point template of every format, for new code, with the exact accumulator and the policy
// wrappers of both (fixed_point_all.hpp).

#include "fixed/elementary.hpp"
#include "fixed/fixed_point_all.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_bytes.hpp"
#include "fixed/long_fixed_chars.hpp"
#include "fixed/long_fixed_conversions.hpp"
#include "fixed/long_fixed_distance_and_sign.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "fixed/long_fixed_format.hpp"
#include "fixed/long_fixed_hash.hpp"
#include "fixed/long_fixed_integer_conversions.hpp"
#include "fixed/long_fixed_interpolation.hpp"
#include "fixed/long_fixed_istream.hpp"
#include "fixed/long_fixed_limits.hpp"
#include "fixed/long_fixed_mul_add.hpp"
#include "fixed/long_fixed_numbers.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/long_fixed_reciprocal.hpp"
#include "fixed/long_fixed_remainder.hpp"
#include "fixed/long_fixed_rounding_to_integer.hpp"
#include "fixed/long_fixed_std_format.hpp"
#include "fixed/rounding.hpp"
