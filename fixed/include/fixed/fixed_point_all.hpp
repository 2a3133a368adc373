#pragma once

// Everything of fixed_point in one include: the class and its operators, the saturating,
// checked, overflowing and wrapping families, the conversions between formats and from and to
// integers and floating values, std::hash and std::numeric_limits, the elementary functions
// (the square root, the other roots, the exponentials, logarithms, pow, the circular and
// inverse circular functions, sinpi, cospi and sincos, the hyperbolic functions and their
// inverses), q32_32 beside long_fixed, the decimal text (to_chars, from_chars, parse_fixed,
// to_string and the literals, the stream operators, the format options, and std::formatter where
// <format> exists), the constants of <numbers>, to_bytes and from_bytes; the fused product and sum,
// the exact accumulator and the policy wrappers saturating, checked and wrapping (each for
// long_fixed too); the roundings to an integer in the format, the remainders, the interpolation,
// the distances and signs and the reciprocal. The {fmt} formatter is in fixed_point_fmt.hpp, not
// included here.

#include "fixed/checked.hpp"
#include "fixed/exact_accumulator.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_bytes.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_distance_and_sign.hpp"
#include "fixed/fixed_point_exponential.hpp"
#include "fixed/fixed_point_exponential_variants.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/fixed_point_hash.hpp"
#include "fixed/fixed_point_hyperbolic.hpp"
#include "fixed/fixed_point_interpolation.hpp"
#include "fixed/fixed_point_inverse_hyperbolic.hpp"
#include "fixed/fixed_point_inverse_trigonometric.hpp"
#include "fixed/fixed_point_istream.hpp"
#include "fixed/fixed_point_limits.hpp"
#include "fixed/fixed_point_logarithm.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_mul_add.hpp"
#include "fixed/fixed_point_numbers.hpp"
#include "fixed/fixed_point_ostream.hpp"
#include "fixed/fixed_point_power.hpp"
#include "fixed/fixed_point_reciprocal.hpp"
#include "fixed/fixed_point_remainder.hpp"
#include "fixed/fixed_point_roots.hpp"
#include "fixed/fixed_point_rounding_to_integer.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/fixed_point_std_format.hpp"
#include "fixed/fixed_point_trigonometric.hpp"
#include "fixed/fixed_point_trigonometric_variants.hpp"
#include "fixed/saturating.hpp"
#include "fixed/wrapping.hpp"
