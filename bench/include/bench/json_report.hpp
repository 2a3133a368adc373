#pragma once

// The report for scripts: the whole run as one JSON document (docs/benchmark.md describes its
// members).

#include <cstdint>
#include <ostream>

#include "bench/build_info.hpp"
#include "bench/run_results.hpp"

namespace bench {

struct run_context {
  compiler_description compiler;
  machine_description machine;
  std::uint16_t count_correction = 0;  // the stopwatch's calibration, in counts
};

void write_json_report(std::ostream& out, const run_results& results, const run_context& context);

}  // namespace bench
