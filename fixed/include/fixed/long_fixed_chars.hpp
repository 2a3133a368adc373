#pragma once

// Decimal text into and out of a long_fixed, exactly, in the manner of <charconv>.
//
// Every value V / 2^32 has a finite decimal expansion of at most 32 decimals, so it can be written
// exactly, and a decimal text of any length can be read with one correct rounding:
//
//   to_chars(first, last, v)             the shortest text that from_chars reads back to v:
//                                        "-0.5", "3", "0.0000000002"; never an exponent
//   to_chars(first, last, v, precision)  exactly `precision` decimals, the exact value rounded to
//                                        nearest, ties to even; 32 or more decimals are exact
//   to_string(v)                         the shortest text as a std::string
//   from_chars(first, last, v)           [+|-] digits [. digits] [(e|E) [+|-] digits], the exact
//                                        value rounded once to a multiple of 2^-32, ties to even;
//                                        from_chars(text, v) the same on a std::string_view
//   parse_fixed<long_fixed>("1.5")       the same reading at compile time; a text that is not a
//                                        long_fixed in range is ill-formed
//   1.23456789_lf                        (namespace fixedpoint::literals) the same reading, at
//                                        compile time, of the literal's own characters
//
// None of them reads or writes outside [first, last) or depends on the locale, and all but
// to_string, which returns a std::string, allocate nothing and are constexpr. The stream extraction
// is in long_fixed_istream.hpp.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "fixed/detail/decimal_text.hpp"
#include "fixed/detail/integer_bits.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

namespace text_detail {

// Signed 32.32: the shape of long_fixed for the decimal engine.
using long_fixed_text_format = detail::decimal_format_of<std::int64_t, 32>;

}  // namespace text_detail

// Writes the shortest decimal text that from_chars reads back to v: an optional '-', the integer
// part, and for a value that is not whole '.' and 1 to 10 decimals, the last one not 0
// ("-0.5", "3", "0.0000000002", "2147483647.9999999998"). Of two shortest texts, the nearer to v is
// written, and of two as near, the one whose last digit is even. On success returns {end of the
// text, errc{}}; when the text does not fit in [first, last), returns {last,
// errc::value_too_large} and writes nothing.
constexpr std::to_chars_result to_chars(char* first, char* last, long_fixed v) noexcept {
  const std::int64_t raw = to_raw(v);
  return detail::write_shortest<32>(first, last, raw < 0, detail::magnitude(raw));
}

// Writes v in fixed notation with exactly `precision` decimals: an optional '-', the integer
// part, and for a precision above 0 '.' and the decimals. The exact value is rounded to nearest,
// ties to even; from 32 decimals on it is exact, padded with zeros. A negative precision is taken
// as 6, as std::to_chars takes it. A negative value that rounds to zero keeps its sign ("-0.00"),
// as std::to_chars writes a double. Returns as the shortest form does.
constexpr std::to_chars_result to_chars(char* first, char* last, long_fixed v,
                                        int precision) noexcept {
  const std::int64_t raw = to_raw(v);
  return detail::write_fixed<32>(first, last, raw < 0, detail::magnitude(raw), precision);
}

// Reads [+|-] digits [. digits] [(e|E) [+|-] digits] from the start of [first, last), at least
// one digit before or after the point, and stores in v the exact value rounded to the nearest
// multiple of 2^-32, ties to even. Any number of digits and any exponent are read exactly. No
// whitespace is skipped, and "inf", "nan" and hexadecimal texts are not numbers (a text "0x1"
// reads as 0, up to the 'x').
//
// Returns {past the number, errc{}}; an exponent marker not followed by digits is not part of the
// number ("1e+" reads as 1, up to the 'e'). Without a digit, returns {first,
// errc::invalid_argument}; when the rounded value lies outside [-2^31, 2^31 - 2^-32], returns
// {past the number, errc::result_out_of_range}. On an error v is unchanged.
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            long_fixed& v) noexcept {
  std::uint64_t bits = 0;
  const std::from_chars_result read =
      detail::read_decimal<text_detail::long_fixed_text_format>(first, last, bits);
  if (read.ec == std::errc{}) v = long_fixed::from_raw(detail::as_signed(bits));
  return read;
}

// The same on the characters of a string view.
constexpr std::from_chars_result from_chars(std::string_view text, long_fixed& v) noexcept {
  return from_chars(text.data(), text.data() + text.size(), v);
}

// The shortest text of v, as to_chars(first, last, v) writes it, as a string: the text that
// from_chars reads back to v.
inline std::string to_string(long_fixed v) {
  return detail::shortest_string<24>(v);
}

// The whole text read as from_chars reads it, at compile time: parse_fixed<long_fixed>("1.5"). A
// text that is not one number, or whose value is out of range, makes the call ill-formed.
template <std::same_as<long_fixed> T>
consteval T parse_fixed(std::string_view text) {
  return detail::parse_whole_text<T>(text);
}

namespace text_detail {

// A constant, so that its initialisation is a constant evaluation wherever the literal is used:
// text that is not a long_fixed in range makes it fail.
template <char... characters>
inline constexpr long_fixed literal_constant = long_fixed::from_raw(
    detail::as_signed(detail::literal_bits<long_fixed_text_format, characters...>()));

}  // namespace text_detail

namespace literals {

// 1.5_lf, 3_lf, 2.5e-3_lf, 1'000.25_lf: the literal's characters (digit separators left out) read
// by from_chars at compile time. A literal out of range (2147483648_lf; write the most negative
// value as -2147483647_lf - 1_lf) or not decimal (0x10_lf) is ill-formed.
template <char... characters>
constexpr long_fixed operator""_lf() noexcept {
  return text_detail::literal_constant<characters...>;
}

}  // namespace literals

}  // namespace fixedpoint
