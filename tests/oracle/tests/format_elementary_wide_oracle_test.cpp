// The elementary functions of the fixed-point template against the format model, in every
// rounding direction, on 32- and 64-bit formats, random arguments (format_elementary_oracle.hpp).

#include <gtest/gtest.h>

#include <cstdint>

#include "fixed/fixed_point.hpp"
#include "oracle/tests/format_elementary_oracle.hpp"

namespace oracle {
namespace {

const std::vector<format_entry> formats = {
    entry_of<fixedpoint::fixed_point<std::int32_t, 16>>(),
    entry_of<fixedpoint::fixed_point<std::uint32_t, 32>>(),
    entry_of<fixedpoint::fixed_point<std::int32_t, 31>>(),
    entry_of<fixedpoint::fixed_point<std::uint32_t, 1>>(),
    entry_of<fixedpoint::fixed_point<std::int64_t, 32>>(),
};

class FormatElementaryOracle : public ::testing::TestWithParam<format_function> {};

TEST_P(FormatElementaryOracle, MatchesTheModelInEveryDirection) {
  check_function(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Formats, FormatElementaryOracle,
                         ::testing::ValuesIn(every_function_on(formats)), test_name);

}  // namespace
}  // namespace oracle
