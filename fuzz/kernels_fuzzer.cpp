// Fuzz target: the multiply, divide and shift kernels and the long_fixed operators, each checked
// against exact 128-bit integer arithmetic.
//
// Input (little-endian; bytes past the end read as 0):
//   bytes 0-7    a, the first operand's 64-bit pattern (int_part over frac_part)
//   bytes 8-15   b, the second operand's
//   bytes 16-17  a signed 16-bit shift count
//   byte  18     bit 0 set: the division records take the dividend word 0 and divisor word 2
//                below instead of the zeros that / puts there (the kernel's general case, which
//                reaches divisors of 2^64 and more)
//   bytes 19-22  dividend word 0      bytes 23-26  dividend word 3
//   bytes 27-30  divisor word 2       bytes 31-34  divisor word 3
//   bytes 35-50  the quotient record's words before the call
//   bytes 51-66  the remainder record's words before the call
//   bytes 67-82  the product record's words before the call
//
// A zero divisor is skipped: the kernel would end the process by design.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"
#include "fixed/long_fixed.hpp"
#include "fuzz_support.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::to_bits;
using fixedpoint::wide_record;
using fixedpoint::word_pair;
using fuzz_support::hex;
using fuzz_support::report_mismatch;

__extension__ using int128 = __int128;
__extension__ using uint128 = unsigned __int128;

constexpr std::uint32_t digit_7_mask = 0xFFFF0000U;

word_pair pair_of(std::uint64_t bits) {
  word_pair v;
  fixedpoint::set_bits(v, bits);
  return v;
}

std::uint64_t magnitude_of(std::uint64_t bits) {
  return fixedpoint::detail::magnitude(fixedpoint::detail::as_signed(bits));
}

std::int64_t signed_of(std::uint64_t bits) {
  return static_cast<std::int64_t>(bits);
}

std::uint32_t low_word(std::uint64_t bits) {
  return static_cast<std::uint32_t>(bits);
}
std::uint32_t high_word(std::uint64_t bits) {
  return static_cast<std::uint32_t>(bits >> 32);
}

std::string words_text(const wide_record& r) {
  return std::string("(") + hex(r.word[0]) + ", " + hex(r.word[1]) + ", " + hex(r.word[2]) + ", " +
         hex(r.word[3]) + ")";
}

std::string record_mismatch(const std::string& what, const wide_record& got,
                            const wide_record& expected) {
  return what + " is " + words_text(got) + ", expected " + words_text(expected);
}

// --- the kernels --------------------------------------------------------------------------

void check_wide_mul(std::uint64_t a, std::uint64_t b, const wide_record& product_before) {
  word_pair left = pair_of(a);
  word_pair right = pair_of(b);
  wide_record product = product_before;
  fixedpoint::wide_mul(left, right, product);

  const auto exact = static_cast<uint128>(static_cast<int128>(signed_of(a)) * signed_of(b));
  wide_record expected;
  for (std::size_t i = 0; i < 4; ++i)
    expected.word[i] = static_cast<std::uint32_t>(exact >> (32 * i));
  const std::string operands = std::string("wide_mul a = ") + hex(a) + ", b = " + hex(b) + ": ";
  if (product.word != expected.word) {
    report_mismatch(operands + record_mismatch("product", product, expected));
  }
  if (to_bits(left) != magnitude_of(a) || to_bits(right) != magnitude_of(b)) {
    report_mismatch(operands + "factors left as " + hex(to_bits(left)) + ", " +
                    hex(to_bits(right)) + ", expected their magnitudes " + hex(magnitude_of(a)) +
                    ", " + hex(magnitude_of(b)));
  }
}

struct division_records {
  wide_record dividend;
  wide_record divisor;
  wide_record quotient;
  wide_record remainder;
};

// Dividend words 1-2 are a, divisor words 0-1 are b; the other words come from the input.
void check_wide_div(const division_records& before) {
  division_records after = before;
  const std::uint64_t dividend_high_bits =
      (std::uint64_t{before.dividend.word[2]} << 32) | before.dividend.word[1];
  const std::uint64_t divisor_low_bits =
      (std::uint64_t{before.divisor.word[1]} << 32) | before.divisor.word[0];
  const bool dividend_negative = (dividend_high_bits >> 63) != 0;
  const bool divisor_negative = (divisor_low_bits >> 63) != 0;

  // N and D: the magnitude of words 1-2 over the untouched word 0, the magnitude of words 0-1
  // under the untouched word 2.
  const std::uint64_t dividend_magnitude = magnitude_of(dividend_high_bits);
  const std::uint64_t divisor_magnitude = magnitude_of(divisor_low_bits);
  const uint128 numerator = (uint128{dividend_magnitude} << 32) | before.dividend.word[0];
  const uint128 denominator = (uint128{before.divisor.word[2]} << 64) | divisor_magnitude;
  if (denominator == 0) return;  // divide_error() ends the process

  fixedpoint::wide_div(after.dividend, after.divisor, after.quotient, after.remainder);

  const uint128 q = numerator / denominator;
  const uint128 r = numerator % denominator;
  const auto q_low = static_cast<std::uint64_t>(q);
  const std::uint64_t signed_q_low = dividend_negative != divisor_negative ? 0 - q_low : q_low;

  division_records expected = before;
  expected.dividend.word[1] = low_word(dividend_magnitude);
  expected.dividend.word[2] = high_word(dividend_magnitude);
  expected.divisor.word[0] = low_word(divisor_magnitude);
  expected.divisor.word[1] = high_word(divisor_magnitude);
  // Digit 6 of the divisor is working storage when the dividend's digit 5 is not 0.
  if ((numerator >> 80) != 0) expected.divisor.word[3] &= digit_7_mask;
  expected.quotient.word[0] = low_word(signed_q_low);
  expected.quotient.word[1] = high_word(signed_q_low);
  expected.quotient.word[2] = static_cast<std::uint32_t>(q >> 64);
  for (std::size_t i = 0; i < 3; ++i) {
    expected.remainder.word[i] = static_cast<std::uint32_t>(r >> (32 * i));
  }
  expected.remainder.word[3] &= digit_7_mask;

  const std::string operands = std::string("wide_div dividend ") + words_text(before.dividend) +
                               ", divisor " + words_text(before.divisor) + ", quotient before " +
                               words_text(before.quotient) + ", remainder before " +
                               words_text(before.remainder) + ": ";
  const std::array<std::pair<const char*, const wide_record*>, 4> names = {
      {{"dividend", &after.dividend},
       {"divisor", &after.divisor},
       {"quotient", &after.quotient},
       {"remainder", &after.remainder}}};
  const std::array<const wide_record*, 4> expectations = {&expected.dividend, &expected.divisor,
                                                          &expected.quotient, &expected.remainder};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].second->word != expectations[i]->word) {
      report_mismatch(operands +
                      record_mismatch(names[i].first, *names[i].second, *expectations[i]));
    }
  }
}

// The shift by the full distance: left by 0 to 63 is v * 2^n modulo 2^64, right by 1 to 63 is
// v / 2^n truncated toward zero, and 64 or more either way gives 0.
std::uint64_t shifted(std::uint64_t bits, int count) {
  if (count >= 64 || count <= -64) return 0;
  if (count >= 0) return bits << count;
  const int128 divisor = int128{1} << -count;
  return static_cast<std::uint64_t>(static_cast<int128>(signed_of(bits)) / divisor);
}

void check_wide_shift(std::uint64_t bits, std::int16_t count) {
  word_pair value = pair_of(bits);
  fixedpoint::wide_shift(value, count);
  const std::uint64_t expected = shifted(bits, count);
  if (to_bits(value) != expected) {
    report_mismatch(std::string("wide_shift ") + hex(bits) + " by " + std::to_string(count) +
                    " gives " + hex(to_bits(value)) + ", expected " + hex(expected));
  }
}

// --- the operators ------------------------------------------------------------------------

void expect_bits(const char* operation, std::uint64_t a, std::uint64_t b, const long_fixed& got,
                 std::uint64_t expected) {
  if (to_bits(got) != expected) {
    report_mismatch(std::string(operation) + " with a = " + hex(a) + ", b = " + hex(b) + " gives " +
                    hex(to_bits(got)) + ", expected " + hex(expected));
  }
}

void expect_answer(const char* comparison, std::uint64_t a, std::uint64_t b, int got,
                   bool expected) {
  if (got != (expected ? 1 : 0)) {
    report_mismatch(std::string(comparison) + " with a = " + hex(a) + ", b = " + hex(b) +
                    " answers " + std::to_string(got) + ", expected " +
                    std::to_string(expected ? 1 : 0));
  }
}

// floor(Va * Vb / 2^32) and trunc(Va * 2^32 / Vb), modulo 2^64.
std::uint64_t product_bits(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>((static_cast<int128>(signed_of(a)) * signed_of(b)) >> 32);
}
std::uint64_t quotient_bits(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>(static_cast<int128>(signed_of(a)) * (int128{1} << 32) /
                                    signed_of(b));
}

void check_operators(std::uint64_t a, std::uint64_t b, std::int16_t count) {
  const long_fixed x = long_fixed::from_raw(signed_of(a));
  const long_fixed y = long_fixed::from_raw(signed_of(b));

  expect_bits("-a", a, b, -x, 0 - a);
  expect_bits("a + b", a, b, x + y, a + b);
  expect_bits("a - b", a, b, x - y, a - b);
  expect_bits("a * b", a, b, x * y, product_bits(a, b));
  if (b != 0) expect_bits("a / b", a, b, x / y, quotient_bits(a, b));
  // >> hands over the count negated in 16 bits: -32768 stays -32768.
  const auto negated_count = static_cast<std::int16_t>(-count);
  expect_bits("a << count", a, static_cast<std::uint64_t>(count), x << count, shifted(a, count));
  expect_bits("a >> count", a, static_cast<std::uint64_t>(count), x >> count,
              shifted(a, negated_count));
  if (to_bits(x) != a || to_bits(y) != b) {
    report_mismatch(std::string("an operator changed its operand: a = ") + hex(a) + " is now " +
                    hex(to_bits(x)) + ", b = " + hex(b) + " is now " + hex(to_bits(y)));
  }

  long_fixed in_place = x;
  expect_bits("a += b", a, b, in_place += y, a + b);
  in_place = x;
  expect_bits("a -= b", a, b, in_place -= y, a - b);
  in_place = x;
  expect_bits("a *= b", a, b, in_place *= y, product_bits(a, b));
  if (b != 0) {
    in_place = x;
    expect_bits("a /= b", a, b, in_place /= y, quotient_bits(a, b));
  }
  in_place = x;
  expect_bits("a <<= count", a, static_cast<std::uint64_t>(count), in_place <<= count,
              shifted(a, count));
  in_place = x;
  expect_bits("a >>= count", a, static_cast<std::uint64_t>(count), in_place >>= count,
              shifted(a, negated_count));

  // One object on both sides, through a second name: the operand is read before the result is
  // written.
  const long_fixed& same = in_place;
  in_place = x;
  expect_bits("a += a", a, a, in_place += same, a + a);
  in_place = x;
  expect_bits("a -= a", a, a, in_place -= same, 0);
  in_place = x;
  expect_bits("a *= a", a, a, in_place *= same, product_bits(a, a));
  if (a != 0) {
    in_place = x;
    expect_bits("a /= a", a, a, in_place /= same, quotient_bits(a, a));
  }

  const std::int64_t va = signed_of(a);
  const std::int64_t vb = signed_of(b);
  expect_answer("a < b", a, b, x < y, va < vb);
  expect_answer("a <= b", a, b, x <= y, va <= vb);
  expect_answer("a > b", a, b, x > y, va > vb);
  expect_answer("a >= b", a, b, x >= y, va >= vb);
  expect_answer("a == b", a, b, x == y, va == vb);
  expect_answer("a != b", a, b, x != y, va != vb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::input_bytes input(data, size);
  const auto a = input.next<std::uint64_t>();
  const auto b = input.next<std::uint64_t>();
  const auto count = input.next<std::int16_t>();
  const bool general_division = (input.next<std::uint8_t>() & 1U) != 0;
  const auto dividend_word_0 = input.next<std::uint32_t>();
  const auto dividend_word_3 = input.next<std::uint32_t>();
  const auto divisor_word_2 = input.next<std::uint32_t>();
  const auto divisor_word_3 = input.next<std::uint32_t>();
  wide_record quotient_before;
  wide_record remainder_before;
  wide_record product_before;
  for (auto& word : quotient_before.word) word = input.next<std::uint32_t>();
  for (auto& word : remainder_before.word) word = input.next<std::uint32_t>();
  for (auto& word : product_before.word) word = input.next<std::uint32_t>();

  check_wide_mul(a, b, product_before);
  check_wide_mul(b, a, product_before);

  division_records records;
  records.dividend.word = {general_division ? dividend_word_0 : 0, low_word(a), high_word(a),
                           dividend_word_3};
  records.divisor.word = {low_word(b), high_word(b), general_division ? divisor_word_2 : 0,
                          divisor_word_3};
  records.quotient = quotient_before;
  records.remainder = remainder_before;
  check_wide_div(records);

  check_wide_shift(a, count);
  // The counts where the distance changes meaning, whatever the input's count.
  for (const int edge : {0, 1, 31, 32, 33, 63, 64, 65, 32767}) {
    check_wide_shift(a, static_cast<std::int16_t>(edge));
    check_wide_shift(a, static_cast<std::int16_t>(-edge));
  }
  check_wide_shift(a, std::int16_t{-32768});

  check_operators(a, b, count);
  return 0;
}
