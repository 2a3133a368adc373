#pragma once

// Random inputs for the oracles: uniform over the whole domain in part, and in part drawn from
// the places where the rules turn (powers of two, whole numbers, ties of the roundings, decimal
// rounding boundaries, the ends of the ranges).

#include <cstdint>
#include <string>

#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

enum class conversion_family {
  any_binade,          // every binade of the format, out-of-range ones included
  near_one,            // binades 2^-70 to 2^33
  near_powers_of_two,  // just below and above 2^31 and 2^32 in magnitude
  next_to_whole,       // a whole number plus or minus a few units of the last place
  subnormal,
  special,  // zeros, infinities, NaN, the ends of the range, the smallest units
  tie_64,   // the product with 2^32 - 1 exactly halfway between two 64-bit values
  tie_53,   // the 64-bit product exactly halfway between two 53-bit values (double only)
};

template <class Floating>
struct conversion_input {
  Floating value{};
  conversion_family family = conversion_family::any_binade;
};

conversion_input<double> random_double_for_conversion(case_random& random);
// Values of the x87 extended format (64-bit significand, exponents down to 2^-16445), which
// every long double of 64 significand bits or more holds exactly.
conversion_input<long double> random_long_double_for_conversion(case_random& random);

// Raw long_fixed values: uniform, of random magnitude, whole, tiny, and near the ends.
std::uint64_t random_raw(case_random& random);
// Shift counts: mostly from -70 to 70, also anywhere in 16 bits, and the edges.
std::int16_t random_shift_count(case_random& random);
// The four records of wide_div, mostly in the operators' layout (dividend word 0 and divisor
// word 2 zero), sometimes not; the other words hold random garbage. May have a zero divisor.
division_records random_division_records(case_random& random);

double random_double_for_rendering(case_random& random);
long double random_long_double_for_rendering(case_random& random);

// Complete decimal texts (text_inputs.cpp): plain numbers of every length, midpoints between
// neighbouring values and texts a digit away from them, texts near the ends of the range,
// written values, exponents that move the point, long texts, huge exponents, tiny values.
std::string random_decimal_text(case_random& random);
// Raw values as random_raw makes them, half of them with their low bits cleared, so that their
// expansions are short and the roundings to a few decimals meet ties.
std::uint64_t random_raw_for_text(case_random& random);
// Precisions of the fixed-decimal text: mostly 0 to 32, sometimes beyond.
int random_precision(case_random& random);

}  // namespace oracle
