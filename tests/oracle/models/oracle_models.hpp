#pragma once

// The oracles: long_fixed's rules restated in MPFR (binary floating point, each operation
// correctly rounded at a chosen precision) and GMP (exact integers and rationals), without any of
// the project's code. The tests compare the project with these, and oracle_case_writer writes
// their answers out for the platforms that have neither library.
//
// Raw values are the 64-bit two's-complement patterns of long_fixed (int_part over frac_part).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace oracle {

// Four 32-bit words, word 0 least significant: the kernels' records.
using record = std::array<std::uint32_t, 4>;

// The conversion of a floating value into long_fixed, carried out step by step: a = |x|; the
// integer word is the low 32 bits of trunc(a); d = a - that word read as unsigned, and
// p = d * 4294967295, both rounded to 64 bits, nearest even; for a double p is rounded once
// more to 53 bits; the fraction word is the low 32 bits of ceil(p); the words are negated when
// x < 0 (-0.0 is not). A magnitude of 2^32 or more, an infinity or a NaN is rejected.
struct conversion_result {
  bool converts = false;
  std::uint64_t bits = 0;
  // The exact product d * 4294967295 lay halfway between two 64-bit values.
  bool product_was_64_bit_tie = false;
  // The 64-bit product lay halfway between two 53-bit values (double only).
  bool product_was_53_bit_tie = false;
};

class conversion_model {
 public:
  conversion_model();
  ~conversion_model();
  conversion_model(const conversion_model&) = delete;
  conversion_model& operator=(const conversion_model&) = delete;

  conversion_result from_double(double x);
  // A long double with more than 64 significand bits (binary128) is first rounded to 64 bits,
  // nearest even, as the extended format would hold it.
  conversion_result from_long_double(long double x);

 private:
  struct variables;
  std::unique_ptr<variables> variables_;
};

// * : floor(Va * Vb / 2^32) modulo 2^64.
std::uint64_t reference_product(std::uint64_t a, std::uint64_t b);
// / : trunc(Va * 2^32 / Vb) modulo 2^64, for Vb not 0.
std::uint64_t reference_quotient(std::uint64_t a, std::uint64_t b);
// wide_shift by count, the full distance: v * 2^count modulo 2^64 for a count of 0 or more,
// trunc(v / 2^-count) for a negative one. v << n shifts by n, v >> n by the 16-bit negation of n.
std::uint64_t reference_shift(std::uint64_t v, int count);

struct wide_mul_result {
  record product{};           // Va * Vb modulo 2^128
  std::uint64_t a_after = 0;  // |Va| and |Vb| modulo 2^64: each factor holds its magnitude
  std::uint64_t b_after = 0;
};
wide_mul_result reference_wide_mul(std::uint64_t a, std::uint64_t b);

// The four records of wide_div, before or after the call.
struct division_records {
  record dividend{};
  record divisor{};
  record quotient{};
  record remainder{};
};
// False when the divisor's magnitude (words 0-2 after its sign step) is 0: the divide-error trap.
bool has_nonzero_divisor(const division_records& before);
// wide_div: a negative dividend (bit 31 of word 2) has words 1-2 negated as one 64-bit number, a
// negative divisor (bit 31 of word 1) words 0-1; N and D are then words 0-2 of each, unsigned.
// The quotient's words 0-2 take q = floor(N / D), words 0-1 negated when exactly one operand was
// negative; the remainder's words 0-2 take N - q * D and its digit 6 (low half of word 3) 0; the
// divisor's digit 6 becomes 0 when N has a non-zero digit 5 (N >= 2^80). Every other word and
// digit keeps what it held.
division_records reference_wide_div(const division_records& before);

// trunc, round (halves away from zero), ceil and floor of V / 2^32 from exact rationals, with
// the stated 32-bit results outside the range where they are exact: ceil wraps modulo 2^32;
// round gives -2147483648 for 2147483647.5, -2147483647 above it, and 2147483647 strictly between
// -2147483648 and -2147483647.5.
struct integer_conversions {
  std::int32_t truncated = 0;
  std::int32_t rounded = 0;
  std::int32_t ceiling = 0;
  std::int32_t floored = 0;
};
integer_conversions reference_integer_conversions(std::uint64_t raw);
// |V| modulo 2^64: the most negative value is its own magnitude.
std::uint64_t reference_abs(std::uint64_t raw);

// A binary value ±significand * 2^exponent, the significand odd (or 0 with exponent 0), in at
// most 128 bits: significand_high * 2^64 + significand_low.
struct binary_value {
  bool negative = false;
  std::uint64_t significand_high = 0;
  std::uint64_t significand_low = 0;
  int exponent = 0;
  friend bool operator==(const binary_value&, const binary_value&) = default;
};
// to_long_double at a precision of `precision` bits (2 to 128): with i the integer word and w the
// fraction word of |V| (read as unsigned), w / 4294967295 rounded, plus i rounded again, nearest
// even both times, then the sign of V.
binary_value reference_to_long_double(std::uint64_t raw, int precision);
// The same at the precision of this platform's long double, as a long double.
long double reference_to_long_double(std::uint64_t raw);

// The stream rendering of a value under the default settings, the arithmetic done at
// `precision` bits (64 for the x87 format): see rendering_model.cpp for the steps.
class rendering_model {
 public:
  explicit rendering_model(int precision);
  ~rendering_model();
  rendering_model(const rendering_model&) = delete;
  rendering_model& operator=(const rendering_model&) = delete;

  std::string render(double v);
  std::string render(long double v);

 private:
  struct variables;
  std::unique_ptr<variables> variables_;
};

// The decimal text (text_model.cpp: the model of format_text_model.hpp on long_fixed's format).
// A complete decimal text [+|-] digits [. digits] [(e|E) [+|-] digits] read exactly and rounded
// once to the nearest multiple of 2^-32, ties to even; in_range when that lies in
// [-2^31, 2^31 - 2^-32], and raw its pattern then.
struct text_reading {
  bool in_range = false;
  std::uint64_t raw = 0;
};
text_reading reference_from_chars(std::string_view text);
// The value with `precision` decimals (0 or more), rounded to nearest even; a negative value
// keeps its '-' when it rounds to 0.
std::string reference_fixed_text(std::uint64_t raw, int precision);
// The text with the fewest decimals that reference_from_chars reads back to the value; of two,
// the one nearer the value, and of two as near, the one with an even last digit.
std::string reference_shortest_text(std::uint64_t raw);

}  // namespace oracle
