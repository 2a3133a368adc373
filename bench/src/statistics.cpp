/*
 * Reduces the raw seconds of one comparison to a summary per leg: least, median, greatest and,
 * after the first leg, ratios to that first leg. summarise drives the other two functions: ratios
 * pairs times by repetition, and median condenses both the times and those quotients, sorting a
 * copy.
 */
#include "bench/statistics.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <utility>

namespace bench {

double median(std::span<const double> values) {
  std::vector<double> sorted;
  sorted.reserve(values.size());
  // NaN has to go before the sort, as it breaks the strict weak ordering std::sort requires.
  std::copy_if(values.begin(), values.end(), std::back_inserter(sorted),
               [](double value) { return !std::isnan(value); });
  if (sorted.empty()) return std::numeric_limits<double>::quiet_NaN();
  std::sort(sorted.begin(), sorted.end());
  // For 4, 1, 3, 2 middle is 2, and the result is (2 + 3) / 2 = 2.5.
  const std::size_t middle = sorted.size() / 2;
  if (sorted.size() % 2 == 1) return sorted[middle];
  return (sorted[middle - 1] + sorted[middle]) / 2.0;
}

std::vector<double> ratios(std::span<const double> reference, std::span<const double> times) {
  const std::size_t count = std::min(reference.size(), times.size());
  std::vector<double> quotients(count);
  // Above 1 means the leg beat the reference: 6 s against 3 s gives 2.
  for (std::size_t i = 0; i < count; ++i) quotients[i] = reference[i] / times[i];
  return quotients;
}

std::vector<leg_summary> summarise(const comparison_times& comparison) {
  constexpr double none = std::numeric_limits<double>::quiet_NaN();
  std::vector<leg_summary> summaries;
  for (std::size_t leg = 0; leg < comparison.legs.size(); ++leg) {
    const std::vector<double>& seconds = comparison.legs[leg].seconds;
    leg_summary summary;
    summary.median = median(seconds);
    if (seconds.empty()) {
      summary.least = none;
      summary.greatest = none;
    } else {
      const auto [least, greatest] = std::minmax_element(seconds.begin(), seconds.end());
      summary.least = *least;
      summary.greatest = *greatest;
    }
    if (leg > 0) {
      summary.has_ratios = true;
      summary.ratios = ratios(comparison.legs.front().seconds, seconds);
      summary.median_ratio = median(summary.ratios);
    }
    summaries.push_back(std::move(summary));
  }
  return summaries;
}

}  // namespace bench
