// The exponentials, logarithms and pow of long_fixed (the exponential family of
// tests/support/elementary_functions.hpp, over the ranges it gives) against glibc's double
// functions on the nearest double (what a user would otherwise write: convert, call, convert back,
// here with the exact-scale conversions to nearest) and libfixmath's Q16.16 functions where it has
// them (and where the build found it), all on the same arguments: multiples of 2^-16 (so that
// Q16.16 holds them exactly) drawn over each function's useful range. Each iteration runs over the
// 1024 prepared arguments, every result consumed in a register. The accuracy figures, computed
// before any timing, are over 65536 arguments drawn the same way (the timed ones among them): the
// share of glibc's converted results that differ from long_fixed's (correctly rounded, as the
// oracle tests show), and libfixmath's largest distance from the exact value (x87 long double's,
// far closer than 2^-16), in units of 2^-16.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#ifdef FIXEDPOINT_PERF_LIBFIXMATH
#include <libfixmath/fix16.h>
#else
using fix16_t = std::int32_t;
#endif

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/elementary.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "operands.hpp"
#include "support/elementary_function_forms.hpp"

namespace perf {
namespace {

using fixedpoint::long_fixed;

constexpr std::size_t accuracy_sample = 65536;

// Arguments as raw long_fixed values that are multiples of 2^-16: uniform over [low, high], or
// log-uniform over [2^low, 2^high] (positive).
struct argument_range {
  double low;
  double high;
  bool log_uniform;
};

std::vector<std::int64_t> arguments(const argument_range& range, std::size_t count,
                                    std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_real_distribution<double> uniform(range.low, range.high);
  std::vector<std::int64_t> values(count);
  for (std::int64_t& raw : values) {
    const double x = range.log_uniform ? std::exp2(uniform(random)) : uniform(random);
    raw = static_cast<std::int64_t>(std::llround(x * 65536.0)) << 16;
    if (range.log_uniform && raw == 0) raw = std::int64_t{1} << 16;
  }
  return values;
}

// A function of the list's exponential family, with its arguments' range.
struct unary_subject {
  std::string name;
  argument_range range;
  long_fixed (*fixed)(long_fixed, long_fixed);
  double (*glibc)(double, double);
  long double (*exact)(long double, long double);
};

argument_range range_of(const test_support::perf_argument& a) {
  return {a.low, a.high, a.kind == test_support::perf_argument::draw::log_uniform};
}

// libfixmath's function of the name, where it has one and the build found it.
fix16_t (*fixmath_function(const std::string& name))(fix16_t) {
#ifdef FIXEDPOINT_PERF_LIBFIXMATH
  if (name == "exp") return fix16_exp;
  if (name == "log") return fix16_log;
  if (name == "log2") return fix16_log2;
#endif
  static_cast<void>(name);
  return nullptr;
}

long_fixed through_double(double (*f)(double, double), long_fixed x) {
  return fixedpoint::from_floating(f(fixedpoint::to_floating<double>(x), 0.0));
}

fix16_t to_fix16(std::int64_t raw) {
  return static_cast<fix16_t>(raw >> 16);
}

void count_operations(benchmark::State& state) {
  state.counters[operations_counter] = static_cast<double>(operand_count);
}

template <class Argument, class Operation>
void time_calls(benchmark::State& state, const std::vector<Argument>& values, Operation operation) {
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index)
      bench::consume(operation(values[index]));
  }
  count_operations(state);
}

void register_unary(const unary_subject& s, std::uint64_t seed) {
  fix16_t (*const fixmath)(fix16_t) = fixmath_function(s.name);
  const std::vector<std::int64_t> sample = arguments(s.range, accuracy_sample, seed);
  std::vector<long_fixed> fixed_arguments;
  std::vector<fix16_t> fix16_arguments;
  for (std::size_t i = 0; i < operand_count; ++i) {
    fixed_arguments.push_back(long_fixed::from_raw(sample[i]));
    fix16_arguments.push_back(to_fix16(sample[i]));
  }
  elementary_comparison row;
  row.function = s.name;
  row.accuracy_sample = accuracy_sample;
  std::size_t differing = 0;
  for (const std::int64_t raw : sample) {
    const long_fixed x = long_fixed::from_raw(raw);
    if (fixedpoint::to_raw(through_double(s.glibc, x)) != fixedpoint::to_raw(s.fixed(x, {})))
      ++differing;
    if (fixmath != nullptr) {
      const long double exact =
          s.exact(std::ldexp(static_cast<long double>(raw), -32), 0.0L) * 65536.0L;
      const long double error = std::fabs(static_cast<long double>(fixmath(to_fix16(raw))) - exact);
      row.libfixmath_error = std::max(row.libfixmath_error, static_cast<double>(error));
    }
  }
  row.glibc_differing = static_cast<double>(differing) / static_cast<double>(sample.size());
  const std::string prefix = "elementary/" + s.name + "/";
  row.subject_name = prefix + "long_fixed";
  row.glibc_name = prefix + "glibc";
  benchmark::RegisterBenchmark(
      row.subject_name.c_str(), [f = s.fixed, fixed_arguments](benchmark::State& state) {
        time_calls(state, fixed_arguments, [f](long_fixed x) { return f(x, {}); });
      });
  benchmark::RegisterBenchmark(
      row.glibc_name.c_str(), [f = s.glibc, fixed_arguments](benchmark::State& state) {
        time_calls(state, fixed_arguments, [f](long_fixed x) { return through_double(f, x); });
      });
  if (fixmath != nullptr) {
    row.libfixmath_name = prefix + "libfixmath";
    benchmark::RegisterBenchmark(
        row.libfixmath_name.c_str(), [f = fixmath, fix16_arguments](benchmark::State& state) {
          time_calls(state, fix16_arguments,
                     [f](fix16_t x) { return static_cast<std::int64_t>(f(x)); });
        });
  }
  add_elementary_comparison(std::move(row));
}

// pow: x and y over the list's ranges (x log-uniform over [2^-4, 2^4], y uniform over
// [-3.5, 3.5]); libfixmath has no pow.
void register_pow() {
  const auto& ranges =
      test_support::descriptor(test_support::elementary_function::pow).perf_arguments;
  const std::vector<std::int64_t> xs = arguments(range_of(ranges[0]), accuracy_sample, 61);
  const std::vector<std::int64_t> ys = arguments(range_of(ranges[1]), accuracy_sample, 62);
  struct pair {
    long_fixed x, y;
  };
  std::vector<pair> timed;
  for (std::size_t i = 0; i < operand_count; ++i)
    timed.push_back({long_fixed::from_raw(xs[i]), long_fixed::from_raw(ys[i])});
  elementary_comparison row;
  row.function = "pow";
  row.accuracy_sample = accuracy_sample;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < accuracy_sample; ++i) {
    const long_fixed x = long_fixed::from_raw(xs[i]), y = long_fixed::from_raw(ys[i]);
    const long_fixed glibc = fixedpoint::from_floating(
        std::pow(fixedpoint::to_floating<double>(x), fixedpoint::to_floating<double>(y)));
    if (fixedpoint::to_raw(glibc) != fixedpoint::to_raw(fixedpoint::pow(x, y))) ++differing;
  }
  row.glibc_differing = static_cast<double>(differing) / static_cast<double>(accuracy_sample);
  row.subject_name = "elementary/pow/long_fixed";
  row.glibc_name = "elementary/pow/glibc";
  benchmark::RegisterBenchmark(row.subject_name.c_str(), [timed](benchmark::State& state) {
    time_calls(state, timed, [](const pair& p) { return fixedpoint::pow(p.x, p.y); });
  });
  benchmark::RegisterBenchmark(row.glibc_name.c_str(), [timed](benchmark::State& state) {
    time_calls(state, timed, [](const pair& p) {
      return fixedpoint::from_floating(
          std::pow(fixedpoint::to_floating<double>(p.x), fixedpoint::to_floating<double>(p.y)));
    });
  });
  add_elementary_comparison(std::move(row));
}

}  // namespace

void register_elementary_benchmarks() {
  std::uint64_t seed = 51;
  for (const test_support::elementary_function f :
       test_support::functions_of<test_support::function_family::exponential>()) {
    const test_support::elementary_descriptor& d = test_support::descriptor(f);
    if (d.is_binary()) continue;
    register_unary({std::string(d.name), range_of(d.perf_arguments[0]),
                    test_support::forms(f).plain, d.libm_double, d.libm_long_double},
                   seed++);
  }
  register_pow();
}

}  // namespace perf
