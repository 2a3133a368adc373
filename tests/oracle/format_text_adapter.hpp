#pragma once

// The text of one fixed-point format on raw patterns, for the format oracle: writing and reading
// through the format's own to_chars and from_chars.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>

#include "fixed/detail/decimal_text.hpp"
#include "oracle/format_text_model.hpp"

struct text_read {
  std::errc ec{};
  std::size_t consumed = 0;
  std::uint64_t bits = 0;  // the value's pattern after the call
  bool unchanged = false;  // the value is the one it held before the call
};

template <class Storage, int F>
struct text_adapter {
  using format_type = fixedpoint::detail::decimal_format_of<Storage, F>;

  static oracle::text_format format() {
    return {static_cast<int>(sizeof(Storage) * 8), std::is_signed_v<Storage>, F};
  }
  static bool negative(std::uint64_t bits) {
    return std::is_signed_v<Storage> && static_cast<Storage>(bits) < 0;
  }
  static std::uint64_t magnitude(std::uint64_t bits) { return negative(bits) ? 0 - bits : bits; }
  static std::string shortest(std::uint64_t bits) {
    std::array<char, 100> text{};
    const auto written = fixedpoint::detail::write_shortest<F>(
        text.data(), text.data() + text.size(), negative(bits), magnitude(bits));
    return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
  }
  static std::string fixed(std::uint64_t bits, int precision) {
    std::array<char, 120> text{};
    const auto written = fixedpoint::detail::write_fixed<F>(
        text.data(), text.data() + text.size(), negative(bits), magnitude(bits), precision);
    return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
  }
  static text_read read(const std::string& text) {
    constexpr std::uint64_t before = 0x5A5A'5A5A'5A5A'5A5A;
    std::uint64_t bits = before;
    const auto result =
        fixedpoint::detail::read_decimal<format_type>(text.data(), text.data() + text.size(), bits);
    const auto value = static_cast<std::uint64_t>(static_cast<Storage>(bits));
    return {result.ec, static_cast<std::size_t>(result.ptr - text.data()), value, bits == before};
  }
};
