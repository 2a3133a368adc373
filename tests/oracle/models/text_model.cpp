// The decimal text of long_fixed: the model of any format's text (format_text_model.cpp) on
// long_fixed's format.

#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/models/format_text_model.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

text_reading reference_from_chars(std::string_view text) {
  const format_reading reading = reference_from_chars(text, long_fixed_text_format);
  return {reading.in_range, reading.bits};
}

std::string reference_fixed_text(std::uint64_t raw, int precision) {
  return reference_fixed_text(raw, long_fixed_text_format, precision);
}

std::string reference_shortest_text(std::uint64_t raw) {
  return reference_shortest_text(raw, long_fixed_text_format);
}

}  // namespace oracle
