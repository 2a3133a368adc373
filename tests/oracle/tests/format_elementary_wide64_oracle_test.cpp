// The elementary functions of the fixed-point template against the format model, in every
// rounding direction, on the formats whose values are not all long_fixed's: the 64-bit ones but
// Q32.32, of integer and fraction widths from 0 to 64, and the unsigned 32-bit one without fraction
// bits (format_elementary_oracle.hpp). Each function runs on a format where the library has it
// (support/format_evaluation.hpp), so that a function joins the run as it gains these formats.
// Beside the random arguments, the edges: the ends of the range, where a root rounds beyond it or a
// sum of squares carries out of 128 bits, the exact cubes and squares, and the arguments nearest a
// multiple of pi/2 for the circular functions.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed/fixed_point_all.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/tests/format_elementary_oracle.hpp"
#include "support/rounding_modes.hpp"

namespace oracle {
namespace {

// The new formats' functions in constant expressions: exact roots, an exact power and logarithm,
// and one result of the precision ladder (e^-1 with 62 fraction bits, 0x178b56362cef37c6.ae...
// * 2^-62 from a 300-bit evaluation, to nearest).
using int64_q0 = fixedpoint::fixed_point<std::int64_t, 0>;
using uint64_q0 = fixedpoint::fixed_point<std::uint64_t, 0>;
using uint64_q64 = fixedpoint::fixed_point<std::uint64_t, 64>;
using int64_q62 = fixedpoint::fixed_point<std::int64_t, 62>;
static_assert(fixedpoint::cbrt(int64_q0::from_raw(-27)).raw() == -3);
static_assert(fixedpoint::hypot(uint64_q0::from_raw(3), uint64_q0::from_raw(4)).raw() == 5);
static_assert(fixedpoint::exp2(uint64_q0::from_raw(63)).raw() == std::uint64_t{1} << 63);
static_assert(fixedpoint::log2(uint64_q0::from_raw(std::uint64_t{1} << 40)).raw() == 40);
static_assert(!fixedpoint::checked_cbrt(uint64_q64::from_raw(~std::uint64_t{0})));
static_assert(fixedpoint::exp(int64_q62::from_raw(-(std::int64_t{1} << 62))).raw() ==
              0x178B'5636'2CEF'37C7);

// The circular functions in constant expressions: sin 1 with 60 fraction bits
// (0xd76aa4784867702.1... * 2^-60 from a 300-bit evaluation), tan 11 = -225.95... of a format
// without fraction bits, sinpi(1/4) = sqrt(2)/2 with 63 (0x5a827999fcef3242.0...), cospi of an
// integer exact (and saturating to 0 in an unsigned format where it is -1), and cos 0 = 1 beyond
// the range of a format below 1, in sincos too.
using int64_q60 = fixedpoint::fixed_point<std::int64_t, 60>;
using int64_q63 = fixedpoint::fixed_point<std::int64_t, 63>;
static_assert(fixedpoint::sin(int64_q60::from_raw(std::int64_t{1} << 60)).raw() ==
              0xD76'AA47'8486'7702);
static_assert(fixedpoint::tan(int64_q0::from_raw(11)).raw() == -226);
static_assert(fixedpoint::sinpi(int64_q63::from_raw(std::int64_t{1} << 61)).raw() ==
              0x5A82'7999'FCEF'3242);
static_assert(fixedpoint::cospi(int64_q0::from_raw(-3)).raw() == -1);
static_assert(!fixedpoint::checked_cospi(uint64_q0::from_raw(~std::uint64_t{0})));
static_assert(fixedpoint::cos(uint64_q64::from_raw(0)).raw() == ~std::uint64_t{0});
static_assert(!fixedpoint::checked_cos(uint64_q64::from_raw(0)));
static_assert(fixedpoint::sincos(int64_q63::from_raw(0)).cos.raw() == INT64_MAX);
static_assert(!fixedpoint::checked_sincos(int64_q63::from_raw(0)));

// Every function that the library has on these formats, in the evaluation tables
// (support/format_evaluation.hpp; Q48 and UQ6.58 from this test's own library of them).
const std::vector<format_function> functions = every_function_on({
    entry_of<fixedpoint::fixed_point<std::int64_t, 0>>(),
    entry_of<fixedpoint::fixed_point<std::int64_t, 1>>(),
    entry_of<fixedpoint::fixed_point<std::int64_t, 48>>(),
    entry_of<fixedpoint::fixed_point<std::int64_t, 63>>(),
    entry_of<fixedpoint::fixed_point<std::int64_t, 64>>(),
    entry_of<fixedpoint::fixed_point<std::uint64_t, 0>>(),
    entry_of<fixedpoint::fixed_point<std::uint64_t, 32>>(),
    entry_of<fixedpoint::fixed_point<std::uint64_t, 58>>(),
    entry_of<fixedpoint::fixed_point<std::uint64_t, 63>>(),
    entry_of<fixedpoint::fixed_point<std::uint64_t, 64>>(),
    entry_of<fixedpoint::fixed_point<std::uint32_t, 0>>(),
});

// The patterns m nearest a multiple of pi/2 for their size, where sin or cos comes nearest 0 and
// tan is largest: the numerators of the convergents m/k of (pi/2) 2^F up to the largest pattern,
// the best approximations, with |m - k (pi/2) 2^F| least among all smaller k.
std::vector<std::uint64_t> near_multiples_of_half_pi(const fixed_format& f) {
  constexpr mpfr_prec_t precision = 1024;
  binary_float rest(precision);
  mpfr_const_pi(rest.get(), MPFR_RNDN);
  mpfr_mul_2si(rest.get(), rest.get(), f.fraction_bits - 1, MPFR_RNDN);
  integer p_previous(1), p_older(0), p, a;
  integer largest(f.highest_pattern());
  std::vector<std::uint64_t> patterns;
  for (int step = 0; step < 100; ++step) {
    mpfr_get_z(a.get(), rest.get(), MPFR_RNDD);
    mpz_set(p.get(), p_older.get());
    mpz_addmul(p.get(), a.get(), p_previous.get());
    if (mpz_cmp(p.get(), largest.get()) > 0) break;
    patterns.push_back(p.low_64_bits());
    mpz_set(p_older.get(), p_previous.get());
    mpz_set(p_previous.get(), p.get());
    mpfr_frac(rest.get(), rest.get(), MPFR_RNDN);
    mpfr_ui_div(rest.get(), 1, rest.get(), MPFR_RNDN);
  }
  return patterns;
}

// Patterns of the format at its edges: 0 to 5 and the ends of the range with their neighbours,
// each power of two and its neighbours, the exact cubes 27, 125 and squares 25 (3^2 + 4^2)
// scaled by each power of two, and those nearest a multiple of pi/2 with their neighbours; with a
// pair's second argument drawn from fewer of them, without the last.
std::vector<std::uint64_t> edge_patterns(const fixed_format& f, bool second) {
  std::vector<std::uint64_t> patterns;
  for (std::uint64_t v = 0; v <= 5; ++v) patterns.push_back(v);
  for (std::uint64_t end : {f.highest_pattern(), f.lowest_pattern()})
    for (std::uint64_t step = 0; step < 3; ++step)
      patterns.push_back((end + (end == f.highest_pattern() ? 0 - step : step)) & f.mask());
  const int stride = second ? 7 : 1;
  for (int j = 0; j < f.width; j += stride) {
    const std::uint64_t power = std::uint64_t{1} << j;
    if (power > f.highest_pattern()) break;
    patterns.push_back(power - 1);
    patterns.push_back(power + 1);
    for (std::uint64_t c : {1U, 3U, 4U, 25U, 27U, 125U})
      if (power <= f.highest_pattern() / c) patterns.push_back(c * power);
  }
  if (!second)
    for (std::uint64_t p : near_multiples_of_half_pi(f))
      for (std::uint64_t neighbour : {p - 1, p, p + 1})
        if (neighbour <= f.highest_pattern()) patterns.push_back(neighbour);
  if (f.is_signed) {
    const std::size_t positive = patterns.size();
    for (std::size_t i = 0; i < positive; ++i) patterns.push_back((0 - patterns[i]) & f.mask());
  }
  return patterns;
}

class FormatElementaryWide64Oracle : public ::testing::TestWithParam<format_function> {};

TEST_P(FormatElementaryWide64Oracle, MatchesTheModelInEveryDirection) {
  check_function(GetParam());
}

TEST_P(FormatElementaryWide64Oracle, MatchesTheModelAtTheEdges) {
  const format_function& p = GetParam();
  const fixed_format& f = p.entry.format;
  const bool binary = test_support::is_binary(p.function);
  const std::vector<std::uint64_t> first = edge_patterns(f, false);
  const std::vector<std::uint64_t> second =
      binary ? edge_patterns(f, true) : std::vector<std::uint64_t>{0};
  for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
    if (!p.entry.function_on(p.function).offers(test_support::rounding_modes[m])) continue;
    for (std::uint64_t a : first) {
      for (std::uint64_t b : second) {
        const format_elementary_answer expected =
            format_elementary(p.function, f, all_directions[m], a, b);
        ASSERT_FALSE(expected.undecided) << hex(a) << " " << hex(b);
        const test_support::format_outcome got =
            p.entry.function_on(p.function).evaluate(a, b, test_support::rounding_modes[m]);
        EXPECT_EQ(got.plain, expected.pattern)
            << test_support::rounding_mode_names[m] << ", arguments " << hex(a) << ", " << hex(b);
        EXPECT_EQ(got.checked.has_value(), expected.in_range)
            << test_support::rounding_mode_names[m] << ", arguments " << hex(a) << ", " << hex(b);
        if (got.checked && expected.in_range) {
          EXPECT_EQ(*got.checked, expected.pattern) << hex(a) << ", " << hex(b);
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatElementaryWide64Oracle, ::testing::ValuesIn(functions),
                         test_name);

}  // namespace
}  // namespace oracle
