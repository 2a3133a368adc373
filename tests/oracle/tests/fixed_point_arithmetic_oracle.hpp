#pragma once

// The fixture of the fixed-point template's arithmetic oracles, whose tests are in two sources
// that compile in parallel: the sums, differences, negation, products and comparisons
// (fixed_point_arithmetic_oracle_test.cpp) and the quotients, shifts and square roots
// (fixed_point_quotient_shift_root_oracle_test.cpp). It is in a named namespace so that the tests
// of both sources are one typed suite.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "oracle/inputs/fixed_point_inputs.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace oracle::arithmetic {

template <class Fixed>
class FixedPointArithmeticOracle : public ::testing::Test {
 protected:
  static constexpr oracle::fixed_format format = oracle::format_of<Fixed>();

  // The cases of an operation on two operands: every pair for the 8-bit formats, otherwise
  // random ones drawn by draw.
  template <class Draw, class Check>
  static void for_each_pair(const std::string& name, Draw draw, Check check) {
    oracle::fixed_point_run run(name, format);
    oracle::for_each_pair(
        run, format, draw, [&](std::uint64_t index, std::uint64_t a, std::uint64_t b) {
          const std::string failure =
              check(oracle::from_pattern<Fixed>(a), oracle::from_pattern<Fixed>(b));
          if (!failure.empty())
            run.mismatch(index, oracle::hex(a) + ", " + oracle::hex(b) + ": " + failure);
        });
  }

  static oracle::pattern_pair random_pair(oracle::case_random& random) {
    return {oracle::random_pattern(format, random), oracle::random_pattern(format, random)};
  }
};

}  // namespace oracle::arithmetic
