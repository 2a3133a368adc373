#pragma once

// The ratios of the performance page as an SVG chart: one horizontal bar a row, its length the
// ratio (the project's time over the other's), with the row's target as a vertical mark across
// it; a bar beyond the scale's end is cut there and says so by its figure. Plain SVG 1.1, no
// script or style sheet, so that any browser and the repository's viewer draw it.

#include <ostream>
#include <string>
#include <vector>

namespace perf {

struct chart_bar {
  std::string label;  // "+= against int64_t"
  double ratio = 0;
  double target = 0;  // infinite: a row for reference, no mark
};

void write_ratio_chart(std::ostream& out, const std::string& title,
                       const std::vector<chart_bar>& bars);

}  // namespace perf
