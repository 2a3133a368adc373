#pragma once

// {fmt}'s formatter for every fixed_point format, by the options in format_spec.hpp:
// fmt::format("{}", v) is the shortest text, "{:.3}" or "{:.3f}" three decimals, and fill,
// alignment, sign and width work as for numbers ("{:*>+12.2f}"). Needs {fmt} 9 or later; not
// included by fixed.hpp.

#include <fmt/format.h>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_format.hpp"
#include "fixed/format_spec.hpp"

template <class S, int F>
struct fmt::formatter<fixedpoint::fixed_point<S, F>> {
  fixedpoint::format_spec spec;

  constexpr format_parse_context::iterator parse(format_parse_context& context) {
    const fixedpoint::format_spec_parse_result parsed =
        fixedpoint::parse_format_spec(context.begin(), context.end());
    if (!parsed.ok) throw format_error("invalid format options for a fixed_point");
    spec = parsed.spec;
    return parsed.end;
  }

  template <class FormatContext>
  typename FormatContext::iterator format(fixedpoint::fixed_point<S, F> v,
                                          FormatContext& context) const {
    return fixedpoint::write_formatted(context.out(), v, spec);
  }
};
