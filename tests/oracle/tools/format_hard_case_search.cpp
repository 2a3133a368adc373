// Searches, on the 64-bit formats of the test spread beyond Q32.32's values, for the arguments of
// every listed function whose exact value lies nearest a rounding boundary of the format: a
// midpoint between two multiples of 2^-F (the boundaries of rounding to nearest) or a multiple
// itself (those of the directed modes). It writes the nearest found as a C++ table with the format
// model's result in each of the four modes (format_elementary_model.hpp), which the tests check on
// every platform. Run by hand, after a function gains these formats:
//
//   format_hard_case_search [THREADS] > tests/elementary/format_hard_cases.hpp
//
// Each function and format is searched over three regions, and the table keeps the nearest two of
// each region for each kind of boundary, so that one region's near-identities do not crowd out
// the others:
//   - small: the first 2,048 units either side of 0, where f(x) is x, 1 + x or log 2x plus a
//     correction far below a unit (the hard cases of the directed modes on the formats with
//     many fraction bits);
//   - powers: 8 units either side of each power of two, where the exponentials, logarithms and
//     roots have their exact points and their nearest neighbours of them;
//   - random: 100,000 arguments (pairs for the binary functions), half uniform over the patterns
//     and half over the binades.
// Exact values (MPFR's roundings down and up agree) and values beyond the range are left out: the
// exact cases are the unit tests', saturation the format oracle's edges. Values below one unit
// are left out too, as their rounding is the thresholds' that the edges test. Every value is
// MPFR's at 384 bits, a relative error of 2^-384, far below 2^-200 units of 2^-F for the largest
// values. The search finds the nearest of the candidates it tries, not of all arguments.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "fixed/fixed_point.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/format_elementary_model.hpp"
#include "oracle/models/multiprecision.hpp"
#include "support/elementary_functions.hpp"
#include "support/format_evaluation.hpp"

namespace {

using oracle::fixed_format;
using test_support::elementary_function;

struct format_entry {
  fixed_format format;
  const test_support::function_on_format& (*function_on)(elementary_function);
};

template <class S, int F>
format_entry entry_of() {
  return {oracle::format_of<fixedpoint::fixed_point<S, F>>(),
          &test_support::function_on<fixedpoint::fixed_point<S, F>>};
}

// The 64-bit formats of the spread (format_lists.hpp) but Q32.32.
const format_entry formats[] = {
    entry_of<std::int64_t, 0>(),   entry_of<std::int64_t, 1>(),   entry_of<std::int64_t, 63>(),
    entry_of<std::int64_t, 64>(),  entry_of<std::uint64_t, 0>(),  entry_of<std::uint64_t, 1>(),
    entry_of<std::uint64_t, 32>(), entry_of<std::uint64_t, 63>(), entry_of<std::uint64_t, 64>(),
};

enum class boundary { midpoint, grid_point };
enum class region { small, powers, random };
constexpr const char* region_names[] = {"small", "powers", "random"};
constexpr int kept_per_region = 2;
constexpr mpfr_prec_t precision = 384;

struct candidate {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  double closeness = 0;  // -log2 of the distance from the boundary, in units of 2^-F
};

// The nearest candidates of one function on one format, by boundary and region.
struct job {
  const format_entry* entry = nullptr;
  elementary_function function{};
  std::vector<candidate> kept[2][3];
};

// -log2 of the distance of f(a, b) 2^F from the nearest boundary, or 0 where the value is
// undefined, exact, beyond the range or below one unit.
double closeness_of(const job& j, boundary edge, std::uint64_t a, std::uint64_t b) {
  const fixed_format& f = j.entry->format;
  oracle::binary_float v(precision), scaled(precision + 64), nearest(precision + 64);
  const oracle::format_elementary_value_result r =
      oracle::format_elementary_value(j.function, f, v.get(), a, b);
  if (!r.defined || r.exact || mpfr_zero_p(v.get())) return 0;
  if (!f.is_signed && mpfr_sgn(v.get()) < 0) return 0;
  mpfr_mul_2si(scaled.get(), v.get(), f.fraction_bits, MPFR_RNDN);  // exact
  mpfr_abs(scaled.get(), scaled.get(), MPFR_RNDN);
  if (mpfr_cmp_ui(scaled.get(), 1) < 0) return 0;
  const std::uint64_t limit = mpfr_sgn(v.get()) < 0 ? f.lowest_pattern() : f.highest_pattern();
  oracle::binary_float bound(64);
  mpfr_set_uj(bound.get(), static_cast<uintmax_t>(limit), MPFR_RNDN);
  if (mpfr_cmp(scaled.get(), bound.get()) > 0) return 0;
  if (edge == boundary::grid_point) {
    mpfr_rint(nearest.get(), scaled.get(), MPFR_RNDN);
  } else {
    mpfr_floor(nearest.get(), scaled.get());
    mpfr_add_d(nearest.get(), nearest.get(), 0.5, MPFR_RNDN);  // exact
  }
  mpfr_sub(scaled.get(), scaled.get(), nearest.get(), MPFR_RNDN);
  if (mpfr_zero_p(scaled.get())) return 0;
  mpfr_abs(scaled.get(), scaled.get(), MPFR_RNDN);
  mpfr_log2(scaled.get(), scaled.get(), MPFR_RNDN);
  return -mpfr_get_d(scaled.get(), MPFR_RNDN);
}

void consider(job& j, region where, std::uint64_t a, std::uint64_t b) {
  const fixed_format& f = j.entry->format;
  a &= f.mask();
  b &= f.mask();
  for (boundary edge : {boundary::midpoint, boundary::grid_point}) {
    const double c = closeness_of(j, edge, a, b);
    if (c <= 0) continue;
    std::vector<candidate>& kept = j.kept[static_cast<int>(edge)][static_cast<int>(where)];
    if (std::any_of(kept.begin(), kept.end(),
                    [&](const candidate& k) { return k.a == a && k.b == b; }))
      continue;
    kept.push_back({a, b, c});
    std::sort(kept.begin(), kept.end(),
              [](const candidate& x, const candidate& y) { return x.closeness > y.closeness; });
    if (kept.size() > kept_per_region) kept.pop_back();
  }
}

// A random pattern of a random binade, with a random sign where the format has one.
std::uint64_t binade_pattern(oracle::case_random& random, const fixed_format& f) {
  const int top = random.between(0, f.is_signed ? 62 : 63);
  std::uint64_t p = (std::uint64_t{1} << top) | random.bits(top);
  if (f.is_signed && random.bits(1) != 0) p = 0 - p;
  return p;
}

void search(job& j) {
  const fixed_format& f = j.entry->format;
  const bool binary = test_support::is_binary(j.function);
  const std::uint64_t one = f.fraction_bits < 64 ? std::uint64_t{1} << f.fraction_bits : 0;
  // The second argument of the small and powers regions, for the binary functions: 1 unit, and 2
  // and 1/2 where the format has them (pow's square and square root).
  std::vector<std::uint64_t> seconds{binary ? 1U : 0U};
  if (binary) {
    if (one != 0 && one <= f.highest_pattern() / 2) seconds.push_back(2 * one);
    if (f.fraction_bits >= 1) seconds.push_back(std::uint64_t{1} << (f.fraction_bits - 1));
  }
  const int small_units = binary ? 256 : 2048;
  for (std::uint64_t b : seconds) {
    for (int n = 1; n <= small_units; ++n) {
      consider(j, region::small, static_cast<std::uint64_t>(n), b);
      if (f.is_signed) consider(j, region::small, 0 - static_cast<std::uint64_t>(n), b);
    }
    for (int k = 0; k < 64; ++k) {
      const std::uint64_t power = std::uint64_t{1} << k;
      if (power > f.highest_pattern()) break;
      for (std::uint64_t d = 0; d <= 16; ++d) {
        const std::uint64_t p = power - 8 + d;
        consider(j, region::powers, p, b);
        if (f.is_signed) consider(j, region::powers, 0 - p, b);
      }
    }
  }
  oracle::case_random random(oracle::default_seed,
                             oracle::name_hash(test_support::name_of(j.function)),
                             (f.is_signed ? 128U : 0U) + static_cast<unsigned>(f.fraction_bits));
  const int draws = 100'000;
  for (int n = 0; n < draws; ++n) {
    const bool uniform = n % 2 == 0;
    const std::uint64_t a = uniform ? random.next() : binade_pattern(random, f);
    const std::uint64_t b = !binary ? 0 : uniform ? random.next() : binade_pattern(random, f);
    consider(j, region::random, a, b);
  }
}

std::string hex(std::uint64_t v) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(v));
  return text;
}

void print_row(const job& j, const candidate& c, boundary edge, region where) {
  const fixed_format& f = j.entry->format;
  std::string expected, in_range;
  for (oracle::direction d : oracle::all_directions) {
    const oracle::format_elementary_answer r =
        oracle::format_elementary(j.function, f, d, c.a, c.b);
    if (r.undecided) {
      std::fprintf(stderr, "undecided: %s\n", std::string(test_support::name_of(j.function)).c_str());
      std::exit(1);
    }
    expected += (expected.empty() ? "" : ", ") + hex(r.pattern);
    in_range += std::string(in_range.empty() ? "" : ", ") + (r.in_range ? "true" : "false");
  }
  std::printf(
      "    {function::%s, %s, %d, %s, %s,\n     {%s},\n     {%s}, %.1f},  // %s, %s\n",
      std::string(test_support::name_of(j.function)).c_str(), f.is_signed ? "true" : "false",
      f.fraction_bits, hex(c.a).c_str(), hex(c.b).c_str(), expected.c_str(), in_range.c_str(),
      c.closeness, edge == boundary::midpoint ? "midpoint" : "multiple",
      region_names[static_cast<int>(where)]);
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned threads = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10))
                                    : std::max(1U, std::thread::hardware_concurrency());
  std::vector<job> jobs;
  for (const format_entry& e : formats)
    for (const auto& d : test_support::elementary_functions)
      if (e.function_on(d.function).exists()) jobs.push_back({&e, d.function, {}});
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::max(1U, threads); ++t)
    pool.emplace_back([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) search(jobs[i]);
    });
  for (std::thread& t : pool) t.join();

  std::printf(
      "#pragma once\n\n"
      "// Written by tests/oracle/tools/format_hard_case_search: on the 64-bit formats of the test\n"
      "// spread beyond Q32.32's values, the arguments of each function whose exact value was found\n"
      "// nearest a midpoint between two multiples of 2^-F or a multiple itself without being one,\n"
      "// the nearest two of each region searched, with the MPFR format model's result and whether\n"
      "// it is in range in each rounding mode. closeness is -log2 of the distance of the exact\n"
      "// value times 2^F from that boundary.\n\n"
      "#include \"format_hard_case.hpp\"\n\n"
      "namespace format_hard_cases {\n\n"
      "// clang-format off\n"
      "inline constexpr hard_case cases[] = {\n");
  for (const job& j : jobs)
    for (boundary edge : {boundary::midpoint, boundary::grid_point})
      for (region where : {region::small, region::powers, region::random})
        for (const candidate& c : j.kept[static_cast<int>(edge)][static_cast<int>(where)])
          print_row(j, c, edge, where);
  std::printf("};\n// clang-format on\n\n}  // namespace format_hard_cases\n");
  return 0;
}
