#pragma once

// The elementary functions of long_fixed, each correctly rounded (the exact value rounded once to
// the nearest multiple of 2^-32, ties to even) in integer arithmetic only, and the constants.
// Each function f has a plain form f(x) -> long_fixed and a checked form checked_f(x) ->
// std::optional<long_fixed>, empty where the plain form saturates or x is outside the domain.
// Their kernels are in fixed/elementary/detail/, in namespace fixedpoint::detail::elementary.

#include "fixed/elementary/constants.hpp"
#include "fixed/elementary/exponential.hpp"
#include "fixed/elementary/exponential_variants.hpp"
#include "fixed/elementary/hyperbolic.hpp"
#include "fixed/elementary/inverse_hyperbolic.hpp"
#include "fixed/elementary/inverse_trigonometric.hpp"
#include "fixed/elementary/logarithm.hpp"
#include "fixed/elementary/power.hpp"
#include "fixed/elementary/reciprocal_root.hpp"
#include "fixed/elementary/roots.hpp"
#include "fixed/elementary/trigonometric.hpp"
#include "fixed/elementary/trigonometric_variants.hpp"
