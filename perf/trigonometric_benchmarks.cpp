// The roots and circular functions of long_fixed (the families of
// tests/support/elementary_functions.hpp other than the exponential one, drawn as it says)
// against the two alternatives a user has: glibc's function of the same name on the nearest
// double (convert, call, convert back to the nearest long_fixed), and libfixmath's Q16.16
// function where it has one (found by the build; without it those rows are left out). All three see
// the same inputs: values with 16 fraction bits, so that each is exact in all three formats,
// magnitudes log-uniform over [2^-16, 2^14] (within Q16.16's range) with random signs; in [-1, 1]
// for asin and acos, positive for sqrt.
//
// The timing is elementary_arguments.hpp's, over a stream of such arguments; each function's row
// of the elementary functions' table gives the accuracy too: the share of
// glibc's converted results that differ from the correctly rounded one, over 2^17 inputs drawn the
// same way, and libfixmath's largest error in its own units of 2^-16 against the exact value (which
// long_fixed's correctly rounded result gives to within 2^-17 of those units).

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "comparisons.hpp"
#include "double_conversions.hpp"
#include "elementary_arguments.hpp"
#include "elementary_kernels.hpp"
#include "fixed/long_fixed.hpp"
#include "support/elementary_function_forms.hpp"

namespace perf {
namespace {

using fixedpoint::long_fixed;

// A function of the roots' or the circular families, with the draws of its two arguments (the
// second drawn for every row, used by the binary functions).
struct function_row {
  const test_support::elementary_descriptor* descriptor;
  std::array<test_support::perf_argument, 2> inputs;
  long_fixed (*ours)(long_fixed, long_fixed) = nullptr;  // the second argument ignored where
  const elementary_kernels* kernels = nullptr;           // the function has one
};

std::vector<function_row> function_rows() {
  std::vector<function_row> rows;
  for (const test_support::elementary_descriptor& d : test_support::elementary_functions) {
    if (d.family == test_support::function_family::exponential) continue;  // elementary_benchmarks
    const test_support::perf_argument& first = d.perf_arguments[0];
    rows.push_back({&d,
                    {first, d.is_binary() ? d.perf_arguments[1] : first},
                    test_support::forms(d.function).plain,
                    &kernels_of_function(static_cast<std::size_t>(d.function))});
  }
  return rows;
}

struct inputs {
  std::vector<std::int64_t> left;
  std::vector<std::int64_t> right;
};

inputs draw_inputs(const function_row& row, std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  inputs in;
  for (std::size_t i = 0; i < count; ++i) {
    in.left.push_back(draw_argument(random, row.inputs[0]));
    in.right.push_back(draw_argument(random, row.inputs[1]));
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
  const auto fixmath = row.kernels->libfixmath;
  std::size_t glibc_differs = 0;
  double fixmath_largest = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t exact =
        to_raw(row.ours(long_fixed::from_raw(in.left[i]), long_fixed::from_raw(in.right[i])));
    const std::int64_t glibc =
        from_double(row.descriptor->libm_double(to_double(in.left[i]), to_double(in.right[i])));
    if (glibc != exact) ++glibc_differs;
    if (fixmath != nullptr) {
      const std::int32_t got = fixmath(static_cast<std::int32_t>(in.left[i] >> 16),
                                       static_cast<std::int32_t>(in.right[i] >> 16));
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

}  // namespace

void register_trigonometric_benchmarks() {
  std::uint64_t seed = 7;
  for (const function_row& row : function_rows()) {
    const std::string name(row.descriptor->name);
    elementary_comparison comparison;
    comparison.function = name;
    register_elementary_passes("elementary/" + name + "/", *row.kernels,
                               draw_stream(*row.descriptor, seed++), comparison);
    const accuracy a = measured_accuracy(row);
    comparison.glibc_differing = a.glibc_differing;
    comparison.libfixmath_error = a.fixmath_largest;
    comparison.accuracy_sample = a.count;
    add_elementary_comparison(std::move(comparison));
  }
  // sincos on sin's arguments, its row after the circular functions'.
  static const elementary_kernels sincos = sincos_kernels();
  const test_support::elementary_descriptor& sin =
      test_support::descriptor(test_support::elementary_function::sin);
  elementary_comparison comparison;
  comparison.function = "sincos";
  register_elementary_passes("elementary/sincos/", sincos, draw_stream(sin, seed++), comparison);
  constexpr std::size_t count = std::size_t{1} << 17;
  std::mt19937_64 random(20261222);
  std::vector<std::int64_t> sample(count);
  for (std::int64_t& raw : sample) raw = draw_argument(random, sin.perf_arguments[0]);
  comparison.glibc_differing = sincos_glibc_differing(sample.data(), count);
  comparison.accuracy_sample = count;
  add_elementary_comparison(std::move(comparison));
}

}  // namespace perf
