#pragma once

// Reading a fixed_point of any format from an input stream, with the grammar and the rounding of
// from_chars.

#include <cstdint>
#include <istream>

#include "fixed/detail/decimal_stream.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"

namespace fixedpoint {

// Skips leading whitespace (unless noskipws is set), then takes characters for as long as they
// can continue [+|-] digits [. digits] [(e|E) [+|-] digits], of any length, and stores in v the
// value rounded as from_chars rounds it. The stream's locale plays no part. When the characters
// taken are not a number (no digit, or an exponent marker without digits: "-", ".", "1e+"), or
// the value is out of range, sets failbit and leaves v unchanged; the characters taken stay taken.
// Sets eofbit when the end of the stream is reached.
template <class S, int F>
std::istream& operator>>(std::istream& is, fixed_point<S, F>& v) {
  using T = fixed_point<S, F>;
  return detail::extract_decimal<detail::text_format_of<T>>(
      is, [&v](std::uint64_t bits) { v = detail::from_text_bits<T>(bits); });
}

}  // namespace fixedpoint
