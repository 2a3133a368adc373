// The conversions around glibc's functions in the perf suite against the library's exact
// conversions (integer arithmetic on the formats' fields) as the oracle: to nearest, ties to
// even, saturated to the range.

#include "double_conversions.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"

namespace {

using fixedpoint::long_fixed;

std::int64_t exact_from_double(double y) {
  return fixedpoint::to_raw(fixedpoint::from_floating(y));
}

// The rounding by 2^52 needs double arithmetic in double precision (not the x87's).
bool double_precision_arithmetic() {
  return FLT_EVAL_METHOD == 0;
}

TEST(PerfDoubleConversions, FromDoubleRoundsToNearestEvenAndSaturates) {
  if (!double_precision_arithmetic()) GTEST_SKIP() << "double arithmetic in extended precision";
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct row {
    double y;
    std::int64_t raw;
  };
  const row rows[] = {
      {0.0, 0},
      {-0.0, 0},
      {0x1p-33, 0},                                   // half a unit: the even neighbour, 0
      {0x3p-33, 2},                                   // one and a half: 2
      {-0x3p-33, -2},                                 //
      {0x5p-33, 2},                                   // two and a half: 2
      {0x1.000001p-33, 1},                            // just above half
      {(0x1p52 - 0.5) * 0x1p-32, 0x10000000000000},   // below 2^52 by half: even, 2^52
      {(0x1p52 - 1.5) * 0x1p-32, 0xffffffffffffe},    // 2^52 - 1.5: even, 2^52 - 2
      {-(0x1p52 - 1.5) * 0x1p-32, -0xffffffffffffe},  //
      {(0x1p52 + 1.0) * 0x1p-32, 0x10000000000001},   // from 2^52 on, integers already
      {0x1.fffffffffffffp30, 0x7ffffffffffffc00},     // the largest double below 2^31
      {0x1p31, INT64_MAX},                            // 2^63: beyond the range
      {-0x1p31, INT64_MIN},                           // -2^63: the least value, exact
      {-0x1.0000000000001p31, INT64_MIN},
      {inf, INT64_MAX},
      {-inf, INT64_MIN},
  };
  for (const row& r : rows) {
    EXPECT_EQ(perf::from_double(r.y), r.raw) << std::hexfloat << r.y;
    EXPECT_EQ(perf::from_double(r.y), exact_from_double(r.y)) << std::hexfloat << r.y;
  }
  EXPECT_EQ(perf::from_double(std::numeric_limits<double>::quiet_NaN()), INT64_MAX);
}

TEST(PerfDoubleConversions, FromDoubleAgreesWithTheExactConversionOverTheRange) {
  if (!double_precision_arithmetic()) GTEST_SKIP() << "double arithmetic in extended precision";
  std::mt19937_64 random(20261225);
  std::uniform_int_distribution<int> exponent(-40, 31);
  std::uniform_real_distribution<double> mantissa(1.0, 2.0);
  for (int i = 0; i < 200000; ++i) {
    double y = std::ldexp(mantissa(random), exponent(random));
    if ((random() & 1) != 0) y = -y;
    // A tie now and then: k + 1/2 units of 2^-32, k below 2^52.
    if (i % 8 == 0) {
      const auto k = static_cast<double>(random() >> (12 + i % 48));
      y = std::copysign((k + 0.5) * 0x1p-32, y);
    }
    ASSERT_EQ(perf::from_double(y), exact_from_double(y)) << std::hexfloat << y;
  }
}

TEST(PerfDoubleConversions, ToDoubleIsExactBelowTwoToThe53) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const auto raw = static_cast<std::int64_t>(random() >> (11 + i % 40)) * ((i & 1) ? -1 : 1);
    EXPECT_EQ(perf::to_double(raw), fixedpoint::to_floating<double>(long_fixed::from_raw(raw)))
        << raw;
  }
}

}  // namespace
