// The arguments found nearest a rounding boundary by tests/oracle/tools/elementary_hard_case_search,
// with the MPFR oracle's results (elementary_hard_cases.hpp): checked on every platform, the
// cross targets included.

#include <gtest/gtest.h>

#include <cstdint>

#include "elementary_hard_cases.hpp"
#include "fixed/elementary.hpp"

namespace {

using elementary_hard_cases::function;
using fixedpoint::long_fixed;

long_fixed from_bits(std::uint64_t bits) {
  return long_fixed::from_raw(static_cast<std::int64_t>(bits));
}

long_fixed computed(const elementary_hard_cases::hard_case& c) {
  const long_fixed x = from_bits(c.x);
  switch (c.f) {
    case function::exp:
      return fixedpoint::exp(x);
    case function::exp2:
      return fixedpoint::exp2(x);
    case function::log:
      return fixedpoint::log(x);
    case function::log2:
      return fixedpoint::log2(x);
    case function::log10:
      return fixedpoint::log10(x);
    case function::pow:
      return fixedpoint::pow(x, from_bits(c.y));
  }
  return long_fixed{};
}

TEST(ElementaryHardCases, RoundCorrectly) {
  for (const auto& c : elementary_hard_cases::cases) {
    EXPECT_EQ(static_cast<std::uint64_t>(fixedpoint::to_raw(computed(c))), c.expected)
        << "function " << static_cast<int>(c.f) << ", x " << c.x << ", y " << c.y << ", 2^-"
        << c.closeness << " units from a midpoint";
  }
}

}  // namespace
