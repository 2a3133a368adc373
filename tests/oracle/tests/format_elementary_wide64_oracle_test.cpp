// The elementary functions of the fixed-point template against the format model, in every
// rounding direction, on the formats whose values are not all long_fixed's: the 64-bit ones but
// Q32.32, of integer and fraction widths from 0 to 64, and the unsigned 32-bit one without fraction
// bits (format_elementary_oracle.hpp). Each function runs on a format where the library has it
// (support/format_evaluation.hpp), so that a function joins the run as it gains these formats.
// Beside the random arguments, the edges: the ends of the range, where a root rounds beyond it or a
// sum of squares carries out of 128 bits, the exact cubes and squares, and the arguments nearest a
// multiple of pi/2 for the circular functions.

#include <gtest/gtest.h>

#include <array>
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
using uint64_q32 = fixedpoint::fixed_point<std::uint64_t, 32>;
using int64_q62 = fixedpoint::fixed_point<std::int64_t, 62>;
static_assert(fixedpoint::cbrt(int64_q0::from_raw(-27)).raw() == -3);
static_assert(fixedpoint::hypot(uint64_q0::from_raw(3), uint64_q0::from_raw(4)).raw() == 5);
static_assert(fixedpoint::exp2(uint64_q0::from_raw(63)).raw() == std::uint64_t{1} << 63);
static_assert(fixedpoint::log2(uint64_q0::from_raw(std::uint64_t{1} << 40)).raw() == 40);
static_assert(!fixedpoint::checked_cbrt(uint64_q64::from_raw(~std::uint64_t{0})));
static_assert(fixedpoint::exp(int64_q62::from_raw(-(std::int64_t{1} << 62))).raw() ==
              0x178B'5636'2CEF'37C7);
// log1p of 2^64 - 1 without fraction bits, whose 1 + x = 2^64 has 65 bits: ln 2^64 = 44.36;
// pow's exact 3^40; rsqrt at powers of 4 (1/sqrt(2^-32) = 2^16, 1/sqrt(4) = 1/2 halfway between
// 0 and 1 without fraction bits) and outside the domain.
static_assert(fixedpoint::log1p(uint64_q0::from_raw(~std::uint64_t{0})).raw() == 44);
static_assert(fixedpoint::pow(uint64_q0::from_raw(3), uint64_q0::from_raw(40)).raw() ==
              12'157'665'459'056'928'801ULL);
static_assert(fixedpoint::rsqrt(uint64_q32::from_raw(1)).raw() == std::uint64_t{1} << 48);
static_assert(fixedpoint::rsqrt(int64_q0::from_raw(4)).raw() == 0);
static_assert(
    fixedpoint::rsqrt(int64_q0::from_raw(4), fixedpoint::rounding::toward_positive).raw() == 1);
static_assert(!fixedpoint::checked_rsqrt(int64_q0::from_raw(0)));
// The inverse circular functions: an integer result, the value and the empty checked form
// outside the domain, pi saturated where the range ends below it, and atan of the least value of
// 64 fraction bits, 2^-64 - 2^-192/3, cut toward zero to 0 after the ladder's last attempt.
static_assert(fixedpoint::atan(int64_q0::from_raw(INT64_MAX)).raw() == 2);
static_assert(fixedpoint::asin(int64_q0::from_raw(5)).raw() == 2);
static_assert(!fixedpoint::checked_asin(int64_q0::from_raw(5)));
static_assert(fixedpoint::acos(int64_q62::from_raw(-(std::int64_t{1} << 62))).raw() == INT64_MAX);
static_assert(fixedpoint::atan2(uint64_q64::from_raw(1), uint64_q64::from_raw(~std::uint64_t{0}),
                                fixedpoint::rounding::toward_positive)
                  .raw() == 2);
static_assert(fixedpoint::atan(uint64_q64::from_raw(1), fixedpoint::rounding::toward_zero).raw() ==
              0);

// The hyperbolic functions and their inverses in constant expressions: sinh(44) =
// 6425800057179654137.58..., tanh(17) = 1 - 2^-48.05..., asinh(2^63 - 1) = 44.36... and
// atanh(2^-48) = 2^-48 + 2^-145.6... (from a 1000-bit evaluation), the exact cases, and the
// results beyond the range or outside the domain.
using int64_q48 = fixedpoint::fixed_point<std::int64_t, 48>;
static_assert(fixedpoint::sinh(int64_q0::from_raw(44)).raw() == 0x592D'071B'4DE0'C7FA);
static_assert(fixedpoint::cosh(int64_q0::from_raw(0)).raw() == 1);
static_assert(!fixedpoint::checked_cosh(uint64_q64::from_raw(0)));
static_assert(fixedpoint::tanh(int64_q48::from_raw(std::int64_t{17} << 48)).raw() ==
              0xFFFF'FFFF'FFFF);
static_assert(fixedpoint::asinh(int64_q0::from_raw(INT64_MAX)).raw() == 44);
static_assert(fixedpoint::acosh(int64_q0::from_raw(1)).raw() == 0);
static_assert(!fixedpoint::checked_acosh(int64_q0::from_raw(0)));
static_assert(fixedpoint::atanh(int64_q48::from_raw(1)).raw() == 1);
static_assert(!fixedpoint::checked_atanh(int64_q0::from_raw(1)));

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

// The exact cases and edges of log1p, pow and rsqrt, against the model in every direction: 1 + x
// of 65 bits (2^64 - 1 without fraction bits, the largest x of 63 and 64 fraction bits), -1/2 and
// -1 (outside the domain); pow's exact powers, among them midpoints whose odd part exceeds 64
// bits (7.125^11 = 57^11 2^-33 and (c^2 2^-22)^1.5 = c^3 2^-33 for c = 2965821 in UQ32.32), a
// negative base to odd and even powers, powers of two, a perfect square to half-integer powers,
// 1 and 0 to negative powers; rsqrt at powers of 4 and at one unit.
struct table_case {
  elementary_function function;
  format_entry entry;
  std::uint64_t a;
  std::uint64_t b;
};

TEST(FormatElementaryWide64Cases, MatchTheModelInEveryDirection) {
  constexpr elementary_function log1p = elementary_function::log1p;
  constexpr elementary_function pow = elementary_function::pow;
  constexpr elementary_function rsqrt = elementary_function::rsqrt;
  const format_entry u0 = entry_of<fixedpoint::fixed_point<std::uint64_t, 0>>();
  const format_entry u32 = entry_of<fixedpoint::fixed_point<std::uint64_t, 32>>();
  const format_entry u63 = entry_of<fixedpoint::fixed_point<std::uint64_t, 63>>();
  const format_entry u64 = entry_of<fixedpoint::fixed_point<std::uint64_t, 64>>();
  const format_entry i0 = entry_of<fixedpoint::fixed_point<std::int64_t, 0>>();
  const format_entry i1 = entry_of<fixedpoint::fixed_point<std::int64_t, 1>>();
  const format_entry i48 = entry_of<fixedpoint::fixed_point<std::int64_t, 48>>();
  const format_entry i64 = entry_of<fixedpoint::fixed_point<std::int64_t, 64>>();
  const format_entry u32_0 = entry_of<fixedpoint::fixed_point<std::uint32_t, 0>>();
  constexpr std::uint64_t all = ~std::uint64_t{0};
  constexpr std::uint64_t c = 2'965'821;
  const std::vector<table_case> cases = {
      {log1p, u0, all, 0},
      {log1p, u0, all - 1, 0},
      {log1p, u63, all, 0},
      {log1p, u64, all, 0},
      {log1p, u64, 1, 0},
      {log1p, i64, all >> 1, 0},
      {log1p, i64, std::uint64_t{1} << 63, 0},  // -1/2
      {log1p, i64, all, 0},                     // -2^-64
      {log1p, i0, all, 0},                      // -1
      {log1p, i1, all - 1, 0},                  // -1
      {log1p, i1, all, 0},                      // -1/2
      {log1p, u32_0, 0xFFFF'FFFF, 0},
      {pow, u32, 57ULL << 29, 11ULL << 32},
      {pow, u32, 59ULL << 29, 11ULL << 32},
      {pow, u32, c * c << 10, 3ULL << 31},
      {pow, u32, 3ULL << 31, 33ULL << 32},  // 1.5^33 = 3^33 2^-33, a midpoint
      {pow, u0, 3, 40},
      {pow, u0, 3, 41},  // beyond the range
      {pow, u0, 2, 63},
      {pow, u0, 2, 64},
      {pow, i0, 0 - std::uint64_t{3}, 39},
      {pow, i0, 0 - std::uint64_t{3}, 40},
      {pow, i0, 0 - std::uint64_t{2}, 63},  // -2^63, the least value
      {pow, i0, 0 - std::uint64_t{2}, 0 - std::uint64_t{1}},
      {pow, i0, 4, 0 - std::uint64_t{1}},
      {pow, i0, 1, all},
      {pow, i0, 0, all},  // the pole
      {pow, i0, 0, 0},
      {pow, i48, 9ULL << 46, 3ULL << 47},  // 2.25^1.5 = 27/8
      {pow, i48, 9ULL << 46, 0 - (3ULL << 47)},
      {pow, i48, 1ULL << 44, 49ULL << 47},             // (1/16)^24.5 = 2^-98, tiny
      {pow, i48, 1ULL << 44, 25ULL << 47},             // 2^-50, a quarter of a unit
      {pow, i48, 1ULL << 40, 6ULL << 47},              // 2^-24
      {pow, i48, 0 - (1ULL << 48), 0 - (3ULL << 48)},  // (-1)^-3
      {pow, i48, 0 - (1ULL << 47), 1ULL << 47},        // outside the domain
      {pow, u64, 1ULL << 62, 1ULL << 63},              // (1/4)^(1/2) = 1/2
      {pow, u64, 1, 1ULL << 63},                       // 2^-32
      {pow, i64, 1ULL << 62, 0 - (1ULL << 63)},        // (1/4)^(-1/2) = 2, beyond the range
      {rsqrt, u0, 1, 0},
      {rsqrt, u0, 4, 0},  // 1/2, halfway
      {rsqrt, u0, all, 0},
      {rsqrt, u64, 1, 0},
      {rsqrt, u64, 1ULL << 62, 0},  // 2, beyond the range
      {rsqrt, u64, all, 0},
      {rsqrt, u63, 1, 0},
      {rsqrt, u32, 1, 0},
      {rsqrt, u32, 1ULL << 34, 0},  // 4: 1/2
      {rsqrt, u32, 1ULL << 40, 0},  // 256: 1/16
      {rsqrt, i48, 1, 0},
      {rsqrt, i48, 1ULL << 50, 0},  // 4: 1/2
      {rsqrt, i48, 1ULL << 46, 0},  // 1/4: 2
      {rsqrt, i48, 0 - std::uint64_t{1}, 0},
      {rsqrt, i1, 1, 0},
      {rsqrt, u32_0, 4, 0},
      {rsqrt, u32_0, 0, 0},
  };
  for (const table_case& t : cases) {
    const fixed_format& f = t.entry.format;
    const test_support::function_on_format& on_format = t.entry.function_on(t.function);
    ASSERT_TRUE(on_format.exists()) << test_support::name_of(t.function);
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const format_elementary_answer expected =
          format_elementary(t.function, f, all_directions[m], t.a & f.mask(), t.b & f.mask());
      ASSERT_FALSE(expected.undecided);
      const test_support::format_outcome got =
          on_format.evaluate(t.a & f.mask(), t.b & f.mask(), test_support::rounding_modes[m]);
      const std::string where = std::string(test_support::name_of(t.function)) + " " +
                                test_support::rounding_mode_names[m] + ", F " +
                                std::to_string(f.fraction_bits) + ", arguments " + hex(t.a) + ", " +
                                hex(t.b);
      EXPECT_EQ(got.plain, expected.pattern) << where;
      EXPECT_EQ(got.checked.has_value(), expected.in_range) << where;
    }
  }
}

// The inverse circular functions where their values are known without the model: the exact
// zeros, the integer results of the formats without fraction bits (pi/2 = 1.57, 3 pi/4 = 2.36,
// pi = 3.14), the ends of the domain and beyond them, results beyond the range (pi/2 above the
// largest value below 1, pi/6 below -1/2), and the least ratios of two raw values, whose atan2
// lies within 2^-62 above the ratio (never rounded first); in each mode's order of
// test_support::rounding_modes (to nearest, toward zero, down, up).
struct inverse_case {
  format_entry entry;
  elementary_function function;
  std::int64_t a;
  std::int64_t b;
  std::array<std::int64_t, 4> expected;  // the raw value, in the format's pattern modulo 2^W
  bool in_range;
};

using q64_0 = fixedpoint::fixed_point<std::int64_t, 0>;
using q1_63 = fixedpoint::fixed_point<std::int64_t, 63>;
using q0_64 = fixedpoint::fixed_point<std::int64_t, 64>;
using uq64_0 = fixedpoint::fixed_point<std::uint64_t, 0>;
using uq0_64 = fixedpoint::fixed_point<std::uint64_t, 64>;
using uq32_0 = fixedpoint::fixed_point<std::uint32_t, 0>;
constexpr std::int64_t most = INT64_MAX;
constexpr std::int64_t least = INT64_MIN;
constexpr std::int64_t all_ones = -1;  // the unsigned formats' largest pattern

const std::vector<inverse_case> inverse_cases = {
    {entry_of<q64_0>(), elementary_function::atan, 0, 0, {0, 0, 0, 0}, true},
    {entry_of<q64_0>(), elementary_function::atan, most, 0, {2, 1, 1, 2}, true},
    {entry_of<q64_0>(), elementary_function::atan, least, 0, {-2, -1, -2, -1}, true},
    {entry_of<q64_0>(), elementary_function::asin, 0, 0, {0, 0, 0, 0}, true},
    {entry_of<q64_0>(), elementary_function::asin, -1, 0, {-2, -1, -2, -1}, true},
    {entry_of<q64_0>(), elementary_function::asin, 2, 0, {2, 1, 1, 2}, false},
    {entry_of<q64_0>(), elementary_function::asin, least, 0, {-2, -1, -2, -1}, false},
    {entry_of<q64_0>(), elementary_function::acos, 1, 0, {0, 0, 0, 0}, true},
    {entry_of<q64_0>(), elementary_function::acos, most, 0, {0, 0, 0, 0}, false},
    {entry_of<q64_0>(), elementary_function::acos, -1, 0, {3, 3, 3, 4}, true},
    {entry_of<q64_0>(), elementary_function::acos, least, 0, {3, 3, 3, 4}, false},
    {entry_of<q64_0>(), elementary_function::atan2, 0, 0, {0, 0, 0, 0}, true},
    {entry_of<q64_0>(), elementary_function::atan2, 0, most, {0, 0, 0, 0}, true},
    {entry_of<q64_0>(), elementary_function::atan2, 0, least, {3, 3, 3, 4}, true},
    {entry_of<q64_0>(), elementary_function::atan2, least, 0, {-2, -1, -2, -1}, true},
    {entry_of<q64_0>(), elementary_function::atan2, -1, least, {-3, -3, -4, -3}, true},
    {entry_of<q64_0>(), elementary_function::atan2, least, least, {-2, -2, -3, -2}, true},
    {entry_of<q64_0>(), elementary_function::atan2, most, least, {2, 2, 2, 3}, true},
    {entry_of<q64_0>(), elementary_function::atan2, least, most, {-1, 0, -1, 0}, true},
    {entry_of<q1_63>(), elementary_function::asin, least, 0, {least, least, least, least}, false},
    {entry_of<q1_63>(), elementary_function::acos, least, 0, {most, most, most, most}, false},
    {entry_of<q1_63>(), elementary_function::asin, 1, 0, {1, 1, 1, 2}, true},
    {entry_of<q1_63>(), elementary_function::atan, -1, 0, {-1, 0, -1, 0}, true},
    {entry_of<q0_64>(), elementary_function::asin, least, 0, {least, least, least, least}, false},
    {entry_of<q0_64>(), elementary_function::acos, 0, 0, {most, most, most, most}, false},
    {entry_of<q0_64>(), elementary_function::atan2, 0, least, {most, most, most, most}, false},
    {entry_of<q0_64>(), elementary_function::atan2, -1, most, {-2, -2, -3, -2}, true},
    {entry_of<uq64_0>(), elementary_function::atan, all_ones, 0, {2, 1, 1, 2}, true},
    {entry_of<uq64_0>(), elementary_function::acos, all_ones, 0, {0, 0, 0, 0}, false},
    {entry_of<uq0_64>(),
     elementary_function::asin,
     all_ones,
     0,
     {all_ones, all_ones, all_ones, all_ones},
     false},
    {entry_of<uq0_64>(),
     elementary_function::acos,
     0,
     0,
     {all_ones, all_ones, all_ones, all_ones},
     false},
    {entry_of<uq0_64>(), elementary_function::atan, 1, 0, {1, 0, 0, 1}, true},
    {entry_of<uq0_64>(), elementary_function::atan2, 1, all_ones, {1, 1, 1, 2}, true},
    {entry_of<uq0_64>(),
     elementary_function::atan2,
     all_ones,
     1,
     {all_ones, all_ones, all_ones, all_ones},
     false},
    {entry_of<uq32_0>(), elementary_function::asin, all_ones, 0, {2, 1, 1, 2}, false},
    {entry_of<uq32_0>(), elementary_function::acos, 0, 0, {2, 1, 1, 2}, true},
    {entry_of<uq32_0>(), elementary_function::atan2, all_ones, 1, {2, 1, 1, 2}, true},
};

TEST(FormatElementaryWide64Inverse, KnownValuesInEveryMode) {
  for (const inverse_case& c : inverse_cases) {
    const fixed_format& f = c.entry.format;
    const auto a = static_cast<std::uint64_t>(c.a) & f.mask();
    const auto b = static_cast<std::uint64_t>(c.b) & f.mask();
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const test_support::format_outcome got =
          c.entry.function_on(c.function).evaluate(a, b, test_support::rounding_modes[m]);
      const std::string where = std::string(test_support::name_of(c.function)) + " on " +
                                test_name({{c.entry, c.function}, 0}) + ", " +
                                test_support::rounding_mode_names[m] + ", arguments " + hex(a) +
                                ", " + hex(b);
      EXPECT_EQ(got.plain, static_cast<std::uint64_t>(c.expected[m]) & f.mask()) << where;
      EXPECT_EQ(got.checked.has_value(), c.in_range) << where;
      if (got.checked) {
        EXPECT_EQ(*got.checked, got.plain) << where;
      }
    }
  }
}

// The exact cases and the edges of the hyperbolic functions and their inverses: the results at
// the thresholds of saturation (sinh and cosh beyond 2^63, 2^64 and 2^32, tanh at +-1), one unit,
// where a directed mode moves the result of x + x^3 / 6 and the like, the ends of the range, the
// arguments outside the domain. The expected patterns, one per mode in the order of
// test_support::rounding_modes, are from a 1000-bit evaluation; the model must agree with each.
struct hyperbolic_edge {
  elementary_function function;
  format_entry entry;
  std::uint64_t argument;
  std::array<std::uint64_t, 4> expected;
  bool in_range;
};

using int64_q1 = fixedpoint::fixed_point<std::int64_t, 1>;
using int64_q63 = fixedpoint::fixed_point<std::int64_t, 63>;
using uint64_q63 = fixedpoint::fixed_point<std::uint64_t, 63>;
using uint32_q0 = fixedpoint::fixed_point<std::uint32_t, 0>;

// clang-format off
const hyperbolic_edge hyperbolic_edges[] = {
    {elementary_function::sinh, entry_of<int64_q0>(), 0x0, {0x0, 0x0, 0x0, 0x0}, true},  // exact
    {elementary_function::sinh, entry_of<int64_q0>(), 0x2c, {0x592d071b4de0c7fa, 0x592d071b4de0c7f9, 0x592d071b4de0c7f9, 0x592d071b4de0c7fa}, true},  // the last whole x in range
    {elementary_function::sinh, entry_of<int64_q0>(), 0x2d, {0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff}, false},  // beyond 2^63
    {elementary_function::sinh, entry_of<int64_q0>(), 0xffffffffffffffd3, {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000}, false},
    {elementary_function::sinh, entry_of<uint64_q0>(), 0x2d, {0xf267bb37f24df0da, 0xf267bb37f24df0da, 0xf267bb37f24df0da, 0xf267bb37f24df0db}, true},  // below 2^64
    {elementary_function::sinh, entry_of<uint64_q0>(), 0x2e, {0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff}, false},  // the first saturated x of every format
    {elementary_function::sinh, entry_of<uint64_q64>(), 0x1, {0x1, 0x1, 0x1, 0x2}, true},  // x + x^3 / 6 for x = 2^-64
    {elementary_function::cosh, entry_of<int64_q0>(), 0x0, {0x1, 0x1, 0x1, 0x1}, true},  // exact
    {elementary_function::cosh, entry_of<uint64_q64>(), 0x0, {0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff}, false},  // 1 is beyond the range
    {elementary_function::cosh, entry_of<uint32_q0>(), 0x16, {0x6ad6b6e7, 0x6ad6b6e7, 0x6ad6b6e7, 0x6ad6b6e8}, true},
    {elementary_function::cosh, entry_of<uint32_q0>(), 0x17, {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff}, false},
    {elementary_function::tanh, entry_of<int64_q48>(), 0x0, {0x0, 0x0, 0x0, 0x0}, true},  // exact
    {elementary_function::tanh, entry_of<int64_q48>(), 0x11000000000000, {0xffffffffffff, 0xffffffffffff, 0xffffffffffff, 0x1000000000000}, true},  // below the threshold 18, 1 - 2^-48.05
    {elementary_function::tanh, entry_of<int64_q48>(), 0xffee000000000000, {0xffff000000000000, 0xffff000000000001, 0xffff000000000000, 0xffff000000000001}, true},  // the threshold
    {elementary_function::tanh, entry_of<int64_q1>(), 0x8000000000000000, {0xfffffffffffffffe, 0xffffffffffffffff, 0xfffffffffffffffe, 0xffffffffffffffff}, true},  // the lowest value: -1 or -1/2
    {elementary_function::tanh, entry_of<uint64_q64>(), 0xffffffffffffffff, {0xc2f7d5a8a79ca2ac, 0xc2f7d5a8a79ca2ab, 0xc2f7d5a8a79ca2ab, 0xc2f7d5a8a79ca2ac}, true},  // the largest value
    {elementary_function::asinh, entry_of<int64_q0>(), 0x0, {0x0, 0x0, 0x0, 0x0}, true},  // exact
    {elementary_function::asinh, entry_of<int64_q0>(), 0x7fffffffffffffff, {0x2c, 0x2c, 0x2c, 0x2d}, true},  // ln(2^64) + ...
    {elementary_function::asinh, entry_of<int64_q0>(), 0x8000000000000000, {0xffffffffffffffd4, 0xffffffffffffffd4, 0xffffffffffffffd3, 0xffffffffffffffd4}, true},
    {elementary_function::asinh, entry_of<uint64_q0>(), 0xffffffffffffffff, {0x2d, 0x2d, 0x2d, 0x2e}, true},
    {elementary_function::asinh, entry_of<uint64_q64>(), 0x1, {0x1, 0x0, 0x0, 0x1}, true},  // x - x^3 / 6 for x = 2^-64
    {elementary_function::acosh, entry_of<int64_q0>(), 0x1, {0x0, 0x0, 0x0, 0x0}, true},  // exact
    {elementary_function::acosh, entry_of<int64_q0>(), 0x2, {0x1, 0x1, 0x1, 0x2}, true},
    {elementary_function::acosh, entry_of<int64_q0>(), 0x0, {0x0, 0x0, 0x0, 0x0}, false},  // outside the domain
    {elementary_function::acosh, entry_of<int64_q0>(), 0x8000000000000000, {0x0, 0x0, 0x0, 0x0}, false},
    {elementary_function::acosh, entry_of<uint64_q63>(), 0x8000000000000000, {0x0, 0x0, 0x0, 0x0}, true},  // 1, exact
    {elementary_function::acosh, entry_of<uint64_q63>(), 0xffffffffffffffff, {0xa892138cc021a4df, 0xa892138cc021a4de, 0xa892138cc021a4de, 0xa892138cc021a4df}, true},  // 2 - 2^-63
    {elementary_function::acosh, entry_of<uint64_q64>(), 0xffffffffffffffff, {0x0, 0x0, 0x0, 0x0}, false},  // every value below 1
    {elementary_function::atanh, entry_of<int64_q0>(), 0x0, {0x0, 0x0, 0x0, 0x0}, true},  // exact: the only value in the domain
    {elementary_function::atanh, entry_of<int64_q0>(), 0x1, {0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff}, false},
    {elementary_function::atanh, entry_of<int64_q0>(), 0xffffffffffffffff, {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000}, false},
    {elementary_function::atanh, entry_of<int64_q48>(), 0x1, {0x1, 0x1, 0x1, 0x2}, true},  // x + x^3 / 3 for x = 2^-48
    {elementary_function::atanh, entry_of<int64_q63>(), 0x7fffffffffffffff, {0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff, 0x7fffffffffffffff}, false},  // 1 - 2^-63: beyond the range
    {elementary_function::atanh, entry_of<int64_q63>(), 0x8000000000000000, {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000}, false},  // -1
    {elementary_function::atanh, entry_of<uint64_q64>(), 0xffffffffffffffff, {0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff, 0xffffffffffffffff}, false},
};
// clang-format on

TEST(FormatElementaryWide64Edges, HyperbolicExactCasesThresholdsAndDomains) {
  for (const hyperbolic_edge& c : hyperbolic_edges) {
    const fixed_format& f = c.entry.format;
    const test_support::function_on_format& on_format = c.entry.function_on(c.function);
    ASSERT_TRUE(on_format.exists()) << test_support::name_of(c.function);
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const std::string where = std::string(test_support::name_of(c.function)) + " of " +
                                hex(c.argument) + " (F = " + std::to_string(f.fraction_bits) +
                                "), " + test_support::rounding_mode_names[m];
      const test_support::format_outcome got =
          on_format.evaluate(c.argument, 0, test_support::rounding_modes[m]);
      EXPECT_EQ(got.plain, c.expected[m]) << where;
      EXPECT_EQ(got.checked.has_value(), c.in_range) << where;
      const format_elementary_answer model =
          format_elementary(c.function, f, all_directions[m], c.argument, 0);
      EXPECT_EQ(model.pattern, c.expected[m]) << where << ", the model";
      EXPECT_EQ(model.in_range, c.in_range) << where << ", the model";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatElementaryWide64Oracle, ::testing::ValuesIn(functions),
                         test_name);

}  // namespace
}  // namespace oracle
