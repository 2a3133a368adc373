#pragma once

// {fmt}'s formatter for every fixed_point format, by the options in format_spec.hpp:
// fmt::format("{}", v) is the shortest text, "{:.3}" or "{:.3f}" three decimals, and fill,
// alignment, sign and width work as for numbers ("{:*>+12.2f}"). Needs {fmt} 9 or later; not
// included by fixed.hpp. The same options in std::format: fixed_point_std_format.hpp.

#include <fmt/format.h>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/format_spec.hpp"

template <class S, int F>
struct fmt::formatter<fixedpoint::fixed_point<S, F>>
    : fixedpoint::format_detail::options_formatter<fmt::format_error> {};
