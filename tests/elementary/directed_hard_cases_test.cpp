// The arguments found nearest a multiple of 2^-32 by the hard-case searches of
// tests/oracle/tools (run with grid_point), with the MPFR oracle's result in each rounding mode
// (elementary_directed_hard_cases.hpp, circular_directed_hard_cases.hpp): f(x, mode) and
// checked_f(x, mode) of long_fixed on each, in each mode, checked on every platform, the cross
// targets included.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "circular_directed_hard_cases.hpp"
#include "elementary_directed_hard_cases.hpp"
#include "fixed/long_fixed.hpp"
#include "support/elementary_function_mode_forms.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixedpoint::long_fixed;

long_fixed from_bits(std::uint64_t bits) {
  return long_fixed::from_raw(static_cast<std::int64_t>(bits));
}

void expect_rounded_in_every_mode(std::span<const directed_hard_cases::hard_case> cases) {
  for (const directed_hard_cases::hard_case& c : cases) {
    const test_support::elementary_forms_in_mode& forms = test_support::forms_in_mode(c.f);
    ASSERT_NE(forms.plain, nullptr) << test_support::name_of(c.f) << " has no rounding modes";
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const fixedpoint::rounding mode = test_support::rounding_modes[m];
      const long_fixed x = from_bits(c.x);
      const long_fixed y = from_bits(c.y);
      const auto where = [&] {
        return testing::Message() << test_support::name_of(c.f) << ", x 0x" << std::hex << c.x
                                  << ", y 0x" << c.y << ", " << test_support::rounding_mode_names[m]
                                  << ", 2^-" << std::dec << c.closeness << " units from a multiple";
      };
      EXPECT_EQ(static_cast<std::uint64_t>(fixedpoint::to_raw(forms.plain(x, y, mode))),
                c.expected[m])
          << where();
      const std::optional<long_fixed> checked = forms.checked(x, y, mode);
      ASSERT_TRUE(checked.has_value()) << where();
      EXPECT_EQ(static_cast<std::uint64_t>(fixedpoint::to_raw(*checked)), c.expected[m]) << where();
    }
  }
}

TEST(DirectedHardCases, ExponentialFamilyRoundsInEveryMode) {
  expect_rounded_in_every_mode(directed_hard_cases::exponential_cases);
}

TEST(DirectedHardCases, CircularFunctionsRoundInEveryMode) {
  expect_rounded_in_every_mode(directed_hard_cases::circular_cases);
}

}  // namespace
