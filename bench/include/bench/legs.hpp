#pragma once

// The legs that the program times, as tables (src/legs.cpp): for each number type, its name and
// the functions that run its counting loop once and count its passes. A leg's constants are built
// for its type from the same two doubles, the limit and the step of one comparison.

#include <cstdint>
#include <span>
#include <string_view>

#include "timing/stopwatch.hpp"

namespace bench {

struct comparison {
  std::string_view title;
  double limit;
  double step;
};

// The program's two comparisons, in the order it runs them; the bound is the single-precision
// constant 50000.
inline constexpr comparison comparisons[] = {
    {"Comparison with decimal positions", static_cast<double>(50000.0F), 1.23456789},
    {"Comparison without decimal positions", static_cast<double>(50000.0F), 1.0},
};

struct leg_type {
  std::string_view name;
  // Runs the leg once under the stopwatch and returns its time in seconds.
  double (*run)(timing::stopwatch& watch, const comparison& constants);
  // The passes of the leg's loop, counted without the stopwatch.
  std::int64_t (*passes)(const comparison& constants);
};

// The program's own legs: dbl_class first, the reference of every ratio, then long_fixed.
std::span<const leg_type> program_legs() noexcept;

// The legs that --types adds after them: float, and int64_t counting in units of 2^-32 over the
// raw values of long_fixed's limit and step, so that it makes the very passes of the long_fixed
// leg.
std::span<const leg_type> further_legs() noexcept;

}  // namespace bench
