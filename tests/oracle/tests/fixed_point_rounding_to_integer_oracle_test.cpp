// The roundings of every format to an integer in the format (floor, ceil, trunc, round,
// roundeven), frac and modf against GMP's exact results, over the spread of formats: every
// operand of the 8- and 16-bit formats, random ones (whole numbers, halves and the ends of the
// range among them) of the wider formats.

#include <gtest/gtest.h>

#include <string>

#include "fixed/fixed_point_rounding_to_integer.hpp"
#include "fixed_point/formats.hpp"
#include "oracle/models/fixed_point_everyday_model.hpp"
#include "oracle/tests/everyday_oracle.hpp"

namespace {

using oracle::format_of;
using oracle::pattern_of;
using oracle::plain_and_checked_mismatch;
using oracle::everyday_reference::integer_direction;
namespace reference = oracle::everyday_reference;

TEST(FixedPointRoundingToIntegerOracle, EveryRoundingIsExactThenFitted) {
  fixed_point_test::for_each_format([]<class T>() {
    constexpr oracle::fixed_format f = format_of<T>();
    oracle::for_each_everyday_operand<T>("rounding to an integer", [&](T v) {
      const std::uint64_t p = pattern_of(v);
      std::string failure;
      oracle::note(failure, "floor",
                   plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::floor),
                                              floor(v), checked_floor(v)));
      oracle::note(failure, "ceil",
                   plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::ceil),
                                              ceil(v), checked_ceil(v)));
      oracle::note(failure, "trunc",
                   plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::trunc),
                                              trunc(v), std::optional<T>(trunc(v))));
      oracle::note(
          failure, "round",
          plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::nearest_away),
                                     round(v), checked_round(v)));
      oracle::note(
          failure, "roundeven",
          plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::nearest_even),
                                     roundeven(v), checked_roundeven(v)));
      oracle::note(failure, "frac",
                   plain_and_checked_mismatch(reference::fraction(f, p), frac(v), checked_frac(v)));
      // modf's parts are trunc, which always fits, and the signed fraction, which does too.
      const fixedpoint::modf_result<T> parts = modf(v);
      T integral{};
      const T fraction = modf(v, &integral);
      oracle::note(failure, "modf integral",
                   plain_and_checked_mismatch(reference::to_integer(f, p, integer_direction::trunc),
                                              parts.integral, std::optional<T>(integral)));
      oracle::note(failure, "modf fraction",
                   plain_and_checked_mismatch(reference::signed_fraction(f, p), parts.fraction,
                                              std::optional<T>(fraction)));
      return failure;
    });
  });
}

}  // namespace
