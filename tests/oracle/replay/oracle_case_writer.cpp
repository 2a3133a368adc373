// Writes a file of oracle cases (the format is in replay/oracle_case_file.hpp): random inputs of
// every kind with the answers of the MPFR and GMP oracles, none of the project's code involved,
// for oracle_replay_test to check on platforms without these libraries.
//
//   oracle_case_writer FILE [CASES_PER_KIND [SEED]]
//
// CASES_PER_KIND defaults to 100000 and SEED to the oracle tests' default seed; both may be
// decimal or hexadecimal (0x...).

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "oracle/inputs/bounded_inputs.hpp"
#include "oracle/inputs/circular_hard_cases.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/circular_model.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/replay/oracle_case_file.hpp"
#include "support/elementary_functions.hpp"

namespace {

using oracle_cases::hex32;
using oracle_cases::hex64;

// Takes a flag and not a number, so the sign of -0.0, whose magnitude has none, can still be
// written.
std::string sign_text(bool negative) {
  return negative ? "-" : "+";
}

// The fields of a line, separated by single spaces.
class line_fields {
 public:
  // The space goes before a field, and only once text_ holds something, so a line neither starts
  // nor ends with a separator. A field must hold no space itself: fields_of splits at each one and
  // the later fields would move along.
  line_fields& operator<<(const std::string& field) {
    if (!text_.empty()) text_ += ' ';
    text_ += field;
    return *this;
  }
  // Word 0, the least significant, comes first: the 128-bit value 1 is written 00000001 00000000
  // 00000000 00000000.
  line_fields& operator<<(const oracle::record& r) {
    for (const std::uint32_t word : r) *this << hex32(word);
    return *this;
  }
  // 16 words in the order the file format gives for wide_div. The replay side finds them by
  // position alone, so the order can't change here without changing there.
  line_fields& operator<<(const oracle::division_records& r) {
    return *this << r.dividend << r.divisor << r.quotient << r.remainder;
  }
  // One answer is three fields: the result modulo 2^64, the saturated result, then the flag.
  line_fields& operator<<(const oracle::bounded_answer& a) {
    return *this << hex64(a.wrapped) << hex64(a.saturated) << std::string(a.overflow ? "1" : "0");
  }
  // A reference into this object. The callers often build the line as a temporary, and their
  // lambdas return std::string by value, so the text is copied before the temporary goes.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Holds the stream by reference, so the stream must outlive the writer. Nothing here tests it for
// errors: a failed stream stays failed, and main tests it once after the last case.
class case_writer {
 public:
  case_writer(std::ostream& out, std::uint64_t cases_per_kind, std::uint64_t seed)
      : out_(out), cases_per_kind_(cases_per_kind), seed_(seed) {}

  // Draws cases of one kind until cases_per_kind are written: a draw whose line is empty (no
  // answer to check: out of range, a zero divisor) is not counted. Gives up after ten times as
  // many draws as cases.
  void write(std::string_view kind, const std::function<std::string(oracle::case_random&)>& line) {
    // The random stream is derived from the kind's name, so a kind's cases depend on the seed, its
    // name and the index of the draw. Adding or reordering kinds leaves the cases of the others as
    // they were; renaming a kind changes its own.
    const std::uint64_t stream = oracle::name_hash("replay " + std::string(kind));
    std::uint64_t written = 0;
    // index counts draws and written counts cases. 100000 cases allow up to 1000000 draws, so a
    // kind whose draws are mostly rejected still ends, perhaps with fewer cases than asked for;
    // the count printed below shows it.
    for (std::uint64_t index = 0; written < cases_per_kind_ && index < 10 * cases_per_kind_;
         ++index) {
      // A new generator for each draw: how many numbers one case takes, or whether it is rejected,
      // doesn't shift the cases after it.
      oracle::case_random random(seed_, stream, index);
      const std::string fields = line(random);
      if (fields.empty()) continue;
      out_ << kind << ' ' << fields << '\n';
      ++written;
    }
    std::cout << "oracle_case_writer: " << written << " " << kind << " cases\n";
  }

  // Writes the given cases of one kind as they are (those of a table).
  void write_all(std::string_view kind, const std::vector<std::string>& lines) {
    for (const std::string& fields : lines) out_ << kind << ' ' << fields << '\n';
    std::cout << "oracle_case_writer: " << lines.size() << " more " << kind << " cases\n";
  }

 private:
  std::ostream& out_;
  std::uint64_t cases_per_kind_;
  std::uint64_t seed_;
};

// The answers of one operation in each rounding direction, in the order of fixedpoint::rounding.
template <class Answer>
line_fields& in_every_direction(line_fields& line, const Answer& answer) {
  // The order of all_directions is the order of the columns, which carry no label. With bounded
  // answers the four directions add 12 fields.
  for (const oracle::direction d : oracle::all_directions) line << answer(d);
  return line;
}

// |x| = m * 2^p for the 64-bit significand m of an x87 extended value.
line_fields& x87_fields(line_fields& line, long double x) {
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(x), &exponent);  // [1/2, 1), or 0
  // The fraction times 2^64 lies in [2^63, 2^64), so it fits 64 bits with the top bit set, and the
  // exponent drops by 64 to match. For x = 1 the fraction is 1/2 and the exponent 1, giving m =
  // 8000000000000000 and p = -63. Zero gives m = 0 and p = -64.
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return line << sign_text(std::signbit(x)) << hex64(significand) << std::to_string(exponent - 64);
}

// Each case draws its inputs, writes them, then adds the oracle's answers. The draws are separate
// statements, which fixes their order and so the inputs that a seed gives.
void write_bounded_cases(case_writer& writer) {
  writer.write(oracle_cases::bounded_sum, [](oracle::case_random& random) {
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    return (line_fields() << hex64(a) << hex64(b) << oracle::reference_bounded_sum(a, b)
                          << oracle::reference_bounded_difference(a, b)
                          << oracle::reference_bounded_negation(a))
        .text();
  });
  writer.write(oracle_cases::rounded_product, [](oracle::case_random& random) {
    const oracle::operand_pair o = oracle::random_factors(random);
    line_fields line;
    line << hex64(o.a) << hex64(o.b);
    return in_every_direction(line, [&](oracle::direction d) {
             return oracle::reference_rounded_product(o.a, o.b, d);
           }).text();
  });
  writer.write(oracle_cases::rounded_quotient, [](oracle::case_random& random) {
    // A zero divisor is kept here, unlike in the divide kind: the answer has a field that says
    // there is no result.
    const oracle::operand_pair o = oracle::random_division_operands(random);
    line_fields line;
    line << hex64(o.a) << hex64(o.b);
    return in_every_direction(line, [&](oracle::direction d) {
             return oracle::reference_rounded_quotient(o.a, o.b, d);
           }).text();
  });
  writer.write(oracle_cases::rounded_shift, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    const std::int16_t n = oracle::random_shift_count(random);
    line_fields line;
    line << hex64(v) << std::to_string(n);
    // The line is extended in place, so the returned reference isn't needed; the second call adds
    // the answers for the opposite shift after these.
    in_every_direction(line, [&](oracle::direction d) {
      return oracle::reference_rounded_shift(v, n, d);
    });
    return in_every_direction(line, [&](oracle::direction d) {
             // Widened to int before the negation, so -32768 becomes 32768. The shift_right kind
             // below differs: there the count is negated in 16 bits.
             return oracle::reference_rounded_shift(v, -int{n}, d);
           }).text();
  });
  writer.write(oracle_cases::from_float, [](oracle::case_random& random) {
    const float x = oracle::random_float_for_exact_conversion(random);
    line_fields line;
    line << hex32(std::bit_cast<std::uint32_t>(x));
    return in_every_direction(line, [&](oracle::direction d) {
             // Every float is exactly a double, so widening adds no rounding and the model for
             // doubles serves both kinds.
             return oracle::reference_from_floating(static_cast<double>(x), d);
           }).text();
  });
  writer.write(oracle_cases::from_double, [](oracle::case_random& random) {
    const double x = oracle::random_double_for_exact_conversion(random);
    line_fields line;
    line << hex64(std::bit_cast<std::uint64_t>(x));
    return in_every_direction(line, [&](oracle::direction d) {
             return oracle::reference_from_floating(x, d);
           }).text();
  });
  writer.write(oracle_cases::from_long_double, [](oracle::case_random& random) {
    const long double x = oracle::random_long_double_for_exact_conversion(random);
    if (!std::isfinite(x)) return std::string();  // NaN and the infinities come as doubles
    line_fields line;
    x87_fields(line, x);
    return in_every_direction(line, [&](oracle::direction d) {
             return oracle::reference_from_floating(x, d);
           }).text();
  });
  writer.write(oracle_cases::to_floating, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw_for_floating(random);
    return (line_fields() << hex64(v)
                          << hex32(std::bit_cast<std::uint32_t>(oracle::reference_exact_float(v)))
                          << hex64(std::bit_cast<std::uint64_t>(oracle::reference_exact_double(v))))
        .text();
  });
  writer.write(oracle_cases::to_integer, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    line_fields line;
    line << hex64(v);
    // For v = fffffffe80000000, which is -1.5, the four fields are -2, -1, -2 and -1.
    for (const oracle::direction d : oracle::all_directions) {
      line << std::to_string(oracle::reference_rounded_integer(v, d));
    }
    return line.text();
  });
  writer.write(oracle_cases::from_integer, [](oracle::case_random& random) {
    // One branch shifts a random word right by up to 63 bits, which gives integers of widely
    // varying length. The other stays within 2 of 2^31, where the integer part stops fitting: 2^31
    // - 1 is representable and 2^31 is not. A negative offset wraps when cast and the sum wraps
    // back, so -2 gives 2^31 - 2.
    const std::uint64_t pattern =
        random.coin() ? random.next() >> random.between(0, 63)
                      : (std::uint64_t{1} << 31) +
                            static_cast<std::uint64_t>(random.between(std::int64_t{-2}, std::int64_t{2}));
    // Negated as unsigned, so the most negative pattern gives its magnitude 2^63 without signed
    // overflow.
    const std::uint64_t signed_magnitude = (pattern >> 63) != 0 ? 0 - pattern : pattern;
    // One pattern, two readings: all ones is -1 as signed, passed as a sign and the magnitude 1,
    // and 2^64 - 1 as unsigned.
    return (line_fields() << hex64(pattern)
                          << oracle::reference_from_integer((pattern >> 63) != 0, signed_magnitude)
                          << oracle::reference_from_integer(false, pattern))
        .text();
  });
}

// One case of a listed function: the arguments, the plain result and whether the checked form
// has one; empty where the oracle cannot round.
std::string elementary_case(oracle::elementary_function f, const oracle::arguments& args) {
  const oracle::elementary_result r = oracle::expected(f, args);
  if (r.undecided) return std::string();
  line_fields line;
  line << hex64(static_cast<std::uint64_t>(args.a));
  // A unary function's line leaves b out, so it has three fields after the kind and a binary
  // function's has four.
  if (test_support::is_binary(f)) line << hex64(static_cast<std::uint64_t>(args.b));
  // The plain result is written even when the checked form has no value; the last field tells the
  // two situations apart.
  return (line << hex64(static_cast<std::uint64_t>(r.raw)) << std::string(r.has_value ? "1" : "0"))
      .text();
}

// Random cases of every listed function, then the table of the circular functions' arguments
// nearest a rounding boundary.
void write_elementary_cases(case_writer& writer) {
  for (const test_support::elementary_descriptor& d : test_support::elementary_functions) {
    writer.write(d.name, [f = d.function](oracle::case_random& random) {
      return elementary_case(f, oracle::random_arguments(f, random));
    });
    std::vector<std::string> lines;
    for (const oracle::hard_case& c : oracle::circular_hard_cases) {
      // A function without rows in the table leaves lines empty, and then nothing more is written
      // for it.
      if (oracle::listed(c.function) == d.function)
        lines.push_back(elementary_case(d.function, {c.a, c.b}));
    }
    if (!lines.empty()) writer.write_all(d.name, lines);
  }
}

// Base 0 lets the prefix choose: 0x10 is 16, 10 is ten, and a leading 0 means octal, so 010 is 8.
std::uint64_t number_argument(const char* text, const char* what) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 0);
  // Each test catches what the others miss. For an empty text strtoull stops at the terminator,
  // just as after a full number. It also accepts a minus sign and wraps, so -1 would become 2^64 -
  // 1.
  if (*text == '\0' || *end != '\0' || *text == '-') {
    std::cerr << "oracle_case_writer: " << what << " \"" << text << "\" is not a number\n";
    std::exit(2);
  }
  return value;
}

}  // namespace

// Exits with 2 for a bad command line and 1 when the file can't be opened or written.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: oracle_case_writer FILE [CASES_PER_KIND [SEED]]\n";
    return 2;
  }
  // Both numbers are read before the file is opened, because opening it empties an existing file:
  // a mistyped argument leaves the old cases in place.
  const std::uint64_t cases_per_kind =
      argc > 2 ? number_argument(argv[2], "the number of cases") : 100'000;
  const std::uint64_t seed = argc > 3 ? number_argument(argv[3], "the seed") : oracle::default_seed;
  std::ofstream out(argv[1]);
  if (!out) {
    std::cerr << "oracle_case_writer: cannot write " << argv[1] << "\n";
    return 1;
  }
  out << oracle_cases::format_line << '\n';
  case_writer writer(out, cases_per_kind, seed);
  // Shared by the next two kinds, whose lambdas capture it by reference, as it can't be copied.
  oracle::conversion_model conversion;

  // The return type is spelled out because the lambda returns both a literal and a std::string,
  // from which none could be deduced.
  writer.write(oracle_cases::double_constructor, [&](oracle::case_random& random) -> std::string {
    const double x = oracle::random_double_for_conversion(random).value;
    const oracle::conversion_result expected = conversion.from_double(x);
    if (!expected.converts) return "";
    return (line_fields() << hex64(std::bit_cast<std::uint64_t>(x)) << hex64(expected.bits)).text();
  });

  writer.write(oracle_cases::long_double_constructor, [&](oracle::case_random& random) {
    const long double x = oracle::random_long_double_for_conversion(random).value;
    const oracle::conversion_result expected = conversion.from_long_double(x);
    // This also keeps infinities and NaN, which the model rejects, away from x87_fields.
    if (!expected.converts) return std::string();
    // x as sign, 64-bit significand and exponent, exact for the extended values that the
    // generator makes.
    line_fields line;
    return (x87_fields(line, x) << hex64(expected.bits)).text();
  });

  writer.write(oracle_cases::multiply, [](oracle::case_random& random) {
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    return (line_fields() << hex64(a) << hex64(b) << hex64(oracle::reference_product(a, b))).text();
  });

  writer.write(oracle_cases::divide, [](oracle::case_random& random) {
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    // Tested before the oracle is asked, since reference_quotient is defined only for a divisor
    // other than 0.
    if (b == 0) return std::string();
    return (line_fields() << hex64(a) << hex64(b) << hex64(oracle::reference_quotient(a, b)))
        .text();
  });

  writer.write(oracle_cases::shift_left, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    const std::int16_t n = oracle::random_shift_count(random);
    return (line_fields() << hex64(v) << std::to_string(n) << hex64(oracle::reference_shift(v, n)))
        .text();
  });

  writer.write(oracle_cases::shift_right, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    const std::int16_t n = oracle::random_shift_count(random);
    // In int, -n would be 32768 for the lowest count, which 16 bits can't hold; it wraps to -32768
    // again. Every other count just changes sign, 5 to -5.
    const int count = n == INT16_MIN ? INT16_MIN : -n;  // negated in 16 bits
    return (line_fields() << hex64(v) << std::to_string(n)
                          << hex64(oracle::reference_shift(v, count)))
        .text();
  });

  writer.write(oracle_cases::wide_mul, [](oracle::case_random& random) {
    const std::uint64_t a = oracle::random_raw(random);
    const std::uint64_t b = oracle::random_raw(random);
    // For a = -1 and b = 2 as raw integers the product's words are fffffffe and three times
    // ffffffff, and the factors afterwards hold 1 and 2.
    const oracle::wide_mul_result expected = oracle::reference_wide_mul(a, b);
    return (line_fields() << hex64(a) << hex64(b) << expected.product << hex64(expected.a_after)
                          << hex64(expected.b_after))
        .text();
  });

  writer.write(oracle_cases::wide_div, [](oracle::case_random& random) {
    const oracle::division_records before = oracle::random_division_records(random);
    if (!oracle::has_nonzero_divisor(before)) return std::string();
    // All 16 words are written on both sides, the untouched ones too, so a check can also see a
    // word changed that should have kept its value.
    return (line_fields() << before << oracle::reference_wide_div(before)).text();
  });

  writer.write(oracle_cases::integer_conversions, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    // For v = fffffffe80000000, which is -1.5, the results are -1, -2, -1 and -2, and the
    // magnitude is 0000000180000000.
    const oracle::integer_conversions expected = oracle::reference_integer_conversions(v);
    return (line_fields() << hex64(v) << std::to_string(expected.truncated)
                          << std::to_string(expected.rounded) << std::to_string(expected.ceiling)
                          << std::to_string(expected.floored) << hex64(oracle::reference_abs(v)))
        .text();
  });

  writer.write(oracle_cases::to_long_double, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw(random);
    line_fields line;
    line << hex64(v);
    // Four fields for each precision. The significand takes two words because 113 bits don't fit
    // one; 1.0 is + with words 0 and 1 and exponent 0 at every precision.
    for (const int precision : oracle_cases::long_double_precisions) {
      const oracle::binary_value expected = oracle::reference_to_long_double(v, precision);
      line << sign_text(expected.negative) << hex64(expected.significand_high)
           << hex64(expected.significand_low) << std::to_string(expected.exponent);
    }
    return line.text();
  });

  write_bounded_cases(writer);

  // The texts of 64-bit arithmetic, which the facet writes on every platform. Those that 113-bit
  // (binary128) arithmetic would write differently, for a value within a few units of the 64th
  // bit of a rounding boundary, are counted: they show that the file holds such cases.
  oracle::rendering_model extended_rendering(64);
  // Serves only the count below; its texts don't go into the file.
  oracle::rendering_model quadruple_rendering(113);
  std::uint64_t differing_texts = 0;
  writer.write(oracle_cases::render_double, [&](oracle::case_random& random) {
    const double x = oracle::random_double_for_rendering(random);
    const std::string text = extended_rendering.render(x);
    if (text != quadruple_rendering.render(x)) ++differing_texts;
    return (line_fields() << hex64(std::bit_cast<std::uint64_t>(x)) << text).text();
  });
  std::cout << "oracle_case_writer: " << differing_texts
            << " of the doubles have texts that 113-bit arithmetic would write differently\n";

  writer.write(oracle_cases::to_chars_shortest, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw_for_text(random);
    return (line_fields() << hex64(v) << oracle::reference_shortest_text(v)).text();
  });

  writer.write(oracle_cases::to_chars_fixed, [](oracle::case_random& random) {
    const std::uint64_t v = oracle::random_raw_for_text(random);
    const int precision = oracle::random_precision(random);
    // At precision 0 the value 0.5 is a tie and rounds to the even 0; -0.5 does too, but keeps its
    // minus sign.
    return (line_fields() << hex64(v) << std::to_string(precision)
                          << oracle::reference_fixed_text(v, precision))
        .text();
  });

  writer.write(oracle_cases::from_chars_text, [](oracle::case_random& random) {
    const std::string text = oracle::random_decimal_text(random);
    // A text outside the range is still a case, with a word in place of the raw value, so the
    // refusal is checked as well.
    const oracle::text_reading expected = oracle::reference_from_chars(text);
    return (line_fields() << text
                          << (expected.in_range ? hex64(expected.raw)
                                                : std::string(oracle_cases::out_of_range)))
        .text();
  });
  write_elementary_cases(writer);

  // Closing writes out what is still buffered, and a failure there, such as a full disk, shows
  // only afterwards. The test has to follow it.
  out.close();
  if (!out) {
    std::cerr << "oracle_case_writer: writing " << argv[1] << " failed\n";
    return 1;
  }
  return 0;
}
