#pragma once

// The text of one fixed_point format on raw patterns, for the format oracle: writing and reading
// through the format's own to_chars and from_chars.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "oracle/models/format_text_model.hpp"

struct text_read {
  std::errc ec{};
  std::size_t consumed = 0;
  std::uint64_t bits = 0;  // the value's pattern after the call
  bool unchanged = false;  // the value is the one it held before the call
};

template <class Storage, int F>
struct text_adapter {
  using value_type = fixedpoint::fixed_point<Storage, F>;

  static oracle::text_format format() {
    return {static_cast<int>(sizeof(Storage) * 8), std::is_signed_v<Storage>, F};
  }
  static value_type value(std::uint64_t bits) {
    return value_type::from_raw(static_cast<Storage>(bits));
  }
  static std::string shortest(std::uint64_t bits) {
    std::array<char, 64> text{};
    const auto written = to_chars(text.data(), text.data() + text.size(), value(bits));
    return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
  }
  static std::string fixed(std::uint64_t bits, int precision) {
    std::array<char, 120> text{};
    const auto written = to_chars(text.data(), text.data() + text.size(), value(bits), precision);
    return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
  }
  static text_read read(const std::string& text) {
    constexpr std::uint64_t before = 0x5A5A'5A5A'5A5A'5A5A;
    value_type v = value(before);
    const auto result = from_chars(text.data(), text.data() + text.size(), v);
    // The pattern as the oracle gives it: sign-extended for a signed format.
    const auto bits = static_cast<std::uint64_t>(v.raw());
    return {result.ec, static_cast<std::size_t>(result.ptr - text.data()), bits,
            v.raw() == value(before).raw()};
  }
};
