// The arguments found nearest a rounding boundary of the 64-bit formats beyond Q32.32's values by
// tests/oracle/tools/format_hard_case_search (format_hard_cases.hpp), with the MPFR format
// model's result in each rounding mode: the plain and the checked form of each, through the
// formats' evaluation tables (support/format_evaluation.hpp), on every platform, the cross
// targets included.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "fixed/fixed_point.hpp"
#include "format_hard_cases.hpp"
#include "support/format_evaluation.hpp"
#include "support/rounding_modes.hpp"

namespace {

using test_support::elementary_function;
using test_support::function_on_format;

// Ties a format's run-time key, signedness and fraction bits, to a function pointer that hides the
// format's type, so that a data row can select a template instantiation.
struct format_table {
  bool is_signed;
  int fraction_bits;
  const function_on_format& (*function_on)(elementary_function);
};

// Signedness is derived from S, so the key cannot disagree with the instantiation:
// table_of<std::uint64_t, 32>() gives {false, 32, ...}.
template <class S, int F>
constexpr format_table table_of() {
  return {std::is_signed_v<S>, F, &test_support::function_on<fixedpoint::fixed_point<S, F>>};
}

// A format that appears in the cases needs an entry here, or its row stops the test at the null
// check. Signed with 32 fraction bits has none.
constexpr format_table tables[] = {
    table_of<std::int64_t, 0>(),   table_of<std::int64_t, 1>(),   table_of<std::int64_t, 63>(),
    table_of<std::int64_t, 64>(),  table_of<std::uint64_t, 0>(),  table_of<std::uint64_t, 1>(),
    table_of<std::uint64_t, 32>(), table_of<std::uint64_t, 63>(), table_of<std::uint64_t, 64>(),
};

// The result points into the static array and stays valid; it is null when no entry matches both
// keys.
const format_table* table_for(const format_hard_cases::hard_case& c) {
  for (const format_table& t : tables)
    if (t.is_signed == c.is_signed && t.fraction_bits == c.fraction_bits) return &t;
  return nullptr;
}

TEST(FormatHardCases, EveryRowRoundsAsTheModelInEveryMode) {
  for (const format_hard_cases::hard_case& c : format_hard_cases::cases) {
    // std::hex persists in the stream, so std::dec must precede the closeness.
    const auto where = [&](std::size_t m) {
      return testing::Message() << test_support::name_of(c.f) << " on "
                                << (c.is_signed ? "int64 F=" : "uint64 F=") << c.fraction_bits
                                << ", x 0x" << std::hex << c.x << ", y 0x" << c.y << ", "
                                << test_support::rounding_mode_names[m] << ", 2^-" << std::dec
                                << c.closeness << " units from a boundary";
    };
    const format_table* table = table_for(c);
    // Fatal, because the table is dereferenced next; where(0) is used as no mode has been chosen
    // yet.
    ASSERT_NE(table, nullptr) << where(0) << ": no such format in the test";
    const function_on_format& on = table->function_on(c.f);
    ASSERT_TRUE(on.exists()) << where(0) << ": the library has no such function";
    // m indexes the modes, their names, expected and in_range alike, so all four must keep one
    // order.
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      const fixedpoint::rounding mode = test_support::rounding_modes[m];
      ASSERT_TRUE(on.offers(mode)) << where(m);
      const test_support::format_outcome got = on.evaluate(c.x, c.y, mode);
      // Compared even where in_range[m] is false, so expected[m] must then hold the plain form's
      // out-of-range result.
      EXPECT_EQ(got.plain, c.expected[m]) << where(m);
      ASSERT_EQ(got.checked.has_value(), c.in_range[m]) << where(m);
      if (got.checked) {
        EXPECT_EQ(*got.checked, c.expected[m]) << where(m);
      }
    }
  }
}

}  // namespace
