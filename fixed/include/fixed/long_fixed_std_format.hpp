#pragma once

// std::formatter for long_fixed where the standard library has <format>
// (FIXEDPOINT_HAS_STD_FORMAT), by the options in format_spec.hpp, as {fmt}'s
// (long_fixed_fmt.hpp): std::format("{}", v) is the shortest text, "{:.3}" or "{:.3f}" three
// decimals, and fill, alignment, sign and width work as for numbers ("{:*>+12.2f}"). Where there
// is no <format>, this header declares nothing.

#include "fixed/detail/std_format.hpp"
#include "fixed/format_spec.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_format.hpp"

#if FIXEDPOINT_HAS_STD_FORMAT
template <>
struct std::formatter<fixedpoint::long_fixed, char>
    : fixedpoint::format_detail::options_formatter<std::format_error> {};
#endif
