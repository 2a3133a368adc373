#pragma once

// The elementary functions of the fixed-point template against the format model
// (format_elementary_model.hpp), in every rounding direction: each test is one function on one
// format, its plain and checked forms compared with the model's answer. Every argument (or pair)
// where the format is narrow enough (16 bits for one argument, 8 for two), otherwise random
// cases, the directions in turn: FIXEDPOINT_ORACLE_CASES / 10 per function and format (100,000
// in `make test`, 100 million in `make sweep`), all of FIXEDPOINT_ORACLE_CASES on Q16.16 and
// Q32.32 (case_divisor), half of them
// uniform patterns and half of a uniform bit width, so that the small arguments, where the
// exponentials and the logarithms do not saturate, are as common as the large ones.
//
// The formats are a table read at run time, each test source listing a few; the functions on each
// format come from its evaluation table (support/format_evaluation.hpp), compiled once.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "oracle/models/format_elementary_model.hpp"
#include "oracle/tests/fixed_point_oracle_formats.hpp"
#include "oracle/tests/fixed_point_oracle_run.hpp"
#include "support/elementary_functions.hpp"
#include "support/format_evaluation.hpp"
#include "support/rounding_modes.hpp"

namespace oracle {

using test_support::elementary_function;

// A format of a test's table and the library's functions on it.
struct format_entry {
  fixed_format format;
  const test_support::function_on_format& (*function_on)(elementary_function);
};

template <class Fixed>
constexpr format_entry entry_of() {
  return {format_of<Fixed>(), &test_support::function_on<Fixed>};
}

// One test's parameter: a format of the table and a function.
struct format_function {
  format_entry entry;
  elementary_function function;
};

// Every function of every format (has_every_format) on every format of the table that has it.
inline std::vector<format_function> every_function_on(const std::vector<format_entry>& formats) {
  std::vector<format_function> all;
  for (const format_entry& e : formats)
    for (const auto& d : test_support::elementary_functions)
      if (d.has_every_format() && e.function_on(d.function).exists())
        all.push_back({e, d.function});
  return all;
}

inline std::string test_name(const ::testing::TestParamInfo<format_function>& info) {
  const fixed_format& f = info.param.entry.format;
  return std::string(f.is_signed ? "int" : "uint") + std::to_string(f.width) + "_F" +
         std::to_string(f.fraction_bits) + "_" +
         std::string(test_support::name_of(info.param.function));
}

// A random pattern of the format: uniform, or of a uniform bit width and a random sign.
inline std::uint64_t random_pattern(case_random& random, const fixed_format& f) {
  if (random.coin()) return random.bits(f.width);
  const std::uint64_t magnitude = random.of_width(random.between(0, f.width - 1));
  return (f.is_signed && random.coin() ? 0 - magnitude : magnitude) & f.mask();
}

// The share of FIXEDPOINT_ORACLE_CASES that a function on a format takes: a tenth (100,000 in
// `make test`), and all of it on Q16.16 and Q32.32, the formats most used.
inline std::uint64_t case_divisor(const fixed_format& f) {
  const bool most_used = f.is_signed && (f.width == 32 || f.width == 64) &&
                         f.fraction_bits == f.width / 2;
  return most_used ? 1 : 10;
}

inline void check_function(const format_function& p) {
  const fixed_format& f = p.entry.format;
  const bool binary = test_support::is_binary(p.function);
  fixed_point_run run(std::string(test_support::name_of(p.function)), f, case_divisor(f));
  const test_support::function_on_format& on_format = p.entry.function_on(p.function);
  // Mode m of test_support::rounding_modes, in the order of all_directions, the model's.
  const auto check = [&](std::size_t m, std::uint64_t index, std::uint64_t a, std::uint64_t b) {
    const format_elementary_answer expected =
        format_elementary(p.function, f, all_directions[m], a, b);
    const std::string where = std::string(test_support::rounding_mode_names[m]) + ", arguments " +
                              hex(a) + (binary ? ", " + hex(b) : std::string());
    if (expected.undecided) {
      run.mismatch(index, where + ": the model is undecided at 16384 bits");
      return;
    }
    const test_support::format_outcome got =
        on_format.evaluate(a, b, test_support::rounding_modes[m]);
    const bool right = got.plain == expected.pattern &&
                       got.checked.has_value() == expected.in_range &&
                       (!got.checked || *got.checked == expected.pattern);
    if (right) return;
    run.mismatch(index, where + ": expected " + hex(expected.pattern) +
                            (expected.in_range ? "" : " (checked empty)") + ", got " +
                            hex(got.plain) +
                            (got.checked ? " checked " + hex(*got.checked) : " checked empty"));
  };
  if (binary ? f.width <= 8 : f.width <= 16) {
    for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
      if (!on_format.offers(test_support::rounding_modes[m])) continue;
      for (std::uint64_t a = 0; a <= f.mask(); ++a) {
        if (!binary) {
          check(m, a, a, 0);
          continue;
        }
        for (std::uint64_t b = 0; b <= f.mask(); ++b) check(m, a << f.width | b, a, b);
      }
    }
    return;
  }
  // The random cases take the modes in turn.
  for (std::uint64_t index = 0; index < run.random_cases(); ++index) {
    case_random random = run.random_for(index);
    const std::uint64_t a = random_pattern(random, f);
    const std::uint64_t b = binary ? random_pattern(random, f) : 0;
    const auto m = static_cast<std::size_t>(index % test_support::rounding_modes.size());
    if (on_format.offers(test_support::rounding_modes[m])) check(m, index, a, b);
  }
}

}  // namespace oracle
