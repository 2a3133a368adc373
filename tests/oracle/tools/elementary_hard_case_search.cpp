// Searches for the arguments of the exponential family (exp, exp2, the logarithms and pow) whose
// exact value lies nearest a rounding boundary (rounding_boundary.hpp), and writes the nearest
// found as a C++ table, which the tests check on every platform. Run by hand:
//
//   elementary_hard_case_search CANDIDATES_PER_FAMILY [midpoint [THREADS]]
//       > tests/elementary/elementary_hard_cases.hpp
//   elementary_hard_case_search CANDIDATES_PER_FAMILY grid_point [THREADS]
//       > tests/elementary/elementary_directed_hard_cases.hpp
//
// The first measures against the midpoints between two multiples of 2^-32, the boundaries of
// rounding to nearest, with that mode's expected result; the second against the multiples
// themselves, the boundaries of the directed modes, for the functions that have them, with the
// expected result in each of the four modes (format_elementary_model.hpp). Exact values (a
// midpoint, or a multiple for the second) are the unit tests' and left out.
//
// The candidates come from the regions where near-boundaries cluster, each searched exhaustively
// over a window of consecutive arguments, and from random arguments over the whole domain:
//   - near 0 for exp and exp2, near 1 for the logarithms: there the Taylor series makes the value
//     times 2^32 a near-integer plus n^2 / 2^33, which is a half for n = 2^16 k with k odd, so
//     these lie some 2^-19 from a midpoint and closer for larger n, and a near-integer for small
//     n (2^-33 from one for n = 1) and for n near 2^16 sqrt(2k);
//   - for log10 and the grid points, also near the powers of ten, where log10(10^k (1 + t)) =
//     k + t / ln 10 lies just beside the integer k;
//   - near the multiples of ln 2 (exp), the integers (exp2), the powers of two and ten (logs);
//   - for pow, powers of two and small odd numbers with whole and half exponents.
// Every value is MPFR's at 192 bits (a relative error of 2^-192, below 2^-125 units of 2^-32 for
// the largest results), the expected result the oracle's (elementary_model.hpp). The search
// finds the nearest of the candidates it tries, not the nearest of all 2^64 arguments: for
// that a lattice-reduction search in the manner of Lefevre and of Stehle, Lefevre and Zimmermann
// would be needed, which this is not.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/tools/rounding_boundary.hpp"

namespace {

using oracle::boundary;
using oracle::elementary_function;
using oracle::hex;

constexpr std::int64_t one = std::int64_t{1} << 32;
constexpr std::size_t kept_per_function = 12;

struct candidate {
  std::int64_t x = 0;
  std::int64_t y = 0;
  double closeness = 0;  // -log2 of the distance from the boundary, in units of 2^-32
  // The nearest boundary (its n, signed as the value; the lower neighbour for a midpoint) and
  // whether the magnitude lies above it.
  std::int64_t nearest = 0;
  bool above = false;
};

// -log2 |f 2^32 - (n + 1/2)| (midpoint) or -log2 |f 2^32 - n| (grid_point) for the nearest such
// n, at 192 bits: 0 where the value is out of range or undefined, 1000 where exact; and that n
// (of the lower neighbour for a midpoint).
double closeness_of(boundary edge, elementary_function f, std::int64_t x_raw, std::int64_t y_raw,
                    std::int64_t& nearest, bool& above) {
  oracle::binary_float x(64), y(64), v(192), whole(192);
  mpfr_set_sj_2exp(x.get(), static_cast<intmax_t>(x_raw), -32, MPFR_RNDN);
  mpfr_set_sj_2exp(y.get(), static_cast<intmax_t>(y_raw), -32, MPFR_RNDN);
  oracle::exponential_value(f, v.get(), x.get(), y.get(), MPFR_RNDN);
  if (!mpfr_number_p(v.get()) || mpfr_zero_p(v.get())) return 0;
  if (mpfr_get_exp(v.get()) > 31 || mpfr_get_exp(v.get()) < -33) return 0;
  const bool negative = mpfr_sgn(v.get()) < 0;
  mpfr_mul_2si(v.get(), v.get(), 32, MPFR_RNDN);
  mpfr_abs(v.get(), v.get(), MPFR_RNDN);
  mpfr_floor(whole.get(), v.get());
  nearest = static_cast<std::int64_t>(mpfr_get_sj(whole.get(), MPFR_RNDN));
  mpfr_sub(v.get(), v.get(), whole.get(), MPFR_RNDN);  // the fraction, in [0, 1)
  if (edge == boundary::midpoint) {
    mpfr_sub_d(v.get(), v.get(), 0.5, MPFR_RNDN);
    above = mpfr_sgn(v.get()) > 0;
  } else if (mpfr_cmp_d(v.get(), 0.5) > 0) {
    mpfr_ui_sub(v.get(), 1, v.get(), MPFR_RNDN);
    ++nearest;
  } else {
    above = true;
  }
  if (negative) nearest = -nearest;
  if (mpfr_zero_p(v.get())) return 1000;  // exactly on the boundary
  mpfr_abs(v.get(), v.get(), MPFR_RNDN);
  return -std::log2(mpfr_get_d(v.get(), MPFR_RNDN));
}

candidate measured(boundary edge, elementary_function f, std::int64_t x_raw, std::int64_t y_raw) {
  candidate c{x_raw, y_raw};
  c.closeness = closeness_of(edge, f, x_raw, y_raw, c.nearest, c.above);
  return c;
}

class nearest_kept {
 public:
  explicit nearest_kept(boundary edge) : edge_(edge) {}

  void offer(const candidate& c) {
    if (c.closeness >= 1000 || c.closeness <= 2) return;  // exact cases: unit tests
    // Beside a grid point, two values on the same side of the same point round alike in every
    // mode: one case, whose first is kept (else the tail of expm1, -1 + e^x for every x below
    // -22 or so, would fill the table).
    if (edge_ == boundary::grid_point) {
      for (const candidate& k : kept_) {
        if (k.nearest == c.nearest && k.above == c.above) return;
      }
    }
    // One case of each cluster: a neighbour of a kept argument (within 4096 units in x and y)
    // replaces it when nearer, and is dropped otherwise.
    for (candidate& k : kept_) {
      if (distance(k.x, c.x) <= 4096 && distance(k.y, c.y) <= 4096) {
        if (c.closeness > k.closeness) k = c;
        return;
      }
    }
    if (kept_.size() < kept_per_function) {
      kept_.push_back(c);
    } else {
      auto weakest = std::min_element(kept_.begin(), kept_.end(), by_closeness);
      if (weakest->closeness >= c.closeness) return;
      *weakest = c;
    }
  }
  std::vector<candidate> sorted() const {
    std::vector<candidate> result = kept_;
    std::sort(result.begin(), result.end(),
              [](const candidate& a, const candidate& b) { return by_closeness(b, a); });
    // A neighbour may have replaced two kept cases with the same one.
    result.erase(std::unique(result.begin(), result.end(),
                             [](const candidate& a, const candidate& b) {
                               return a.x == b.x && a.y == b.y;
                             }),
                 result.end());
    return result;
  }

 private:
  static std::uint64_t distance(std::int64_t a, std::int64_t b) {
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
  }
  static bool by_closeness(const candidate& a, const candidate& b) {
    return a.closeness < b.closeness;
  }
  boundary edge_;
  std::vector<candidate> kept_;
};

// A window of `count` consecutive arguments from `start`.
void search_window(boundary edge, elementary_function f, nearest_kept& kept, std::int64_t start,
                   std::uint64_t count, std::int64_t y = 0) {
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::int64_t x = start + static_cast<std::int64_t>(i);
    if (f == elementary_function::pow)
      kept.offer(measured(edge, f, y, x));
    else
      kept.offer(measured(edge, f, x, 0));
  }
}

// round(10^k 2^32) for -9 <= k <= 9, the powers of ten of the format's range.
std::int64_t power_of_ten(int k) {
  oracle::binary_float p(128);
  mpfr_set_ui(p.get(), 10, MPFR_RNDN);
  mpfr_pow_si(p.get(), p.get(), k, MPFR_RNDN);
  mpfr_mul_2si(p.get(), p.get(), 32, MPFR_RNDN);
  return static_cast<std::int64_t>(mpfr_get_sj(p.get(), MPFR_RNDN));
}

// The closeness as the table prints it.
std::string closeness_text(double closeness) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", closeness);
  return text;
}

std::vector<candidate> search(boundary edge, elementary_function f, std::uint64_t per_family) {
  nearest_kept kept(edge);
  oracle::case_random random(oracle::default_seed, oracle::name_hash(test_support::name_of(f)), 0);
  const std::uint64_t windows = std::max<std::uint64_t>(1, per_family / 4096);
  switch (f) {
    case elementary_function::exp:
    case elementary_function::exp2:
      search_window(edge, f, kept, 1, per_family);
      search_window(edge, f, kept, -static_cast<std::int64_t>(per_family), per_family);
      for (std::uint64_t w = 0; w < windows; ++w)
        search_window(edge, f, kept, one * random.between(-23, 21) + random.between(-2048, 2048),
                      4096);
      break;
    case elementary_function::log:
    case elementary_function::log2:
    case elementary_function::log10:
      search_window(edge, f, kept, one + 1, per_family);
      search_window(edge, f, kept, one - static_cast<std::int64_t>(per_family), per_family);
      for (std::uint64_t w = 0; w < windows; ++w)
        search_window(edge, f, kept,
                      (std::int64_t{1} << random.between(1, 62)) + random.between(-2048, 2048),
                      4096);
      if (edge == boundary::grid_point && f == elementary_function::log10) {
        for (int k = -9; k <= 9; ++k) {
          if (k == 0) continue;  // the window about 1 is above
          search_window(edge, f, kept, power_of_ten(k) + 1, per_family / 32);
          search_window(edge, f, kept, power_of_ten(k) - static_cast<std::int64_t>(per_family / 32),
                        per_family / 32);
        }
      }
      break;
    case elementary_function::exp10:
    case elementary_function::expm1:
    case elementary_function::log1p:
    case elementary_function::sinh:
    case elementary_function::cosh:
    case elementary_function::tanh:
    case elementary_function::asinh:
    case elementary_function::atanh:
      // Upward and downward from 0, where the first terms of the series make the near-ties.
      search_window(edge, f, kept, 1, per_family);
      search_window(edge, f, kept, -static_cast<std::int64_t>(per_family), per_family);
      break;
    case elementary_function::acosh:
      search_window(edge, f, kept, one + 1, per_family);  // upward from 1
      break;
    case elementary_function::pow:
      for (std::uint64_t w = 0; w < windows; ++w) {
        const oracle::pow_arguments a = oracle::random_pow_arguments(random);
        if (a.x <= 0) continue;
        // The exponent's neighbours around a drawn pair.
        search_window(edge, f, kept, a.y - 2048, 4096, a.x);
      }
      break;
    default:
      break;
  }
  for (std::uint64_t i = 0; i < per_family; ++i) {
    if (f == elementary_function::pow) {
      const oracle::pow_arguments a = oracle::random_pow_arguments(random);
      kept.offer(measured(edge, f, a.x, a.y));
    } else {
      const std::int64_t x = oracle::random_elementary_argument(f, random);
      kept.offer(measured(edge, f, x, 0));
    }
  }
  return kept.sorted();
}

std::string name(elementary_function f) {
  return std::string(test_support::name_of(f));
}

// The table's lines of f to nearest: the nearest found and the oracle's result.
std::string nearest_rows(elementary_function f, std::uint64_t per_family) {
  std::string rows;
  for (const candidate& c : search(boundary::midpoint, f, per_family)) {
    const oracle::elementary_expectation e = f == elementary_function::pow
                                                 ? oracle::expected_pow(c.x, c.y)
                                                 : oracle::expected_elementary(f, c.x);
    if (!e.in_range) continue;
    rows += "    {function::" + name(f) + ", " + hex(c.x) + ", " + hex(c.y) + ", " + hex(e.raw) +
            ", " + closeness_text(c.closeness) + "},\n";
  }
  return rows;
}

// The table's lines of f in the directed modes: the nearest a grid point found.
std::string directed_rows(elementary_function f, std::uint64_t per_family) {
  std::string rows;
  for (const candidate& c : search(boundary::grid_point, f, per_family))
    rows += oracle::directed_row(f, c.x, c.y, c.closeness);
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t per_family = argc > 1 ? std::strtoull(argv[1], nullptr, 0) : 1'000'000;
  boundary edge = boundary::midpoint;
  if (!oracle::parse_boundary(argc > 2 ? argv[2] : nullptr, edge)) {
    std::fprintf(stderr, "usage: %s [CANDIDATES_PER_FAMILY [midpoint|grid_point [THREADS]]]\n",
                 argv[0]);
    return 2;
  }
  const unsigned threads = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 0)) : 4;
  // The directed modes exist for the functions of every format alone.
  std::vector<elementary_function> functions;
  for (const elementary_function f :
       test_support::functions_of<test_support::function_family::exponential>()) {
    if (edge == boundary::midpoint || test_support::has_every_format(f)) functions.push_back(f);
  }
  const std::vector<std::string> rows =
      oracle::run_searches(functions.size(), threads, [&](std::size_t i) {
        return edge == boundary::midpoint ? nearest_rows(functions[i], per_family)
                                          : directed_rows(functions[i], per_family);
      });
  if (edge == boundary::midpoint) {
    std::printf(
        "#pragma once\n\n"
        "// Written by tests/oracle/tools/elementary_hard_case_search (%llu candidates per "
        "family): the\n"
        "// arguments found nearest a rounding boundary, with the expected results of the MPFR\n"
        "// oracle. closeness is -log2 of the distance of the exact value from the nearest "
        "midpoint,\n"
        "// in units of 2^-32.\n\n"
        "#include <cstdint>\n\n#include \"support/elementary_functions.hpp\"\n\n"
        "namespace elementary_hard_cases {\n\n"
        "using function = test_support::elementary_function;\n\n"
        "// Raw values as their 64-bit patterns.\n"
        "struct hard_case {\n  function f;\n  std::uint64_t x;\n  std::uint64_t y;  // pow only\n"
        "  std::uint64_t expected;\n  double closeness;\n};\n\n"
        "inline constexpr hard_case cases[] = {\n",
        static_cast<unsigned long long>(per_family));
    for (const std::string& r : rows) std::fputs(r.c_str(), stdout);
    std::printf("};\n\n}  // namespace elementary_hard_cases\n");
  } else {
    std::printf(
        "#pragma once\n\n"
        "// Written by tests/oracle/tools/elementary_hard_case_search (%llu candidates per "
        "family,\n"
        "// grid_point): the arguments of the exponential family whose exact value was found "
        "nearest a\n"
        "// multiple of 2^-32 without being one, the boundaries of the directed modes, with the "
        "MPFR\n"
        "// oracle's result in each mode. closeness is -log2 of the distance of the exact value "
        "from\n"
        "// the nearest multiple, in units of 2^-32.\n\n"
        "#include \"directed_hard_case.hpp\"\n\n"
        "namespace directed_hard_cases {\n\n"
        "// clang-format off\n"
        "inline constexpr hard_case exponential_cases[] = {\n",
        static_cast<unsigned long long>(per_family));
    for (const std::string& r : rows) std::fputs(r.c_str(), stdout);
    std::printf("};\n// clang-format on\n\n}  // namespace directed_hard_cases\n");
  }
}
