// The search for the arguments of the circular functions whose results lie nearest a rounding
// boundary (rounding_boundary.hpp). Not a test: run by hand,
//
//   circular_hard_case_search [EVALUATIONS_PER_FUNCTION [SEED [midpoint|grid_point [THREADS]]]]
//
// (default 2^27, the oracles' seed, midpoint and 4 threads). For the midpoints, the boundaries of
// rounding to nearest, it prints the lines of the table in inputs/circular_hard_cases.hpp, with
// the exact distance's base-2 logarithm; for the grid points, those of the directed modes, it
// writes tests/elementary/circular_directed_hard_cases.hpp, for the functions that have the
// directed modes, with the expected result in each of the four modes
// (format_elementary_model.hpp). Each argument's distance from the boundary is first measured on
// the fast path's 62-bit approximation (within its error bound of 2^-26 units of 2^-32 or so, and
// cheap), or on the two-limb one where that bound is too coarse to rank (asin and acos); the
// nearest few of each function are then measured again by MPFR at 320 bits. Exact values (sin 0,
// acos 1) are the unit tests' and left out.
//
// The arguments: for sin, cos and tan uniform raw values, values within 2^20 units of a
// multiple of pi/2 (large ones included) and a run upward from 0; for asin and acos uniform
// over [-1, 1]; for atan uniform raw values and a run upward from 0; for atan2 uniform pairs.
// For the grid points, where the series f(x) = x + c x^3 lie just beside x's multiple for small
// x, also a run upward from 0 for asin, one downward from 1 for acos (sqrt(2t) (1 + t/12) for
// x = 1 - t, near a multiple for t = 2 j^2 2^-64) and, for atan2, pairs (j 2^s, 2^s) on a ray
// of slope j 2^-32.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fixed/detail/uint128.hpp"
#include "fixed/elementary/inverse_trigonometric.hpp"
#include "fixed/elementary/trigonometric.hpp"
#include "fixed/elementary/trigonometric_variants.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/circular_model.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/tools/rounding_boundary.hpp"

namespace {

namespace elementary = fixedpoint::detail::elementary;
using oracle::boundary;
using oracle::circular_function;
using oracle::is_binary;

template <std::size_t L>
elementary::scaled_approximation<L> approximate(circular_function f, std::int64_t a,
                                                std::int64_t b) {
  switch (f) {
    case circular_function::sin:
      return elementary::approximate_circular<elementary::circular_function::sine, L>(a);
    case circular_function::cos:
      return elementary::approximate_circular<elementary::circular_function::cosine, L>(a);
    case circular_function::tan:
      return elementary::approximate_circular<elementary::circular_function::tangent, L>(a);
    case circular_function::sinpi:
      return elementary::approximate_circular_pi<elementary::circular_function::sine, L>(a);
    case circular_function::cospi:
      return elementary::approximate_circular_pi<elementary::circular_function::cosine, L>(a);
    case circular_function::asin:
      return elementary::approximate_inverse<elementary::inverse_function::arcsine, L>(a);
    case circular_function::acos:
      return elementary::approximate_inverse<elementary::inverse_function::arccosine, L>(a);
    case circular_function::atan:
      return elementary::approximate_inverse<elementary::inverse_function::arctangent, L>(a);
    case circular_function::atan2:
      return elementary::approximate_atan2<L>(a, b);
  }
  return {};
}

// The distance of the remainder r of `below` bits (the part of the value below 2^-32) from the
// boundary, in units of 2^-32, exact in integers where r fits a word.
double remainder_distance(boundary edge, std::uint64_t high, std::uint64_t low, int below) {
  if (below <= 64) {
    const std::uint64_t remainder = below == 64 ? low : low & ((std::uint64_t{1} << below) - 1);
    const std::uint64_t half = std::uint64_t{1} << (below - 1);
    if (edge == boundary::midpoint) {
      return std::ldexp(static_cast<double>(remainder > half ? remainder - half : half - remainder),
                        -below);
    }
    const std::uint64_t complement =
        (~remainder + 1) & (below == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << below) - 1);
    return std::ldexp(static_cast<double>(remainder > half ? complement : remainder), -below);
  }
  // Beyond a word, as a double: only for ordering, and within 2^-53 of the unit.
  const double fraction =
      std::ldexp(static_cast<double>(high & ((std::uint64_t{1} << (below - 64)) - 1)), 64 - below) +
      std::ldexp(static_cast<double>(low), -below);
  return edge == boundary::midpoint ? std::fabs(fraction - 0.5) : std::min(fraction, 1 - fraction);
}

// The approximation's distance from the nearest boundary, in units of 2^-32 (as a double: only
// for ordering); 1 where it says nothing (saturation, a giving up) and -1 where its error bound is
// not far enough below the unit to rank.
template <std::size_t L>
double distance_of(boundary edge, const elementary::scaled_approximation<L>& x) {
  if (x.saturated || x.error > (std::uint64_t{1} << 40)) return 1.0;
  const int below = static_cast<int>(elementary::working_fraction_bits<L>) - 32 - x.exponent;
  if (below < 2 || below > 127 || std::ldexp(static_cast<double>(x.error), -below) > 0x1p-20)
    return -1.0;
  std::uint64_t high = 0;
  if constexpr (L > 1) high = x.mantissa.limbs[1];
  return remainder_distance(edge, high, x.mantissa.limbs[0], below);
}

// On one limb, or on two where one is too coarse.
double approximate_distance(boundary edge, circular_function f, std::int64_t a, std::int64_t b) {
  const double fast = distance_of(edge, approximate<1>(f, a, b));
  if (fast >= 0) return fast;
  const double finer = distance_of(edge, approximate<2>(f, a, b));
  return finer >= 0 ? finer : 1.0;
}

// The exact distance's base-2 logarithm, from MPFR; -1000 where the value is on the boundary.
double exact_distance_log2(boundary edge, circular_function f, std::int64_t a, std::int64_t b) {
  oracle::binary_float y(320);
  oracle::integer scaled;
  const oracle::circular_value value(f, a, b);
  value.scaled_magnitude(300, scaled);  // |f| * 2^300
  // The part below 2^-32, against the halfway point 2^267.
  oracle::integer low;
  mpz_fdiv_r_2exp(low.get(), scaled.get(), 268);
  oracle::integer half;
  mpz_set_ui(half.get(), 1);
  mpz_mul_2exp(half.get(), half.get(), 267);
  if (edge == boundary::midpoint) {
    mpz_sub(low.get(), low.get(), half.get());
    mpz_abs(low.get(), low.get());
  } else if (mpz_cmp(low.get(), half.get()) > 0) {
    mpz_mul_2exp(half.get(), half.get(), 1);
    mpz_sub(low.get(), half.get(), low.get());
  }
  mpfr_set_z(y.get(), low.get(), MPFR_RNDN);
  if (mpfr_zero_p(y.get())) return -1000.0;
  mpfr_log2(y.get(), y.get(), MPFR_RNDN);
  return mpfr_get_d(y.get(), MPFR_RNDN) - 268.0;
}

struct candidate {
  double distance = 1.0;
  std::int64_t a = 0;
  std::int64_t b = 0;
};

// The cases kept per function: more for the grid points, where the runs from 0 give many
// approximations on the boundary itself, tied at distance 0 (whose order says nothing).
constexpr std::size_t kept_of(boundary edge) {
  return edge == boundary::midpoint ? 4 : 8;
}

void consider(std::vector<candidate>& best, boundary edge, circular_function f, std::int64_t a,
              std::int64_t b) {
  const double d = approximate_distance(edge, f, a, b);
  const std::size_t kept = kept_of(edge);
  if (best.size() == kept && d >= best.back().distance) return;
  // One case of each cluster: a neighbour of a kept argument (within 4096 units in a, and in b
  // for atan2) replaces it when nearer, and is dropped otherwise.
  const auto near = [](std::int64_t u, std::int64_t v) {
    return (u > v ? static_cast<std::uint64_t>(u) - static_cast<std::uint64_t>(v)
                  : static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(u)) <= 4096;
  };
  const auto neighbour = std::find_if(best.begin(), best.end(), [&](const candidate& c) {
    return near(c.a, a) && (!is_binary(f) || near(c.b, b));
  });
  if (neighbour != best.end() && neighbour->distance <= d) return;
  // An approximation on the boundary may be an exact value, which the search leaves out.
  if (d == 0 && exact_distance_log2(edge, f, a, is_binary(f) ? b : 0) <= -1000) return;
  if (neighbour != best.end()) best.erase(neighbour);
  best.push_back({d, a, b});
  std::sort(best.begin(), best.end(),
            [](const candidate& x, const candidate& y) { return x.distance < y.distance; });
  if (best.size() > kept) best.pop_back();
}

// k pi/2 * 2^32 truncated (to within a unit: the arguments near it are drawn 2^20 units wide).
std::int64_t multiple_of_half_pi(std::uint64_t k) {
  const fixedpoint::detail::uint128 p =
      fixedpoint::detail::multiply_64(k, elementary::half_pi<1>.bits.limbs[0]);
  return static_cast<std::int64_t>((p.high << 34) | (p.low >> 30));  // k floor(pi/2 2^62) / 2^30
}

// The nearest few arguments of f found among `evaluations`.
std::vector<candidate> search(boundary edge, circular_function f, std::uint64_t evaluations,
                              std::uint64_t seed) {
  std::vector<candidate> best;
  oracle::case_random random(seed, oracle::name_hash(oracle::name_of(f)), 0);
  const std::uint64_t part = evaluations / 4;
  const bool grid = edge == boundary::grid_point;
  for (std::uint64_t i = 0; i < evaluations; ++i) {
    std::int64_t a = static_cast<std::int64_t>(random.next());
    std::int64_t b = static_cast<std::int64_t>(random.next());
    const std::uint64_t region = i / part;
    const std::int64_t run = static_cast<std::int64_t>(i - 2 * part);  // the third part's index
    constexpr std::int64_t one = std::int64_t{1} << 32;
    switch (f) {
      case circular_function::sin:
      case circular_function::cos:
      case circular_function::tan:
        if (region == 1) {
          a = multiple_of_half_pi(random.below(1'367'130'550)) +
              random.between(std::int64_t{-1} << 20, std::int64_t{1} << 20);
        } else if (region == 2) {
          a = run;  // upward from 0
        }
        break;
      case circular_function::sinpi:
      case circular_function::cospi:
        if (region == 2) a = run;  // upward from 0
        break;
      case circular_function::asin:
      case circular_function::acos:
        a = random.between(-one, one);
        if (grid && region == 2) a = f == circular_function::asin ? run : one - run;
        break;
      case circular_function::atan:
        if (region >= 2) a = run;
        break;
      case circular_function::atan2:
        if (grid && region == 2) {
          const int s = static_cast<int>(random.between(0, 30));
          a = run << s;
          b = one << s;
        }
        break;
    }
    consider(best, edge, f, a, b);
  }
  return best;
}

// The lines of inputs/circular_hard_cases.hpp for f.
std::string nearest_rows(circular_function f, std::uint64_t evaluations, std::uint64_t seed) {
  std::string rows;
  for (const candidate& c : search(boundary::midpoint, f, evaluations, seed)) {
    const double exact = exact_distance_log2(boundary::midpoint, f, c.a, c.b);
    char line[160];
    std::snprintf(line, sizeof line, "    {circular_function::%s, %lld, %lld, %.2f},\n",
                  std::string(oracle::name_of(f)).c_str(), static_cast<long long>(c.a),
                  static_cast<long long>(oracle::is_binary(f) ? c.b : 0), exact);
    rows += line;
  }
  return rows;
}

// The lines of circular_directed_hard_cases.hpp for f.
std::string directed_rows(circular_function f, std::uint64_t evaluations, std::uint64_t seed) {
  std::string rows;
  for (const candidate& c : search(boundary::grid_point, f, evaluations, seed)) {
    const std::int64_t b = is_binary(f) ? c.b : 0;
    rows += oracle::directed_row(oracle::listed(f), c.a, b,
                                 -exact_distance_log2(boundary::grid_point, f, c.a, b));
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t evaluations =
      argc > 1 ? std::strtoull(argv[1], nullptr, 0) : (std::uint64_t{1} << 27);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : oracle::default_seed;
  boundary edge = boundary::midpoint;
  if (!oracle::parse_boundary(argc > 3 ? argv[3] : nullptr, edge)) {
    std::fprintf(stderr,
                 "usage: %s [EVALUATIONS_PER_FUNCTION [SEED [midpoint|grid_point [THREADS]]]]\n",
                 argv[0]);
    return 2;
  }
  const unsigned threads = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 0)) : 4;
  // The directed modes exist for the functions of every format alone.
  std::vector<circular_function> functions;
  for (const circular_function f : oracle::circular_functions) {
    if (edge == boundary::midpoint || test_support::has_every_format(oracle::listed(f)))
      functions.push_back(f);
  }
  const std::vector<std::string> rows =
      oracle::run_searches(functions.size(), threads, [&](std::size_t i) {
        return edge == boundary::midpoint ? nearest_rows(functions[i], evaluations, seed)
                                          : directed_rows(functions[i], evaluations, seed);
      });
  if (edge == boundary::grid_point) {
    std::printf(
        "#pragma once\n\n"
        "// Written by tests/oracle/tools/circular_hard_case_search (%llu evaluations per "
        "function,\n"
        "// grid_point): the arguments of the circular functions whose exact value was found "
        "nearest a\n"
        "// multiple of 2^-32 without being one, the boundaries of the directed modes, with the "
        "MPFR\n"
        "// oracle's result in each mode. closeness is -log2 of the distance of the exact value "
        "from\n"
        "// the nearest multiple, in units of 2^-32.\n\n"
        "#include \"directed_hard_case.hpp\"\n\n"
        "namespace directed_hard_cases {\n\n"
        "// clang-format off\n"
        "inline constexpr hard_case circular_cases[] = {\n",
        static_cast<unsigned long long>(evaluations));
  }
  for (const std::string& r : rows) std::fputs(r.c_str(), stdout);
  if (edge == boundary::grid_point)
    std::printf("};\n// clang-format on\n\n}  // namespace directed_hard_cases\n");
  return 0;
}
