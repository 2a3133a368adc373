// The arguments found nearest a rounding boundary by
// tests/oracle/tools/elementary_hard_case_search, with the MPFR oracle's results
// (elementary_hard_cases.hpp): checked on every platform, the cross targets included.

#include <gtest/gtest.h>

#include <cstdint>

#include "elementary_hard_cases.hpp"
#include "fixed/long_fixed.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;

long_fixed from_bits(std::uint64_t bits) {
  return long_fixed::from_raw(static_cast<std::int64_t>(bits));
}

TEST(ElementaryHardCases, RoundCorrectly) {
  for (const auto& c : elementary_hard_cases::cases) {
    const long_fixed got = test_support::plain(c.f, from_bits(c.x), from_bits(c.y));
    EXPECT_EQ(static_cast<std::uint64_t>(fixedpoint::to_raw(got)), c.expected)
        << test_support::name_of(c.f) << ", x " << c.x << ", y " << c.y << ", 2^-" << c.closeness
        << " units from a midpoint";
  }
}

}  // namespace
