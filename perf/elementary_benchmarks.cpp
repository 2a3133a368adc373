// The exponentials, logarithms and pow of long_fixed (the exponential family of
// tests/support/elementary_functions.hpp, over the ranges it gives) against glibc's double
// functions on the nearest double (what a user would otherwise write: convert, call, convert back,
// with double_conversions.hpp's conversions) and libfixmath's Q16.16 functions where it has
// them (and where the build found it), all on the same arguments: multiples of 2^-16 (so that
// Q16.16 holds them exactly) drawn over each function's useful range, timed as
// elementary_arguments.hpp says. The accuracy figures, computed before any timing, are over 65536
// arguments drawn the same way: the share of glibc's converted results that differ from
// long_fixed's (correctly rounded, as the oracle tests show), and libfixmath's largest distance
// from the exact value (x87 long double's, far closer than 2^-16), in units of 2^-16.

#include <algorithm>
#include <cmath>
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

constexpr std::size_t accuracy_sample = 65536;

std::vector<std::int64_t> arguments(const test_support::perf_argument& how, std::size_t count,
                                    std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::vector<std::int64_t> values(count);
  for (std::int64_t& raw : values) raw = draw_argument(random, how);
  return values;
}

// The row of a function of the list's exponential family, its accuracy over the sample drawn from
// accuracy_seed (pow's two arguments from it and the next seed) and its timed stream from
// stream_seed.
void register_function(const test_support::elementary_descriptor& d, std::uint64_t accuracy_seed,
                       std::uint64_t stream_seed) {
  const elementary_kernels& kernels = kernels_of_function(static_cast<std::size_t>(d.function));
  const auto plain = test_support::forms(d.function).plain;
  const std::vector<std::int64_t> xs =
      arguments(d.perf_arguments[0], accuracy_sample, accuracy_seed);
  const std::vector<std::int64_t> ys =
      d.is_binary() ? arguments(d.perf_arguments[1], accuracy_sample, accuracy_seed + 1) : xs;
  elementary_comparison row;
  row.function = std::string(d.name);
  row.accuracy_sample = accuracy_sample;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < accuracy_sample; ++i) {
    const std::int64_t ours =
        to_raw(plain(long_fixed::from_raw(xs[i]), long_fixed::from_raw(ys[i])));
    if (from_double(d.libm_double(to_double(xs[i]), to_double(ys[i]))) != ours) ++differing;
    if (kernels.libfixmath != nullptr && !d.is_binary()) {
      const long double exact =
          d.libm_long_double(std::ldexp(static_cast<long double>(xs[i]), -32), 0.0L) * 65536.0L;
      const auto got = kernels.libfixmath(static_cast<std::int32_t>(xs[i] >> 16), 0);
      const long double error = std::fabs(static_cast<long double>(got) - exact);
      row.libfixmath_error = std::max(row.libfixmath_error, static_cast<double>(error));
    }
  }
  row.glibc_differing = static_cast<double>(differing) / static_cast<double>(accuracy_sample);
  register_elementary_passes("elementary/" + row.function + "/", kernels,
                             draw_stream(d, stream_seed), row);
  add_elementary_comparison(std::move(row));
}

}  // namespace

void register_elementary_benchmarks() {
  std::uint64_t seed = 51;
  for (const test_support::elementary_function f :
       test_support::functions_of<test_support::function_family::exponential>()) {
    const test_support::elementary_descriptor& d = test_support::descriptor(f);
    // pow's two arguments from the seeds 61 and 62.
    const std::uint64_t accuracy_seed = d.is_binary() ? 61 : seed++;
    register_function(d, accuracy_seed, 1000 + accuracy_seed);
  }
}

}  // namespace perf
