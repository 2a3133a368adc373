#pragma once

// The figures that the reports give for the times of one leg: the least, the median and the
// greatest over the repetitions, and the ratios of the reference leg's times to the leg's.

#include <span>
#include <vector>

#include "bench/run_results.hpp"

namespace bench {

// The middle value once sorted; for an even count, the mean of the two middle values, (a + b) / 2.
// Values that are not a number are left out; NaN when none is left.
double median(std::span<const double> values);

// reference[i] / times[i] for every i of the shorter of the two.
std::vector<double> ratios(std::span<const double> reference, std::span<const double> times);

struct leg_summary {
  double least = 0.0;
  double median = 0.0;
  double greatest = 0.0;
  bool has_ratios = false;     // false for the reference leg itself
  std::vector<double> ratios;  // the reference leg's time over this leg's, per repetition
  double median_ratio = 0.0;
};

// One summary per leg of the comparison, in the order of its legs; the first leg is the reference.
// A leg without times has NaN figures.
std::vector<leg_summary> summarise(const comparison_times& comparison);

}  // namespace bench
