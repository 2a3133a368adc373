#pragma once

// The format options (format_spec.hpp) for every fixed_point format: write_formatted writes a
// value by them, exact from F decimals on.

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/format_spec.hpp"

namespace fixedpoint {

// Writes v by the options to out, an output iterator of char, and returns it past the text.
// Allocates nothing.
template <class OutputIterator, class S, int F>
constexpr OutputIterator write_formatted(OutputIterator out, fixed_point<S, F> v,
                                         const format_spec& spec) {
  return write_number_formatted(out, v, spec);
}

}  // namespace fixedpoint
