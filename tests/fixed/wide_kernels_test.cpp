// The multiply, divide and shift kernels: their results, what they leave in their operands, and
// the words they must not touch; checked against known records and against 128-bit integers.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"
#include "support/child_process.hpp"
#include "support/edge_operands.hpp"

namespace {

using fixedpoint::set_bits;
using fixedpoint::to_bits;
using fixedpoint::wide_div;
using fixedpoint::wide_mul;
using fixedpoint::wide_record;
using fixedpoint::wide_shift;
using fixedpoint::word_pair;
using words = std::array<std::uint32_t, 4>;

// Word 3 fillers that show whether a kernel wrote there: digit 7 is the high half, digit 6 the
// low half.
constexpr std::uint32_t dividend_word_3 = 0xD1D1D1D1U;
constexpr std::uint32_t divisor_word_3 = 0xABCD1234U;
constexpr std::uint32_t quotient_word_3 = 0x5EA5EA5EU;
constexpr std::uint32_t remainder_word_3 = 0xCAFEBABEU;
constexpr std::uint32_t digit_7_only = 0xFFFF0000U;

word_pair pair_of(std::uint64_t bits) {
  word_pair v;
  set_bits(v, bits);
  return v;
}

wide_record record_of(std::uint32_t w0, std::uint32_t w1, std::uint32_t w2, std::uint32_t w3) {
  wide_record r;
  r.word = {w0, w1, w2, w3};
  return r;
}

// --- wide_mul --------------------------------------------------------------------------------

struct multiplication_case {
  std::uint64_t a;
  std::uint64_t b;
  words product;
};

TEST(WideMul, KnownProductsAndMagnitudesLeftInTheFactors) {
  const std::vector<multiplication_case> cases = {
      {0x280000000, 0 - std::uint64_t{0x180000000}, {0, 0x40000000, 0xFFFFFFFC, 0xFFFFFFFF}},
      {0x8000000000000000, 0x8000000000000000, {0, 0, 0, 0x40000000}},
      {0x8000000000000000, 1, {0, 0x80000000, 0xFFFFFFFF, 0xFFFFFFFF}},
      {0xFFFFFFFFFFFFFFFF, 1, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, {1, 0, 0xFFFFFFFF, 0x3FFFFFFF}},
      {0xFFFFFFFF, 0xFFFFFFFF, {1, 0xFFFFFFFE, 0, 0}},
      {0, 0 - std::uint64_t{5}, {0, 0, 0, 0}},
      // Two negative factors give a positive product; a negative times zero gives zero.
      {0 - std::uint64_t{3}, 0 - std::uint64_t{0x100000000}, {0, 3, 0, 0}},
      {0 - std::uint64_t{7}, 0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "a = 0x" << c.a << ", b = 0x" << c.b);
    word_pair a = pair_of(c.a);
    word_pair b = pair_of(c.b);
    wide_record product = record_of(0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE, 0xEEEEEEEE);
    wide_mul(a, b, product);
    EXPECT_EQ(product.word, c.product);
    const auto magnitude = [](std::uint64_t v) { return (v >> 63) != 0 ? 0 - v : v; };
    EXPECT_EQ(to_bits(a), magnitude(c.a));
    EXPECT_EQ(to_bits(b), magnitude(c.b));
  }
}

// --- wide_div --------------------------------------------------------------------------------

struct division_case {
  std::array<std::uint32_t, 3> dividend;
  std::array<std::uint32_t, 3> divisor;
  std::array<std::uint32_t, 3> quotient;
  std::array<std::uint32_t, 3> remainder;
  std::array<std::uint32_t, 3> dividend_after;
  std::array<std::uint32_t, 3> divisor_after;
  bool divisor_digit_6_cleared;  // the dividend's digit 5 is not 0
  const char* note;
};

struct division_records {
  wide_record dividend;
  wide_record divisor;
  wide_record quotient;
  wide_record remainder;
};

// Records with word 3 (and all of quotient and remainder) pre-filled, to show what is written.
division_records filled_records(const std::array<std::uint32_t, 3>& dividend,
                                const std::array<std::uint32_t, 3>& divisor) {
  return {record_of(dividend[0], dividend[1], dividend[2], dividend_word_3),
          record_of(divisor[0], divisor[1], divisor[2], divisor_word_3),
          record_of(0x99999999, 0x99999999, 0x99999999, quotient_word_3),
          record_of(0x77777777, 0x77777777, 0x77777777, remainder_word_3)};
}

words with_word_3(const std::array<std::uint32_t, 3>& low, std::uint32_t word_3) {
  return {low[0], low[1], low[2], word_3};
}

TEST(WideDiv, KnownQuotientsRemaindersAndWhatTheRecordsKeep) {
  const std::vector<division_case> cases = {
      {{0, 0, 0xA},
       {0, 4, 0},
       {0x80000000, 2, 0},
       {0, 0, 0},
       {0, 0, 0xA},
       {0, 4, 0},
       false,
       "10 / 4 = 2.5"},
      {{0, 0, 0xFFFFFFF9},
       {0, 2, 0},
       {0x80000000, 0xFFFFFFFC, 0},
       {0, 0, 0},
       {0, 0, 7},
       {0, 2, 0},
       false,
       "-7 / 2 = -3.5, the dividend left holding 7"},
      {{0, 0, 1},
       {0, 0xFFFFFFFD, 0},
       {0xAAAAAAAB, 0xFFFFFFFF, 0},
       {0, 1, 0},
       {0, 0, 1},
       {0, 3, 0},
       false,
       "1 / -3 truncated toward zero, the remainder not negative"},
      {{0, 0, 0x40000000},
       {1, 0, 0},
       {0, 0, 0x40000000},
       {0, 0, 0},
       {0, 0, 0x40000000},
       {1, 0, 0},
       true,
       "the quotient 2^94 wholly in word 2"},
      {{0, 0, 0x40000000},
       {0xFFFFFFFF, 0xFFFFFFFF, 0},
       {0, 0, 0x40000000},
       {0, 0, 0},
       {0, 0, 0x40000000},
       {1, 0, 0},
       true,
       "divisor -1: word 2 of the quotient is not negated"},
      {{0, 0, 0x80000000},
       {0, 1, 0},
       {0, 0x80000000, 0},
       {0, 0, 0},
       {0, 0, 0x80000000},
       {0, 1, 0},
       true,
       "the most negative dividend"},
      {{0, 0, 0x80000000},
       {0, 0xFFFFFFFF, 0},
       {0, 0x80000000, 0},
       {0, 0, 0},
       {0, 0, 0x80000000},
       {0, 1, 0},
       true,
       "the positive quotient 2^63"},
      {{0, 1, 0},
       {0, 0x10000, 0},
       {0, 0, 0},
       {0, 1, 0},
       {0, 1, 0},
       {0, 0x10000, 0},
       false,
       "fewer significant digits in the dividend than in the divisor"},
      {{0, 1, 0},
       {1, 1, 0},
       {0, 0, 0},
       {0, 1, 0},
       {0, 1, 0},
       {1, 1, 0},
       false,
       "as many digits, but smaller"},
      {{0, 0, 0},
       {0xFFFFFFFB, 0xFFFFFFFF, 0},
       {0, 0, 0},
       {0, 0, 0},
       {0, 0, 0},
       {5, 0, 0},
       false,
       "0 / -5"},
      // Word 0 of the dividend is part of it, and is never negated.
      {{0x12345678, 0, 0xFFFFFFFF},
       {0, 1, 0},
       {0x00000000, 0xFFFFFFFF, 0},
       {0x12345678, 0, 0},
       {0x12345678, 0, 1},
       {0, 1, 0},
       false,
       "word 0 of a negative dividend"},
      // The two sides of N = D * 2^64, where the quotient outgrows 64 bits.
      {{0, 0xFFFFFFFF, 4},
       {5, 0, 0},
       {0xCCCCCCCC, 0xFFFFFFFF, 0},
       {4, 0, 0},
       {0, 0xFFFFFFFF, 4},
       {5, 0, 0},
       false,
       "N just below D * 2^64: a quotient of 64 bits"},
      {{0, 0, 5},
       {5, 0, 0},
       {0, 0, 1},
       {0, 0, 0},
       {0, 0, 5},
       {5, 0, 0},
       false,
       "N = D * 2^64: the quotient 2^64"},
      // Word 2 of the divisor is its digits 4 and 5: a 96-bit divisor.
      {{0, 0, 0x00030000},
       {0, 0, 0x00010000},
       {3, 0, 0},
       {0, 0, 0},
       {0, 0, 0x00030000},
       {0, 0, 0x00010000},
       true,
       "a six-digit divisor"},
      {{0xFFFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
       {0xFFFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
       {1, 0, 0},
       {0, 0, 0},
       {0xFFFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
       {0xFFFFFFFF, 0x7FFFFFFF, 0x7FFFFFFF},
       true,
       "equal six-digit operands"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    division_records r = filled_records(c.dividend, c.divisor);
    wide_div(r.dividend, r.divisor, r.quotient, r.remainder);
    EXPECT_EQ(r.quotient.word, with_word_3(c.quotient, quotient_word_3));
    EXPECT_EQ(r.remainder.word, with_word_3(c.remainder, remainder_word_3 & digit_7_only));
    EXPECT_EQ(r.dividend.word, with_word_3(c.dividend_after, dividend_word_3));
    EXPECT_EQ(r.divisor.word,
              with_word_3(c.divisor_after, c.divisor_digit_6_cleared ? divisor_word_3 & digit_7_only
                                                                     : divisor_word_3));
  }
}

// The kernels run in constant expressions.
constexpr words quotient_of(words dividend_words, words divisor_words) {
  wide_record dividend;
  dividend.word = dividend_words;
  wide_record divisor;
  divisor.word = divisor_words;
  wide_record quotient;
  wide_record remainder;
  wide_div(dividend, divisor, quotient, remainder);
  return quotient.word;
}
static_assert(quotient_of({0, 0, 7, 0}, {0, 2, 0, 0}) == words{0x80000000, 3, 0, 0});
static_assert(quotient_of({0, 0, 1, 0}, {0, 0xFFFFFFFD, 0, 0}) ==
              words{0xAAAAAAAB, 0xFFFFFFFF, 0, 0});

TEST(WideDiv, ZeroDivisorEndsTheProgramWithDivideError) {
  const std::vector<std::array<std::uint32_t, 3>> dividends = {
      {0, 0, 0}, {0, 0, 1}, {0, 0, 0x80000000}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& dividend : dividends) {
    // A negated zero is still zero, and word 3 is not part of the divisor.
    for (const std::uint32_t divisor_word_3_value : {0U, 0xFFFFFFFFU}) {
      const auto child = test_support::run_in_child([&] {
        division_records r = filled_records(dividend, {0, 0, 0});
        r.divisor.word[3] = divisor_word_3_value;
        std::cout << "written before the division";
        wide_div(r.dividend, r.divisor, r.quotient, r.remainder);
        std::cout << "returned from the division";
      });
      EXPECT_TRUE(child.exited);
      EXPECT_EQ(child.exit_status, 3);
      EXPECT_EQ(child.standard_error, std::string("Divide error\r\n"));
      EXPECT_EQ(child.standard_output, "");
    }
  }
}

// --- wide_shift ------------------------------------------------------------------------------

struct shift_case {
  std::uint64_t value;
  std::int16_t count;
  std::uint64_t result;
};

TEST(WideShift, KnownShiftsInSignMagnitude) {
  const auto neg = [](std::uint64_t v) { return 0 - v; };
  const std::vector<shift_case> cases = {
      {3, 2, 12},
      {neg(3), -1, neg(1)},
      {neg(6), -1, neg(3)},
      {neg(7), -1, neg(3)},
      {neg(1), -1, 0},
      {neg(1), -31, 0},
      {0x8000000000000000, -1, 0xC000000000000000},
      {0x8000000000000000, 1, 0},
      {0x8000000000000000, 0, 0x8000000000000000},
      {0x4000000000000000, 1, 0x8000000000000000},
      {0xC000000000000000, 1, 0x8000000000000000},
      {1, 31, 0x80000000},
      {0x123456789ABCDEF0, 4, 0x23456789ABCDEF00},
      {0x123456789ABCDEF0, -4, 0x0123456789ABCDEF},
      // Counts of 32 or more shift by the whole distance.
      {1, 32, 0x100000000},
      {0x123456789ABCDEF0, -32, 0x12345678},
      {0x123456789ABCDEF0, 33, 0x3579BDE000000000},
      {0x123456789ABCDEF0, -40, 0x123456},
      {1, 63, 0x8000000000000000},
      {1, 64, 0},
      {neg(1), 63, 0x8000000000000000},
      {neg(5), 32, neg(0x500000000)},
      {0x7FFFFFFFFFFFFFFF, -62, 1},
      {0x7FFFFFFFFFFFFFFF, -63, 0},
      {0x8000000000000000, -63, neg(1)},
      {0x8000000000000000, -64, 0},
      {0xFFFFFFFFFFFFFFFF, 32767, 0},
      {0xFFFFFFFFFFFFFFFF, -32768, 0},
      {0x7FFFFFFFFFFFFFFF, -32768, 0},
      {0, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::hex << "value 0x" << c.value << std::dec << ", count " << c.count);
    word_pair v = pair_of(c.value);
    wide_shift(v, c.count);
    EXPECT_EQ(to_bits(v), c.result);
  }
}

// --- against the compiler's 128-bit integers -------------------------------------------------

#if FIXEDPOINT_HAS_INT128
std::uint64_t low_pair(const wide_record& r) {
  return (std::uint64_t{r.word[1]} << 32) | r.word[0];
}

constexpr std::uint64_t test_seed = 0x5EED'2024'0B1D'7A11;

__extension__ typedef __int128 int128;
__extension__ typedef unsigned __int128 uint128;

std::uint64_t magnitude_of(std::uint64_t v) {
  return fixedpoint::detail::magnitude(fixedpoint::detail::as_signed(v));
}

TEST(WideKernelsAgainstInt128, MulGivesTheExactSignedProduct) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed);
  for (int i = 0; i < 150000; ++i) {
    const std::uint64_t a_bits = source.next();
    const std::uint64_t b_bits = source.next();
    word_pair a = pair_of(a_bits);
    word_pair b = pair_of(b_bits);
    wide_record product;
    wide_mul(a, b, product);
    const auto expected = static_cast<uint128>(int128{static_cast<std::int64_t>(a_bits)} *
                                               static_cast<std::int64_t>(b_bits));
    const uint128 got = (uint128{low_pair(product)}) |
                        (uint128{(std::uint64_t{product.word[3]} << 32) | product.word[2]} << 64);
    ASSERT_TRUE(got == expected) << std::hex << "a 0x" << a_bits << ", b 0x" << b_bits << std::dec
                                 << ", seed " << test_seed << ", case " << i;
    ASSERT_EQ(to_bits(a), magnitude_of(a_bits)) << "seed " << test_seed << ", case " << i;
    ASSERT_EQ(to_bits(b), magnitude_of(b_bits)) << "seed " << test_seed << ", case " << i;
  }
}

TEST(WideKernelsAgainstInt128, DivGivesFloorOfTheMagnitudesAndTheSignedQuotient) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed + 1);
  int divisions = 0;
  for (int i = 0; i < 200000; ++i) {
    // The operators' layout: dividend word 0 = 0, divisor word 2 = 0. Every fourth case gives
    // the dividend a word 0 and every eighth the divisor a word 2, which the kernel also reads.
    const std::uint64_t dividend_high = source.next();
    const std::uint32_t dividend_low = i % 4 == 1 ? source.next_word() : 0;
    const std::uint64_t divisor_low = source.next_divisor();
    const std::uint32_t divisor_high = i % 8 == 3 ? source.next_word() : 0;
    if (divisor_low == 0 && divisor_high == 0) continue;
    ++divisions;

    division_records r =
        filled_records({dividend_low, static_cast<std::uint32_t>(dividend_high),
                        static_cast<std::uint32_t>(dividend_high >> 32)},
                       {static_cast<std::uint32_t>(divisor_low),
                        static_cast<std::uint32_t>(divisor_low >> 32), divisor_high});
    wide_div(r.dividend, r.divisor, r.quotient, r.remainder);

    const bool dividend_negative = (dividend_high >> 63) != 0;
    const bool divisor_negative = (divisor_low >> 63) != 0;
    const std::uint64_t n_high = magnitude_of(dividend_high);
    const std::uint64_t d_low = magnitude_of(divisor_low);
    const uint128 n = (uint128{n_high} << 32) | dividend_low;
    const uint128 d = (uint128{divisor_high} << 64) | d_low;
    const uint128 q = n / d;
    const uint128 rest = n % d;
    const auto q_low = static_cast<std::uint64_t>(q);
    const std::uint64_t signed_q_low = dividend_negative != divisor_negative ? 0 - q_low : q_low;

    const auto context = [&] {
      return testing::Message() << std::hex << "dividend 0x" << dividend_high << ":" << dividend_low
                                << ", divisor 0x" << divisor_high << ":" << divisor_low << std::dec
                                << ", seed " << test_seed << ", case " << i;
    };
    ASSERT_EQ(low_pair(r.quotient), signed_q_low) << context();
    ASSERT_EQ(r.quotient.word[2], static_cast<std::uint32_t>(q >> 64)) << context();
    ASSERT_EQ(r.quotient.word[3], quotient_word_3) << context();
    ASSERT_EQ(low_pair(r.remainder), static_cast<std::uint64_t>(rest)) << context();
    ASSERT_EQ(r.remainder.word[2], static_cast<std::uint32_t>(rest >> 64)) << context();
    ASSERT_EQ(r.remainder.word[3], remainder_word_3 & digit_7_only) << context();
    ASSERT_EQ(r.dividend.word, (words{dividend_low, static_cast<std::uint32_t>(n_high),
                                      static_cast<std::uint32_t>(n_high >> 32), dividend_word_3}))
        << context();
    const bool dividend_digit_5_set = (n_high >> 48) != 0;
    ASSERT_EQ(r.divisor.word,
              (words{static_cast<std::uint32_t>(d_low), static_cast<std::uint32_t>(d_low >> 32),
                     divisor_high,
                     dividend_digit_5_set ? divisor_word_3 & digit_7_only : divisor_word_3}))
        << context();
  }
  EXPECT_GT(divisions, 190000);
}

// v shifted by count as a signed number: left multiplies modulo 2^64, right truncates toward 0.
std::uint64_t shifted_by(std::uint64_t bits, int count) {
  const int128 v = static_cast<std::int64_t>(bits);
  if (count >= 64 || count <= -64) return 0;
  if (count >= 0) return static_cast<std::uint64_t>(v * (int128{1} << count));
  return static_cast<std::uint64_t>(v / (int128{1} << -count));
}

TEST(WideKernelsAgainstInt128, ShiftMultipliesOrTruncatesTowardZeroForEveryCount) {
  RecordProperty("seed", std::to_string(test_seed));
  test_support::edge_operands source(test_seed + 2);
  std::vector<int> counts;
  for (int count = -70; count <= 70; ++count) counts.push_back(count);
  for (const int count : {-32768, -32767, -1000, -128, -65, 65, 128, 1000, 32766, 32767}) {
    counts.push_back(count);
  }
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t bits = source.next();
    for (const int count : counts) {
      word_pair v = pair_of(bits);
      wide_shift(v, static_cast<std::int16_t>(count));
      ASSERT_EQ(to_bits(v), shifted_by(bits, count))
          << std::hex << "value 0x" << bits << std::dec << ", count " << count << ", seed "
          << test_seed << ", case " << i;
    }
  }
}
#endif  // FIXEDPOINT_HAS_INT128

}  // namespace
