#pragma once

// Everything of fixed_point in one include: the class and its operators, the saturating,
// checked, overflowing and wrapping families, the conversions between formats and from and to
// integers and floating values, std::hash and std::numeric_limits, the square root, and q32_32
// beside long_fixed with its elementary functions.

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_hash.hpp"
#include "fixed/fixed_point_limits.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_sqrt.hpp"
