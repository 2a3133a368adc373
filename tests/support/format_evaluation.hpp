#pragma once

// The listed elementary functions (elementary_functions.hpp) on a format of the fixed-point
// template, reached through a table at run time: for each function, the rounding modes in which
// the library has it on the format and the evaluation of its plain and checked forms on patterns
// (format_patterns.hpp). The conformance program, make prove and the format oracles call through
// these tables. Each format's table is compiled once, in a source of its own
// (format_evaluation_instance.cpp.in, format_evaluation_definition.hpp), so that no source of
// theirs instantiates every function on every format.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fixed/rounding.hpp"
#include "support/elementary_functions.hpp"

namespace test_support {

// What the plain and the checked form gave, as patterns of the format.
struct format_outcome {
  std::uint64_t plain = 0;
  std::optional<std::uint64_t> checked;
};

// One listed function on one format.
struct function_on_format {
  // Whether the library has the function on the format in the mode (indexed by the order of
  // fixedpoint::rounding: to nearest even first).
  bool in_mode[4] = {};
  // f(a) or f(a, b) of the patterns, in the mode; null where the library has no such function.
  format_outcome (*evaluate)(std::uint64_t a, std::uint64_t b, fixedpoint::rounding mode) = nullptr;

  constexpr bool offers(fixedpoint::rounding mode) const {
    return in_mode[static_cast<std::size_t>(mode)];
  }
  constexpr bool exists() const { return evaluate != nullptr; }
};

// The table's entry of f on Fixed. Defined for the formats that the test build instantiates
// (tests/CMakeLists.txt: every format of format_spread, and every 8- and 16-bit format where
// make prove is built); any other format fails to link.
template <class Fixed>
const function_on_format& function_on(elementary_function f);

}  // namespace test_support
