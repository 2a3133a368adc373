// The benchmark's four legs, each against the same leg template (bench::run_counting_leg) on the
// raw native type: the same stopwatch calls around it, the same passes, one `<`, one `-=` and
// one `+=` per pass and the same register barriers. Built under GCC with -fno-tree-sra (see
// CMakeLists.txt).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/counting_leg.hpp"
#include "bench/dbl_class.hpp"
#include "comparisons.hpp"
#include "fixed/long_fixed.hpp"
#include "timing/stopwatch.hpp"

namespace perf {
namespace {

using bench::dbl_class;
using fixedpoint::long_fixed;

// The benchmark's constants, built the same way.
const long_fixed lf_limit(static_cast<double>(50000.0F));
const dbl_class dbl_limit(static_cast<double>(50000.0F));

struct leg_constants {
  std::string step_text;
  long_fixed lf_step;
  dbl_class dbl_step;
};

template <class Number>
std::int64_t passes_of(const Number& limit, const Number& step) {
  std::int64_t passes = 0;
  for (Number value(0.0); value < limit; value += step) ++passes;
  return passes;
}

// One leg per iteration, reported per pass. Number is dbl_class, long_fixed, double or int64_t (the
// last on the raw values of long_fixed's limit and step). Each leg starts from a zero accumulator:
// carried over, the int64_t one would overflow in the second leg.
template <class Number>
void time_leg(benchmark::State& state, Number limit, Number step, std::int64_t passes) {
  timing::stopwatch watch;
  Number value{};
  Number accumulator{};
  for (auto _ : state) {
    accumulator = Number{};
    bench::run_counting_leg(watch, value, accumulator, limit, step);
  }
  benchmark::DoNotOptimize(accumulator);
  state.counters[operations_counter] = static_cast<double>(passes);
}

void register_legs_with_step(const leg_constants& constants) {
  const std::string& step = constants.step_text;
  const long_fixed lf_step = constants.lf_step;
  const dbl_class dbl_step = constants.dbl_step;
  const std::int64_t lf_passes = passes_of(lf_limit, lf_step);
  const std::int64_t dbl_passes = passes_of(dbl_limit, dbl_step);

  const std::string dbl_name = "leg/dbl_class/step:" + step;
  const std::string double_name = "leg/double/step:" + step;
  const std::string lf_name = "leg/long_fixed/step:" + step;
  const std::string int64_name = "leg/int64_t/step:" + step;
  benchmark::RegisterBenchmark(dbl_name.c_str(), time_leg<dbl_class>, dbl_limit, dbl_step,
                               dbl_passes);
  benchmark::RegisterBenchmark(double_name.c_str(), time_leg<double>, dbl_limit.value(),
                               dbl_step.value(), dbl_passes);
  benchmark::RegisterBenchmark(lf_name.c_str(), time_leg<long_fixed>, lf_limit, lf_step, lf_passes);
  benchmark::RegisterBenchmark(int64_name.c_str(), time_leg<std::int64_t>,
                               fixedpoint::to_raw(lf_limit), fixedpoint::to_raw(lf_step),
                               lf_passes);

  add_comparison(
      {"leg dbl_class, step " + step + " (per pass)", dbl_name, double_name, "double loop", 1.05});
  add_comparison(
      {"leg long_fixed, step " + step + " (per pass)", lf_name, int64_name, "int64_t loop", 1.05});
}

}  // namespace

void register_leg_benchmarks() {
  register_legs_with_step({"1.23456789", long_fixed(1.23456789), dbl_class(1.23456789)});
  register_legs_with_step({"1.0", long_fixed(1.0), dbl_class(1.0)});
}

}  // namespace perf
