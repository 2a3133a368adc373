// The elementary functions of the fixed-point template against the format model, in every
// rounding direction, on the 8-bit formats: every argument and every pair
// (format_elementary_oracle.hpp).

#include <gtest/gtest.h>

#include <cstdint>

#include "fixed/fixed_point.hpp"
#include "oracle/tests/format_elementary_oracle.hpp"

namespace oracle {
namespace {

const std::vector<format_entry> formats = {
    entry_of<fixedpoint::fixed_point<std::int8_t, 7>>(),
    entry_of<fixedpoint::fixed_point<std::int8_t, 0>>(),
    entry_of<fixedpoint::fixed_point<std::uint8_t, 4>>(),
    entry_of<fixedpoint::fixed_point<std::uint8_t, 8>>(),
};

class FormatElementaryOracle : public ::testing::TestWithParam<format_function> {};

TEST_P(FormatElementaryOracle, MatchesTheModelInEveryDirection) {
  check_function(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatElementaryOracle,
                         ::testing::ValuesIn(every_function_on(formats)), test_name);

}  // namespace
}  // namespace oracle
