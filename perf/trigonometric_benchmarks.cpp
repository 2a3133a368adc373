// The roots and circular functions of long_fixed (the families of
// tests/support/elementary_functions.hpp other than the exponential one, drawn as it says)
// against the two alternatives a user has: glibc's function of the same name on the nearest
// double (convert, call, convert back to the nearest long_fixed), and libfixmath's Q16.16
// function where it has one (found by the build; without it those rows are left out). All three see
// the same inputs: values with 16 fraction bits, so that each is exact in all three formats,
// magnitudes log-uniform over [2^-16, 2^14] (within Q16.16's range) with random signs; in [-1, 1]
// for asin and acos, positive for sqrt.
//
// Each function's row of the elementary functions' table gives the accuracy too: the share of
// glibc's converted results that differ from the correctly rounded one, over 2^17 inputs drawn the
// same way, and libfixmath's largest error in its own units of 2^-16 against the exact value (which
// long_fixed's correctly rounded result gives to within 2^-17 of those units).

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "operands.hpp"
#include "support/elementary_function_forms.hpp"

#ifdef FIXEDPOINT_PERF_LIBFIXMATH
#include <libfixmath/fix16.h>
#endif

namespace perf {
namespace {

using fixedpoint::long_fixed;

using draw = test_support::perf_argument::draw;

// A raw long_fixed value with 16 fraction bits, drawn as the header says.
std::int64_t draw_argument(std::mt19937_64& random, const test_support::perf_argument& how) {
  if (how.kind == draw::unit_interval) {
    const auto n = static_cast<std::int64_t>(random() % ((std::uint64_t{1} << 17) + 1)) -
                   (std::int64_t{1} << 16);
    return n << 16;  // n / 2^16 in [-1, 1]
  }
  // 2^e for e uniform over [low, high) (of [-16, 14) here), times a 16-bit mantissa in [1, 2).
  const auto low = static_cast<int>(how.low);
  const auto span = static_cast<std::uint64_t>(static_cast<int>(how.high) - low);
  const int exponent = static_cast<int>(random() % span) + low;
  const std::int64_t mantissa =
      (std::int64_t{1} << 16) | static_cast<std::int64_t>(random() & 0xFFFF);
  const std::int64_t raw = exponent >= -16 ? (mantissa << (exponent + 16)) : 0;  // scaled 2^32
  return how.kind == draw::signed_binades && (random() & 1) != 0 ? -raw : raw;
}

double to_double(long_fixed x) {
  return static_cast<double>(to_raw(x)) * 0x1p-32;  // exact: 48 significant bits at most
}
// The nearest long_fixed to a double, saturated to the range.
long_fixed from_double(double y) {
  const double scaled = y * 0x1p32;
  if (!(scaled < 0x1p63)) return long_fixed::from_raw(INT64_MAX);
  if (!(scaled >= -0x1p63)) return long_fixed::from_raw(INT64_MIN);
  return long_fixed::from_raw(std::llrint(scaled));
}

// libfixmath's Q16.16 values and functions (fix16_t is int32_t); a null function where it has
// none or is not built in.
using fix16_function = std::int32_t (*)(std::int32_t, std::int32_t);

std::int32_t to_fix16(long_fixed x) {
  return static_cast<std::int32_t>(to_raw(x) >> 16);  // exact: 16 fraction bits
}

fix16_function fixmath_function(const std::string& name) {
#ifdef FIXEDPOINT_PERF_LIBFIXMATH
  if (name == "sqrt") return [](std::int32_t a, std::int32_t) { return fix16_sqrt(a); };
  if (name == "sin") return [](std::int32_t a, std::int32_t) { return fix16_sin(a); };
  if (name == "cos") return [](std::int32_t a, std::int32_t) { return fix16_cos(a); };
  if (name == "tan") return [](std::int32_t a, std::int32_t) { return fix16_tan(a); };
  if (name == "asin") return [](std::int32_t a, std::int32_t) { return fix16_asin(a); };
  if (name == "acos") return [](std::int32_t a, std::int32_t) { return fix16_acos(a); };
  if (name == "atan") return [](std::int32_t a, std::int32_t) { return fix16_atan(a); };
  if (name == "atan2") return [](std::int32_t a, std::int32_t b) { return fix16_atan2(a, b); };
#endif
  static_cast<void>(name);
  return nullptr;
}

// A function of the roots' or the circular families, with the draws of its two arguments (the
// second drawn for every row, used by the binary functions).
struct function_row {
  std::string name;
  std::array<test_support::perf_argument, 2> inputs;
  long_fixed (*ours)(long_fixed, long_fixed) = nullptr;  // the second argument ignored where
  double (*glibc)(double, double) = nullptr;             // the function has one
  fix16_function fixmath = fixmath_function(name);
};

std::vector<function_row> function_rows() {
  std::vector<function_row> rows;
  for (const test_support::elementary_descriptor& d : test_support::elementary_functions) {
    if (d.family == test_support::function_family::exponential) continue;  // elementary_benchmarks
    const test_support::perf_argument& first = d.perf_arguments[0];
    rows.push_back({std::string(d.name),
                    {first, d.is_binary() ? d.perf_arguments[1] : first},
                    test_support::forms(d.function).plain,
                    d.libm_double});
  }
  return rows;
}

struct inputs {
  std::vector<long_fixed> left;
  std::vector<long_fixed> right;
};

inputs draw_inputs(const function_row& row, std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  inputs in;
  for (std::size_t i = 0; i < count; ++i) {
    in.left.push_back(long_fixed::from_raw(draw_argument(random, row.inputs[0])));
    in.right.push_back(long_fixed::from_raw(draw_argument(random, row.inputs[1])));
  }
  return in;
}

// The accuracy of both alternatives, over 2^17 inputs drawn as the timed ones are.
struct accuracy {
  double glibc_differing = 0;
  double fixmath_largest = 0;
  std::size_t count = 0;
};

accuracy measured_accuracy(const function_row& row) {
  constexpr std::size_t count = std::size_t{1} << 17;
  const inputs in = draw_inputs(row, count, 20261222);
  std::size_t glibc_differs = 0;
  double fixmath_largest = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const long_fixed exact = row.ours(in.left[i], in.right[i]);
    const long_fixed glibc = from_double(row.glibc(to_double(in.left[i]), to_double(in.right[i])));
    if (to_raw(glibc) != to_raw(exact)) ++glibc_differs;
    if (row.fixmath != nullptr) {
      const std::int32_t got = row.fixmath(to_fix16(in.left[i]), to_fix16(in.right[i]));
      // Where the exact value is beyond Q16.16's range (tan near its poles), that is not an
      // error of the function's.
      if (std::fabs(to_double(exact)) < 32767.0) {
        const double error = std::fabs(static_cast<double>(got) - to_double(exact) * 65536.0);
        if (error > fixmath_largest) fixmath_largest = error;
      }
    }
  }
  return {static_cast<double>(glibc_differs) / static_cast<double>(count), fixmath_largest, count};
}

// Each call's result consumed in a register.
template <class Call>
void time_calls(benchmark::State& state, const inputs& in, Call call) {
  const std::size_t n = in.left.size();
  for (auto _ : state) {
    for (std::size_t i = 0; i < n; ++i) bench::consume(call(in.left[i], in.right[i]));
  }
  state.counters[operations_counter] = static_cast<double>(n);
}

}  // namespace

void register_trigonometric_benchmarks() {
  for (const function_row& row : function_rows()) {
    const inputs in = draw_inputs(row, operand_count, 7);
    const std::string base = "elementary_" + row.name;
    const std::string subject = base + "/long_fixed";
    benchmark::RegisterBenchmark(subject.c_str(), [row, in](benchmark::State& state) {
      time_calls(state, in, [&row](long_fixed a, long_fixed b) { return to_raw(row.ours(a, b)); });
    });
    const std::string glibc = base + "/glibc";
    benchmark::RegisterBenchmark(glibc.c_str(), [row, in](benchmark::State& state) {
      time_calls(state, in, [&row](long_fixed a, long_fixed b) {
        return to_raw(from_double(row.glibc(to_double(a), to_double(b))));
      });
    });
    std::string fixmath_name;
    if (row.fixmath != nullptr) {
      fixmath_name = base + "/libfixmath";
      benchmark::RegisterBenchmark(fixmath_name.c_str(), [row, in](benchmark::State& state) {
        std::vector<std::int32_t> left;
        std::vector<std::int32_t> right;
        for (std::size_t i = 0; i < in.left.size(); ++i) {
          left.push_back(to_fix16(in.left[i]));
          right.push_back(to_fix16(in.right[i]));
        }
        for (auto _ : state) {
          for (std::size_t i = 0; i < left.size(); ++i)
            bench::consume(row.fixmath(left[i], right[i]));
        }
        state.counters[operations_counter] = static_cast<double>(left.size());
      });
    }
    const accuracy a = measured_accuracy(row);
    add_elementary_comparison(
        {row.name, subject, glibc, fixmath_name, a.glibc_differing, a.fixmath_largest, a.count});
  }
}

}  // namespace perf
