#pragma once

// {fmt}'s formatter for long_fixed, by the options in long_fixed_format.hpp:
// fmt::format("{}", v) is the shortest text, "{:.3}" or "{:.3f}" three decimals, and fill,
// alignment, sign and width work as for numbers ("{:*>+12.2f}"). Needs {fmt} 9 or later; not
// included by fixed.hpp. The same options in std::format: long_fixed_std_format.hpp.

#include <fmt/format.h>

#include "fixed/format_spec.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_format.hpp"

template <>
struct fmt::formatter<fixedpoint::long_fixed>
    : fixedpoint::format_detail::options_formatter<fmt::format_error> {};
