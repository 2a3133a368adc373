#pragma once

// std::formatter for every fixed_point format where the standard library has <format>
// (FIXEDPOINT_HAS_STD_FORMAT), by the options in format_spec.hpp, as {fmt}'s
// (fixed_point_fmt.hpp): std::format("{}", v) is the shortest text, "{:.3}" or "{:.3f}" three
// decimals, and fill, alignment, sign and width work as for numbers ("{:*>+12.2f}"). Where there
// is no <format>, this header declares nothing.

#include "fixed/detail/std_format.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/format_spec.hpp"

#if FIXEDPOINT_HAS_STD_FORMAT
template <class S, int F>
struct std::formatter<fixedpoint::fixed_point<S, F>, char>
    : fixedpoint::format_detail::options_formatter<std::format_error> {};
#endif
