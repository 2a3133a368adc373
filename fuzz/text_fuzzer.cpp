// Fuzz target: from_chars, on characters and on a string view, to_string and the stream
// extraction of long_fixed, and of the fixed_point formats 16.16 and 48.16, on arbitrary bytes.
//
// Input: the bytes are the text. from_chars must stay within them (the sanitizers see a read past
// the end), report as <charconv> does (no digits: invalid_argument at the start; otherwise the
// end of the number, which read again gives the same answer), leave the value unchanged on an
// error, read a string view of the bytes alike, and a value it reads must come back from its
// shortest text, from its exact text and from to_string's, which is the shortest text; each read
// back both from the characters and from a string view. The stream
// extraction of the same bytes must agree: it skips leading whitespace, fails where from_chars
// fails or stops at an exponent marker without digits, and otherwise reads the same value.
// 16.16 and 48.16, which round alike, must agree wherever 16.16's range holds the value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/fixed_point_istream.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_chars.hpp"
#include "fixed/long_fixed_istream.hpp"
#include "fuzz_support.hpp"

namespace {

using fixedpoint::long_fixed;
using fuzz_support::hex;
using fuzz_support::report_mismatch;

// The formats, each with its raw value, a value that no read may leave behind unless it reads
// it, and the decimals that make its text exact.
struct long_fixed_format {
  using type = long_fixed;
  static constexpr const char* name = "long_fixed";
  static constexpr int exact_decimals = 32;
  static std::uint64_t raw(long_fixed v) { return static_cast<std::uint64_t>(to_raw(v)); }
  static long_fixed before() { return long_fixed::from_raw(0x5A5A'5A5A'5A5A'5A5A); }
};
template <class T>
struct fixed_point_format {
  using type = T;
  static constexpr const char* name = sizeof(typename T::storage_type) == 4 ? "q16_16" : "q48_16";
  static constexpr int exact_decimals = T::fraction_bits;
  static std::uint64_t raw(T v) { return static_cast<std::uint64_t>(v.raw()); }
  static T before() {
    return T::from_raw(static_cast<typename T::storage_type>(0x5A5A'5A5A'5A5A'5A5A));
  }
};

std::string quoted(const char* first, const char* last) {
  std::string text = "\"";
  for (const char* c = first; c != last; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += *c;
    } else {
      text += "\\x" + hex(byte).substr(2);
    }
  }
  return text + "\"";
}

// The value read back from a text that must be read whole.
template <class Format>
void expect_reads_back(const char* what, typename Format::type v, const char* first,
                       const char* last) {
  typename Format::type back = Format::before();
  const auto read = from_chars(first, last, back);
  if (read.ec != std::errc{} || read.ptr != last || Format::raw(back) != Format::raw(v)) {
    report_mismatch(std::string(Format::name) + ": " + what + " " + quoted(first, last) + " of " +
                    hex(Format::raw(v)) + " reads back as " + hex(Format::raw(back)));
  }
  typename Format::type viewed = Format::before();
  const auto view_read =
      from_chars(std::string_view(first, static_cast<std::size_t>(last - first)), viewed);
  if (view_read.ec != std::errc{} || view_read.ptr != last ||
      Format::raw(viewed) != Format::raw(v)) {
    report_mismatch(std::string(Format::name) + ": " + what + " " + quoted(first, last) + " of " +
                    hex(Format::raw(v)) + " reads back from a string view as " +
                    hex(Format::raw(viewed)));
  }
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <class Format>
void check_from_chars(const char* first, const char* last) {
  using T = typename Format::type;
  const std::uint64_t before = Format::raw(Format::before());
  T v = Format::before();
  const auto read = from_chars(first, last, v);
  const std::string input = std::string(Format::name) + " " + quoted(first, last);
  if (read.ptr < first || read.ptr > last) report_mismatch(input + ": ptr outside the text");
  T viewed = Format::before();
  const auto view_read =
      from_chars(std::string_view(first, static_cast<std::size_t>(last - first)), viewed);
  if (view_read.ec != read.ec || view_read.ptr != read.ptr ||
      Format::raw(viewed) != Format::raw(v)) {
    report_mismatch(input + ": a string view of the text reads differently");
  }
  if (read.ec == std::errc::invalid_argument) {
    if (read.ptr != first || Format::raw(v) != before)
      report_mismatch(input + ": invalid, yet read");
    return;
  }
  if (read.ptr == first) report_mismatch(input + ": read nothing, yet no invalid_argument");
  // The number alone reads the same.
  T again = Format::before();
  const auto reread = from_chars(first, read.ptr, again);
  if (reread.ec != read.ec || reread.ptr != read.ptr || Format::raw(again) != Format::raw(v)) {
    report_mismatch(input + ": the number alone reads differently");
  }
  if (read.ec == std::errc::result_out_of_range) {
    if (Format::raw(v) != before) report_mismatch(input + ": out of range, yet the value changed");
    return;
  }
  if (read.ec != std::errc{}) report_mismatch(input + ": an error from_chars does not report");
  std::array<char, 64> text{};
  const auto shortest = to_chars(text.data(), text.data() + text.size(), v);
  expect_reads_back<Format>("shortest", v, text.data(), shortest.ptr);
  const std::string as_string = to_string(v);
  if (as_string != std::string(text.data(), shortest.ptr)) {
    report_mismatch(input + ": to_string gives " +
                    quoted(as_string.data(), as_string.data() + as_string.size()) +
                    ", not the shortest text");
  }
  expect_reads_back<Format>("to_string", v, as_string.data(), as_string.data() + as_string.size());
  const auto exact = to_chars(text.data(), text.data() + text.size(), v, Format::exact_decimals);
  expect_reads_back<Format>("exact", v, text.data(), exact.ptr);
}

template <class Format>
void check_stream(const char* first, const char* last) {
  using T = typename Format::type;
  const std::uint64_t before = Format::raw(Format::before());
  const char* start = first;
  while (start != last && is_space(*start)) ++start;
  T expected = Format::before();
  const auto read = from_chars(start, last, expected);
  bool has_exponent = false;
  for (const char* c = start; c != read.ptr; ++c)
    has_exponent = has_exponent || *c == 'e' || *c == 'E';
  const bool incomplete_exponent =
      !has_exponent && read.ptr != last && (*read.ptr == 'e' || *read.ptr == 'E');
  const bool should_read = read.ec == std::errc{} && !incomplete_exponent;

  std::istringstream in(std::string(first, last));
  T v = Format::before();
  in >> v;
  if (in.fail() == should_read) {
    report_mismatch(std::string(Format::name) + " " + quoted(first, last) + ": the stream " +
                    (in.fail() ? "fails" : "reads") + " where from_chars " +
                    (should_read ? "reads" : "does not"));
  }
  if (Format::raw(v) != (should_read ? Format::raw(expected) : before)) {
    report_mismatch(std::string(Format::name) + " " + quoted(first, last) + ": the stream reads " +
                    hex(Format::raw(v)) + ", from_chars " + hex(Format::raw(expected)));
  }
}

// The 16.16 and 48.16 formats round alike and differ only in range: where both read a value,
// they read the same; 16.16 is out of range exactly where 48.16 reads a value beyond 16.16's.
void check_ranges_agree(const char* first, const char* last) {
  fixedpoint::q16_16 narrow;
  fixedpoint::q48_16 wide;
  const auto narrow_read = from_chars(first, last, narrow);
  const auto wide_read = from_chars(first, last, wide);
  if (narrow_read.ptr != wide_read.ptr)
    report_mismatch(quoted(first, last) + ": q16_16 and q48_16 end apart");
  if (wide_read.ec != std::errc{}) {
    if (narrow_read.ec != wide_read.ec)
      report_mismatch(quoted(first, last) + ": q16_16 and q48_16 differ on an error");
    return;
  }
  const bool fits = wide.raw() >= std::numeric_limits<std::int32_t>::lowest() &&
                    wide.raw() <= std::numeric_limits<std::int32_t>::max();
  if (fits ? narrow_read.ec != std::errc{} || narrow.raw() != wide.raw()
           : narrow_read.ec != std::errc::result_out_of_range) {
    report_mismatch(quoted(first, last) + ": q16_16 reads " +
                    hex(static_cast<std::uint64_t>(narrow.raw())) + " (error " +
                    std::to_string(static_cast<int>(narrow_read.ec)) + "), q48_16 " +
                    hex(static_cast<std::uint64_t>(wide.raw())));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* first = reinterpret_cast<const char*>(data);
  check_from_chars<long_fixed_format>(first, first + size);
  check_stream<long_fixed_format>(first, first + size);
  check_from_chars<fixed_point_format<fixedpoint::q16_16>>(first, first + size);
  check_stream<fixed_point_format<fixedpoint::q16_16>>(first, first + size);
  check_from_chars<fixed_point_format<fixedpoint::q48_16>>(first, first + size);
  check_stream<fixed_point_format<fixedpoint::q48_16>>(first, first + size);
  check_ranges_agree(first, first + size);
  return 0;
}
