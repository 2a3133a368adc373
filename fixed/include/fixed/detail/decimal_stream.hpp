#pragma once

// Reading a decimal number from an input stream, for any format, with the grammar and the
// rounding of read_decimal (decimal_text.hpp): the common part of every format's operator>>.

#include <cstdint>
#include <istream>
#include <streambuf>
#include <string>

#include "fixed/detail/decimal_text.hpp"

namespace fixedpoint::detail {

// The characters of a stream buffer for scan_decimal, read one at a time.
class stream_source {
 public:
  using traits = std::char_traits<char>;

  explicit stream_source(std::streambuf& buffer) : buffer_(&buffer), next_(buffer.sgetc()) {}
  int peek() const { return at_end() ? -1 : next_; }
  void advance() { next_ = buffer_->snextc(); }
  void mark_number_end() {}
  bool at_end() const { return traits::eq_int_type(next_, traits::eof()); }

 private:
  std::streambuf* buffer_;
  traits::int_type next_;
};

// Skips leading whitespace (unless noskipws is set), then takes characters for as long as they
// can continue [+|-] digits [. digits] [(e|E) [+|-] digits], of any length, and calls
// store(bits) with the pattern of the value rounded to the format. The stream's locale plays no
// part. When the characters taken are not a number (no digit, or an exponent marker without
// digits: "-", ".", "1e+"), or the value is out of range, sets failbit and does not call store;
// the characters taken stay taken. Sets eofbit when the end of the stream is reached.
template <class Format, class Store>
std::istream& extract_decimal(std::istream& is, Store store) {
  const std::istream::sentry sentry(is);
  std::streambuf* const buffer = is.rdbuf();
  if (!sentry || buffer == nullptr) return is;  // a sentry that succeeds has a buffer
  stream_source in(*buffer);
  const auto number = scan_decimal<decimal_number_for<Format>>(in);
  std::ios_base::iostate state = in.at_end() ? std::ios_base::eofbit : std::ios_base::goodbit;
  const decimal_reading value = round_decimal<Format>(number);
  if (!number.any_digit || number.exponent_incomplete || !value.in_range) {
    state |= std::ios_base::failbit;
  } else {
    store(value.bits);
  }
  is.setstate(state);
  return is;
}

}  // namespace fixedpoint::detail
