#pragma once

// The format options of a fixed-point number in a format string, and the writing of a number's
// text by them, apart from any formatting library: long_fixed_format.hpp and
// fixed_point_format.hpp write their types by them, and options_formatter below is the whole of
// a formatter, which long_fixed_fmt.hpp and fixed_point_fmt.hpp put behind {fmt}'s and
// long_fixed_std_format.hpp and fixed_point_std_format.hpp behind std::formatter.
//
//   [[fill]align][sign][0][width][.precision][f|F]
//
// fill   any one character but '{' and '}' (one byte), with align: '<' left, '>' right, '^'
//        centred (the extra fill character goes right); numbers are right-aligned by default
// sign   '-' only for negative values (the default), '+' also '+' for the others, ' ' a space
// 0      pads with zeros after the sign up to the width, when no align is given
// width  the least number of characters written
// .N     N decimals, as to_chars with precision N; without it the shortest text that reads back
// f, F   fixed notation, the only one there is

#include <charconv>
#include <cstdint>

namespace fixedpoint {

struct format_spec {
  enum class alignment : char { none, left, right, center };

  char fill = ' ';
  alignment align = alignment::none;
  char sign = '-';  // '-', '+' or ' '
  bool zero_pad = false;
  int width = 0;
  int precision = -1;  // -1: the shortest text
};

struct format_spec_parse_result {
  format_spec spec;
  const char* end = nullptr;  // at the '}' that ends the options, or at last
  bool ok = false;            // false: not options of a number
};

namespace format_detail {

constexpr format_spec::alignment alignment_of(char c) {
  switch (c) {
    case '<':
      return format_spec::alignment::left;
    case '>':
      return format_spec::alignment::right;
    case '^':
      return format_spec::alignment::center;
    default:
      return format_spec::alignment::none;
  }
}

// Digits at p as a number of at most 10^7 (a wider field or more decimals is refused), or -1.
constexpr int parse_count(const char*& p, const char* last) {
  constexpr int largest = 10'000'000;
  if (p == last || *p < '0' || *p > '9') return -1;
  int value = 0;
  for (; p != last && *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > largest) return -1;
  }
  return value;
}

}  // namespace format_detail

// Parses the options from first up to the '}' that ends them or up to last.
constexpr format_spec_parse_result parse_format_spec(const char* first, const char* last) {
  format_spec_parse_result result;
  format_spec& spec = result.spec;
  const char* p = first;
  if (last - p >= 2 && *p != '{' && *p != '}' &&
      format_detail::alignment_of(p[1]) != format_spec::alignment::none) {
    spec.fill = *p;
    spec.align = format_detail::alignment_of(p[1]);
    p += 2;
  } else if (p != last && format_detail::alignment_of(*p) != format_spec::alignment::none) {
    spec.align = format_detail::alignment_of(*p++);
  }
  if (p != last && (*p == '-' || *p == '+' || *p == ' ')) spec.sign = *p++;
  if (p != last && *p == '0') {
    spec.zero_pad = true;
    ++p;
  }
  if (p != last && *p >= '0' && *p <= '9') {
    spec.width = format_detail::parse_count(p, last);
    if (spec.width < 0) return result;
  }
  if (p != last && *p == '.') {
    ++p;
    spec.precision = format_detail::parse_count(p, last);
    if (spec.precision < 0) return result;
  }
  if (p != last && (*p == 'f' || *p == 'F')) ++p;
  result.end = p;
  result.ok = p == last || *p == '}';
  return result;
}

// Writes v by the options to out, an output iterator of char, and returns it past the text.
// to_chars(first, last, v) and to_chars(first, last, v, precision) (found by argument-dependent
// lookup) write v's text, which must fit in 88 characters with up to 64 decimals (a sign, 20
// integer digits, the point and the decimals do). Allocates nothing: the digits go through a
// buffer, the zeros of more than 64 decimals are written directly.
template <class Number, class OutputIterator>
constexpr OutputIterator write_number_formatted(OutputIterator out, Number v,
                                                const format_spec& spec) {
  constexpr int buffered_decimals = 64;
  char digits[88] = {};
  const int decimals = spec.precision > buffered_decimals ? buffered_decimals : spec.precision;
  const std::to_chars_result written = decimals < 0
                                           ? to_chars(digits, digits + sizeof digits, v)
                                           : to_chars(digits, digits + sizeof digits, v, decimals);
  const char* body = digits;
  char sign = 0;
  if (*body == '-') {
    sign = '-';
    ++body;
  } else if (spec.sign != '-') {
    sign = spec.sign;
  }
  const int body_length = static_cast<int>(written.ptr - body);
  const int extra_zeros =
      spec.precision > buffered_decimals ? spec.precision - buffered_decimals : 0;
  const int length = (sign != 0 ? 1 : 0) + body_length + extra_zeros;
  const int padding = spec.width > length ? spec.width - length : 0;

  const auto repeat = [&out](char c, int count) {
    for (int i = 0; i < count; ++i) *out++ = c;
  };
  int before = 0;
  int after = 0;
  switch (spec.align) {
    case format_spec::alignment::left:
      after = padding;
      break;
    case format_spec::alignment::center:
      before = padding / 2;
      after = padding - before;
      break;
    case format_spec::alignment::none:
      if (spec.zero_pad) break;
      [[fallthrough]];
    case format_spec::alignment::right:
      before = padding;
      break;
  }
  repeat(spec.fill, before);
  if (sign != 0) *out++ = sign;
  if (spec.zero_pad && spec.align == format_spec::alignment::none) repeat('0', padding);
  for (const char* c = body; c != written.ptr; ++c) *out++ = *c;
  repeat('0', extra_zeros);
  repeat(spec.fill, after);
  return out;
}

namespace format_detail {

// The parse and format members of a formatter of fixed-point numbers, for {fmt}'s and for
// <format>'s, whose contexts have the same members: Error is the library's exception for options
// that are not a number's. format writes by write_formatted (found by argument-dependent lookup:
// long_fixed_format.hpp, fixed_point_format.hpp).
template <class Error>
struct options_formatter {
  format_spec spec;

  template <class ParseContext>
  constexpr typename ParseContext::iterator parse(ParseContext& context) {
    const auto first = context.begin();
    const auto count = context.end() - first;
    const char* const characters = count == 0 ? nullptr : &*first;
    const format_spec_parse_result parsed = parse_format_spec(characters, characters + count);
    if (!parsed.ok) throw Error("invalid format options for a fixed-point number");
    spec = parsed.spec;
    return first + (parsed.end - characters);
  }

  template <class Number, class FormatContext>
  typename FormatContext::iterator format(Number v, FormatContext& context) const {
    return write_formatted(context.out(), v, spec);
  }
};

}  // namespace format_detail

}  // namespace fixedpoint
