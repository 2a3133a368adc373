#pragma once

// Reading a long_fixed from an input stream, with the grammar and the rounding of from_chars.

#include <cstdint>
#include <istream>

#include "fixed/detail/decimal_stream.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"

namespace fixedpoint {

// Skips leading whitespace (unless noskipws is set), then takes characters for as long as they
// can continue [+|-] digits [. digits] [(e|E) [+|-] digits], of any length, and stores in v the
// value rounded as from_chars rounds it. The stream's locale plays no part. When the characters
// taken are not a number (no digit, or an exponent marker without digits: "-", ".", "1e+"), or
// the value is out of range, sets failbit and leaves v unchanged; the characters taken stay taken.
// Sets eofbit when the end of the stream is reached.
inline std::istream& operator>>(std::istream& is, long_fixed& v) {
  return detail::extract_decimal<text_detail::long_fixed_text_format>(
      is, [&v](std::uint64_t bits) { v = long_fixed::from_raw(detail::as_signed(bits)); });
}

}  // namespace fixedpoint
