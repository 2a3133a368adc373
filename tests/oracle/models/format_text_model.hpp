#pragma once

// The decimal text of any fixed-point format raw / 2^F restated in GMP's exact integers and
// rationals, by the definitions rather than by the project's algorithms, and random inputs for
// it (format_text_model.cpp, of the pieces of text_inputs.hpp).
//
// A format is a storage width of 8 to 64 bits, signed or not, and 0 <= F <= width fraction bits.
// Raw values are given as 64-bit patterns: a signed raw value sign-extended, an unsigned one as
// it is.

#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/inputs/oracle_random.hpp"

namespace oracle {

struct text_format {
  int width = 32;
  bool is_signed = true;
  int fraction_bits = 16;
};

// long_fixed's format, the signed 32.32.
inline constexpr text_format long_fixed_text_format{64, true, 32};

// "int32_t / 2^16", for the reports.
std::string describe(const text_format& format);

struct format_reading {
  bool in_range = false;
  std::uint64_t bits = 0;  // the raw value's pattern when in range
};

// A complete decimal text [+|-] digits [. digits] [(e|E) [+|-] digits] read exactly and rounded
// once to the nearest multiple of 2^-F, ties to even; in_range when that is a value of the
// format.
format_reading reference_from_chars(std::string_view text, const text_format& format);
// The value with `precision` decimals (0 or more), rounded to nearest even; a negative value
// keeps its '-' when it rounds to 0.
std::string reference_fixed_text(std::uint64_t bits, const text_format& format, int precision);
// The text with the fewest decimals that reference_from_chars reads back to the value; of two,
// the one nearer the value, and of two as near, the one with an even last digit.
std::string reference_shortest_text(std::uint64_t bits, const text_format& format);
// The exact decimal text of (raw + 1/2) / 2^F, the midpoint above the value.
std::string midpoint_text(std::uint64_t bits, const text_format& format);

// Raw values of the format: uniform, of random magnitude, with low bits cleared, and the ends.
std::uint64_t random_format_raw(case_random& random, const text_format& format);
// Complete decimal texts for the format: plain numbers of every length, midpoints between
// neighbouring values and texts a digit away from them, texts near the ends of the range,
// written values, exponents that move the point, long texts, huge exponents.
std::string random_format_text(case_random& random, const text_format& format);

}  // namespace oracle
