/*
 * Writes the results as text: the median times of each comparison's first two legs, then those of
 * further legs if there are any, then, for a run with warm-up, a table of the spread.
 * write_text_report summarises all comparisons up front, and each part looks up summaries by the
 * indices it uses for results. Time lines give seconds in the stream's own number format, while
 * the table gives microseconds through fixed_text.
 */
#include "bench/text_report.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "bench/statistics.hpp"
#include "timing/stopwatch.hpp"

namespace bench {

namespace {

// The number of legs that the seven lines show.
constexpr std::size_t program_leg_count = 2;

// value with `decimals` decimals; "n/a" for NaN.
std::string fixed_text(double value, int decimals) {
  if (std::isnan(value)) return "n/a";
  std::array<char, 64> buffer{};
  // to_chars ignores locale and stream settings, so the table's digits don't depend on how the
  // stream is set up. A number too long for the buffer ends as "n/a".
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::fixed, decimals);
  return error == std::errc{} ? std::string(buffer.data(), end) : "n/a";
}

// text right-aligned in a column of `width` characters, or after one space when it is wider.
std::string right_aligned(const std::string& text, std::size_t width) {
  return std::string(text.size() < width ? width - text.size() : 1, ' ') + text;
}

constexpr double us_per_second = 1e6;
constexpr std::size_t name_width = 16;  // the indented name
constexpr std::size_t time_width = 10;
constexpr std::size_t ratio_width = 18;

// Needs a first comparison with at least one leg, since front() on an empty vector is undefined;
// the caller checks this.
void write_spread(std::ostream& out, const run_results& results,
                  const std::vector<std::vector<leg_summary>>& summaries) {
  const std::string reference(results.comparisons.front().legs.front().type);
  const std::string ratio_heading = reference + " / row";
  out << '\n'
      << results.repetitions << (results.repetitions == 1 ? " repetition" : " repetitions")
      << " of each leg after one warm-up, in us (one count of the stopwatch is "
      << fixed_text(timing::us_per_count, 4) << " us)\n";
  out << std::string(name_width, ' ') << right_aligned("least", time_width)
      << right_aligned("median", time_width) << right_aligned("greatest", time_width)
      << right_aligned(ratio_heading, ratio_width) << '\n';
  for (std::size_t c = 0; c < results.comparisons.size(); ++c) {
    const comparison_times& comparison = results.comparisons[c];
    out << comparison.title << '\n';
    for (std::size_t leg = 0; leg < comparison.legs.size(); ++leg) {
      const leg_summary& summary = summaries[c][leg];
      std::string name = "  " + std::string(comparison.legs[leg].type);
      // Without the test, resize would cut a name longer than the column.
      if (name.size() < name_width) name.resize(name_width, ' ');
      // 0.0000123 s appears as 12.3; a NaN stays NaN through the scaling and appears as "n/a".
      out << name << right_aligned(fixed_text(summary.least * us_per_second, 1), time_width)
          << right_aligned(fixed_text(summary.median * us_per_second, 1), time_width)
          << right_aligned(fixed_text(summary.greatest * us_per_second, 1), time_width);
      if (summary.has_ratios)
        out << right_aligned(fixed_text(summary.median_ratio, 2), ratio_width);
      out << '\n';
    }
  }
  out << ratio_heading << ": the median over the repetitions of " << reference
      << "'s time divided by the row's\n";
}

}  // namespace

void write_time_line(std::ostream& out, std::string_view type, double seconds) {
  std::string label(type);
  label += " time";
  // The 15 characters include " time", so a 6-character type gets 4 spaces of padding.
  if (label.size() < 15) label.resize(15, ' ');
  out << label << " = " << seconds << '\n';
}

void write_text_report(std::ostream& out, const run_results& results) {
  std::vector<std::vector<leg_summary>> summaries;
  for (const comparison_times& comparison : results.comparisons)
    summaries.push_back(summarise(comparison));

  bool further_legs = false;
  for (std::size_t c = 0; c < results.comparisons.size(); ++c) {
    const comparison_times& comparison = results.comparisons[c];
    if (c > 0) out << '\n';
    out << comparison.title << '\n';
    // Two comparisons of two legs give seven lines: two titles, four times and the blank line
    // between.
    for (std::size_t leg = 0; leg < comparison.legs.size() && leg < program_leg_count; ++leg)
      write_time_line(out, comparison.legs[leg].type, summaries[c][leg].median);
    further_legs = further_legs || comparison.legs.size() > program_leg_count;
  }

  // One comparison with a third leg is enough to give every comparison a heading here.
  if (further_legs) {
    for (std::size_t c = 0; c < results.comparisons.size(); ++c) {
      const comparison_times& comparison = results.comparisons[c];
      out << '\n' << comparison.title << ", further types\n";
      for (std::size_t leg = program_leg_count; leg < comparison.legs.size(); ++leg)
        write_time_line(out, comparison.legs[leg].type, summaries[c][leg].median);
    }
  }

  // The empty test must come first, because it keeps front() from being called on no comparisons.
  const bool has_legs = !results.comparisons.empty() && !results.comparisons.front().legs.empty();
  if (results.warm_up && has_legs) write_spread(out, results, summaries);
}

}  // namespace bench
