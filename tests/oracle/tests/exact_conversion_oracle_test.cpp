// The conversions at the exact scale 2^32 and those from and to integers, against GMP's exact
// rationals and MPFR: from float, double and long double in every rounding mode, to each of
// them rounded to nearest even, and from and to integers of every width.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "fixed/long_fixed_integer_conversions.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/bounded_inputs.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/tests/bounded_report.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using fixedpoint::rounding;
using oracle::hex;
using oracle::mismatch_of;

// Draws random arguments, puts them through the conversions under test and through a reference
// model, and reports each disagreement under the index of its case. Three parameterised suites
// split the work into shards: the shard number builds an oracle_run, whose first() and end() bound
// the loop, and random_for(index) gives the generator of one case. An empty string from
// mismatch_of or to_integer_mismatch means agreement; other text goes into the report.
constexpr rounding modes[] = {rounding::to_nearest_even, rounding::toward_zero,
                              rounding::toward_negative, rounding::toward_positive};
// Parallel to modes, and read with the same index m as oracle::all_directions: the three must keep
// one order, or a result is compared with the reference of another rounding mode.
const char* const mode_names[] = {"to nearest even", "toward zero", "toward negative",
                                  "toward positive"};

// The cast keeps the bits and reads them as two's complement: the pattern with all 64 bits set is
// raw -1, the value -2^-32.
long_fixed from_pattern(std::uint64_t bits) {
  return long_fixed::from_raw(static_cast<std::int64_t>(bits));
}

// from_floating and checked_from_floating of x in every mode.
template <class Floating, class Reference>
void check_from_floating(oracle::oracle_run& run, std::uint64_t index, Floating x,
                         const Reference& x_for_reference) {
  for (std::size_t m = 0; m < std::size(modes); ++m) {
    // The reference answer comes first, then the two forms to hold against it. The loop goes on
    // after a failure, so one x can be reported once for each mode.
    const std::string failure =
        mismatch_of(oracle::reference_from_floating(x_for_reference, oracle::all_directions[m]),
                    fixedpoint::from_floating(x, modes[m]),
                    fixedpoint::checked_from_floating(x, modes[m]));
    if (!failure.empty()) {
      run.mismatch(index, oracle::hex_float(x) + " (" + std::to_string(sizeof(Floating)) +
                              " bytes), " + mode_names[m] + ": " + failure);
    }
  }
}

class FromFloatingOracle : public ::testing::TestWithParam<int> {};

TEST_P(FromFloatingOracle, IsTheValueAtScale2To32RoundedAsChosenThenFitted) {
  oracle::oracle_run run("from floating", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const float f = oracle::random_float_for_exact_conversion(random);
    // Widening a float to double is exact, so the reference gets the same value while the
    // conversion under test still takes a float.
    check_from_floating(run, index, f, static_cast<double>(f));
    const double d = oracle::random_double_for_exact_conversion(random);
    check_from_floating(run, index, d, d);
    // The three draws of a case share one generator, so adding, dropping or reordering a draw
    // changes the later arguments of the same index.
    const long double e = oracle::random_long_double_for_exact_conversion(random);
    check_from_floating(run, index, e, e);
  }
}

// The range is half-open: shards 0 to oracle::shard_count - 1, each a test of its own.
INSTANTIATE_TEST_SUITE_P(Shards, FromFloatingOracle, ::testing::Range(0, oracle::shard_count));

class ToFloatingOracle : public ::testing::TestWithParam<int> {};

TEST_P(ToFloatingOracle, IsTheValueAtScale2To32RoundedOnceToNearestEven) {
  oracle::oracle_run run("to floating", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t raw = oracle::random_raw_for_floating(random);
    const long_fixed v = from_pattern(raw);
    const float f = fixedpoint::to_floating<float>(v);
    const double d = fixedpoint::to_floating<double>(v);
    const long double e = fixedpoint::to_floating<long double>(v);
    // Compared without tolerance, since a result rounded once has just one right value. For raw
    // 2^32 + 1, the value 1 + 2^-32, the float is 1 because 24 significant bits cannot hold it,
    // while the double is exact. One wrong type is enough to report all three.
    if (f != oracle::reference_exact_float(raw) || d != oracle::reference_exact_double(raw) ||
        e != oracle::reference_exact_long_double(raw)) {
      run.mismatch(index, hex(raw) + ": expected " +
                              oracle::hex_float(oracle::reference_exact_float(raw)) + ", " +
                              oracle::hex_float(oracle::reference_exact_double(raw)) + ", " +
                              oracle::hex_float(oracle::reference_exact_long_double(raw)) +
                              "; got " + oracle::hex_float(f) + ", " + oracle::hex_float(d) +
                              ", " + oracle::hex_float(e));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, ToFloatingOracle, ::testing::Range(0, oracle::shard_count));

// The three families of to_integer for the type I, against the rounded integer.
template <class I>
std::string to_integer_mismatch(long_fixed v, rounding mode, std::int64_t rounded) {
  // std::in_range compares the mathematical values, where a plain comparison would convert the
  // signed operand: -1 is out of range for every unsigned I.
  const bool fits = std::in_range<I>(rounded);
  // What does not fit goes to the limit on its own side. With std::uint8_t, 300 saturates to 255
  // and -1 to 0.
  const I saturated = fits ? static_cast<I>(rounded)
                      : rounded < 0 ? std::numeric_limits<I>::min()
                                    : std::numeric_limits<I>::max();
  const std::optional<I> checked = fixedpoint::checked_to_integer<I>(v, mode);
  // The narrowing cast reduces modulo 2^N, which is the wrapped answer: 300 to std::uint8_t is 44.
  // Presence is compared with fits before the value is read, so *checked is reached only when the
  // optional holds one.
  if (fixedpoint::to_integer_wrap<I>(v, mode) == static_cast<I>(rounded) &&
      fixedpoint::to_integer_sat<I>(v, mode) == saturated && checked.has_value() == fits &&
      (!fits || *checked == static_cast<I>(rounded))) {
    return "";
  }
  // Starts with a space because the caller joins the texts of several types behind the word
  // "wrong".
  return " to a " + std::to_string(sizeof(I)) + "-byte " +
         (std::numeric_limits<I>::is_signed ? "signed" : "unsigned") + " integer";
}

class IntegerConversionOracle : public ::testing::TestWithParam<int> {};

TEST_P(IntegerConversionOracle, RoundAndFitLikeExactIntegers) {
  oracle::oracle_run run("integer conversions", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t raw = oracle::random_raw(random);
    const long_fixed v = from_pattern(raw);
    for (std::size_t m = 0; m < std::size(modes); ++m) {
      // One std::int64_t serves every target type: a raw value over 2^32 lies from -2^31 to just
      // under 2^31, and rounding up can reach 2^31 itself. That case saturates std::int32_t to
      // 2^31 - 1, yet fits std::uint32_t.
      const std::int64_t rounded = oracle::reference_rounded_integer(raw, oracle::all_directions[m]);
      // Joined with + rather than stopped at the first failure, so the report lists every type
      // that went wrong in this mode.
      const std::string failure =
          to_integer_mismatch<std::int8_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::uint8_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::int16_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::int32_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::uint32_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::int64_t>(v, modes[m], rounded) +
          to_integer_mismatch<std::uint64_t>(v, modes[m], rounded);
      if (!failure.empty()) {
        run.mismatch(index, hex(raw) + " " + mode_names[m] + " (expected " +
                                std::to_string(rounded) + "): wrong" + failure);
      }
    }
    // From integers: a raw value read as signed and as unsigned, or one near +-2^31.
    const std::uint64_t pattern =
        random.coin() ? random.next() >> random.between(0, 63)
                      : (std::uint64_t{1} << 31) +
                            static_cast<std::uint64_t>(random.between(std::int64_t{-2}, std::int64_t{2}));
    // Negated as unsigned, where wrapping is defined. A pattern of 2^31 gives 2^31, one past the
    // largest whole value, or -2^31, which is raw -2^63 and just fits. A pattern with its top bit
    // set may read as negative without being negated.
    const auto as_signed = static_cast<std::int64_t>(random.coin() ? 0 - pattern : pattern);
    const bool negative = as_signed < 0;
    // The magnitude is also taken in unsigned arithmetic: negating the smallest std::int64_t would
    // overflow, while here it gives 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(as_signed) : static_cast<std::uint64_t>(as_signed);
    const std::string from_signed =
        mismatch_of(oracle::reference_from_integer(negative, magnitude),
                    fixedpoint::from_integer_sat(as_signed), fixedpoint::checked_from_integer(as_signed),
                    fixedpoint::from_integer_wrap(as_signed));
    // The same pattern read as unsigned has no sign, so the reference always gets false and the
    // full 64 bits as magnitude.
    const std::string from_unsigned =
        mismatch_of(oracle::reference_from_integer(false, pattern), fixedpoint::from_integer_sat(pattern),
                    fixedpoint::checked_from_integer(pattern), fixedpoint::from_integer_wrap(pattern));
    if (!from_signed.empty()) {
      run.mismatch(index, "from " + std::to_string(as_signed) + ": " + from_signed);
    }
    if (!from_unsigned.empty()) {
      // The u suffix tells an unsigned source from a signed one in the report, since both can show
      // the same digits.
      run.mismatch(index, "from " + std::to_string(pattern) + "u: " + from_unsigned);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, IntegerConversionOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
