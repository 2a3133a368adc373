// Checks long_fixed against the answers of the MPFR and GMP oracles read from a file that
// oracle_case_writer wrote, for the platforms that have neither library (the cross targets).
// The file is named by FIXEDPOINT_ORACLE_CASE_FILE; without it every test here is skipped. It
// may also name a directory of one such file per kind, <kind>.txt (.ci/cross-test splits the
// file so, since reading all of it for each kind is most of a replay's time under qemu).
//
// The expected words are the same everywhere. to_long_double is expected at the precision of
// this platform's long double (53, 64 or 113 bits): the file holds its value at each. The
// rendering texts are those of 64-bit arithmetic, which the facet does on every platform, in
// long double on the x87 and in software elsewhere.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "fixed/elementary.hpp"
#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"
#include "fixed/long_fixed_conversions.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "fixed/long_fixed_integer_conversions.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/rounding.hpp"
#include "oracle_case_file.hpp"
#include "rendering/time_rendering.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::to_bits;
using fields = std::vector<std::string_view>;

// The environment is consulted anew for each replayed kind, and the skip message quotes this name.
constexpr const char* case_file_variable = "FIXEDPOINT_ORACLE_CASE_FILE";

// The lines of one kind of case from the file, with their line numbers.
struct case_lines {
  std::string path;     // empty when no file is named
  std::string problem;  // why the file cannot be used, if it cannot
  // Each entry is the text after the kind and its space, so the first field of a case is at index
  // 0 in the checks.
  std::vector<std::string> lines;
  // Parallel to lines: entry i is the 1-based line of the file that lines[i] came from, so a
  // failure can be printed as path:line.
  std::vector<std::size_t> line_numbers;
};

// The result has three states that replay tells apart: an empty path means skip, a non-empty
// problem means fail, and otherwise lines holds the cases, possibly none. On a problem the path
// stays set, so that a file that is named but unusable fails the test and does not skip it.
case_lines read_cases(std::string_view kind) {
  case_lines read;
  const char* path = std::getenv(case_file_variable);
  // A variable that is set but empty counts as unset, which lets a script pass it on
  // unconditionally.
  if (path == nullptr || *path == '\0') return read;
  read.path = path;
  // A path that does not exist is not a directory, so it goes on unchanged to the open below and
  // is reported there as a problem.
  if (std::filesystem::is_directory(read.path)) {
    read.path = (std::filesystem::path(path) / (std::string(kind) + ".txt")).string();
  }
  std::ifstream in(read.path);
  if (!in) {
    read.problem = "cannot open " + read.path;
    return read;
  }
  std::string line;
  // The first line must equal the format line exactly. An empty file fails here too, since getline
  // then reads nothing.
  if (!std::getline(in, line) || line != oracle_cases::format_line) {
    read.problem =
        read.path + " does not start with \"" + std::string(oracle_cases::format_line) + "\"";
    return read;
  }
  for (std::size_t number = 2; std::getline(in, line); ++number) {
    // The size test keeps line[kind.size()] within the text, and the space test stops a kind from
    // taking the lines of a longer one: "exp2 ..." begins with "exp", but has '2' where the space
    // must be. Lines of other kinds are passed over silently.
    if (line.size() > kind.size() && line.compare(0, kind.size(), kind) == 0 &&
        line[kind.size()] == ' ') {
      read.lines.push_back(line.substr(kind.size() + 1));
      read.line_numbers.push_back(number);
    }
  }
  return read;
}

// ok is only ever lowered here: parse runs first and its result is then combined with the old ok,
// so a good field cannot hide an earlier bad one. A check can therefore read all its fields and
// test ok once, before it uses the values.
std::uint64_t hex_field(std::string_view field, bool& ok) {
  std::uint64_t value = 0;
  ok = oracle_cases::parse(field, value, 16) && ok;
  return value;
}
template <class Integer>
Integer decimal_field(std::string_view field, bool& ok) {
  // Integer is the type the field is parsed into, so callers name the type of the argument they
  // need, such as std::int16_t for a shift count. ok is combined in the same way as in hex_field.
  Integer value = 0;
  ok = oracle_cases::parse(field, value, 10) && ok;
  return value;
}

// A raw value, which the file writes as its 64-bit pattern in hexadecimal.
std::int64_t raw_field(std::string_view field, bool& ok) {
  // The conversion keeps the bits: ffffffffffffffff becomes -1, and 8000000000000000 the lowest
  // raw value.
  return static_cast<std::int64_t>(hex_field(field, ok));
}

// Runs check on the fields (after the kind) of every case of one kind. check returns "" for a
// case that passes and a description otherwise, and sets ok to false on a malformed line.
using case_check = std::function<std::string(const fields&, bool& ok)>;

// GTEST_SKIP and the ASSERT macros return from this function only, not from the test that called
// it. A test with work left after replay has to ask IsSkipped() itself, and a test that replays
// several kinds goes on to the next one after a failure here.
void replay(std::string_view kind, std::size_t field_count, const case_check& check) {
  const case_lines file = read_cases(kind);
  if (file.path.empty()) {
    GTEST_SKIP() << "no case file: set " << case_file_variable
                 << " to a file written by oracle_case_writer";
  }
  ASSERT_TRUE(file.problem.empty()) << file.problem;
  // Without this a kind that is absent from the file would pass, as the loop would have nothing to
  // compare.
  ASSERT_GT(file.lines.size(), 0U) << file.path << " holds no " << kind << " cases";
  std::size_t mismatches = 0;
  for (std::size_t index = 0; index < file.lines.size(); ++index) {
    // A reference into file.lines and not a copy, so that the string views made from it have
    // storage that outlasts the check.
    const std::string& line = file.lines[index];
    const fields all = oracle_cases::fields_of(line);
    // The count is tested before check runs, which is what allows the checks to index f up to
    // field_count - 1 without looking at its size. A line with the wrong count never reaches
    // check.
    bool ok = all.size() == field_count;
    const std::string failure = ok ? check(all, ok) : "";
    const std::string place = file.path + ":" + std::to_string(file.line_numbers[index]);
    // ok is tested before the failure text, because a check returns "" for a malformed case and
    // that must not count as a pass. A malformed line ends the replay of this kind, whereas a
    // mismatch lets it go on.
    ASSERT_TRUE(ok) << place << ": malformed " << kind << " case: " << line;
    // The increment stands before the limit so that every mismatch is counted while only the first
    // ten are described. With 25 mismatches there are ten detailed failures, and the last
    // expectation reports 25.
    if (!failure.empty() && ++mismatches <= 10) {
      ADD_FAILURE() << place << ": " << kind << " " << line << "\n" << failure;
    }
  }
  EXPECT_EQ(mismatches, 0U) << "of " << file.lines.size() << " " << kind << " cases in "
                            << file.path;
}

std::string got_text(std::uint64_t got) {
  return "got " + oracle_cases::hex64(got);
}

TEST(OracleReplay, DoubleConstructor) {
  replay(oracle_cases::double_constructor, 2, [](const fields& f, bool& ok) -> std::string {
    // The argument is carried as its bit pattern, so no decimal conversion can alter it:
    // 3ff0000000000000 is 1.0, and 8000000000000000 is negative zero.
    const double x = std::bit_cast<double>(hex_field(f[0], ok));
    const std::uint64_t expected = hex_field(f[1], ok);
    if (!ok) return "";
    const std::uint64_t got = to_bits(long_fixed(x));
    return got == expected ? "" : got_text(got);
  });
}

// significand * 2^exponent as this platform's long double, when that holds it exactly.
bool exact_long_double(std::uint64_t significand, int exponent, long double& value) {
  const auto rounded = static_cast<long double>(significand);
  // The order matters. With a 53-bit long double, 2^64 - 1 rounds up to 2^64, and converting that
  // back to uint64_t would be undefined, so it is rejected first. The second test finds lost low
  // bits: 2^53 + 1 rounds to 2^53 and no longer matches.
  if (rounded >= 0x1p64L || static_cast<std::uint64_t>(rounded) != significand) return false;
  value = std::ldexp(rounded, exponent);
  // Scaling back finds a value outside the exponent range. For a long double that is a double,
  // 2^63 * 2^1000 becomes infinity, which stays infinity when scaled back and differs from 2^63.
  // Bits lost in a subnormal result show up in the same way.
  return std::ldexp(value, -exponent) == rounded;
}

// The value sign m * 2^p of a case's first three fields, when this platform's long double holds
// it exactly; false otherwise, and for a malformed case (ok is then false too).
bool x87_case_value(const fields& f, bool& ok, long double& x) {
  ok = ok && (f[0] == "+" || f[0] == "-");
  const std::uint64_t significand = hex_field(f[1], ok);
  const int exponent = decimal_field<int>(f[2], ok);
  long double magnitude = 0.0L;
  // Two outcomes share this false. For a malformed case ok is false and replay fails; for a value
  // that merely does not fit ok stays true, and the caller's "" lets the case pass without being
  // counted as replayed.
  if (!ok || !exact_long_double(significand, exponent, magnitude)) return false;
  x = f[0] == "-" ? -magnitude : magnitude;
  return true;
}

// The cases are values of the x87 extended format. Where long double is narrower (double on
// 32-bit Arm), the cases whose value it holds exactly are replayed, the others passed over.
TEST(OracleReplay, LongDoubleConstructor) {
  // Counts the cases that really reached the constructor, since those passed over look like passes
  // to replay.
  std::size_t replayed = 0;
  replay(oracle_cases::long_double_constructor, 4,
         [&replayed](const fields& f, bool& ok) -> std::string {
           long double x = 0.0L;
           // Read before the value is judged, so a malformed expected field is reported even in a
           // case this platform passes over.
           const std::uint64_t expected = hex_field(f[3], ok);
           if (!x87_case_value(f, ok, x)) return "";
           ++replayed;
           const std::uint64_t got = to_bits(long_fixed(x));
           return got == expected ? "" : got_text(got);
         });
  // After a skip replayed is 0, and the expectations below would turn the skip into a failure.
  if (IsSkipped()) return;
  // A long double with at least 64 significand bits and the exponent range of the x87 format holds
  // every value of that format, so not one case may be passed over. Both conditions are needed, as
  // a type may have enough bits but only the exponent range of a double. The file is read a second
  // time to learn how many cases there are.
  if (LDBL_MANT_DIG >= 64 && LDBL_MIN_EXP <= -16381) {
    EXPECT_EQ(replayed, read_cases(oracle_cases::long_double_constructor).lines.size());
  } else {
    EXPECT_GT(replayed, 0U) << "no case is a value of this long double";
  }
}

// * or / and its in-place form on the two raw operands; neither operand may change.
using binary_operator = long_fixed (*)(const long_fixed&, const long_fixed&);
using in_place_operator = long_fixed& (*)(long_fixed&, const long_fixed&);

// The operator and its in-place form are passed as function pointers, to which the tests'
// captureless lambdas convert.
void replay_binary(std::string_view kind, binary_operator op, in_place_operator in_place_op) {
  replay(kind, 3, [op, in_place_op](const fields& f, bool& ok) -> std::string {
    const long_fixed a = long_fixed::from_raw(raw_field(f[0], ok));
    const long_fixed b = long_fixed::from_raw(raw_field(f[1], ok));
    const std::uint64_t expected = hex_field(f[2], ok);
    if (!ok) return "";
    // The operands are const here, but the copies let the test see a change made behind the const
    // references that op takes.
    const long_fixed a_before = a;
    const long_fixed b_before = b;
    const std::uint64_t got = to_bits(op(a, b));
    if (a != a_before || b != b_before) return "an operand changed";
    // The in-place form changes its left operand, so it gets a copy and a stays as it was.
    long_fixed in_place = a;
    in_place_op(in_place, b);
    // The in-place result is compared with the plain one and not with the expected word, so a
    // disagreement between the two forms gets its own message. If both are wrong in the same way,
    // the comparison below reports it.
    if (to_bits(in_place) != got) {
      return "the in-place form gives " + oracle_cases::hex64(to_bits(in_place));
    }
    return got == expected ? "" : got_text(got);
  });
}

TEST(OracleReplay, Multiply) {
  replay_binary(
      oracle_cases::multiply, [](const long_fixed& a, const long_fixed& b) { return a * b; },
      [](long_fixed& a, const long_fixed& b) -> long_fixed& { return a *= b; });
}

TEST(OracleReplay, Divide) {
  replay_binary(
      oracle_cases::divide, [](const long_fixed& a, const long_fixed& b) { return a / b; },
      [](long_fixed& a, const long_fixed& b) -> long_fixed& { return a /= b; });
}

// One body serves both directions: left chooses between << and >> for the plain and the in-place
// form alike, so the two always shift the same way.
void replay_shift(std::string_view kind, bool left) {
  replay(kind, 3, [left](const fields& f, bool& ok) -> std::string {
    const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
    const auto n = decimal_field<std::int16_t>(f[1], ok);
    const std::uint64_t expected = hex_field(f[2], ok);
    if (!ok) return "";
    long_fixed in_place = v;
    if (left) {
      in_place <<= n;
    } else {
      in_place >>= n;
    }
    const std::uint64_t got = to_bits(left ? v << n : v >> n);
    if (to_bits(in_place) != got) {
      return "the in-place form gives " + oracle_cases::hex64(to_bits(in_place));
    }
    return got == expected ? "" : got_text(got);
  });
}

TEST(OracleReplay, ShiftLeft) {
  replay_shift(oracle_cases::shift_left, true);
}

TEST(OracleReplay, ShiftRight) {
  replay_shift(oracle_cases::shift_right, false);
}

// A space goes before each word, the first included, so callers append the result directly to
// "got" or to the words of another record.
std::string words_text(const std::array<std::uint32_t, 4>& words) {
  std::string text;
  for (const std::uint32_t word : words) {
    text += ' ';
    text += oracle_cases::hex32(word);
  }
  return text;
}

TEST(OracleReplay, WideMul) {
  // The eight fields are the two factors, the four product words in index order, and the two
  // factors as they must be after the call.
  replay(oracle_cases::wide_mul, 8, [](const fields& f, bool& ok) -> std::string {
    fixedpoint::word_pair a;
    fixedpoint::word_pair b;
    fixedpoint::set_bits(a, hex_field(f[0], ok));
    fixedpoint::set_bits(b, hex_field(f[1], ok));
    std::array<std::uint32_t, 4> expected{};
    for (std::size_t word = 0; word < 4; ++word) {
      expected[word] = static_cast<std::uint32_t>(hex_field(f[2 + word], ok));
    }
    const std::uint64_t expected_a = hex_field(f[6], ok);
    const std::uint64_t expected_b = hex_field(f[7], ok);
    if (!ok) return "";
    fixedpoint::wide_record product;
    fixedpoint::wide_mul(a, b, product);
    // wide_mul receives the factors by reference, so their state afterwards is part of the answer
    // and is compared with the file, not with the values they had before.
    if (product.word == expected && to_bits(a) == expected_a && to_bits(b) == expected_b) return "";
    return "got" + words_text(product.word) + ", factors afterwards " +
           oracle_cases::hex64(to_bits(a)) + " " + oracle_cases::hex64(to_bits(b));
  });
}

TEST(OracleReplay, WideDiv) {
  replay(oracle_cases::wide_div, 32, [](const fields& f, bool& ok) -> std::string {
    std::array<fixedpoint::wide_record, 4> records;  // dividend, divisor, quotient, remainder
    std::array<fixedpoint::wide_record, 4> expected;
    // Fields 0 to 15 are the four records before the call and 16 to 31 the same records after it.
    // Word 6, for example, is word 2 of the divisor, and its expected value is field 22.
    for (std::size_t word = 0; word < 16; ++word) {
      records[word / 4].word[word % 4] = static_cast<std::uint32_t>(hex_field(f[word], ok));
      expected[word / 4].word[word % 4] = static_cast<std::uint32_t>(hex_field(f[16 + word], ok));
    }
    if (!ok) return "";
    // The quotient and remainder records also hold words from the file before the call, so a case
    // fixes the complete starting state. All four records are compared afterwards, which covers a
    // change to the dividend or divisor too.
    fixedpoint::wide_div(records[0], records[1], records[2], records[3]);
    std::string got;
    bool same = true;
    for (std::size_t r = 0; r < 4; ++r) {
      // The loop does not stop at the first difference, because the failure text shows all sixteen
      // words.
      same = same && records[r].word == expected[r].word;
      got += words_text(records[r].word);
    }
    return same ? "" : "got" + got;
  });
}

TEST(OracleReplay, IntegerConversions) {
  replay(oracle_cases::integer_conversions, 6, [](const fields& f, bool& ok) -> std::string {
    const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
    // The order trunc, round, ceil, floor is that of the fields, and the array of results below
    // must keep it, since the two are compared as wholes.
    const std::array<std::int32_t, 4> expected = {
        decimal_field<std::int32_t>(f[1], ok), decimal_field<std::int32_t>(f[2], ok),
        decimal_field<std::int32_t>(f[3], ok), decimal_field<std::int32_t>(f[4], ok)};
    const std::uint64_t expected_abs = hex_field(f[5], ok);
    if (!ok) return "";
    const std::array<std::int32_t, 4> got = {fixedpoint::trunc(v), fixedpoint::round(v),
                                             fixedpoint::ceil(v), fixedpoint::floor(v)};
    const std::uint64_t got_abs = to_bits(fixedpoint::abs(v));
    if (got == expected && got_abs == expected_abs) return "";
    return "got trunc " + std::to_string(got[0]) + ", round " + std::to_string(got[1]) + ", ceil " +
           std::to_string(got[2]) + ", floor " + std::to_string(got[3]) + ", abs " +
           oracle_cases::hex64(got_abs);
  });
}

TEST(OracleReplay, ToLongDouble) {
  std::size_t precision_index = 0;
  // Finds which of the listed precisions is this platform's; the position then selects the group
  // of fields to compare with.
  while (precision_index < std::size(oracle_cases::long_double_precisions) &&
         oracle_cases::long_double_precisions[precision_index] != LDBL_MANT_DIG) {
    ++precision_index;
  }
  // This skip is in the test itself, so it leaves the test at once and no file is read.
  if (precision_index == std::size(oracle_cases::long_double_precisions)) {
    GTEST_SKIP() << "the file has no expected values for a long double of " << LDBL_MANT_DIG
                 << " significand bits";
  }
  replay(oracle_cases::to_long_double, 13,
         [precision_index](const fields& f, bool& ok) -> std::string {
           const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
           // Each precision takes four fields: sign, high half, low half and exponent. Index 0
           // starts at field 1, index 1 at 5 and index 2 at 9, which with the raw value in field 0
           // makes the 13 fields.
           const std::size_t first = 1 + 4 * precision_index;
           ok = ok && (f[first] == "+" || f[first] == "-");
           // The significand is split into two 64-bit halves because 113 bits do not fit in one.
           // The value is (high * 2^64 + low) * 2^exponent, hence the exponent + 64 for the high
           // half.
           const std::uint64_t high = hex_field(f[first + 1], ok);
           const std::uint64_t low = hex_field(f[first + 2], ok);
           const int exponent = decimal_field<int>(f[first + 3], ok);
           if (!ok) return "";
           // Exact: the value has LDBL_MANT_DIG bits, and so has each part.
           const long double magnitude = std::ldexp(static_cast<long double>(high), exponent + 64) +
                                         std::ldexp(static_cast<long double>(low), exponent);
           const long double expected = f[first] == "-" ? -magnitude : magnitude;
           const long double got = fixedpoint::to_long_double(v);
           if (got == expected) return "";
           std::ostringstream text;
           // Hexadecimal notation shows each bit of the significand, so two values that differ
           // only in the last place do not print alike.
           text << std::hexfloat << "expected " << expected << ", got " << got;
           return text.str();
         });
}

TEST(OracleReplay, RenderDouble) {
  std::ostringstream stream;
  // Installed once, before the replay: the stream is captured by reference and its setup serves
  // all the cases.
  bench::install_time_rendering(stream);
  replay(oracle_cases::render_double, 2, [&stream](const fields& f, bool& ok) -> std::string {
    const double x = std::bit_cast<double>(hex_field(f[0], ok));
    if (!ok) return "";
    // Clears only the text of the previous case. Without it the outputs would pile up and every
    // case after the first would differ.
    stream.str("");
    stream << x;
    const std::string got = stream.str();
    return got == f[1] ? "" : "got " + got;
  });
}

// --- the saturating, checked and rounded arithmetic and the exact conversions -------------

// One answer of three fields (see oracle_case_file.hpp).
struct bounded_answer {
  // Also what the checked form must hold when overflow is false.
  std::uint64_t wrapped = 0;
  std::uint64_t saturated = 0;
  // True when the checked form must be empty; wrapped and saturated are still compared then.
  bool overflow = false;
};

bounded_answer answer_fields(const fields& f, std::size_t first, bool& ok) {
  // Only "0" and "1" are accepted, so a shifted or damaged line is reported as malformed and not
  // read as "no overflow". The caller must make sure that field first + 2 exists; the field counts
  // given to replay do so.
  ok = ok && (f[first + 2] == "0" || f[first + 2] == "1");
  return {hex_field(f[first], ok), hex_field(f[first + 1], ok), f[first + 2] == "1"};
}

// The order is that of the answer groups in a case, and the index is the number printed after
// "mode" in a failure: mode 2 is toward_negative. Reordering the entries would pair answers with
// the wrong modes.
constexpr fixedpoint::rounding replayed_modes[] = {
    fixedpoint::rounding::to_nearest_even, fixedpoint::rounding::toward_zero,
    fixedpoint::rounding::toward_negative, fixedpoint::rounding::toward_positive};

// "" when the saturating and checked results, and the wrapping one where there is one, are those
// of the answer.
std::string bounded_mismatch(const bounded_answer& expected, long_fixed saturated,
                             const std::optional<long_fixed>& checked,
                             const std::optional<long_fixed>& wrapped = std::nullopt) {
  // On overflow the only right answer is an empty optional, whatever value it might hold.
  // Otherwise an empty one is wrong, and a value must have the wrapped bits.
  const bool checked_right =
      expected.overflow ? !checked.has_value() : checked && to_bits(*checked) == expected.wrapped;
  // An empty optional here means that there is no wrapping result to compare, and it passes.
  const bool wrapped_right = !wrapped || to_bits(*wrapped) == expected.wrapped;
  if (to_bits(saturated) == expected.saturated && checked_right && wrapped_right) return "";
  return "got saturated " + oracle_cases::hex64(to_bits(saturated)) + ", checked " +
         (checked ? oracle_cases::hex64(to_bits(*checked)) : std::string("nothing")) +
         (wrapped ? ", wrapped " + oracle_cases::hex64(to_bits(*wrapped)) : "");
}

// The answers in each mode from field `first` on, checked by check(mode, answer).
template <class Check>
std::string in_every_mode(const fields& f, std::size_t first, bool& ok, const Check& check) {
  std::string failures;
  for (std::size_t m = 0; m < std::size(replayed_modes); ++m) {
    // An answer takes three fields, so with first = 2 the modes begin at fields 2, 5, 8 and 11,
    // and the last field used is 13.
    const bounded_answer expected = answer_fields(f, first + 3 * m, ok);
    // ok also covers the operands that the caller parsed before, so check never runs on a
    // malformed case, and callers need no test of their own. The "" is not taken for a pass, since
    // replay looks at ok first.
    if (!ok) return "";
    const std::string failure = check(replayed_modes[m], expected);
    if (!failure.empty()) {
      failures += "mode ";
      failures += std::to_string(m);
      failures += ": " + failure + '\n';
    }
  }
  return failures;
}

TEST(OracleReplay, BoundedSum) {
  // Two operands and three answers of three fields, beginning at 2, 5 and 8, make the 11 fields.
  replay(oracle_cases::bounded_sum, 11, [](const fields& f, bool& ok) -> std::string {
    const long_fixed a = long_fixed::from_raw(raw_field(f[0], ok));
    const long_fixed b = long_fixed::from_raw(raw_field(f[1], ok));
    const bounded_answer sum = answer_fields(f, 2, ok);
    const bounded_answer difference = answer_fields(f, 5, ok);
    const bounded_answer negation = answer_fields(f, 8, ok);
    if (!ok) return "";
    // The descriptions are joined, so the result is "" only when all three operations agree. The
    // negation uses a alone.
    return bounded_mismatch(sum, fixedpoint::add_sat(a, b), fixedpoint::checked_add(a, b)) +
           bounded_mismatch(difference, fixedpoint::sub_sat(a, b), fixedpoint::checked_sub(a, b)) +
           bounded_mismatch(negation, fixedpoint::neg_sat(a), fixedpoint::checked_neg(a));
  });
}

TEST(OracleReplay, RoundedProduct) {
  replay(oracle_cases::rounded_product, 14, [](const fields& f, bool& ok) -> std::string {
    const long_fixed a = long_fixed::from_raw(raw_field(f[0], ok));
    const long_fixed b = long_fixed::from_raw(raw_field(f[1], ok));
    return in_every_mode(f, 2, ok, [&](fixedpoint::rounding mode, const bounded_answer& expected) {
      return bounded_mismatch(expected, fixedpoint::mul_sat(a, b, mode),
                              fixedpoint::checked_mul(a, b, mode), fixedpoint::mul_wrap(a, b, mode));
    });
  });
}

TEST(OracleReplay, RoundedQuotient) {
  replay(oracle_cases::rounded_quotient, 14, [](const fields& f, bool& ok) -> std::string {
    const long_fixed a = long_fixed::from_raw(raw_field(f[0], ok));
    const long_fixed b = long_fixed::from_raw(raw_field(f[1], ok));
    return in_every_mode(f, 2, ok, [&](fixedpoint::rounding mode, const bounded_answer& expected) {
      // div_wrap ends the program on a zero divisor, as / does.
      const std::optional<long_fixed> wrapped =
          fixedpoint::to_raw(b) == 0 ? std::nullopt
                                     : std::optional<long_fixed>(fixedpoint::div_wrap(a, b, mode));
      // With a zero divisor the saturating and checked forms are still called and compared; only
      // the wrapping comparison drops out.
      return bounded_mismatch(expected, fixedpoint::div_sat(a, b, mode),
                              fixedpoint::checked_div(a, b, mode), wrapped);
    });
  });
}

TEST(OracleReplay, RoundedShift) {
  replay(oracle_cases::rounded_shift, 26, [](const fields& f, bool& ok) -> std::string {
    const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
    const auto n = decimal_field<std::int16_t>(f[1], ok);
    // The same value and count are shifted both ways. The answers for the left shift fill fields 2
    // to 13 and those for the right shift 14 to 25, which makes 26 with the two operands.
    const std::string left =
        in_every_mode(f, 2, ok, [&](fixedpoint::rounding mode, const bounded_answer& expected) {
          return bounded_mismatch(expected, fixedpoint::shl_sat(v, n, mode),
                                  fixedpoint::checked_shl(v, n, mode));
        });
    // If the left half was malformed, ok is already false and this returns "" before any shift is
    // done.
    const std::string right =
        in_every_mode(f, 14, ok, [&](fixedpoint::rounding mode, const bounded_answer& expected) {
          return bounded_mismatch(expected, fixedpoint::shr_sat(v, n, mode),
                                  fixedpoint::checked_shr(v, n, mode));
        });
    return left + right;
  });
}

// from_floating and checked_from_floating of x against the answers from field `first` on.
template <class Floating>
std::string from_floating_mismatch(Floating x, const fields& f, std::size_t first, bool& ok) {
  // No wrapping result is passed on, so of each answer the saturated word is held against
  // from_floating, and the wrapped word and the overflow flag against the checked form.
  return in_every_mode(f, first, ok, [&](fixedpoint::rounding mode, const bounded_answer& expected) {
    return bounded_mismatch(expected, fixedpoint::from_floating(x, mode),
                            fixedpoint::checked_from_floating(x, mode));
  });
}

TEST(OracleReplay, FromFloat) {
  replay(oracle_cases::from_float, 13, [](const fields& f, bool& ok) -> std::string {
    // A float's pattern is the low 32 bits of the field: 3f800000 is 1.0f.
    const auto x = std::bit_cast<float>(static_cast<std::uint32_t>(hex_field(f[0], ok)));
    return from_floating_mismatch(x, f, 1, ok);
  });
}

TEST(OracleReplay, FromDouble) {
  replay(oracle_cases::from_double, 13, [](const fields& f, bool& ok) -> std::string {
    const double x = std::bit_cast<double>(hex_field(f[0], ok));
    return from_floating_mismatch(x, f, 1, ok);
  });
}

TEST(OracleReplay, FromLongDouble) {
  // As for the constructor: the cases that this long double holds exactly.
  std::size_t replayed = 0;
  replay(oracle_cases::from_long_double, 15,
         [&replayed](const fields& f, bool& ok) -> std::string {
           long double x = 0.0L;
           // Returns before any answer field is parsed, so the answers of a case that is passed
           // over are not examined.
           if (!x87_case_value(f, ok, x)) return "";
           ++replayed;
           // Sign, significand and exponent take fields 0 to 2, so the twelve answer fields begin
           // at 3.
           return from_floating_mismatch(x, f, 3, ok);
         });
  // replay returns here after a skip as well, with replayed still 0.
  if (!IsSkipped()) {
    EXPECT_GT(replayed, 0U) << "no case is a value of this long double";
  }
}

TEST(OracleReplay, ToFloating) {
  replay(oracle_cases::to_floating, 3, [](const fields& f, bool& ok) -> std::string {
    const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
    // The file has answers for float and double only; the one for long double is worked out below.
    // A raw value of 180000000 in hexadecimal, for example, is 6442450944, and divided by 2^32 it
    // is 1.5.
    const auto expected_float = std::bit_cast<float>(static_cast<std::uint32_t>(hex_field(f[1], ok)));
    const double expected_double = std::bit_cast<double>(hex_field(f[2], ok));
    if (!ok) return "";
    // A long double of 63 significand bits or more holds V / 2^32 exactly; one of 53 is double.
    const long double expected_long_double =
        LDBL_MANT_DIG >= 63 ? std::ldexp(static_cast<long double>(fixedpoint::to_raw(v)), -32)
                            : static_cast<long double>(expected_double);
    const float got_float = fixedpoint::to_floating<float>(v);
    const double got_double = fixedpoint::to_floating<double>(v);
    const long double got_long_double = fixedpoint::to_floating<long double>(v);
    if (got_float == expected_float && got_double == expected_double &&
        got_long_double == expected_long_double) {
      return "";
    }
    std::ostringstream text;
    text << std::hexfloat << "got " << got_float << ", " << got_double << ", " << got_long_double;
    return text.str();
  });
}

// The three families of to_integer for the type I against the rounded integer.
template <class I>
bool converts_to(long_fixed v, fixedpoint::rounding mode, std::int64_t rounded) {
  // in_range compares the mathematical values, so -1 does not fit an unsigned type, where a plain
  // comparison could first convert it to a large positive number.
  const bool fits = std::in_range<I>(rounded);
  // For int8_t and a rounded value of 300 the saturating form must give 127, the wrapping one 44
  // (300 - 256), and the checked one nothing. For uint8_t and -1 they are 0, 255 and nothing.
  const I saturated = fits ? static_cast<I>(rounded)
                      : rounded < 0 ? std::numeric_limits<I>::min()
                                    : std::numeric_limits<I>::max();
  const std::optional<I> checked = fixedpoint::checked_to_integer<I>(v, mode);
  return fixedpoint::to_integer_wrap<I>(v, mode) == static_cast<I>(rounded) &&
         fixedpoint::to_integer_sat<I>(v, mode) == saturated && checked.has_value() == fits &&
         (!fits || *checked == static_cast<I>(rounded));
}

TEST(OracleReplay, ToInteger) {
  replay(oracle_cases::to_integer, 5, [](const fields& f, bool& ok) -> std::string {
    const long_fixed v = long_fixed::from_raw(raw_field(f[0], ok));
    std::string failures;
    for (std::size_t m = 0; m < std::size(replayed_modes); ++m) {
      // The file holds one rounded integer per mode, in fields 1 to 4, and the expected result for
      // each type is derived from it in converts_to.
      const auto rounded = decimal_field<std::int64_t>(f[1 + m], ok);
      if (!ok) return "";
      const fixedpoint::rounding mode = replayed_modes[m];
      // The chain stops at the first type that fails, and the message names only the mode, so
      // finding the type takes a look at this list.
      if (!(converts_to<std::int8_t>(v, mode, rounded) && converts_to<std::uint8_t>(v, mode, rounded) &&
            converts_to<std::int16_t>(v, mode, rounded) && converts_to<std::int32_t>(v, mode, rounded) &&
            converts_to<std::uint32_t>(v, mode, rounded) && converts_to<std::int64_t>(v, mode, rounded) &&
            converts_to<std::uint64_t>(v, mode, rounded))) {
        // Appended piece by piece: GCC 12 for 32-bit targets takes the concatenation for an
        // overlapping copy (-Wrestrict).
        failures += "wrong in mode ";
        failures += std::to_string(m);
        failures += '\n';
      }
    }
    return failures;
  });
}

TEST(OracleReplay, FromInteger) {
  replay(oracle_cases::from_integer, 7, [](const fields& f, bool& ok) -> std::string {
    // One pattern serves as two inputs: ffffffffffffffff is -1 when signed and 2^64 - 1 when
    // unsigned. The two have separate answers, in fields 1 to 3 and 4 to 6.
    const std::uint64_t pattern = hex_field(f[0], ok);
    const bounded_answer as_signed = answer_fields(f, 1, ok);
    const bounded_answer as_unsigned = answer_fields(f, 4, ok);
    if (!ok) return "";
    const auto i = static_cast<std::int64_t>(pattern);
    // The type of the argument selects the conversion, so i and pattern must keep their signed and
    // unsigned types although their bits are equal.
    return bounded_mismatch(as_signed, fixedpoint::from_integer_sat(i),
                            fixedpoint::checked_from_integer(i), fixedpoint::from_integer_wrap(i)) +
           bounded_mismatch(as_unsigned, fixedpoint::from_integer_sat(pattern),
                            fixedpoint::checked_from_integer(pattern),
                            fixedpoint::from_integer_wrap(pattern));
  });
}

// The decimal text: written by both to_chars forms, and read back by from_chars.
std::string text_of(std::int64_t raw, int precision) {
  std::array<char, 80> text{};
  const long_fixed v = long_fixed::from_raw(raw);
  // A negative precision selects the form of to_chars without one, which writes the shortest text.
  // The calls are unqualified, so they are found through the namespace of v.
  const auto written = precision < 0
                           ? to_chars(text.data(), text.data() + text.size(), v)
                           : to_chars(text.data(), text.data() + text.size(), v, precision);
  // The string is built from the two pointers because to_chars writes no terminating zero. An
  // error becomes a text that is not a number, so the caller's comparison reports it as a
  // mismatch.
  return written.ec == std::errc{} ? std::string(text.data(), written.ptr) : "(error)";
}

TEST(OracleReplay, ToCharsShortest) {
  replay(oracle_cases::to_chars_shortest, 2, [](const fields& f, bool& ok) -> std::string {
    const std::int64_t v = raw_field(f[0], ok);
    if (!ok) return "";
    const std::string got = text_of(v, -1);
    return got == f[1] ? "" : "got " + got;
  });
}

TEST(OracleReplay, ToCharsFixed) {
  replay(oracle_cases::to_chars_fixed, 3, [](const fields& f, bool& ok) -> std::string {
    const std::int64_t v = raw_field(f[0], ok);
    // A negative number in this field would make text_of write the shortest text, not a fixed one.
    const int precision = decimal_field<int>(f[1], ok);
    if (!ok) return "";
    const std::string got = text_of(v, precision);
    return got == f[2] ? "" : "got " + got;
  });
}

TEST(OracleReplay, FromChars) {
  replay(oracle_cases::from_chars_text, 2, [](const fields& f, bool& ok) -> std::string {
    const bool in_range = f[1] != oracle_cases::out_of_range;
    // The marker for out of range is no hexadecimal number, so it must not go through raw_field,
    // which would mark the case as malformed.
    const std::int64_t expected = in_range ? raw_field(f[1], ok) : 0;
    if (!ok) return "";
    // The target starts with a recognizable pattern, so the test can tell whether from_chars left
    // it alone. On an out-of-range text it must still be there afterwards.
    constexpr std::int64_t before = 0x5555'5555'5555'5555;
    long_fixed v = long_fixed::from_raw(before);
    const auto read = from_chars(f[0].data(), f[0].data() + f[0].size(), v);
    // The whole field has to be consumed in both outcomes: an out-of-range number must still be
    // read to its end, as with the standard from_chars.
    const bool whole = read.ptr == f[0].data() + f[0].size();
    if (whole && in_range && read.ec == std::errc{} && to_raw(v) == expected) return "";
    if (whole && !in_range && read.ec == std::errc::result_out_of_range && to_raw(v) == before) {
      return "";
    }
    return "got error " + std::to_string(static_cast<int>(read.ec)) + ", " +
           oracle_cases::hex64(static_cast<std::uint64_t>(to_raw(v))) + ", read " +
           std::to_string(read.ptr - f[0].data()) + " characters";
  });
}

// A root or circular function: the plain form's raw result, and the checked form's, which is the
// same or none.
using unary_function = long_fixed (*)(long_fixed);
using checked_unary_function = std::optional<long_fixed> (*)(long_fixed);
using binary_function = long_fixed (*)(long_fixed, long_fixed);
using checked_binary_function = std::optional<long_fixed> (*)(long_fixed, long_fixed);

std::string elementary_result(long_fixed plain, std::optional<long_fixed> checked,
                              std::string_view expected_field, std::string_view has_value_field, bool& ok) {
  // Both results were computed before this call, so a malformed expected field is noticed only
  // after the functions have run; replay still reports it as malformed.
  const std::uint64_t expected = hex_field(expected_field, ok);
  ok = ok && (has_value_field == "0" || has_value_field == "1");
  if (!ok) return "";
  const bool has_value = has_value_field == "1";
  // The plain result is compared even where the checked form must be empty, so the file also fixes
  // what the plain form returns outside the function's domain or range.
  if (to_bits(plain) != expected) return got_text(to_bits(plain));
  if (checked.has_value() != has_value) return has_value ? "the checked form has no value" : "the checked form has a value";
  if (checked && to_bits(*checked) != expected) return "the checked form gives " + oracle_cases::hex64(to_bits(*checked));
  return "";
}

void replay_unary(std::string_view kind, unary_function plain, checked_unary_function checked) {
  replay(kind, 3, [plain, checked](const fields& f, bool& ok) -> std::string {
    const long_fixed x = long_fixed::from_raw(raw_field(f[0], ok));
    // ok guards the calls: the functions do not run on an operand that failed to parse.
    // elementary_result then gets ok by reference and may still lower it for the two expected
    // fields.
    return ok ? elementary_result(plain(x), checked(x), f[1], f[2], ok) : "";
  });
}

void replay_binary_function(std::string_view kind, binary_function plain, checked_binary_function checked) {
  replay(kind, 4, [plain, checked](const fields& f, bool& ok) -> std::string {
    const long_fixed a = long_fixed::from_raw(raw_field(f[0], ok));
    const long_fixed b = long_fixed::from_raw(raw_field(f[1], ok));
    // The operands go to both forms in the order of the fields, which matters for atan2 and pow,
    // where exchanging them changes the result.
    return ok ? elementary_result(plain(a, b), checked(a, b), f[2], f[3], ok) : "";
  });
}

TEST(OracleReplay, Roots) {
  // The lambdas give each function the exact pointer type that replay_unary takes, however the
  // function itself is declared. Each of these calls reads the case file again for its own kind.
  replay_unary("sqrt", [](long_fixed x) { return fixedpoint::sqrt(x); },
               [](long_fixed x) { return fixedpoint::checked_sqrt(x); });
  replay_unary("cbrt", [](long_fixed x) { return fixedpoint::cbrt(x); },
               [](long_fixed x) { return fixedpoint::checked_cbrt(x); });
  replay_binary_function("hypot", [](long_fixed a, long_fixed b) { return fixedpoint::hypot(a, b); },
                         [](long_fixed a, long_fixed b) { return fixedpoint::checked_hypot(a, b); });
}

TEST(OracleReplay, CircularFunctions) {
  replay_unary("sin", [](long_fixed x) { return fixedpoint::sin(x); },
               [](long_fixed x) { return fixedpoint::checked_sin(x); });
  replay_unary("cos", [](long_fixed x) { return fixedpoint::cos(x); },
               [](long_fixed x) { return fixedpoint::checked_cos(x); });
  replay_unary("tan", [](long_fixed x) { return fixedpoint::tan(x); },
               [](long_fixed x) { return fixedpoint::checked_tan(x); });
}

TEST(OracleReplay, InverseCircularFunctions) {
  replay_unary("asin", [](long_fixed x) { return fixedpoint::asin(x); },
               [](long_fixed x) { return fixedpoint::checked_asin(x); });
  replay_unary("acos", [](long_fixed x) { return fixedpoint::acos(x); },
               [](long_fixed x) { return fixedpoint::checked_acos(x); });
  replay_unary("atan", [](long_fixed x) { return fixedpoint::atan(x); },
               [](long_fixed x) { return fixedpoint::checked_atan(x); });
  replay_binary_function("atan2", [](long_fixed a, long_fixed b) { return fixedpoint::atan2(a, b); },
                         [](long_fixed a, long_fixed b) { return fixedpoint::checked_atan2(a, b); });
}

// All six kinds run in this one test, so its result covers them together; the kind in a failure
// message tells which function went wrong.
TEST(OracleReplay, ExponentialsAndLogarithms) {
  replay_unary("exp", [](long_fixed x) { return fixedpoint::exp(x); },
               [](long_fixed x) { return fixedpoint::checked_exp(x); });
  replay_unary("exp2", [](long_fixed x) { return fixedpoint::exp2(x); },
               [](long_fixed x) { return fixedpoint::checked_exp2(x); });
  replay_unary("log", [](long_fixed x) { return fixedpoint::log(x); },
               [](long_fixed x) { return fixedpoint::checked_log(x); });
  replay_unary("log2", [](long_fixed x) { return fixedpoint::log2(x); },
               [](long_fixed x) { return fixedpoint::checked_log2(x); });
  replay_unary("log10", [](long_fixed x) { return fixedpoint::log10(x); },
               [](long_fixed x) { return fixedpoint::checked_log10(x); });
  replay_binary_function("pow", [](long_fixed a, long_fixed b) { return fixedpoint::pow(a, b); },
                         [](long_fixed a, long_fixed b) { return fixedpoint::checked_pow(a, b); });
}

}  // namespace
