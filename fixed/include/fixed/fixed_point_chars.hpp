#pragma once

// Decimal text into and out of every fixed_point format, exactly, in the manner of <charconv>.
//
// Every value raw / 2^F has a finite decimal expansion of at most F decimals, so it can be
// written exactly, and a decimal text of any length can be read with one correct rounding:
//
//   to_chars(first, last, v)             the shortest text that from_chars reads back to v:
//                                        "-0.5", "3", "0.0002"; never an exponent
//   to_chars(first, last, v, precision)  exactly `precision` decimals, the exact value rounded to
//                                        nearest, ties to even; F or more decimals are exact
//   to_string(v)                         the shortest text as a std::string
//   from_chars(first, last, v)           [+|-] digits [. digits] [(e|E) [+|-] digits], the exact
//                                        value rounded once to a multiple of 2^-F, ties to even;
//                                        from_chars(text, v) the same on a std::string_view
//   parse_fixed<T>("1.5")                the same reading at compile time, for any format T; a
//                                        text that is not a value of T in range is ill-formed
//   1.5_q16_16                           (namespace fixedpoint::literals) the same for the
//                                        aliases: _q8_8, _q16_16, _q1_31, _uq0_32, _q32_32,
//                                        _q48_16
//
// None of them reads or writes outside [first, last) or depends on the locale, and all but
// to_string, which returns a std::string, allocate nothing and are constexpr. The stream operators
// are in fixed_point_istream.hpp and fixed_point_ostream.hpp, the format options in
// fixed_point_format.hpp.

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "fixed/detail/decimal_text.hpp"
#include "fixed/fixed_point.hpp"

namespace fixedpoint {

namespace detail {

template <class T>
using text_format_of = decimal_format_of<typename T::storage_type, T::fraction_bits>;

// The value of a pattern that the reading gives, in T's storage.
template <class T>
constexpr T from_text_bits(std::uint64_t bits) noexcept {
  return T::from_raw(static_cast<typename T::storage_type>(bits));
}

}  // namespace detail

// Writes the shortest decimal text that from_chars reads back to v: an optional '-', the integer
// part, and for a value that is not whole '.' and the decimals, the last one not 0. Of two
// shortest texts, the nearer to v is written, and of two as near, the one whose last digit is
// even. On success returns {end of the text, errc{}}; when the text does not fit in [first,
// last), returns {last, errc::value_too_large} and writes nothing. 42 characters hold every
// value's text.
template <class S, int F>
constexpr std::to_chars_result to_chars(char* first, char* last, fixed_point<S, F> v) noexcept {
  return detail::write_shortest<F>(first, last, detail::is_negative_value(v.raw()),
                                   detail::magnitude_of(v.raw()));
}

// Writes v in fixed notation with exactly `precision` decimals: an optional '-', the integer
// part, and for a precision above 0 '.' and the decimals. The exact value is rounded to nearest,
// ties to even; from F decimals on it is exact, padded with zeros. A negative precision is taken
// as 6, as std::to_chars takes it. A negative value that rounds to zero keeps its sign ("-0.00").
// Returns as the shortest form does.
template <class S, int F>
constexpr std::to_chars_result to_chars(char* first, char* last, fixed_point<S, F> v,
                                        int precision) noexcept {
  return detail::write_fixed<F>(first, last, detail::is_negative_value(v.raw()),
                                detail::magnitude_of(v.raw()), precision);
}

// Reads [+|-] digits [. digits] [(e|E) [+|-] digits] from the start of [first, last), at least
// one digit before or after the point, and stores in v the exact value rounded to the nearest
// multiple of 2^-F, ties to even. Any number of digits and any exponent are read exactly. No
// whitespace is skipped, and "inf", "nan" and hexadecimal texts are not numbers. An unsigned
// format reads a negative text that rounds to 0 as 0.
//
// Returns {past the number, errc{}}; an exponent marker not followed by digits is not part of the
// number ("1e+" reads as 1, up to the 'e'). Without a digit, returns {first,
// errc::invalid_argument}; when the rounded value lies outside the format's range, returns {past
// the number, errc::result_out_of_range}. On an error v is unchanged.
template <class S, int F>
constexpr std::from_chars_result from_chars(const char* first, const char* last,
                                            fixed_point<S, F>& v) noexcept {
  using T = fixed_point<S, F>;
  std::uint64_t bits = 0;
  const std::from_chars_result read =
      detail::read_decimal<detail::text_format_of<T>>(first, last, bits);
  if (read.ec == std::errc{}) v = detail::from_text_bits<T>(bits);
  return read;
}

// The same on the characters of a string view.
template <class S, int F>
constexpr std::from_chars_result from_chars(std::string_view text, fixed_point<S, F>& v) noexcept {
  return from_chars(text.data(), text.data() + text.size(), v);
}

// The shortest text of v, as to_chars(first, last, v) writes it, as a string: the text that
// from_chars reads back to v.
template <class S, int F>
std::string to_string(fixed_point<S, F> v) {
  return detail::shortest_string<42>(v);
}

// The whole text read as from_chars reads it, at compile time: parse_fixed<q8_8>("1.5"). A text
// that is not one number, or whose value is out of T's range, makes the call ill-formed.
template <fixed_point_type T>
consteval T parse_fixed(std::string_view text) {
  return detail::parse_whole_text<T>(text);
}

namespace detail {

// A constant, so that its initialisation is a constant evaluation wherever the literal is used:
// text that is not a value of T in range makes it fail.
template <class T, char... characters>
inline constexpr T literal_constant =
    from_text_bits<T>(literal_bits<text_format_of<T>, characters...>());

}  // namespace detail

namespace literals {

// 1.5_q16_16, 3_q8_8, 2.5e-3_q32_32, 0.25_uq0_32, 1'000.25_q48_16: the literal's characters
// (digit separators left out) read by from_chars at compile time. A literal out of range
// (128_q8_8, 1_q1_31; write the most negative value as -127_q8_8 - 1_q8_8) or not decimal
// (0x10_q16_16) is ill-formed. For any other format, parse_fixed.
template <char... characters>
constexpr q8_8 operator""_q8_8() noexcept {
  return detail::literal_constant<q8_8, characters...>;
}
template <char... characters>
constexpr q16_16 operator""_q16_16() noexcept {
  return detail::literal_constant<q16_16, characters...>;
}
template <char... characters>
constexpr q1_31 operator""_q1_31() noexcept {
  return detail::literal_constant<q1_31, characters...>;
}
template <char... characters>
constexpr uq0_32 operator""_uq0_32() noexcept {
  return detail::literal_constant<uq0_32, characters...>;
}
template <char... characters>
constexpr q32_32 operator""_q32_32() noexcept {
  return detail::literal_constant<q32_32, characters...>;
}
template <char... characters>
constexpr q48_16 operator""_q48_16() noexcept {
  return detail::literal_constant<q48_16, characters...>;
}

}  // namespace literals

}  // namespace fixedpoint
