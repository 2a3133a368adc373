#pragma once

// Everything of fixed_point in one include: the class and its operators, the saturating,
// checked, overflowing and wrapping families, the conversions between formats and from and to
// integers and floating values, std::hash and std::numeric_limits, the elementary functions
// (the square root, the other roots, the exponentials, logarithms, pow and the circular and
// inverse circular functions), q32_32 beside long_fixed, and the decimal text (to_chars,
// from_chars, parse_fixed and the literals, the stream operators, the format options). The {fmt}
// formatter is in fixed_point_fmt.hpp, not included here.

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_exponential.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/fixed_point_hash.hpp"
#include "fixed/fixed_point_inverse_trigonometric.hpp"
#include "fixed/fixed_point_istream.hpp"
#include "fixed/fixed_point_limits.hpp"
#include "fixed/fixed_point_logarithm.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_ostream.hpp"
#include "fixed/fixed_point_power.hpp"
#include "fixed/fixed_point_roots.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/fixed_point_trigonometric.hpp"
