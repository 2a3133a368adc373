#pragma once

// Writing a fixed_point of any format to an output stream, exactly: the text reads back.

#include <charconv>
#include <ios>
#include <ostream>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"

namespace fixedpoint {

// Writes the shortest text of v (to_chars), which operator>> and from_chars read back to v; with
// std::fixed set, exactly os.precision() decimals instead (to_chars with that precision, rounded
// to nearest, ties to even). showpos writes a '+' before a value that is not negative. The field
// is os.width() wide at least, filled with os.fill(): after the text for std::left, between the
// sign and the digits for std::internal, before the text otherwise; the width is reset to 0. The
// locale plays no part.
template <class S, int F>
std::ostream& operator<<(std::ostream& os, fixed_point<S, F> v) {
  const std::ostream::sentry sentry(os);
  if (!sentry) return os;
  // A sign, 20 integer digits, the point and 64 decimals; the zeros of more go out directly.
  constexpr int buffered_decimals = 64;
  char text[96] = {};
  char* body = text + 1;
  const std::ios_base::fmtflags flags = os.flags();
  const bool fixed = (flags & std::ios_base::floatfield) == std::ios_base::fixed;
  const std::streamsize requested = os.precision();
  const int precision = requested < 0                   ? 6
                        : requested > buffered_decimals ? buffered_decimals
                                                        : static_cast<int>(requested);
  const std::streamsize extra_zeros =
      fixed && requested > buffered_decimals ? requested - buffered_decimals : 0;
  const std::to_chars_result written = fixed ? to_chars(body, text + sizeof text, v, precision)
                                             : to_chars(body, text + sizeof text, v);
  char* start = body;
  if (*body != '-' && (flags & std::ios_base::showpos) != 0) *--start = '+';
  const bool has_sign = *start == '-' || *start == '+';

  const std::streamsize length = (written.ptr - start) + extra_zeros;
  const std::streamsize padding = os.width() > length ? os.width() - length : 0;
  const std::ios_base::fmtflags adjust = flags & std::ios_base::adjustfield;
  std::streambuf& out = *os.rdbuf();
  const char fill = os.fill();
  bool ok = true;
  const auto pad = [&](std::streamsize count) {
    for (; ok && count > 0; --count) ok = out.sputc(fill) != std::char_traits<char>::eof();
  };
  const auto put = [&](const char* first, std::streamsize count) {
    ok = ok && out.sputn(first, count) == count;
  };
  if (adjust == std::ios_base::internal && has_sign) {
    put(start, 1);
    pad(padding);
    put(start + 1, written.ptr - start - 1);
  } else {
    if (adjust != std::ios_base::left) pad(padding);
    put(start, written.ptr - start);
  }
  for (std::streamsize i = 0; ok && i < extra_zeros; ++i) {
    ok = out.sputc('0') != std::char_traits<char>::eof();
  }
  if (adjust == std::ios_base::left) pad(padding);
  os.width(0);
  if (!ok) os.setstate(std::ios_base::badbit);
  return os;
}

}  // namespace fixedpoint
