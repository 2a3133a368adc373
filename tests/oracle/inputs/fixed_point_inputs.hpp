#pragma once

// Random inputs for the oracles of the fixed-point template, for any format
// (fixed_point_model.hpp): patterns uniform over the storage in part, and in part from the places
// where the rules turn (every magnitude, whole numbers, the units next to 0, the ends of the
// range), products and quotients that are ties or land next to the ends of the range, shift counts
// about the width, and floating values at and between the format's units.

#include <cstdint>

#include "oracle/models/fixed_point_model.hpp"
#include "oracle/inputs/oracle_random.hpp"

namespace oracle {

struct pattern_pair {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};

// A pattern of format f (zero above its width).
std::uint64_t random_pattern(const fixed_format& f, case_random& random);
// Factors: random patterns, and pairs whose exact product is a tie of the format's unit or lies
// next to one end of the range.
pattern_pair random_factor_patterns(const fixed_format& f, case_random& random);
// Dividends and divisors: random, ties, quotients next to the ends of the range, and now and
// then a zero divisor.
pattern_pair random_division_patterns(const fixed_format& f, case_random& random);
// Shift counts: mostly within twice the width either way, sometimes anywhere in int.
int random_shift_count(const fixed_format& f, case_random& random);
// Doubles about the range of format f: its values, ties and near-ties of its unit, values
// beyond its ends, tiny ones, subnormals, zeros, infinities and NaN.
double random_double_for(const fixed_format& f, case_random& random);
// The same kinds as long doubles, with the values and ties of the 64-bit formats, which a long
// double of 64 significand bits holds exactly.
long double random_long_double_for(const fixed_format& f, case_random& random);

}  // namespace oracle
