// The fixed-point template's conversions against GMP's exact rationals and MPFR, over a spread
// of formats (fixed_point_oracle_formats.hpp): to other formats and to integers of every type in
// every rounding mode, from integers of every type, from float, double and long double at the
// exact scale in every mode, and to them rounded to nearest even; each conversion in its wrapped
// (or constructor), saturating and checked forms. Every value of the formats of up to 16 bits,
// random ones of the wider formats.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/format_types.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::rounding;
using oracle::bounded_answer;
using oracle::bounded_forms;
using oracle::fixed_point_run;
using oracle::from_pattern;
using oracle::hex;
using oracle::mismatch_of;
using oracle::pattern_of;
namespace reference = oracle::fixed_point_reference;

// Converts values from each tested fixed-point format to other formats, integers and floating
// types, and from integers and floating values back into it, comparing every result with a
// reference model. Conversions out of the format go through the fixture's for_each_value, which
// supplies operands and records the text a check returns, empty text meaning agreement.
// Conversions into it drive their own loops, since their operands are integers or floating values.
// Types are picked by a run-time index that visit_at turns into a compile-time one. The tables of
// modes, reference directions and mode names share one index, so their orders must agree.
constexpr std::size_t mode_count = test_support::rounding_modes.size();

// The formats every source format is converted to: each width, signed and unsigned, with few and
// many fraction bits.
using targets = std::tuple<fixed_point<std::int8_t, 4>, fixed_point<std::uint8_t, 8>,
                           fixed_point<std::int16_t, 0>, fixed_point<std::uint16_t, 9>,
                           fixed_point<std::int32_t, 16>, fixed_point<std::uint32_t, 32>,
                           fixed_point<std::int32_t, 31>, fixed_point<std::int64_t, 32>,
                           fixed_point<std::int64_t, 63>, fixed_point<std::uint64_t, 0>>;
using integers = std::tuple<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                            std::uint32_t, std::int64_t, std::uint64_t>;
// Also the modulus by which a wide format's case picks its target: with ten targets, index 23
// selects element 3, fixed_point<std::uint16_t, 9>.
constexpr std::size_t target_count = std::tuple_size_v<targets>;
constexpr std::size_t integer_count = std::tuple_size_v<integers>;

template <class I>
constexpr oracle::fixed_format integer_format_of() {
  return oracle::integer_format(static_cast<int>(sizeof(I)) * 8, std::is_signed_v<I>);
}
template <class I>
constexpr std::uint64_t integer_pattern(I n) {
  return static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<I>>(n));
}

// An integer's results as fixed-point ones of the integer's format, for mismatch_of.
template <class I>
using integer_as_fixed = fixed_point<I, 0>;
template <class I>
std::optional<integer_as_fixed<I>> as_fixed(const std::optional<I>& n) {
  // An empty result must stay empty, because it is how a checked conversion reports overflow;
  // turning it into a value would hide that from the comparison.
  if (!n) return std::nullopt;
  // With no fraction bits the raw value is the integer itself, so nothing is scaled or rounded
  // here.
  return integer_as_fixed<I>::from_raw(*n);
}

// Calls f(index_constant) for the element of the tuple at index, chosen at run time.
template <class Tuple, class F, std::size_t... Index>
void visit_at(std::size_t index, F f, std::index_sequence<Index...>) {
  ((index == Index ? f(std::integral_constant<std::size_t, Index>{}) : void()), ...);
}
// Expands the tuple's positions into a pack and compares each with index, so f runs for the one
// that matches. f is instantiated for every element and must compile for all of them; an index at
// or past the tuple's size calls nothing and reports nothing.
template <class Tuple, class F>
void visit_at(std::size_t index, F f) {
  visit_at<Tuple>(index, f, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class Fixed>
class FixedPointConversionOracle : public ::testing::Test {
 protected:
  // A compile-time constant, so that lambdas can use it without capturing it and tests can copy it
  // into their own constexpr f.
  static constexpr oracle::fixed_format format = oracle::format_of<Fixed>();

  // Every value of the formats of up to 16 bits, with one choice of each (a target, a mode)
  // in turn; random values with a random choice otherwise.
  template <class Check>
  static void for_each_value(const std::string& name, Check check) {
    fixed_point_run run(name, format);
    oracle::for_each_operand(
        run, format,
        [](oracle::case_random& random) { return oracle::random_pattern(format, random); },
        [&](std::uint64_t index, std::uint64_t v) {
          // The index goes to the check with the value, because the check derives from it which
          // target or mode to try; the same index therefore repeats the same combination.
          const std::string failure = check(from_pattern<Fixed>(v), index);
          if (!failure.empty()) run.mismatch(index, hex(v) + ": " + failure);
        });
  }
};

TYPED_TEST_SUITE(FixedPointConversionOracle, test_support::format_types,
                 test_support::format_type_names);

// Casts each value in the wrapped, saturating and checked forms and compares them with one
// reference answer. How many combinations of target and mode a value meets depends on the width of
// the source format.
TYPED_TEST(FixedPointConversionOracle, ToOtherFormatsIsTheValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_value("conversion to formats", [&](Fixed v, std::uint64_t index) {
    std::string failure;
    // Each (target, mode) on every value of a narrow format; on the random values of a wide
    // one, a target in turn in every mode.
    const auto check = [&](auto target_index, std::size_t m) {
      using To = std::tuple_element_t<decltype(target_index)::value, targets>;
      // m also selects the reference direction and the name in the message below, so an entry
      // added to or moved in one table needs the same change in the others.
      const rounding mode = test_support::rounding_modes[m];
      bounded_forms<To> forms{std::nullopt, fixedpoint::fixed_point_cast<To>(v, mode),
                              fixedpoint::fixed_point_cast_sat<To>(v, mode),
                              fixedpoint::checked_fixed_point_cast<To>(v, mode), std::nullopt};
      // The constructor takes no mode, so its result is comparable only in the pass for nearest
      // even. In the other passes this form stays empty.
      if (mode == rounding::to_nearest_even) forms.operator_result = To(v);
      const std::string what =
          mismatch_of(reference::conversion(f, oracle::format_of<To>(), pattern_of(v),
                                            oracle::all_directions[m]),
                      forms);
      // Keeps the first failure and lets the remaining combinations run, so a value yields at most
      // one report however many targets or modes disagree.
      if (!what.empty() && failure.empty()) {
        failure = "to " + fixed_point_run::describe_format(oracle::format_of<To>()) + ", " +
                  test_support::rounding_mode_names[m] + ": " + what;
      }
    };
    if (f.width <= 8) {
      // A format of 8 bits has at most 256 values, which leaves room for the full product of
      // targets and modes on each.
      for (std::size_t t = 0; t < target_count; ++t) {
        for (std::size_t m = 0; m < mode_count; ++m) {
          visit_at<targets>(t, [&](auto target_index) { check(target_index, m); });
        }
      }
    } else if (f.width <= 16) {
      // Every target is tried on each value, but with one mode. Adding t shifts the mode from
      // target to target, and over mode_count consecutive indexes each target meets each mode
      // once.
      for (std::size_t t = 0; t < target_count; ++t) {
        visit_at<targets>(
            t, [&](auto target_index) { check(target_index, (index + t) % mode_count); });
      }
    } else {
      // One target per case, in all modes; ten consecutive indexes go through all the targets.
      for (std::size_t m = 0; m < mode_count; ++m) {
        visit_at<targets>(index % target_count, [&](auto target_index) { check(target_index, m); });
      }
    }
    return failure;
  });
}

// Treats each integer type as a format without fraction bits, so the reference conversion and
// mismatch_of serve here unchanged.
TYPED_TEST(FixedPointConversionOracle, ToIntegersIsTheValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  TestFixture::for_each_value("conversion to integers", [&](Fixed v, std::uint64_t index) {
    std::string failure;
    const auto check = [&](auto integer_index, std::size_t m) {
      using I = std::tuple_element_t<decltype(integer_index)::value, integers>;
      using As = integer_as_fixed<I>;
      const rounding mode = test_support::rounding_modes[m];
      // The wrapped and saturating forms always yield an integer and go straight through from_raw,
      // while the checked one may be empty and needs as_fixed. No constructor form is compared, so
      // the first entry is empty in every mode.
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
      // Rotates modes across the eight integer types as the previous test does across formats: at
      // index 0 type i gets mode i % mode_count, and at index 1 the one after it.
      for (std::size_t i = 0; i < integer_count; ++i) {
        visit_at<integers>(
            i, [&](auto integer_index) { check(integer_index, (index + i) % mode_count); });
      }
    } else {
      for (std::size_t m = 0; m < mode_count; ++m) {
        visit_at<integers>(index % integer_count,
                           [&](auto integer_index) { check(integer_index, m); });
      }
    }
    return failure;
  });
}

// Enumerates operands in the integer's format, not in Fixed, which is why for_each_value does not
// fit. There is no loop over modes: an integer is a whole multiple of the format's unit, so only
// the range can change the result.
TYPED_TEST(FixedPointConversionOracle, FromIntegersIsExactThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  const auto each_type = [&](auto integer_index) {
    using I = std::tuple_element_t<decltype(integer_index)::value, integers>;
    constexpr oracle::fixed_format from = integer_format_of<I>();
    fixed_point_run run("conversion from " + fixed_point_run::describe_format(from), f);
    oracle::for_each_operand(
        run, from,
        [&](oracle::case_random& random) { return oracle::random_pattern(from, random); },
        [&](std::uint64_t index, std::uint64_t pattern) {
          // The cast keeps the low bits of the pattern and reads them as I: 0xFF becomes -1 for
          // std::int8_t and 255 for std::uint8_t.
          const auto n = static_cast<I>(pattern);
          const bool negative = std::is_signed_v<I> && n < 0;
          const bounded_forms<Fixed> forms{Fixed(n), fixedpoint::from_integer_wrap<Fixed>(n),
                                           fixedpoint::from_integer_sat<Fixed>(n),
                                           fixedpoint::checked_from_integer<Fixed>(n),
                                           std::nullopt};
          // Negates in unsigned arithmetic and cuts to the source width, as negating n could
          // overflow. For std::int8_t, 0xFF gives 1, and the lowest value 0x80 gives 128, which
          // the type itself cannot hold.
          const std::uint64_t magnitude = negative ? (0 - pattern) & from.mask() : pattern;
          const std::string what =
              mismatch_of(reference::from_integer(f, negative, magnitude), forms);
          if (!what.empty()) run.mismatch(index, hex(pattern) + ": " + what);
        });
  };
  for (std::size_t i = 0; i < integer_count; ++i) visit_at<integers>(i, each_type);
}

// The form of a floating conversion that the constructor and from_floating give: the saturated
// answer (NaN is 0); checked_from_floating gives nothing where the answer overflows.
template <class Fixed, class Floating>
std::string floating_mismatch(const oracle::fixed_format& f, Floating x, std::size_t m) {
  const rounding mode = test_support::rounding_modes[m];
  // The reference is called with double or long double. Widening a float to double is exact, so
  // the model sees the very value that the library converts.
  const bounded_answer answer = reference::from_floating(
      f, static_cast<std::conditional_t<std::is_same_v<Floating, float>, double, Floating>>(x),
      oracle::all_directions[m]);
  bounded_forms<Fixed> forms{std::nullopt, std::nullopt, fixedpoint::from_floating<Fixed>(x, mode),
                             fixedpoint::checked_from_floating<Fixed>(x, mode), std::nullopt};
  // The constructor has no mode argument and is checked in this mode alone, directly against the
  // saturated answer, with a message of its own.
  if (mode == rounding::to_nearest_even) {
    const Fixed constructed(x);
    if (pattern_of(constructed) != answer.saturated) {
      return "the constructor gives " + hex(pattern_of(constructed)) + ", not " +
             hex(answer.saturated);
    }
  }
  return mismatch_of(answer, forms);
}

// Floating operands are drawn at random for every format, narrow ones too, since the fixture's
// enumeration covers only patterns of the fixed-point format.
TYPED_TEST(FixedPointConversionOracle, FromFloatingIsTheExactValueRoundedAsChosenThenFitted) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  fixed_point_run run("conversion from floating", f);
  // A double, a long double and a float in turn, each in every mode.
  const auto check = [&](std::uint64_t index, auto x, const char* type) {
    // Each failing mode is reported separately, so one operand can produce several mismatches
    // under the same index.
    for (std::size_t m = 0; m < mode_count; ++m) {
      const std::string failure = floating_mismatch<Fixed>(f, x, m);
      if (!failure.empty()) {
        run.mismatch(index, oracle::hex_float(x) + " (" + type + "), " +
                                test_support::rounding_mode_names[m] + ": " + failure);
      }
    }
  };
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    if (index % 3 == 0) {
      check(index, oracle::random_double_for(f, random), "double");
    } else if (index % 3 == 1) {
      check(index, oracle::random_long_double_for(f, random), "long double");
    } else {
      // The double is narrowed before the check, so any rounding in this cast is part of choosing
      // the operand; the library and the reference both start from the resulting float.
      check(index, static_cast<float>(oracle::random_double_for(f, random)), "float");
    }
  }
}

// Compares the sign as well because 0.0 == -0.0 holds, and a zero of the wrong sign would
// otherwise pass. A NaN equals nothing, so it counts as a mismatch.
template <class Floating>
bool same_floating(Floating a, Floating b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

TYPED_TEST(FixedPointConversionOracle, ToFloatingIsTheExactValueRoundedToNearestEven) {
  using Fixed = TypeParam;
  constexpr oracle::fixed_format f = TestFixture::format;
  // The return type is spelled out because the returns mix std::string with a literal, from which
  // a lambda cannot deduce one type.
  TestFixture::for_each_value("conversion to floating", [&](Fixed v, std::uint64_t) -> std::string {
    const std::uint64_t p = pattern_of(v);
    // Each expectation comes from the pattern itself; narrowing the double to get the float could
    // round twice. A raw value of 16777217, 2^24 + 1, is a tie for float and goes to the even
    // 16777216, while double holds it exactly.
    const float expected_float = reference::to_float(f, p);
    const double expected_double = reference::to_double(f, p);
    const long double expected_long_double = reference::to_long_double(f, p);
    // Both the named function and the explicit cast must match. The first type that differs ends
    // the check for this value, so the message names only that one.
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
