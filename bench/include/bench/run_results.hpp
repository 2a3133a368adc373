#pragma once

// What a run of the legs measured: for each comparison, every leg's time of every repetition.

#include <cstdint>
#include <string_view>
#include <vector>

namespace bench {

struct leg_times {
  std::string_view type;
  std::int64_t passes = 0;
  std::vector<double> seconds;  // one time per repetition, in the order they ran
};

struct comparison_times {
  std::string_view title;
  double limit = 0.0;
  double step = 0.0;
  // The reference leg, dbl_class, first; then long_fixed and any further types.
  std::vector<leg_times> legs;
};

struct run_results {
  int repetitions = 0;
  bool warm_up = false;  // whether one untimed run of each leg came before the repetitions
  std::vector<comparison_times> comparisons;
};

}  // namespace bench
