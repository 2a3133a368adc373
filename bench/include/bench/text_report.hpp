#pragma once

// The report for a person: the program's seven lines, then, as the run has them, the further
// types' times and the spread of the repetitions. A time in seconds is written by the stream's
// own facet: install bench::install_time_rendering on it first for the program's rendering.

#include <ostream>
#include <string_view>

#include "bench/run_results.hpp"

namespace bench {

// "dbl_class time  = 4.77717e-05": the type's name and " time" padded to 15 characters.
void write_time_line(std::ostream& out, std::string_view type, double seconds);

// The seven lines with each leg's median; then, for legs beyond the first two, a block per
// comparison with their medians; then, after a warm-up, the spread of every leg in microseconds
// and the median of its ratios to the first leg.
void write_text_report(std::ostream& out, const run_results& results);

}  // namespace bench
