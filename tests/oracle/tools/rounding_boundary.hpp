#pragma once

// The rounding boundaries that the hard-case searches measure against, and the running of a
// search per function on a few threads. Rounding to nearest changes its result at the midpoints
// between two multiples of 2^-32, so its hard cases are the arguments whose exact value lies
// nearest a midpoint; the directed modes change theirs at the multiples themselves (the grid
// points), so theirs are the arguments whose exact value lies nearest a multiple without being
// one.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

}  // namespace oracle
