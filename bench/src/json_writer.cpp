#include "bench/json_writer.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace bench {

namespace {

// The length of the well-formed UTF-8 sequence at the start of bytes, or 0 when it is not one
// (a stray continuation byte, a truncated sequence, an overlong form, a surrogate, a code point
// beyond U+10FFFF).
std::size_t utf8_sequence_length(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the range of the second byte, narrower after some leads
  unsigned char high = 0xBF;
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong below U+0800
    if (lead == 0xED) high = 0x9F;  // the surrogates U+D800 to U+DFFF
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong below U+10000
    if (lead == 0xF4) high = 0x8F;  // beyond U+10FFFF
  } else {
    return 0;
  }
  if (bytes.size() < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
  return length;
}

}  // namespace

std::string json_string(std::string_view text) {
  std::string literal = "\"";
  while (!text.empty()) {
    const auto c = static_cast<unsigned char>(text.front());
    const std::size_t length = utf8_sequence_length(text);
    if (length == 0) {
      literal += "\\ufffd";
      text.remove_prefix(1);
      continue;
    }
    if (length > 1) {
      literal.append(text.substr(0, length));
    } else if (c == '"' || c == '\\') {
      literal += '\\';
      literal += static_cast<char>(c);
    } else if (c == '\n') {
      literal += "\\n";
    } else if (c == '\t') {
      literal += "\\t";
    } else if (c == '\r') {
      literal += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      constexpr std::string_view hex = "0123456789abcdef";
      literal += "\\u00";
      literal += hex[c >> 4U];
      literal += hex[c & 0xFU];
    } else {
      literal += static_cast<char>(c);
    }
    text.remove_prefix(length);
  }
  literal += '"';
  return literal;
}

std::string json_number(double value) {
  if (!std::isfinite(value)) return "null";
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

void json_writer::new_line() {
  out_ << '\n' << std::string(2 * has_members_.size(), ' ');
}

void json_writer::separate() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (has_members_.empty()) return;
  if (has_members_.back()) out_ << ',';
  has_members_.back() = true;
  new_line();
}

void json_writer::begin_object() {
  separate();
  out_ << '{';
  has_members_.push_back(false);
}

void json_writer::end_object() {
  const bool had_members = has_members_.back();
  has_members_.pop_back();
  if (had_members) new_line();
  out_ << '}';
  if (has_members_.empty()) out_ << '\n';
}

void json_writer::begin_array() {
  separate();
  out_ << '[';
  has_members_.push_back(false);
}

void json_writer::end_array() {
  const bool had_members = has_members_.back();
  has_members_.pop_back();
  if (had_members) new_line();
  out_ << ']';
  if (has_members_.empty()) out_ << '\n';
}

void json_writer::key(std::string_view name) {
  separate();
  out_ << json_string(name) << ": ";
  after_key_ = true;
}

void json_writer::string(std::string_view text) {
  separate();
  out_ << json_string(text);
}

void json_writer::number(double value) {
  separate();
  out_ << json_number(value);
}

void json_writer::integer(std::int64_t value) {
  separate();
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out_ << std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
}

void json_writer::boolean(bool value) {
  separate();
  out_ << (value ? "true" : "false");
}

void json_writer::null() {
  separate();
  out_ << "null";
}

void json_writer::numbers(std::span<const double> values) {
  separate();
  out_ << '[';
  for (std::size_t i = 0; i < values.size(); ++i)
    out_ << (i > 0 ? ", " : "") << json_number(values[i]);
  out_ << ']';
}

}  // namespace bench
