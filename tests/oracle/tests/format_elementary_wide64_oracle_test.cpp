// The elementary functions of the fixed-point template against the format model, in every
// rounding direction, on the formats whose values are not all long_fixed's: the 64-bit ones but
// Q32.32, of integer and fraction widths from 0 to 64, and the unsigned 32-bit one without fraction
// bits (format_elementary_oracle.hpp). Each function runs on a format where the library has it
// (support/format_evaluation.hpp), so that a function joins the run as it gains these formats.
// Beside the random arguments, the edges: the ends of the range, where a root rounds beyond it or a
// sum of squares carries out of 128 bits, and the exact cubes and squares.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed/fixed_point_all.hpp"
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

// Patterns of the format at its edges: 0 to 5 and the ends of the range with their neighbours,
// each power of two and its neighbours, and the exact cubes 27, 125 and squares 25 (3^2 + 4^2)
// scaled by each power of two; with a pair's second argument drawn from fewer of them.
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
