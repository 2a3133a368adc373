// Interpolation (lerp, inv_lerp, midpoint), distances and signs (abs_diff, dist, copysign,
// signum, nextafter) and the reciprocal of every format against GMP's exact results, over the
// spread of formats: every pair of operands of the 8-bit formats (with one weight or value per
// pair for lerp and inv_lerp), every operand of the 16-bit ones for the operations of one, random
// ones otherwise; lerp, inv_lerp and recip in every rounding mode.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fixed/fixed_point_distance_and_sign.hpp"
#include "fixed/fixed_point_interpolation.hpp"
#include "fixed/fixed_point_reciprocal.hpp"
#include "fixed_point/formats.hpp"
#include "oracle/models/fixed_point_everyday_model.hpp"
#include "oracle/tests/everyday_oracle.hpp"
#include "support/rounding_modes.hpp"

namespace {

using oracle::format_of;
using oracle::pattern_mismatch;
using oracle::pattern_of;
using oracle::plain_and_checked_mismatch;
namespace reference = oracle::everyday_reference;

// A third operand: a weight t of lerp, mostly in [0, 1] (0, 1 itself where the format holds it,
// and random fractions), or any pattern.
std::uint64_t random_weight(const oracle::fixed_format& f, oracle::case_random& random) {
  const std::uint64_t one = f.fraction_bits < f.width ? std::uint64_t{1} << f.fraction_bits : 0;
  switch (random.below(6)) {
    case 0:
      return 0;
    case 1:
      return f.highest_pattern() >= one ? one : f.highest_pattern();
    case 2:
    case 3:
      return random.bits(f.fraction_bits < f.width ? f.fraction_bits : f.width - 1) & f.mask();
    default:
      return oracle::random_pattern(f, random);
  }
}

template <class T>
std::string interpolation_mismatch(T a, T b, oracle::case_random& random) {
  constexpr oracle::fixed_format f = format_of<T>();
  const T t = oracle::from_pattern<T>(random_weight(f, random));
  // The value of inv_lerp: one of the ends, the weight, or any.
  const T v = random.coin() ? (random.coin() ? a : b) : t;
  const std::uint64_t x = pattern_of(a);
  const std::uint64_t y = pattern_of(b);
  std::string failure;
  for (std::size_t m = 0; m < test_support::rounding_modes.size() && failure.empty(); ++m) {
    const fixedpoint::rounding mode = test_support::rounding_modes[m];
    const oracle::direction d = oracle::all_directions[m];
    oracle::note(failure, test_support::rounding_mode_names[m],
                 plain_and_checked_mismatch(reference::lerp(f, x, y, pattern_of(t), d),
                                            lerp(a, b, t, mode), checked_lerp(a, b, t, mode)));
    oracle::note(
        failure, test_support::rounding_mode_names[m],
        plain_and_checked_mismatch(reference::inv_lerp(f, x, y, pattern_of(v), d),
                                   inv_lerp(a, b, v, mode), checked_inv_lerp(a, b, v, mode)));
  }
  // The defaults are to nearest, ties to even.
  if (failure.empty() && lerp(a, b, t) != lerp(a, b, t, fixedpoint::rounding::to_nearest_even))
    failure = "lerp's default mode";
  if (failure.empty() &&
      inv_lerp(a, b, v) != inv_lerp(a, b, v, fixedpoint::rounding::to_nearest_even))
    failure = "inv_lerp's default mode";
  return failure.empty() ? ""
                         : "t " + oracle::hex(pattern_of(t)) + ", v " + oracle::hex(pattern_of(v)) +
                               ": " + failure;
}

TEST(FixedPointInterpolationOracle, PairsAreExactOrRoundedOnce) {
  fixed_point_test::for_each_format([]<class T>() {
    constexpr oracle::fixed_format f = format_of<T>();
    oracle::for_each_everyday_pair<T>(
        "interpolation, distance and sign",
        [&](oracle::case_random& random) {
          return oracle::pattern_pair{oracle::random_pattern(f, random),
                                      oracle::random_pattern(f, random)};
        },
        [&](T a, T b, oracle::case_random& random) {
          const std::uint64_t x = pattern_of(a);
          const std::uint64_t y = pattern_of(b);
          std::string failure = interpolation_mismatch(a, b, random);
          oracle::note(failure, "midpoint",
                       pattern_mismatch(reference::midpoint(f, x, y), midpoint(a, b)));
          oracle::note(failure, "abs_diff",
                       pattern_mismatch(reference::unsigned_distance(f, x, y), abs_diff(a, b)));
          oracle::note(failure, "dist",
                       plain_and_checked_mismatch(reference::distance(f, x, y), dist(a, b),
                                                  checked_dist(a, b)));
          oracle::note(failure, "copysign",
                       plain_and_checked_mismatch(reference::copysign(f, x, y), copysign(a, b),
                                                  checked_copysign(a, b)));
          oracle::note(failure, "nextafter",
                       pattern_mismatch(reference::nextafter(f, x, y), nextafter(a, b)));
          return failure;
        });
  });
}

TEST(FixedPointInterpolationOracle, SignsAndReciprocalsAreExactOrRoundedOnce) {
  fixed_point_test::for_each_format([]<class T>() {
    constexpr oracle::fixed_format f = format_of<T>();
    oracle::for_each_everyday_operand<T>("signum and reciprocal", [&](T v) {
      const std::uint64_t p = pattern_of(v);
      std::string failure;
      oracle::note(
          failure, "signum",
          plain_and_checked_mismatch(reference::signum(f, p), signum(v), checked_signum(v)));
      for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
        const fixedpoint::rounding mode = test_support::rounding_modes[m];
        oracle::note(
            failure, test_support::rounding_mode_names[m],
            plain_and_checked_mismatch(reference::reciprocal(f, p, oracle::all_directions[m]),
                                       recip(v, mode), checked_recip(v, mode)));
      }
      oracle::note(
          failure, "recip's default mode",
          pattern_mismatch(pattern_of(recip(v, fixedpoint::rounding::to_nearest_even)), recip(v)));
      return failure;
    });
  });
}

}  // namespace
