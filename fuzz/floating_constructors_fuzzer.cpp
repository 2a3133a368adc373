// Fuzz target: the double and long double constructors of long_fixed against the conversion
// done directly in x87 extended arithmetic, long double being that format here (x86 with the
// unit at its default 64-bit precision):
//   a = |x|; i = (int64) a; d = a - (uint32) i; p = d * 4294967295.0L; for the double
//   constructor p = (double) p; c = ceill(p); the words (uint32) i over (uint32) c, negated when
//   x < 0.
//
// Input: byte 0 even: a double from bytes 1-8; odd: an extended value, its 64-bit significand
// and then its sign and exponent, from bytes 1-10 (little-endian; missing bytes read as 0).
// Infinities, NaNs, unnormals (an exponent with the integer bit clear, which the unit rejects)
// and magnitudes of 2^32 and more are skipped: they end the process by design.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "fixed/detail/platform.hpp"
#include "fixed/long_fixed.hpp"
#include "fuzz_support.hpp"

#if !FIXEDPOINT_LONG_DOUBLE_IS_X87
#error "the reference computation needs long double in the x87 extended format"
#endif

namespace {

using fixedpoint::long_fixed;
using fuzz_support::hex;

constexpr long double two_to_32 = 4294967296.0L;

// Volatile stores keep every step at its own rounding.
std::uint64_t x87_words(long double x, bool round_product_to_double) {
  const volatile long double magnitude = std::fabs(x);
  const auto integer = static_cast<std::int64_t>(magnitude);  // below 2^32
  const auto integer_word = static_cast<std::uint32_t>(integer);
  const volatile long double fraction = magnitude - static_cast<long double>(integer_word);
  volatile long double product = fraction * 4294967295.0L;
  if (round_product_to_double) {
    const volatile double narrowed = static_cast<double>(product);
    product = static_cast<long double>(narrowed);
  }
  const auto ceiling = static_cast<std::int64_t>(std::ceil(static_cast<long double>(product)));
  const std::uint64_t bits =
      (std::uint64_t{integer_word} << 32) | static_cast<std::uint32_t>(ceiling);
  return x < 0 ? 0 - bits : bits;
}

std::string extended_text(long double x) {
  std::uint64_t significand = 0;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&significand, &x, sizeof significand);
  std::memcpy(&sign_and_exponent, reinterpret_cast<const unsigned char*>(&x) + sizeof significand,
              sizeof sign_and_exponent);
  char text[96];
  std::snprintf(text, sizeof text, "%La (significand 0x%016llx, sign and exponent 0x%04x)", x,
                static_cast<unsigned long long>(significand), sign_and_exponent);
  return text;
}

void expect_words(const char* constructor, const std::string& argument, const long_fixed& got,
                  std::uint64_t expected) {
  if (fixedpoint::to_bits(got) != expected) {
    fuzz_support::report_mismatch(std::string(constructor) + " of " + argument + " gives " +
                                  hex(fixedpoint::to_bits(got)) + ", x87 arithmetic gives " +
                                  hex(expected));
  }
}

void check_double(double x) {
  if (!std::isfinite(x) || !(std::fabs(x) < 4294967296.0)) return;
  char text[64];
  std::snprintf(text, sizeof text, "double %a", x);
  const auto widened = static_cast<long double>(x);
  expect_words("long_fixed(double)", text, long_fixed(x), x87_words(widened, true));
  expect_words("long_fixed(long double)", text, long_fixed(widened), x87_words(widened, false));
}

void check_long_double(long double x) {
  const fuzz_support::x87_fields fields = fuzz_support::fields_of(x);
  if (fields.exponent_field == 0x7FFF) return;                    // infinities, NaNs, pseudo-NaNs
  if (fields.exponent_field != 0 && !fields.integer_bit) return;  // unnormals
  if (!(std::fabs(x) < two_to_32)) return;
  expect_words("long_fixed(long double)", extended_text(x), long_fixed(x), x87_words(x, false));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The reference needs the unit at 64-bit precision; a unit set to 53 bits would make every
  // long double step a double one.
  static const bool extended_precision = [] {
    const volatile long double one = 1.0L;
    return one + LDBL_EPSILON != one;
  }();
  if (!extended_precision) fuzz_support::report_mismatch("the x87 unit is not at 64-bit precision");

  fuzz_support::input_bytes input(data, size);
  const auto selector = input.next<std::uint8_t>();
  if ((selector & 1U) == 0) {
    check_double(input.next<double>());
  } else {
    long double x = 0.0L;  // the six bytes after the ten of the format stay 0
    input.next_into(&x, 10);
    check_long_double(x);
  }
  return 0;
}
