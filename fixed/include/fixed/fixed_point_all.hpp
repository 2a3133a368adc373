#pragma once

// Everything of fixed_point in one include: the class and its operators, the saturating,
// checked, overflowing and wrapping families, the conversions between formats and from and to
// integers and floating values, std::hash and std::numeric_limits, the square root, q32_32
// beside long_fixed with its elementary functions, and the decimal text (to_chars, from_chars,
// parse_fixed and the literals, the stream operators, the format options); the roundings to an
// integer in the format, the remainders, the interpolation, the distances and signs and the
// reciprocal. The {fmt} formatter
// is in fixed_point_fmt.hpp, not included here.

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_distance_and_sign.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/fixed_point_hash.hpp"
#include "fixed/fixed_point_interpolation.hpp"
#include "fixed/fixed_point_istream.hpp"
#include "fixed/fixed_point_limits.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_ostream.hpp"
#include "fixed/fixed_point_reciprocal.hpp"
#include "fixed/fixed_point_remainder.hpp"
#include "fixed/fixed_point_rounding_to_integer.hpp"
#include "fixed/fixed_point_sqrt.hpp"
