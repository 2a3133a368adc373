#pragma once

// The rounding boundaries that the hard-case searches measure against, the running of a search
// per function on a few threads, and the lines of the tables they write. Rounding to nearest
// changes its result at the midpoints between two multiples of 2^-32, so its hard cases are the
// arguments whose exact value lies nearest a midpoint; the directed modes change theirs at the
// multiples themselves (the grid points), so theirs are the arguments whose exact value lies
// nearest a multiple without being one.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "oracle/models/format_elementary_model.hpp"
#include "support/elementary_functions.hpp"

namespace oracle {

enum class boundary { midpoint, grid_point };

// "midpoint" or "grid_point", as the searches take it on the command line; midpoint by default.
inline bool parse_boundary(const char* text, boundary& out) {
  if (text == nullptr || std::strcmp(text, "midpoint") == 0) {
    out = boundary::midpoint;
    return true;
  }
  if (std::strcmp(text, "grid_point") == 0) {
    out = boundary::grid_point;
    return true;
  }
  return false;
}

// search(i) for i < count on at most `threads` threads, the texts in the order of i: each search
// draws from a stream of its own, so the output is the same on any number of threads.
template <class Search>
std::vector<std::string> run_searches(std::size_t count, unsigned threads, Search search) {
  std::vector<std::string> texts(count);
  std::vector<std::thread> workers;
  const unsigned n = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(count)));
  for (unsigned t = 0; t < n; ++t) {
    workers.emplace_back([&, t] {
      for (std::size_t i = t; i < count; i += n) texts[i] = search(i);
    });
  }
  for (std::thread& w : workers) w.join();
  return texts;
}

// A raw value as the tables write it, its 64-bit pattern in hexadecimal.
inline std::string hex(std::int64_t v) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(v));
  return text;
}

// The line of a directed-mode table (tests/elementary/directed_hard_case.hpp) for f(a) or f(a, b)
// on long_fixed, with the format model's result in each mode, to nearest first; empty where the
// result saturates or is outside the domain in any mode (the saturations are tested elsewhere).
inline std::string directed_row(test_support::elementary_function f, std::int64_t a, std::int64_t b,
                                double closeness) {
  constexpr fixed_format long_fixed_format{64, true, 32};
  std::string expected;
  for (const direction d : all_directions) {
    const format_elementary_answer e = format_elementary(
        f, long_fixed_format, d, static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    if (!e.in_range || e.undecided) return {};
    expected += (expected.empty() ? "" : ", ") + hex(static_cast<std::int64_t>(e.pattern));
  }
  char closeness_text[32];
  std::snprintf(closeness_text, sizeof closeness_text, "%.1f", closeness);
  return "    {function::" + std::string(test_support::name_of(f)) + ", " + hex(a) + ", " + hex(b) +
         ",\n     {" + expected + "}, " + closeness_text + "},\n";
}

}  // namespace oracle
