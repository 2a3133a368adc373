// The conversions at the exact scale 2^32 from and to float, double and long double, and those
// from and to integers of every type: tables of cases at the ties, the ends of the range and the
// special values in every rounding mode, and their independence of the floating-point unit's
// rounding mode.

#include <gtest/gtest.h>

#include <array>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fixed/detail/platform.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_conversions.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "fixed/long_fixed_integer_conversions.hpp"
#include "fixed/rounding.hpp"
#include "support/rounding_modes.hpp"
#include "support/x87_fields.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::rounding;
using fixedpoint::to_raw;

// 1.0 in raw units, so unit / 2 stands for 0.5 and 5 * unit / 2 for 2.5.
constexpr std::int64_t unit = std::int64_t{1} << 32;
// The raw ends of the range: lowest is -2^31 and highest is 2^31 - 2^-32, one raw unit short of
// 2^31.
constexpr std::int64_t lowest = INT64_MIN;
constexpr std::int64_t highest = INT64_MAX;

// Expected results are matched to modes by index, so the order matters. The tables read: nearest
// with ties to even, toward zero, toward negative, toward positive. Reordering the modes means
// reordering every four-element array here.
constexpr const auto& modes = test_support::rounding_modes;
constexpr const auto& mode_names = test_support::rounding_mode_names;

// The converted raw value, and whether the checked form is empty.
struct outcome {
  // Checked even when `empty` is true: the unchecked form still has to return this saturated
  // value.
  std::int64_t value;
  bool empty;
};
constexpr outcome fits(std::int64_t value) {
  return {value, false};
}
// The argument is what the saturating form returns: the end of the range that was passed, or 0 for
// NaN.
constexpr outcome rejected(std::int64_t saturated) {
  return {saturated, true};
}
// For inputs where rounding cannot matter, either because they are exact in raw units or because
// they lie too far outside the range for a mode to bring them back.
constexpr std::array<outcome, 4> in_every_mode(outcome o) {
  return {o, o, o, o};
}

template <class T>
struct from_case {
  T x;
  std::array<outcome, 4> expected;  // in the order of `modes`
};

// Runs each case through both forms in all four modes. The saturating result is compared
// unconditionally, the checked one first for presence and then for its value.
template <class T>
void check_from_floating(const std::vector<from_case<T>>& cases) {
  for (const auto& c : cases) {
    for (std::size_t m = 0; m < modes.size(); ++m) {
      const std::string what = std::to_string(c.x) + " (" + std::to_string(sizeof(T)) +
                               "-byte), " + mode_names[m];
      EXPECT_EQ(to_raw(fixedpoint::from_floating(c.x, modes[m])), c.expected[m].value) << what;
      const std::optional<long_fixed> checked = fixedpoint::checked_from_floating(c.x, modes[m]);
      EXPECT_EQ(checked.has_value(), !c.expected[m].empty) << what;
      // A wrong has_value() is already reported above; this guard keeps an empty optional from
      // being dereferenced after such a failure.
      if (checked && !c.expected[m].empty) {
        EXPECT_EQ(to_raw(*checked), c.expected[m].value) << what;
      }
    }
  }
}

// The cases every format holds, in double; each test converts them to its own type.
const std::vector<from_case<double>> common_cases = {
    {0.5, in_every_mode(fits(unit / 2))},
    {-0.0, in_every_mode(fits(0))},
    {0x1p-33, {fits(0), fits(0), fits(0), fits(1)}},
    {-0x1p-33, {fits(0), fits(0), fits(-1), fits(0)}},
    {0x3p-33, {fits(2), fits(1), fits(1), fits(2)}},
    {-0x3p-33, {fits(-2), fits(-1), fits(-2), fits(-1)}},
    {0x5p-33, {fits(2), fits(2), fits(2), fits(3)}},
    {0x1p-40, {fits(0), fits(0), fits(0), fits(1)}},
    {-0x1p-140, {fits(0), fits(0), fits(-1), fits(0)}},
    {0x1p31, in_every_mode(rejected(highest))},
    {-0x1p31, in_every_mode(fits(lowest))},
    {0x1p31 - 0x1p7, in_every_mode(fits(highest - (std::int64_t{1} << 39) + 1))},
    {-0x1p31 - 0x1p8, in_every_mode(rejected(lowest))},
    {3e9, in_every_mode(rejected(highest))},
    {-1e30, in_every_mode(rejected(lowest))},
    {HUGE_VAL, in_every_mode(rejected(highest))},
    {-HUGE_VAL, in_every_mode(rejected(lowest))},
    {std::numeric_limits<double>::quiet_NaN(), in_every_mode(rejected(0))},
};

// The casts keep every finite input exact, except that -1e30 is rounded again as a float, which
// leaves it far below the range. For instance, 2^31 - 2^7 is the largest float below 2^31, and
// -2^-140 is still a float denormal. A new case needs more than 24 significant bits only if its
// outcome survives the rounding to float.
template <class T>
std::vector<from_case<T>> common_cases_as() {
  std::vector<from_case<T>> cases;
  for (const auto& c : common_cases) cases.push_back({static_cast<T>(c.x), c.expected});
  return cases;
}

TEST(FromFloating, Float) {
  check_from_floating(common_cases_as<float>());
}

TEST(FromFloating, Double) {
  check_from_floating(common_cases_as<double>());
  // Cases that need the precision or exponent range of double. 1 + 2^-52 is 2^32 + 2^-20 raw
  // units, so only toward_positive moves it to unit + 1. 2^31 - 2^-21 is 2^63 - 2^11 raw, which is
  // highest - 2047. -2^31 - 2^-21 is the next double below -2^31 and already 2048 units out of
  // range.
  check_from_floating<double>({
      {1 + 0x1p-52, {fits(unit), fits(unit), fits(unit), fits(unit + 1)}},
      {0x1p31 - 0x1p-21, in_every_mode(fits(highest - 2047))},
      {-0x1p31 - 0x1p-21, in_every_mode(rejected(lowest))},
      {std::numeric_limits<double>::denorm_min(), {fits(0), fits(0), fits(0), fits(1)}},
      {-std::numeric_limits<double>::denorm_min(), {fits(0), fits(0), fits(-1), fits(0)}},
      {1e300, in_every_mode(rejected(highest))},
  });
}

TEST(FromFloating, LongDouble) {
  check_from_floating(common_cases_as<long double>());
  // These values span 64 significant bits, from 2^30 down to 2^-33 in the first. In a 53-bit long
  // double that one would round to 2^31 and no longer be a tie.
  if constexpr (LDBL_MANT_DIG >= 64) {
    // 2^63 - 1/2 in raw units: a tie whose even neighbour, 2^63, is beyond the range.
    check_from_floating<long double>({
        {0x1p31L - 0x1p-33L, {rejected(highest), fits(highest), fits(highest), rejected(highest)}},
        {0x1p31L - 0x1p-32L, in_every_mode(fits(highest))},
        {-0x1p31L - 0x1p-32L, in_every_mode(rejected(lowest))},
        {std::numeric_limits<long double>::denorm_min(), {fits(0), fits(0), fits(0), fits(1)}},
    });
  }
  // -2^31 - 2^-33 lies half a unit below the lowest raw value: the tie goes to the even -2^63,
  // which fits, and only toward_negative leaves the range. The last case is 2^31 + 1/2 + 2^-68 raw
  // units. Its lowest bit puts it just above the tie, so nearest gives unit / 2 + 1; with that bit
  // lost, the tie would go to the even unit / 2.
  if constexpr (LDBL_MANT_DIG >= 113) {
    // Bits far below the last place of the result, which a 64-bit significand would not hold.
    check_from_floating<long double>({
        {0x1p31L - 0x1p-32L - 0x1p-80L,
         {fits(highest), fits(highest - 1), fits(highest - 1), fits(highest)}},
        {-0x1p31L - 0x1p-33L, {fits(lowest), fits(lowest), rejected(lowest), fits(lowest)}},
        {0x1p-1L + 0x1p-33L + 0x1p-100L,
         {fits(unit / 2 + 1), fits(unit / 2), fits(unit / 2), fits(unit / 2 + 1)}},
    });
  }
}

#if FIXEDPOINT_LONG_DOUBLE_IS_X87
// The x87 encodings that the processor rejects as invalid operands read as NaN; a
// pseudo-denormal reads by its value.
TEST(FromFloating, X87InvalidOperandsAreNaN) {
  // The first argument is the 64-bit significand with its explicit integer bit on top, the second
  // the sign and exponent. The three invalid encodings have a nonzero exponent field but a clear
  // integer bit.
  const long double pseudo_infinity = test_support::x87_from_fields(0, 0x7FFF);
  const long double pseudo_nan = test_support::x87_from_fields(0x0000000000000001ULL, 0x7FFF);
  const long double unnormal = test_support::x87_from_fields(0x4000000000000000ULL, 0x3FFF);
  const long double infinity = test_support::x87_from_fields(0x8000000000000000ULL, 0xFFFF);
  for (const long double x : {pseudo_infinity, pseudo_nan, unnormal}) {
    EXPECT_EQ(to_raw(fixedpoint::from_floating(x)), 0);
    EXPECT_FALSE(fixedpoint::checked_from_floating(x).has_value());
  }
  // With the integer bit set, the same all-ones exponent is a genuine infinity. The top bit of
  // 0xFFFF makes it negative, hence lowest and not 0.
  EXPECT_EQ(to_raw(fixedpoint::from_floating(infinity)), lowest);
  // A pseudo-denormal: exponent field 0, integer bit set, the value 2^-16382.
  const long double pseudo_denormal = test_support::x87_from_fields(0x8000000000000000ULL, 0);
  // Rounding upward tells the cases apart: a tiny positive value gives 1, while a reading as zero
  // or as NaN would give 0.
  EXPECT_EQ(to_raw(fixedpoint::from_floating(pseudo_denormal, rounding::toward_positive)), 1);
  EXPECT_EQ(to_raw(fixedpoint::from_floating(pseudo_denormal)), 0);
}
#endif

struct to_case {
  std::int64_t raw;
  float as_float;
  double as_double;
  long double as_wide;  // the value for a long double of 63 significand bits or more
};

const std::vector<to_case> to_cases = {
    {unit / 2, 0.5F, 0.5, 0.5L},
    {1, 0x1p-32F, 0x1p-32, 0x1p-32L},
    {-1, -0x1p-32F, -0x1p-32, -0x1p-32L},
    {0, 0.0F, 0.0, 0.0L},
    {highest, 0x1p31F, 0x1p31, 0x1p31L - 0x1p-32L},
    {lowest, -0x1p31F, -0x1p31, -0x1p31L},
    // Ties of double, (2^53 + 1) and (2^53 + 3) units, to even: 2^53 and 2^53 + 4.
    {(std::int64_t{1} << 53) + 1, 0x1p21F, 0x1p21, 0x1p21L + 0x1p-32L},
    {(std::int64_t{1} << 53) + 3, 0x1p21F, 0x1p21 + 0x1p-30, 0x1p21L + 0x3p-32L},
    {-(std::int64_t{1} << 53) - 1, -0x1p21F, -0x1p21, -0x1p21L - 0x1p-32L},
    {-(std::int64_t{1} << 53) - 3, -0x1p21F, -0x1p21 - 0x1p-30, -0x1p21L - 0x3p-32L},
    // Ties of float: 2^24 + 1 and 2^24 + 3 units.
    {(std::int64_t{1} << 24) + 1, 0x1p-8F, 0x1p-8 + 0x1p-32, 0x1p-8L + 0x1p-32L},
    {(std::int64_t{1} << 24) + 3, 0x1p-8F + 0x1p-30F, 0x1p-8 + 0x3p-32, 0x1p-8L + 0x3p-32L},
    // Just above a tie of double: rounds up.
    {(std::int64_t{1} << 54) + 3, 0x1p22F, 0x1p22 + 0x1p-30, 0x1p22L + 0x3p-32L},
};

// Kept outside a TEST so that it can be repeated under other unit rounding modes. The comparisons
// are exact, with no tolerance.
void check_to_floating() {
  for (const auto& c : to_cases) {
    const long_fixed v = long_fixed::from_raw(c.raw);
    EXPECT_EQ(fixedpoint::to_floating<float>(v), c.as_float) << c.raw;
    EXPECT_EQ(fixedpoint::to_floating<double>(v), c.as_double) << c.raw;
    // 63 bits hold every raw magnitude below 2^63, and lowest is a power of two, so the wide value
    // is exact. For a narrower long double the expected value is that of double.
    const long double expected_long_double =
        LDBL_MANT_DIG >= 63 ? c.as_wide : static_cast<long double>(c.as_double);
    EXPECT_EQ(fixedpoint::to_floating<long double>(v), expected_long_double) << c.raw;
  }
}

TEST(ToFloating, TheExactValueRoundedOnceToNearestEven) {
  check_to_floating();
}

TEST(ToFloating, OneHalfIsNotTheValueOfToLongDouble) {
  const long_fixed half(0x80000000U, 0);
  EXPECT_EQ(fixedpoint::to_floating<long double>(half), 0.5L);
  EXPECT_GT(fixedpoint::to_long_double(half), 0.5L);
}

// Whatever the floating-point unit's rounding mode, the conversions give the same words and
// values: they round in integers, and their floating steps are exact.
TEST(ExactConversions, DoNotDependOnTheRoundingModeOfTheUnit) {
  for (const int unit_mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    ASSERT_EQ(std::fesetround(unit_mode), 0);
    check_to_floating();
    // Widening the cases to double or long double is exact, so building the tables under the
    // changed mode does not alter the inputs.
    check_from_floating(common_cases_as<double>());
    check_from_floating(common_cases_as<long double>());
    // Restored on each pass so that later tests run in the default mode. The helpers use EXPECT,
    // so a failed comparison does not leave the loop before this line.
    ASSERT_EQ(std::fesetround(FE_TONEAREST), 0);
  }
}

TEST(FromInteger, EveryIntegerTypeInEachFamily) {
  // Wrapping has its own expected value because it differs from saturation once the integer is out
  // of range, while the saturating and checked forms share one outcome.
  const auto expect = [](const std::string& what, long_fixed wrapped, long_fixed saturated,
                         std::optional<long_fixed> checked, std::int64_t expected_wrapped,
                         outcome expected) {
    EXPECT_EQ(to_raw(wrapped), expected_wrapped) << what << " (wrapping)";
    EXPECT_EQ(to_raw(saturated), expected.value) << what << " (saturating)";
    EXPECT_EQ(checked.has_value(), !expected.empty) << what << " (checked)";
    if (checked && !expected.empty) {
      EXPECT_EQ(to_raw(*checked), expected.value) << what;
    }
  };
// A macro, so that the failure message shows the argument as written and each of the three
// families receives it in its own type.
#define FIXEDPOINT_FROM_INTEGER(value, wrapped, outcome_)                                     \
  expect(#value, fixedpoint::from_integer_wrap(value), fixedpoint::from_integer_sat(value), \
         fixedpoint::checked_from_integer(value), wrapped, outcome_)
  FIXEDPOINT_FROM_INTEGER(3U, 3 * unit, fits(3 * unit));
  FIXEDPOINT_FROM_INTEGER(0x80000000U, lowest, rejected(highest));
  // Wrapping keeps the low 32 bits of the integer: 5000000005 - 2^32 = 705032709.
  FIXEDPOINT_FROM_INTEGER(std::int64_t{5000000005}, 705032709 * unit, rejected(highest));
  FIXEDPOINT_FROM_INTEGER(std::int64_t{-5000000005}, -705032709 * unit, rejected(lowest));
  FIXEDPOINT_FROM_INTEGER(std::int64_t{2147483647}, 2147483647 * unit, fits(2147483647 * unit));
  FIXEDPOINT_FROM_INTEGER(std::int64_t{2147483648}, lowest, rejected(highest));
  FIXEDPOINT_FROM_INTEGER(std::int64_t{-2147483648}, lowest, fits(lowest));
  // One below the range wraps to 2147483647, whose raw value 2^63 - 2^32 equals highest - (unit -
  // 1).
  FIXEDPOINT_FROM_INTEGER(std::int64_t{-2147483649}, highest - (unit - 1), rejected(lowest));
  // The low word is all ones, which reads as -1 when wrapped. Saturation must go by the unsigned
  // value and so gives the upper end.
  FIXEDPOINT_FROM_INTEGER(UINT64_MAX, -unit, rejected(highest));
  FIXEDPOINT_FROM_INTEGER(static_cast<unsigned char>(255), 255 * unit, fits(255 * unit));
  FIXEDPOINT_FROM_INTEGER(-1LL, -unit, fits(-unit));
#undef FIXEDPOINT_FROM_INTEGER
}

// v rounded to an integer in each mode, then fitted into a type.
struct to_integer_case {
  std::int64_t raw;
  // Held in 64 bits because rounding can leave the 32-bit range: highest rounds up to 2147483648.
  std::array<std::int64_t, 4> rounded;  // in the order of `modes`
};

// Rounding comes first and the fit is judged on the rounded value. Raw -1 fits an unsigned type in
// three modes, where it rounds to 0, and is rejected only toward negative, where it becomes -1.
template <class I>
void check_to_integer(const std::vector<to_integer_case>& cases) {
  for (const auto& c : cases) {
    const long_fixed v = long_fixed::from_raw(c.raw);
    for (std::size_t m = 0; m < modes.size(); ++m) {
      const std::int64_t r = c.rounded[m];
      // The upper bound is compared unsigned because the maximum of uint64_t does not fit in
      // int64_t. Testing r < 0 first keeps a negative r from turning into a huge unsigned number.
      const bool fits_type = r >= static_cast<std::int64_t>(std::numeric_limits<I>::min()) &&
                             (r < 0 || static_cast<std::uint64_t>(r) <=
                                           static_cast<std::uint64_t>(std::numeric_limits<I>::max()));
      const I saturated = fits_type ? static_cast<I>(r)
                          : r < 0   ? std::numeric_limits<I>::min()
                                    : std::numeric_limits<I>::max();
      const std::string what = std::to_string(c.raw) + " to " + std::to_string(sizeof(I)) +
                               "-byte, " + mode_names[m];
      // The cast reduces modulo 2 to the width of I: 300 becomes 44 in either 8-bit type.
      EXPECT_EQ(fixedpoint::to_integer_wrap<I>(v, modes[m]), static_cast<I>(r)) << what;
      EXPECT_EQ(fixedpoint::to_integer_sat<I>(v, modes[m]), saturated) << what;
      const std::optional<I> checked = fixedpoint::checked_to_integer<I>(v, modes[m]);
      EXPECT_EQ(checked.has_value(), fits_type) << what;
      if (checked && fits_type) {
        EXPECT_EQ(*checked, static_cast<I>(r)) << what;
      }
    }
  }
}

TEST(ToInteger, EveryModeFittedIntoEachType) {
  // Ties on both signs, values one raw unit off a tie or an integer, and the two ends. 2.5 goes to
  // the even 2 but 3.5 to 4, and unit / 2 + 1 is just past the tie, so nearest gives 1.
  const std::vector<to_integer_case> cases = {
      {5 * unit / 2, {2, 2, 2, 3}},
      {-5 * unit / 2, {-2, -2, -3, -2}},
      {7 * unit / 2, {4, 3, 3, 4}},
      {-3 * unit / 2, {-2, -1, -2, -1}},
      {unit / 2 + 1, {1, 0, 0, 1}},
      {-1, {0, 0, -1, 0}},
      {300 * unit, {300, 300, 300, 300}},
      {highest, {2147483648, 2147483647, 2147483647, 2147483648}},
      {lowest, {-2147483648, -2147483648, -2147483648, -2147483648}},
  };
  // The same cases fall differently per type: 300 is too large for the 8-bit types only, and
  // 2147483648 is too large for int32_t but fits uint32_t.
  check_to_integer<std::int8_t>(cases);
  check_to_integer<std::uint8_t>(cases);
  check_to_integer<std::int16_t>(cases);
  check_to_integer<std::int32_t>(cases);
  check_to_integer<std::uint32_t>(cases);
  check_to_integer<std::int64_t>(cases);
  check_to_integer<std::uint64_t>(cases);
}

// Constant expressions, long double included.
static_assert(to_raw(fixedpoint::from_floating(0x1p-33L, rounding::toward_positive)) == 1);
static_assert(to_raw(fixedpoint::from_floating(-2.5f)) == -5 * unit / 2);
// 2^53 + 1 units is a tie in double and goes to the even 2^53 units, which is 2^21.
static_assert(fixedpoint::to_floating<double>(long_fixed::from_raw((std::int64_t{1} << 53) + 1)) ==
              0x1p21);
static_assert(!fixedpoint::checked_from_floating(1e10).has_value());
static_assert(fixedpoint::to_integer_sat<std::int8_t>(long_fixed(-300)) == -128);
static_assert(to_raw(fixedpoint::from_integer_sat(UINT64_MAX)) == highest);

}  // namespace
