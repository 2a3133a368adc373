#pragma once

// The fixture and the shared parts of the fixed-point template's conversion oracles, whose tests
// are in two sources, the conversions to other types (fixed_point_conversion_to_oracle_test.cpp)
// and those from them (fixed_point_conversion_from_oracle_test.cpp), which compile in parallel.
// The fixture is in a named namespace so that the tests of both sources are one typed suite.

#include <gtest/gtest.h>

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

namespace oracle::conversion {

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

inline constexpr std::size_t mode_count = test_support::rounding_modes.size();

// The formats every source format is converted to: each width, signed and unsigned, with few and
// many fraction bits.
using targets = std::tuple<fixed_point<std::int8_t, 4>, fixed_point<std::uint8_t, 8>,
                           fixed_point<std::int16_t, 0>, fixed_point<std::uint16_t, 9>,
                           fixed_point<std::int32_t, 16>, fixed_point<std::uint32_t, 32>,
                           fixed_point<std::int32_t, 31>, fixed_point<std::int64_t, 32>,
                           fixed_point<std::int64_t, 63>, fixed_point<std::uint64_t, 0>>;
using integers = std::tuple<std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                            std::uint32_t, std::int64_t, std::uint64_t>;
inline constexpr std::size_t target_count = std::tuple_size_v<targets>;
inline constexpr std::size_t integer_count = std::tuple_size_v<integers>;

template <class I>
constexpr oracle::fixed_format integer_format_of() {
  return oracle::integer_format(static_cast<int>(sizeof(I)) * 8, std::is_signed_v<I>);
}

// An integer's results as fixed-point ones of the integer's format, for mismatch_of.
template <class I>
using integer_as_fixed = fixed_point<I, 0>;
template <class I>
std::optional<integer_as_fixed<I>> as_fixed(const std::optional<I>& n) {
  if (!n) return std::nullopt;
  return integer_as_fixed<I>::from_raw(*n);
}

// Calls f(index_constant) for the element of the tuple at index, chosen at run time.
template <class Tuple, class F, std::size_t... Index>
void visit_at(std::size_t index, F f, std::index_sequence<Index...>) {
  ((index == Index ? f(std::integral_constant<std::size_t, Index>{}) : void()), ...);
}
template <class Tuple, class F>
void visit_at(std::size_t index, F f) {
  visit_at<Tuple>(index, f, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
}

template <class Fixed>
class FixedPointConversionOracle : public ::testing::Test {
 protected:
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
          const std::string failure = check(from_pattern<Fixed>(v), index);
          if (!failure.empty()) run.mismatch(index, hex(v) + ": " + failure);
        });
  }
};

}  // namespace oracle::conversion
