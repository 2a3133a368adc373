// The fused product and sum and the exact accumulator against GMP's exact results, over a spread
// of formats dispatched at run time (one test body, not a typed test per format) and long_fixed:
// mul_add in every rounding mode and every form, against the exact a * b + c rounded once; the
// accumulator's sum and dot product of one array, of extreme values too, in many orders and
// splits merged in many orders, each giving the same bits and GMP's rounding of the exact sum.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "fixed/exact_accumulator.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_long_fixed.hpp"
#include "fixed/fixed_point_mul_add.hpp"
#include "fixed/long_fixed_mul_add.hpp"
#include "fixed/rounding.hpp"
#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::long_fixed;
using oracle::bounded_answer;
using oracle::bounded_forms;
using oracle::fixed_point_run;
using oracle::from_pattern;
using oracle::hex;
using oracle::mismatch_of;
namespace reference = oracle::fixed_point_reference;

template <class... Fixed>
struct format_list {};

// Each storage with a few fraction counts: 0, the width and the places where the kernel's sum
// changes its type (a 64-bit integer up to int32_t with F = 30, 128 bits from F = 31 and up to
// F = 63 of int64_t, three limbs beyond).
using fused_formats = format_list<
    fixed_point<std::int8_t, 0>, fixed_point<std::int8_t, 5>, fixed_point<std::uint8_t, 8>,
    fixed_point<std::int16_t, 16>, fixed_point<std::uint16_t, 7>, fixed_point<std::int32_t, 16>,
    fixed_point<std::int32_t, 30>, fixed_point<std::int32_t, 31>, fixed_point<std::int32_t, 32>,
    fixed_point<std::uint32_t, 31>, fixed_point<std::int64_t, 0>, fixed_point<std::int64_t, 32>,
    fixed_point<std::int64_t, 63>, fixed_point<std::int64_t, 64>, fixed_point<std::uint64_t, 0>,
    fixed_point<std::uint64_t, 33>, fixed_point<std::uint64_t, 64>>;

template <class Body, class... Fixed>
void for_each_format(format_list<Fixed...>, Body body) {
  (body.template operator()<Fixed>(), ...);
}

// long_fixed's format: the one of q32_32.
constexpr oracle::fixed_format long_fixed_format = oracle::format_of<fixedpoint::q32_32>();

TEST(FixedPointFusedOracle, MulAddIsRoundedOnceThenFitted) {
  for_each_format(fused_formats{}, []<class Fixed>() {
    constexpr oracle::fixed_format f = oracle::format_of<Fixed>();
    fixed_point_run run("mul_add", f);
    for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
      oracle::case_random random = run.random_for(index);
      // Factors whose product is a tie or lies next to an end of the range, and an addend.
      const auto [a_pattern, b_pattern] = oracle::random_factor_patterns(f, random);
      const std::uint64_t c_pattern = oracle::random_pattern(f, random);
      const Fixed a = from_pattern<Fixed>(a_pattern);
      const Fixed b = from_pattern<Fixed>(b_pattern);
      const Fixed c = from_pattern<Fixed>(c_pattern);
      for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
        const fixedpoint::rounding mode = test_support::rounding_modes[m];
        const bounded_forms<Fixed> forms{std::nullopt, fixedpoint::mul_add_wrap(a, b, c, mode),
                                         fixedpoint::mul_add(a, b, c, mode),
                                         fixedpoint::checked_mul_add(a, b, c, mode),
                                         fixedpoint::overflowing_mul_add(a, b, c, mode)};
        std::string failure = mismatch_of(
            reference::product_sum(f, a_pattern, b_pattern, c_pattern, oracle::all_directions[m]),
            forms);
        if (failure.empty() && (fixedpoint::add_prod(c, a, b, mode) != *forms.saturated ||
                                fixedpoint::checked_add_prod(c, a, b, mode) != *forms.checked))
          failure = "add_prod differs from mul_add";
        if (!failure.empty()) {
          run.mismatch(index, hex(a_pattern) + " * " + hex(b_pattern) + " + " + hex(c_pattern) +
                                  " " + test_support::rounding_mode_names[m] + ": " + failure);
          break;
        }
      }
    }
  });
}

TEST(FixedPointFusedOracle, LongFixedMulAddIsRoundedOnceThenFitted) {
  fixed_point_run run("long_fixed mul_add", long_fixed_format);
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const auto [a_pattern, b_pattern] = oracle::random_factor_patterns(long_fixed_format, random);
    const std::uint64_t c_pattern = oracle::random_pattern(long_fixed_format, random);
    const long_fixed a = long_fixed::from_raw(static_cast<std::int64_t>(a_pattern));
    const long_fixed b = long_fixed::from_raw(static_cast<std::int64_t>(b_pattern));
    const long_fixed c = long_fixed::from_raw(static_cast<std::int64_t>(c_pattern));
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const fixedpoint::rounding mode = test_support::rounding_modes[m];
      const bounded_answer expected = reference::product_sum(
          long_fixed_format, a_pattern, b_pattern, c_pattern, oracle::all_directions[m]);
      const auto pattern = [](long_fixed v) { return static_cast<std::uint64_t>(to_raw(v)); };
      const std::optional<long_fixed> checked = fixedpoint::checked_mul_add(a, b, c, mode);
      const bool right = pattern(fixedpoint::mul_add(a, b, c, mode)) == expected.saturated &&
                         pattern(fixedpoint::add_prod(c, a, b, mode)) == expected.saturated &&
                         pattern(fixedpoint::mul_add_wrap(a, b, c, mode)) == expected.wrapped &&
                         checked.has_value() == !expected.overflow &&
                         (!checked || pattern(*checked) == expected.wrapped) &&
                         fixedpoint::checked_add_prod(c, a, b, mode) == checked;
      if (!right) {
        run.mismatch(index, hex(a_pattern) + " * " + hex(b_pattern) + " + " + hex(c_pattern) + " " +
                                test_support::rounding_mode_names[m] + ": expected " +
                                hex(expected.wrapped) + ", saturated " + hex(expected.saturated));
        break;
      }
    }
  }
}

// One array of values and of factor pairs.
struct terms {
  std::vector<std::uint64_t> values;
  std::vector<std::uint64_t> left;
  std::vector<std::uint64_t> right;
};

// A pattern of f of magnitude below 2^bits (and of either sign where f is signed).
std::uint64_t small_pattern(const oracle::fixed_format& f, oracle::case_random& random, int bits) {
  const std::uint64_t magnitude = random.bits(bits < 0 ? 0 : bits);
  const bool negative = f.is_signed && random.below(2) == 0;
  return (negative ? 0 - magnitude : magnitude) & f.mask();
}

// Either random patterns and the ends of the range, whose sums lie far beyond it, or terms small
// enough that the exact sum lies within it (rounded in most cases), followed for a signed format
// by runs of the greatest and the least value as long as each other: those take the partial
// sums far beyond the range and back.
terms terms_of(const oracle::fixed_format& f, oracle::case_random& random, std::size_t count,
               bool within_range) {
  terms t;
  const auto pick = [&] {
    switch (random.below(4)) {
      case 0:
        return f.lowest_pattern();
      case 1:
        return f.highest_pattern();
      default:
        return oracle::random_pattern(f, random);
    }
  };
  // count is below 2^8: terms below 2^(W - 10) units add up to less than a quarter of the range.
  const int value_bits = f.width - 10;
  const int factor_bits = (f.width - 10 + f.fraction_bits) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    if (within_range) {
      t.values.push_back(small_pattern(f, random, value_bits));
      t.left.push_back(small_pattern(f, random, factor_bits));
      t.right.push_back(small_pattern(f, random, factor_bits));
    } else {
      t.values.push_back(pick());
      t.left.push_back(pick());
      t.right.push_back(pick());
    }
  }
  for (std::size_t i = 0; f.is_signed && i < count / 4; ++i) {
    t.values.push_back(f.highest_pattern());
    t.values.push_back(f.lowest_pattern());
  }
  return t;
}

// The accumulator of the terms at the positions order, values first, then the products.
template <class T, class FromPattern>
fixedpoint::exact_accumulator<T> accumulated(const terms& t, const std::vector<std::size_t>& order,
                                             std::size_t first, std::size_t last,
                                             FromPattern from) {
  fixedpoint::exact_accumulator<T> sum;
  for (std::size_t k = first; k < last; ++k) {
    const std::size_t i = order[k];
    if (i < t.values.size()) {
      sum += from(t.values[i]);
    } else {
      const std::size_t j = i - t.values.size();
      sum.add_product(from(t.left[j]), from(t.right[j]));
    }
  }
  return sum;
}

// The accumulator of the terms in many orders and in many splits merged in many orders: the
// same state each time, and the same result in every mode as GMP's rounding of the exact sum.
template <class T, class FromPattern, class PatternOf>
std::string order_mismatch(const oracle::fixed_format& f, const terms& t, FromPattern from,
                           PatternOf pattern_of) {
  std::vector<std::size_t> order(t.values.size() + t.left.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  const auto reference_sum = accumulated<T>(t, order, 0, order.size(), from);
  for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
    const fixedpoint::rounding mode = test_support::rounding_modes[m];
    const bounded_answer expected =
        reference::exact_sum(f, t.values.data(), t.values.size(), t.left.data(), t.right.data(),
                             t.left.size(), oracle::all_directions[m]);
    const std::optional<T> checked = reference_sum.checked_result(mode);
    if (pattern_of(reference_sum.result(mode)) != expected.saturated ||
        checked.has_value() == expected.overflow ||
        (checked && pattern_of(*checked) != expected.wrapped)) {
      return std::string(test_support::rounding_mode_names[m]) + ": expected " +
             hex(expected.saturated) + (expected.overflow ? " (overflow)" : "") + ", got " +
             hex(pattern_of(reference_sum.result(mode)));
    }
  }
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    std::mt19937_64 engine(seed);
    std::shuffle(order.begin(), order.end(), engine);
    if (accumulated<T>(t, order, 0, order.size(), from) != reference_sum)
      return "shuffle " + std::to_string(seed) + " differs";
    // Split into parts of random sizes, each summed alone, then merged in a shuffled order.
    const std::size_t parts = 2 + seed % 7;
    std::vector<std::size_t> cuts{0, order.size()};
    for (std::size_t p = 1; p < parts; ++p) cuts.push_back(engine() % (order.size() + 1));
    std::sort(cuts.begin(), cuts.end());
    std::vector<fixedpoint::exact_accumulator<T>> partial;
    for (std::size_t p = 0; p + 1 < cuts.size(); ++p)
      partial.push_back(accumulated<T>(t, order, cuts[p], cuts[p + 1], from));
    std::shuffle(partial.begin(), partial.end(), engine);
    fixedpoint::exact_accumulator<T> merged;
    for (const auto& part : partial) merged += part;
    if (merged != reference_sum) return "split " + std::to_string(seed) + " differs";
    for (const fixedpoint::rounding mode : test_support::rounding_modes) {
      if (pattern_of(merged.result(mode)) != pattern_of(reference_sum.result(mode)))
        return "split " + std::to_string(seed) + " reads differently";
    }
  }
  return "";
}

// A few arrays per format, half of them with sums beyond the range: the test is of the order,
// not of many operands.
constexpr std::uint64_t arrays_per_format = 6;
constexpr std::size_t terms_per_array = 160;

// The arrays' random streams: fixed, so that a failure repeats.
oracle::case_random array_random(const oracle::fixed_format& f, std::uint64_t index) {
  const auto format_stream = static_cast<std::uint64_t>(f.width * 2 + (f.is_signed ? 1 : 0)) << 8 |
                             static_cast<std::uint64_t>(f.fraction_bits);
  return oracle::case_random(0x616363756d756c61, format_stream, index);
}

TEST(FixedPointFusedOracle, AccumulatorGivesTheExactSumInAnyOrderAndSplit) {
  for_each_format(fused_formats{}, []<class Fixed>() {
    constexpr oracle::fixed_format f = oracle::format_of<Fixed>();
    for (std::uint64_t index = 0; index < arrays_per_format; ++index) {
      oracle::case_random random = array_random(f, index);
      const terms t = terms_of(f, random, terms_per_array, index % 2 == 1);
      EXPECT_EQ(order_mismatch<Fixed>(
                    f, t, [](std::uint64_t p) { return from_pattern<Fixed>(p); },
                    [](Fixed v) { return oracle::pattern_of(v); }),
                "")
          << fixed_point_run::describe_format(f) << ", array " << index;
    }
  });
}

TEST(FixedPointFusedOracle, LongFixedAccumulatorGivesTheExactSumInAnyOrderAndSplit) {
  for (std::uint64_t index = 0; index < arrays_per_format; ++index) {
    oracle::case_random random = array_random(long_fixed_format, index);
    const terms t = terms_of(long_fixed_format, random, terms_per_array, index % 2 == 1);
    EXPECT_EQ(
        order_mismatch<long_fixed>(
            long_fixed_format, t,
            [](std::uint64_t p) { return long_fixed::from_raw(static_cast<std::int64_t>(p)); },
            [](long_fixed v) { return static_cast<std::uint64_t>(to_raw(v)); }),
        "")
        << "long_fixed, array " << index;
  }
}

}  // namespace
