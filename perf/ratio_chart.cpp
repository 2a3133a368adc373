#include "ratio_chart.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace perf {
namespace {

constexpr double label_width = 440;
constexpr double bar_area = 520;
constexpr double figure_width = 70;
constexpr double row_height = 16;
constexpr double top = 44;
constexpr double scale_end_cap = 6.0;  // the scale ends at the largest ratio or target up to this

std::string number(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

}  // namespace

void write_ratio_chart(std::ostream& out, const std::string& title,
                       const std::vector<chart_bar>& bars) {
  double scale_end = 1.0;
  for (const chart_bar& bar : bars) {
    scale_end = std::max(scale_end, std::min(bar.ratio, scale_end_cap));
    if (std::isfinite(bar.target)) scale_end = std::max(scale_end, bar.target);
  }
  scale_end = std::ceil(scale_end * 2) / 2;  // to a half
  const auto x_of = [&](double ratio) {
    return label_width + bar_area * std::min(ratio, scale_end) / scale_end;
  };
  const double width = label_width + bar_area + figure_width;
  const double height = top + row_height * static_cast<double>(bars.size()) + 30;

  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" viewBox=\"0 0 " << width << " " << height
      << "\" font-family=\"sans-serif\" font-size=\"11\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"8\" y=\"18\" font-size=\"13\">" << escaped(title) << "</text>\n"
      << "<text x=\"8\" y=\"34\" fill=\"#555\">bar: the ratio of the times (shorter is faster); "
         "red mark: the row's target; orange bar: the target missed</text>\n";
  // The scale: a line at every half, labelled at every whole.
  const double bottom = top + row_height * static_cast<double>(bars.size());
  for (double tick = 0; tick <= scale_end + 1e-9; tick += 0.5) {
    const double x = x_of(tick);
    const bool whole = std::fmod(tick, 1.0) == 0;
    out << "<line x1=\"" << x << "\" y1=\"" << top - 4 << "\" x2=\"" << x << "\" y2=\"" << bottom
        << "\" stroke=\"" << (whole ? "#bbb" : "#e4e4e4") << "\"/>\n";
    if (whole) {
      out << "<text x=\"" << x << "\" y=\"" << bottom + 14 << "\" text-anchor=\"middle\">"
          << number("%.0f", tick) << "</text>\n";
    }
  }
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const chart_bar& bar = bars[i];
    const double y = top + row_height * static_cast<double>(i);
    const bool has_target = std::isfinite(bar.target);
    const bool missed = has_target && bar.ratio > bar.target;
    const char* colour = !has_target ? "#9e9e9e" : missed ? "#e8912d" : "#4a8bc9";
    out << "<text x=\"" << label_width - 6 << "\" y=\"" << y + 11.5 << "\" text-anchor=\"end\">"
        << escaped(bar.label) << "</text>\n"
        << "<rect x=\"" << label_width << "\" y=\"" << y + 3 << "\" width=\""
        << x_of(bar.ratio) - label_width << "\" height=\"" << row_height - 5 << "\" fill=\""
        << colour << "\"/>\n"
        << "<text x=\"" << x_of(bar.ratio) + 4 << "\" y=\"" << y + 11.5 << "\">"
        << number("%.2f", bar.ratio) << (bar.ratio > scale_end ? " (cut)" : "") << "</text>\n";
    if (has_target) {
      const double x = x_of(bar.target);
      out << "<line x1=\"" << x << "\" y1=\"" << y + 1 << "\" x2=\"" << x << "\" y2=\""
          << y + row_height - 1 << "\" stroke=\"#d62728\" stroke-width=\"2\"/>\n";
    }
  }
  out << "</svg>\n";
}

}  // namespace perf
