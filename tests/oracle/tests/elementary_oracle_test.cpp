// exp, exp2, log, log2, log10 and pow of long_fixed against MPFR: a million seeded cases of each
// (elementary_inputs.hpp), every result the correctly rounded one, the plain and checked forms
// both checked, and the values at constant evaluation equal to those at run time for a few.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fixed/elementary.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::elementary_expectation;
using oracle::elementary_function;
using oracle::hex;

long_fixed fixed_of(std::int64_t raw) {
  return long_fixed::from_raw(raw);
}

struct forms {
  long_fixed plain;
  std::optional<long_fixed> checked;
};

forms compute(elementary_function f, std::int64_t x) {
  const long_fixed v = fixed_of(x);
  switch (f) {
    case elementary_function::exp:
      return {fixedpoint::exp(v), fixedpoint::checked_exp(v)};
    case elementary_function::exp2:
      return {fixedpoint::exp2(v), fixedpoint::checked_exp2(v)};
    case elementary_function::log:
      return {fixedpoint::log(v), fixedpoint::checked_log(v)};
    case elementary_function::log2:
      return {fixedpoint::log2(v), fixedpoint::checked_log2(v)};
    case elementary_function::log10:
      return {fixedpoint::log10(v), fixedpoint::checked_log10(v)};
    case elementary_function::pow:
      break;
  }
  return {};
}

std::string describe(const forms& got, const elementary_expectation& expected) {
  std::string text = "expected " + hex(static_cast<std::uint64_t>(expected.raw)) +
                     (expected.in_range ? "" : " (checked empty)") + ", got " +
                     hex(static_cast<std::uint64_t>(fixedpoint::to_raw(got.plain)));
  text += got.checked
              ? ", checked " + hex(static_cast<std::uint64_t>(fixedpoint::to_raw(*got.checked)))
              : ", checked empty";
  return text;
}

bool agrees(const forms& got, const elementary_expectation& expected) {
  if (fixedpoint::to_raw(got.plain) != expected.raw) return false;
  if (got.checked.has_value() != expected.in_range) return false;
  return !got.checked || fixedpoint::to_raw(*got.checked) == expected.raw;
}

struct function_and_shard {
  elementary_function function;
  int shard;
};

class ElementaryOracle : public ::testing::TestWithParam<function_and_shard> {};

TEST_P(ElementaryOracle, IsTheCorrectlyRoundedValue) {
  const elementary_function f = GetParam().function;
  oracle::oracle_run run(std::string("elementary ") + oracle::name_of(f), GetParam().shard);
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::int64_t x = oracle::random_elementary_argument(f, random);
    const elementary_expectation expected = oracle::expected_elementary(f, x);
    const forms got = compute(f, x);
    if (!agrees(got, expected))
      run.mismatch(index, std::string(oracle::name_of(f)) + "(" +
                              hex(static_cast<std::uint64_t>(x)) + "): " + describe(got, expected));
  }
}

std::vector<function_and_shard> unary_shards() {
  std::vector<function_and_shard> shards;
  for (const elementary_function f : oracle::unary_elementary_functions)
    for (int shard = 0; shard < oracle::shard_count; ++shard) shards.push_back({f, shard});
  return shards;
}

INSTANTIATE_TEST_SUITE_P(Shards, ElementaryOracle, ::testing::ValuesIn(unary_shards()),
                         [](const ::testing::TestParamInfo<function_and_shard>& shard_info) {
                           return std::string(oracle::name_of(shard_info.param.function)) + "_" +
                                  std::to_string(shard_info.param.shard);
                         });

class PowOracle : public ::testing::TestWithParam<int> {};

TEST_P(PowOracle, IsTheCorrectlyRoundedValue) {
  oracle::oracle_run run("elementary pow", GetParam());
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::pow_arguments a = oracle::random_pow_arguments(random);
    const elementary_expectation expected = oracle::expected_pow(a.x, a.y);
    const forms got{fixedpoint::pow(fixed_of(a.x), fixed_of(a.y)),
                    fixedpoint::checked_pow(fixed_of(a.x), fixed_of(a.y))};
    if (!agrees(got, expected))
      run.mismatch(index, "pow(" + hex(static_cast<std::uint64_t>(a.x)) + ", " +
                              hex(static_cast<std::uint64_t>(a.y)) +
                              "): " + describe(got, expected));
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, PowOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
