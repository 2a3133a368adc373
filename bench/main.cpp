// Times one counting loop done with dbl_class and with long_fixed, first with a step that has
// decimal places and then with a whole-number step, and writes the four times in seconds. The
// options (bench/options.hpp) repeat the legs, add further types or write JSON instead.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <vector>

#include "bench/build_info.hpp"
#include "bench/counting_leg.hpp"
#include "bench/dbl_class.hpp"
#include "bench/json_report.hpp"
#include "bench/legs.hpp"
#include "bench/options.hpp"
#include "bench/repeated_run.hpp"
#include "bench/text_report.hpp"
#include "fixed/long_fixed.hpp"
#include "rendering/time_rendering.hpp"
#include "timing/calibration.hpp"
#include "timing/stopwatch.hpp"

using bench::dbl_class;
using fixedpoint::long_fixed;

// Built before main, in this order, from the first comparison's step and bound (bench/legs.hpp).
long_fixed lf_step(bench::comparisons[0].step);
dbl_class dbl_step(bench::comparisons[0].step);
long_fixed lf_limit(bench::comparisons[0].limit);
dbl_class dbl_limit(bench::comparisons[0].limit);

// Calibrates the stopwatch after the loop constants, before main.
const timing::count_correction_setup calibration;

namespace {

struct benchmark_objects {
  timing::stopwatch watch;
  long_fixed lf_value;
  long_fixed lf_accumulator;
  dbl_class dbl_value;
  dbl_class dbl_accumulator;
};

void run_comparison(benchmark_objects& run) {
  bench::run_counting_leg(run.watch, run.dbl_value, run.dbl_accumulator, dbl_limit, dbl_step);
  bench::write_time_line(std::cout, "dbl_class", run.watch.time());
  bench::run_counting_leg(run.watch, run.lf_value, run.lf_accumulator, lf_limit, lf_step);
  bench::write_time_line(std::cout, "long_fixed", run.watch.time());
}

// The plain program: each leg once, its time written as soon as it is taken.
void run_single() {
  benchmark_objects run;
  std::cout << bench::comparisons[0].title << '\n';
  run_comparison(run);

  lf_step = long_fixed(bench::comparisons[1].step);
  dbl_step = dbl_class(bench::comparisons[1].step);

  std::cout << '\n' << bench::comparisons[1].title << '\n';
  run_comparison(run);
}

// Every other run: the repetitions first, then the report of their results.
void run_with_options(const bench::options& chosen) {
  std::vector<bench::leg_type> legs(bench::program_legs().begin(), bench::program_legs().end());
  if (chosen.types)
    legs.insert(legs.end(), bench::further_legs().begin(), bench::further_legs().end());
  const bool repeated = chosen.repetitions > 0;
  timing::stopwatch watch;
  const bench::run_results results = bench::run_repeated(
      watch, legs, bench::comparisons, repeated ? chosen.repetitions : 1, repeated);
  if (chosen.json) {
    bench::write_json_report(
        std::cout, results,
        {bench::describe_compiler(), bench::describe_machine(), timing::count_correction});
  } else {
    bench::write_text_report(std::cout, results);
  }
}

// Flushes standard output and returns the exit status: 0, or 1 after a one-line message on
// standard error naming the cause when a write failed (a full disk, a closed descriptor), so that
// lost output is never reported as success. errno must have been cleared before the first write.
int finish_output() {
  if (std::cout) {
    errno = 0;
    std::cout.flush();
    if (std::cout) return 0;
  }
  const int cause = errno;
  std::cerr << "fixed_vs_float: cannot write standard output: "
            << (cause != 0 ? std::strerror(cause) : "write error") << '\n';
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bench::parsed_arguments arguments = bench::parse_arguments(argc, argv);
  if (const auto status = bench::answer_without_running(arguments, std::cout, std::cerr)) {
    if (*status != 0) return *status;
    errno = 0;
    return finish_output();
  }

  bench::install_time_rendering(std::cout);
  if (::isatty(STDOUT_FILENO) == 1) std::cout << std::unitbuf;
  errno = 0;  // isatty sets it when standard output is no terminal

  const bench::options& chosen = arguments.chosen;
  if (chosen.repetitions == 0 && !chosen.json && !chosen.types)
    run_single();
  else
    run_with_options(chosen);
  return finish_output();
}
