#pragma once

// The run behind every option of the program but the plain single run: for each comparison, an
// optional untimed warm-up of each leg, then the repetitions, each of which runs every leg once in
// the order of the table, so that the legs alternate.

#include <span>

#include "bench/legs.hpp"
#include "bench/run_results.hpp"
#include "timing/stopwatch.hpp"

namespace bench {

run_results run_repeated(timing::stopwatch& watch, std::span<const leg_type> legs,
                         std::span<const comparison> plan, int repetitions, bool warm_up);

}  // namespace bench
