// The fixed-point template's conversions to other types against GMP's exact rationals and MPFR,
// over a spread of formats (fixed_point_oracle_formats.hpp): to other formats and to integers of
// every type in every rounding mode, each in its wrapped (or constructor), saturating and checked
// forms, and to float, double and long double rounded to nearest even. Every value of the formats
// of up to 16 bits, random ones of the wider formats. The conversions from other types are in
// fixed_point_conversion_from_oracle_test.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/rounding.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_conversion_oracle.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "support/format_types.hpp"
#include "support/rounding_modes.hpp"

namespace {

using namespace oracle::conversion;

// Takes values of each tested fixed-point format to other formats, integers and floating types,
// and compares the library's results with those of a reference model. The shared fixture supplies
// each value with an index; a check returns an empty string for agreement or a description that
// the fixture records. For formats and integers the index also decides which targets and modes a
// value meets, so that the work per value shrinks as the source format widens. Floating targets
// have a single rounding and are all tried on each value.
TYPED_TEST_SUITE(FixedPointConversionOracle, test_support::format_types,
                 test_support::format_type_names);

TYPED_TEST(FixedPointConversionOracle, ToOtherFormatsIsTheValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_value("conversion to formats", [&](Fixed v, std::uint64_t index) {
    std::string failure;
    // Each (target, mode) on every value of a narrow format; on the random values of a wide
    // one, a target in turn in every mode.
    const auto check = [&](auto target_index, std::size_t m) {
      using To = std::tuple_element_t<decltype(target_index)::value, targets>;
      // The mode, the reference direction and the printed name are all taken at m, so the three
      // tables must list the roundings in the same order.
      const rounding mode = test_support::rounding_modes[m];
      bounded_forms<To> forms{std::nullopt, fixedpoint::fixed_point_cast<To>(v, mode),
                              fixedpoint::fixed_point_cast_sat<To>(v, mode),
                              fixedpoint::checked_fixed_point_cast<To>(v, mode), std::nullopt};
      // Fills the constructor's form only where its fixed rounding matches the mode under test;
      // elsewhere it remains empty.
      if (mode == rounding::to_nearest_even) forms.operator_result = To(v);
      const std::string what =
          mismatch_of(reference::conversion(f, oracle::format_of<To>(), pattern_of(v),
                                            oracle::all_directions[m]),
                      forms);
      // Only the first disagreement is kept, though the later combinations still run, so each
      // value gives one message at most.
      if (!what.empty() && failure.empty()) {
        failure = "to " + fixed_point_run::describe_format(oracle::format_of<To>()) + ", " +
                  test_support::rounding_mode_names[m] + ": " + what;
      }
    };
    if (f.width <= 8) {
      for (std::size_t t = 0; t < target_count; ++t) {
        for (std::size_t m = 0; m < mode_count; ++m) {
          visit_at<targets>(t, [&](auto target_index) { check(target_index, m); });
        }
      }
    } else if (f.width <= 16) {
      // Pairs every target with one mode per value and moves on by one mode with each index, so
      // mode_count consecutive values cover all pairs without the cost of the full product.
      for (std::size_t t = 0; t < target_count; ++t) {
        visit_at<targets>(
            t, [&](auto target_index) { check(target_index, (index + t) % mode_count); });
      }
    } else {
      // Random values each get a single target in every mode: index 12 takes element 2 of targets,
      // fixed_point<std::int16_t, 0>.
      for (std::size_t m = 0; m < mode_count; ++m) {
        visit_at<targets>(index % target_count, [&](auto target_index) { check(target_index, m); });
      }
    }
    return failure;
  });
}

// Wraps the integer results as fixed-point values without fraction bits, which lets them be
// compared by the same reference and mismatch_of as the test above.
TYPED_TEST(FixedPointConversionOracle, ToIntegersIsTheValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_value("conversion to integers", [&](Fixed v, std::uint64_t index) {
    std::string failure;
    const auto check = [&](auto integer_index, std::size_t m) {
      using I = std::tuple_element_t<decltype(integer_index)::value, integers>;
      using As = integer_as_fixed<I>;
      const rounding mode = test_support::rounding_modes[m];
      // as_fixed carries an empty checked result through as empty, so a reported overflow is still
      // visible to the comparison. The other two forms always have a value.
      const bounded_forms<As> forms{
          std::nullopt, As::from_raw(fixedpoint::to_integer_wrap<I>(v, mode)),
          As::from_raw(fixedpoint::to_integer_sat<I>(v, mode)),
          as_fixed(fixedpoint::checked_to_integer<I>(v, mode)), std::nullopt};
      const std::string what =
          mismatch_of(reference::conversion(f, integer_format_of<I>(), pattern_of(v),
                                            oracle::all_directions[m]),
                      forms);
      if (!what.empty() && failure.empty()) {
        failure = "to " + fixed_point_run::describe_format(integer_format_of<I>()) + ", " +
                  test_support::rounding_mode_names[m] + ": " + what;
      }
    };
    if (f.width <= 8) {
      for (std::size_t i = 0; i < integer_count; ++i) {
        for (std::size_t m = 0; m < mode_count; ++m) {
          visit_at<integers>(i, [&](auto integer_index) { check(integer_index, m); });
        }
      }
    } else if (f.width <= 16) {
      for (std::size_t i = 0; i < integer_count; ++i) {
        visit_at<integers>(
            i, [&](auto integer_index) { check(integer_index, (index + i) % mode_count); });
      }
    } else {
      // The type follows from the index, modulo eight: index 21 takes element 5, std::uint32_t,
      // and tries it in all modes.
      for (std::size_t m = 0; m < mode_count; ++m) {
        visit_at<integers>(index % integer_count,
                           [&](auto integer_index) { check(integer_index, m); });
      }
    }
    return failure;
  });
}

// Equality alone would accept -0.0 for 0.0, hence the sign test. A NaN on either side makes the
// result false.
template <class Floating>
bool same_floating(Floating a, Floating b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// Checks to_floating and the explicit cast for each type against the same expectation, and stops
// at the first type that differs.
TYPED_TEST(FixedPointConversionOracle, ToFloatingIsTheExactValueRoundedToNearestEven) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_value("conversion to floating", [&](Fixed v, std::uint64_t) -> std::string {
    const std::uint64_t p = pattern_of(v);
    // The three expectations are computed separately from the pattern, since rounding to double
    // first and then to float can differ from rounding once.
    const float expected_float = reference::to_float(f, p);
    const double expected_double = reference::to_double(f, p);
    const long double expected_long_double = reference::to_long_double(f, p);
    if (!same_floating(fixedpoint::to_floating<float>(v), expected_float) ||
        !same_floating(static_cast<float>(v), expected_float)) {
      return "to float, expected " + oracle::hex_float(expected_float);
    }
    if (!same_floating(fixedpoint::to_floating<double>(v), expected_double) ||
        !same_floating(static_cast<double>(v), expected_double)) {
      return "to double, expected " + oracle::hex_float(expected_double);
    }
    if (!same_floating(fixedpoint::to_floating<long double>(v), expected_long_double) ||
        !same_floating(static_cast<long double>(v), expected_long_double)) {
      return "to long double, expected " + oracle::hex_float(expected_long_double);
    }
    return "";
  });
}

}  // namespace
