// The exponential family of the list of elementary functions (exp, exp2, the logarithms and pow)
// against its MPFR model: a million seeded cases of each (elementary_inputs.hpp), every result
// the correctly rounded one, the plain and checked forms both checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/tests/elementary_check.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/elementary_functions.hpp"

namespace {

using oracle::elementary_function;

// One shard of the oracle of f: its cases drawn from the stream "elementary <name>".
void check_shard(elementary_function f, int shard) {
  oracle::oracle_run run("elementary " + std::string(test_support::name_of(f)), shard,
                         oracle::case_share_divisor(f));
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::arguments args = oracle::random_arguments(f, random);
    const std::string problem = oracle::elementary_mismatch(f, args, oracle::expected(f, args));
    if (!problem.empty()) run.mismatch(index, oracle::call_text(f, args) + ": " + problem);
  }
}

using exponential_member = oracle::family_member<test_support::function_family::exponential>;

struct function_and_shard {
  exponential_member function;
  int shard;
};

// The unary functions of the exponential family, by name and shard; pow's shards by number.
class ElementaryOracle : public ::testing::TestWithParam<function_and_shard> {};

TEST_P(ElementaryOracle, IsTheCorrectlyRoundedValue) {
  check_shard(GetParam().function.function(), GetParam().shard);
}

std::vector<function_and_shard> unary_shards() {
  std::vector<function_and_shard> shards;
  for (const exponential_member f : exponential_member::all()) {
    if (test_support::is_binary(f.function())) continue;
    for (int shard = 0; shard < oracle::shard_count; ++shard) shards.push_back({f, shard});
  }
  return shards;
}

INSTANTIATE_TEST_SUITE_P(Shards, ElementaryOracle, ::testing::ValuesIn(unary_shards()),
                         [](const ::testing::TestParamInfo<function_and_shard>& shard_info) {
                           return std::string(
                                      test_support::name_of(shard_info.param.function.function())) +
                                  "_" + std::to_string(shard_info.param.shard);
                         });

class PowOracle : public ::testing::TestWithParam<int> {};

TEST_P(PowOracle, IsTheCorrectlyRoundedValue) {
  check_shard(elementary_function::pow, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shards, PowOracle, ::testing::Range(0, oracle::shard_count));

}  // namespace
