#pragma once

// The file of oracle cases that oracle_case_writer writes where MPFR and GMP are, and that
// oracle_replay_test checks on every platform, these libraries or not.
//
// Plain text, so the same file serves every byte order and word size: a first line naming the
// format, then one case a line, its kind first, the fields separated by single spaces. Words are
// hexadecimal without a prefix (16 digits for 64 bits, 8 for 32); counts, exponents and integer
// results are signed decimal. By kind, after the kind's name:
//
//   double_constructor       x expected         x the double's bit pattern
//   long_double_constructor  sign m p expected  x = sign m * 2^p, sign + or -, m 64 bits
//   multiply                 a b expected       raw long_fixed values
//   divide                   a b expected
//   shift_left               v n expected       v << n
//   shift_right              v n expected       v >> n
//   wide_mul                 a b p0 p1 p2 p3 a_after b_after
//   wide_div                 16 words before, then 16 after: dividend, divisor, quotient and
//                            remainder, words 0 to 3 each
//   integer_conversions      v trunc round ceil floor abs
//   to_long_double           v, then for 53, 64 and 113 bits of precision in turn: sign
//                            significand_high significand_low exponent (±(h * 2^64 + l) * 2^e)
//   render_double            x text             the default rendering of the double x
//   to_chars_shortest        v text             the shortest text of the raw value v
//   to_chars_fixed           v precision text   v with `precision` decimals
//   from_chars               text expected      the raw value read, or out_of_range
//
// The saturating, checked and rounded arithmetic and the exact conversions give answers of
// three fields: the rounded result modulo 2^64, the same saturated, and 1 when they differ or
// there is no result (else 0). "Each direction" is four answers, rounding to nearest even,
// toward zero, toward minus and toward plus infinity in turn.
//
//   bounded_sum              a b, the answers of a + b, a - b and -a
//   rounded_product          a b, each direction's answer of a * b
//   rounded_quotient         a b, each direction's answer of a / b (b may be 0)
//   rounded_shift            v n, each direction's answer of v * 2^n, then of v * 2^-n
//   from_float               x, each direction's answer of x * 2^32 (x the float's bit pattern)
//   from_double              x, the same for a double
//   from_long_double         sign m p, the same for x = sign m * 2^p
//   to_floating              v f d              v / 2^32 as a float and a double, bit patterns
//   to_integer               v, v / 2^32 rounded in each direction (signed decimal)
//   from_integer             i, the answers for the pattern i read as signed and as unsigned
//
// Each elementary function of tests/support/elementary_functions.hpp is a kind of its own name:
//   a unary function    x expected checked     the plain form's raw result, and 1 where the
//                                              checked form has a value (the same), else 0
//   a binary function   a b expected checked   f(a, b) likewise

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace oracle_cases {

inline constexpr std::string_view format_line = "long_fixed oracle cases, format 1";

inline constexpr std::string_view double_constructor = "double_constructor";
inline constexpr std::string_view long_double_constructor = "long_double_constructor";
inline constexpr std::string_view multiply = "multiply";
inline constexpr std::string_view divide = "divide";
inline constexpr std::string_view shift_left = "shift_left";
inline constexpr std::string_view shift_right = "shift_right";
inline constexpr std::string_view wide_mul = "wide_mul";
inline constexpr std::string_view wide_div = "wide_div";
inline constexpr std::string_view integer_conversions = "integer_conversions";
inline constexpr std::string_view to_long_double = "to_long_double";
inline constexpr std::string_view render_double = "render_double";
inline constexpr std::string_view bounded_sum = "bounded_sum";
inline constexpr std::string_view rounded_product = "rounded_product";
inline constexpr std::string_view rounded_quotient = "rounded_quotient";
inline constexpr std::string_view rounded_shift = "rounded_shift";
inline constexpr std::string_view from_float = "from_float";
inline constexpr std::string_view from_double = "from_double";
inline constexpr std::string_view from_long_double = "from_long_double";
inline constexpr std::string_view to_floating = "to_floating";
inline constexpr std::string_view to_integer = "to_integer";
inline constexpr std::string_view from_integer = "from_integer";
inline constexpr std::string_view to_chars_shortest = "to_chars_shortest";
inline constexpr std::string_view to_chars_fixed = "to_chars_fixed";
inline constexpr std::string_view from_chars_text = "from_chars";
inline constexpr std::string_view out_of_range = "out_of_range";
// The elementary functions go by their own names (test_support::name_of).

// The precisions of to_long_double's expected values, in their order on the line.
inline constexpr int long_double_precisions[] = {53, 64, 113};

inline std::string hex_word(std::uint64_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int place = digits - 1; place >= 0; --place) {
    text[static_cast<std::size_t>(place)] = "0123456789abcdef"[value & 0xF];
    value >>= 4;
  }
  return text;
}
inline std::string hex64(std::uint64_t value) {
  return hex_word(value, 16);
}
inline std::string hex32(std::uint32_t value) {
  return hex_word(value, 8);
}

// The fields of one line, split at single spaces.
inline std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  while (true) {
    const std::size_t space = line.find(' ');
    fields.push_back(line.substr(0, space));
    if (space == std::string_view::npos) return fields;
    line.remove_prefix(space + 1);
  }
}

// A field as a number, or false when it is not one (in full) or out of range.
template <class Integer>
bool parse(std::string_view field, Integer& value, int base) {
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value, base);
  return error == std::errc{} && stop == end;
}

}  // namespace oracle_cases
