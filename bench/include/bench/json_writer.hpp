#pragma once

// A small streaming writer of JSON text: objects and their members one a line, indented by two
// spaces a level, and arrays of numbers on one line. Strings are escaped so that any bytes give
// valid JSON: the quote, the backslash and the control characters by their escapes, bytes that
// are not well-formed UTF-8 as U+FFFD. Numbers are written in the shortest form that reads back
// as the same double; infinities and NaN, which JSON cannot hold, as null.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// The JSON string literal for text, quotes included.
std::string json_string(std::string_view text);

// The JSON number for value: its shortest round-trip form, or null when it is not finite.
std::string json_number(double value);

class json_writer {
 public:
  explicit json_writer(std::ostream& out) : out_(out) {}

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  // The name of the next member of the open object.
  void key(std::string_view name);

  void string(std::string_view text);
  void number(double value);
  void integer(std::int64_t value);
  void boolean(bool value);
  void null();
  // An array of numbers, on one line.
  void numbers(std::span<const double> values);

 private:
  // Before a value: the comma and new line that separate it from the one before, unless it
  // follows its key.
  void separate();
  void new_line();

  std::ostream& out_;
  std::vector<bool> has_members_;  // one entry per open object or array
  bool after_key_ = false;
};

}  // namespace bench
