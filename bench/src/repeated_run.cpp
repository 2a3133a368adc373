/*
 * Times every leg on every comparison of a plan and returns the raw seconds. A first pass builds
 * the result slots and a second fills them, so comparisons[c] always belongs to plan[c], and its
 * legs[leg] to the leg of the same index.
 */
#include "bench/repeated_run.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace bench {

run_results run_repeated(timing::stopwatch& watch, std::span<const leg_type> legs,
                         std::span<const comparison> plan, int repetitions, bool warm_up) {
  run_results results;
  results.repetitions = repetitions;
  results.warm_up = warm_up;
  // Every vector is sized before the first leg runs: nothing is allocated between two legs.
  const auto count = static_cast<std::size_t>(repetitions);
  for (const comparison& constants : plan) {
    comparison_times times{constants.title, constants.limit, constants.step, {}};
    for (const leg_type& leg : legs)
      times.legs.push_back({leg.name, leg.passes(constants), std::vector<double>(count)});
    results.comparisons.push_back(std::move(times));
  }

  for (std::size_t c = 0; c < plan.size(); ++c) {
    comparison_times& times = results.comparisons[c];
    if (warm_up)
      for (const leg_type& leg : legs) leg.run(watch, plan[c]);
    // Legs take turns within a repetition: A and B run twice go A B A B. Index r thus pairs times
    // taken close together.
    for (std::size_t repetition = 0; repetition < count; ++repetition)
      for (std::size_t leg = 0; leg < legs.size(); ++leg)
        times.legs[leg].seconds[repetition] = legs[leg].run(watch, plan[c]);
  }
  return results;
}

}  // namespace bench
