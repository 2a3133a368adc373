#pragma once

// The format options (format_spec.hpp) for a long_fixed: write_formatted writes one by them.

#include "fixed/format_spec.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"

namespace fixedpoint {

// Writes v by the options to out, an output iterator of char, and returns it past the text.
// Allocates nothing.
template <class OutputIterator>
constexpr OutputIterator write_formatted(OutputIterator out, long_fixed v,
                                         const format_spec& spec) {
  return write_number_formatted(out, v, spec);
}

}  // namespace fixedpoint
