// The search for the arguments of the circular functions whose results lie nearest a rounding
// boundary (a halfway point between two multiples of 2^-32), whose findings are the table in
// circular_hard_cases.cpp. Not a test: run by hand,
//
//   circular_hard_case_search [EVALUATIONS_PER_FUNCTION [SEED]]
//
// (default 2^27 and the oracles' seed). Each argument's distance from the boundary is first
// measured on the fast path's 62-bit approximation (within its error bound of 2^-26 units of
// 2^-32 or so, and cheap); the nearest few of each function are then measured again by MPFR at
// 320 bits, and printed as the table's lines with the exact distance's base-2 logarithm.
//
// The arguments: for sin, cos and tan uniform raw values, values within 2^20 units of a
// multiple of pi/2 (large ones included) and a run upward from 0; for asin and acos uniform
// over [-1, 1]; for atan uniform raw values and a run upward from 0; for atan2 uniform pairs.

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

namespace {

namespace elementary = fixedpoint::detail::elementary;
using oracle::circular_function;

elementary::scaled_approximation<1> approximate(circular_function f, std::int64_t a,
                                                std::int64_t b) {
  switch (f) {
    case circular_function::sin:
      return elementary::approximate_circular<elementary::circular_function::sine, 1>(a);
    case circular_function::cos:
      return elementary::approximate_circular<elementary::circular_function::cosine, 1>(a);
    case circular_function::tan:
      return elementary::approximate_circular<elementary::circular_function::tangent, 1>(a);
    case circular_function::sinpi:
      return elementary::approximate_circular_pi<elementary::circular_function::sine, 1>(a);
    case circular_function::cospi:
      return elementary::approximate_circular_pi<elementary::circular_function::cosine, 1>(a);
    case circular_function::asin:
      return elementary::approximate_inverse<elementary::inverse_function::arcsine, 1>(a);
    case circular_function::acos:
      return elementary::approximate_inverse<elementary::inverse_function::arccosine, 1>(a);
    case circular_function::atan:
      return elementary::approximate_inverse<elementary::inverse_function::arctangent, 1>(a);
    case circular_function::atan2:
      return elementary::approximate_atan2<1>(a, b);
  }
  return {};
}

// The approximation's distance from the nearest halfway point, in units of 2^-32 (as a double:
// only for ordering), or a large value where it says nothing (saturation, a giving up).
double approximate_distance(circular_function f, std::int64_t a, std::int64_t b) {
  const elementary::scaled_approximation<1> x = approximate(f, a, b);
  if (x.saturated || x.error > (std::uint64_t{1} << 40)) return 1.0;
  const int below = static_cast<int>(elementary::working_fraction_bits<1>) - 32 - x.exponent;
  // Where the error bound is not far below the unit, the measure would be too coarse to rank.
  if (below < 2 || std::ldexp(static_cast<double>(x.error), -below) > 0x1p-20) return 1.0;
  const std::uint64_t units = x.mantissa.limbs[0];
  const std::uint64_t remainder = units & ((std::uint64_t{1} << below) - 1);
  const std::uint64_t half = std::uint64_t{1} << (below - 1);
  const std::uint64_t distance = remainder > half ? remainder - half : half - remainder;
  return std::ldexp(static_cast<double>(distance), -below);
}

// The exact distance's base-2 logarithm, from MPFR.
double exact_distance_log2(circular_function f, std::int64_t a, std::int64_t b) {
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
  mpz_sub(low.get(), low.get(), half.get());
  mpz_abs(low.get(), low.get());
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

constexpr std::size_t kept = 4;

void consider(std::vector<candidate>& best, circular_function f, std::int64_t a, std::int64_t b) {
  const double d = approximate_distance(f, a, b);
  if (best.size() == kept && d >= best.back().distance) return;
  for (const candidate& c : best) {
    if (c.a == a && c.b == b) return;
  }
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

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t evaluations =
      argc > 1 ? std::strtoull(argv[1], nullptr, 0) : (std::uint64_t{1} << 27);
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 0) : oracle::default_seed;
  for (const circular_function f : oracle::circular_functions) {
    std::vector<candidate> best;
    oracle::case_random random(seed, oracle::name_hash(oracle::name_of(f)), 0);
    const std::uint64_t part = evaluations / 4;
    for (std::uint64_t i = 0; i < evaluations; ++i) {
      std::int64_t a = static_cast<std::int64_t>(random.next());
      std::int64_t b = static_cast<std::int64_t>(random.next());
      const std::uint64_t region = i / part;
      switch (f) {
        case circular_function::sin:
        case circular_function::cos:
        case circular_function::tan:
          if (region == 1) {
            a = multiple_of_half_pi(random.below(1'367'130'550)) +
                random.between(std::int64_t{-1} << 20, std::int64_t{1} << 20);
          } else if (region == 2) {
            a = static_cast<std::int64_t>(i - 2 * part);  // upward from 0
          }
          break;
        case circular_function::sinpi:
        case circular_function::cospi:
          if (region == 2) a = static_cast<std::int64_t>(i - 2 * part);  // upward from 0
          break;
        case circular_function::asin:
        case circular_function::acos:
          a = random.between(-(std::int64_t{1} << 32), std::int64_t{1} << 32);
          break;
        case circular_function::atan:
          if (region >= 2) a = static_cast<std::int64_t>(i - 2 * part);
          break;
        case circular_function::atan2:
          break;
      }
      consider(best, f, a, b);
    }
    for (const candidate& c : best) {
      const double exact = exact_distance_log2(f, c.a, c.b);
      std::printf("    {circular_function::%s, %lld, %lld, %.2f},\n",
                  std::string(oracle::name_of(f)).c_str(), static_cast<long long>(c.a),
                  static_cast<long long>(oracle::is_binary(f) ? c.b : 0), exact);
    }
    std::fflush(stdout);
  }
  return 0;
}
