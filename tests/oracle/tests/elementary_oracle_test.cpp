// The exponential family of the list of elementary functions (exp, exp2, the logarithms and pow)
// against its MPFR model: a million seeded cases of each (elementary_inputs.hpp), every result
// the correctly rounded one, the plain and checked forms both checked.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fixed/long_fixed.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::elementary_function;
using oracle::elementary_result;
using oracle::hex;

struct forms {
  long_fixed plain;
  std::optional<long_fixed> checked;
};

forms compute(elementary_function f, const oracle::arguments& args) {
  const long_fixed a = long_fixed::from_raw(args.a);
  const long_fixed b = long_fixed::from_raw(args.b);
  return {test_support::plain(f, a, b), test_support::checked(f, a, b)};
}

std::string describe(const forms& got, const elementary_result& expected) {
  std::string text = "expected " + hex(static_cast<std::uint64_t>(expected.raw)) +
                     (expected.has_value ? "" : " (checked empty)") + ", got " +
                     hex(static_cast<std::uint64_t>(fixedpoint::to_raw(got.plain)));
  text += got.checked
              ? ", checked " + hex(static_cast<std::uint64_t>(fixedpoint::to_raw(*got.checked)))
              : ", checked empty";
  return text;
}

bool agrees(const forms& got, const elementary_result& expected) {
  if (expected.undecided) return false;
  if (fixedpoint::to_raw(got.plain) != expected.raw) return false;
  if (got.checked.has_value() != expected.has_value) return false;
  return !got.checked || fixedpoint::to_raw(*got.checked) == expected.raw;
}

std::string arguments_text(elementary_function f, const oracle::arguments& args) {
  std::string text =
      std::string(test_support::name_of(f)) + "(" + hex(static_cast<std::uint64_t>(args.a));
  if (test_support::is_binary(f)) text += ", " + hex(static_cast<std::uint64_t>(args.b));
  return text + ")";
}

// One shard of the oracle of f: its cases drawn from the stream "elementary <name>".
void check_shard(elementary_function f, int shard) {
  oracle::oracle_run run("elementary " + std::string(test_support::name_of(f)), shard);
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::arguments args = oracle::random_arguments(f, random);
    const elementary_result expected = oracle::expected(f, args);
    const forms got = compute(f, args);
    if (!agrees(got, expected))
      run.mismatch(index, arguments_text(f, args) + ": " + describe(got, expected));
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
