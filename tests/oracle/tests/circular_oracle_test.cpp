// sqrt, cbrt, hypot and the circular functions of long_fixed against exact oracles: GMP's integer
// roots, and MPFR at 320 bits for sin, cos, tan, asin, acos, atan and atan2. Besides the results
// of the plain and checked forms, each case checks the error bound that the fast path's
// approximation claims (and, for one case in sixteen, the slow path's bound and its rounding),
// which is what the correct rounding rests on; then the table of the arguments found nearest a
// rounding boundary, the multiword constants, and the search for the nearest approach of an
// argument to a multiple of pi/2 that the reduction's argument cites.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "fixed/elementary/inverse_trigonometric.hpp"
#include "fixed/elementary/trigonometric.hpp"
#include "fixed/elementary/trigonometric_variants.hpp"
#include "fixed/long_fixed.hpp"
#include "oracle/inputs/circular_hard_cases.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/circular_model.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/tests/elementary_check.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "support/elementary_function_forms.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::circular_function;
using oracle::elementary_function;
namespace elementary = fixedpoint::detail::elementary;

using root_member = oracle::family_member<test_support::function_family::roots>;

std::string_view name_of(root_member f) {
  return test_support::name_of(f.function());
}

// Test names: the function's and the shard's.
template <class Function>
std::string shard_name(const ::testing::TestParamInfo<std::tuple<Function, int>>& param_info) {
  std::string name(name_of(std::get<0>(param_info.param)));
  return name.append("_").append(std::to_string(std::get<1>(param_info.param)));
}
// The plain form gives the reference's value, and the checked form the same or no value.
std::string check_result(elementary_function f, const oracle::arguments& args,
                         const oracle::reference_result& expected) {
  return oracle::elementary_mismatch(f, args, {expected.raw, !expected.empty, expected.undecided});
}
std::string check_result(circular_function f, const oracle::arguments& args,
                         const oracle::reference_result& expected) {
  return check_result(oracle::listed(f), args, expected);
}

class RootOracle : public ::testing::TestWithParam<std::tuple<root_member, int>> {};

TEST_P(RootOracle, IsTheExactRootRoundedToNearest) {
  const elementary_function f = std::get<0>(GetParam()).function();
  const int shard = std::get<1>(GetParam());
  oracle::oracle_run run(std::string(test_support::name_of(f)), shard,
                         oracle::case_share_divisor(f));
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::arguments args = oracle::random_arguments(f, random);
    const std::string problem = check_result(f, args, oracle::root_reference(f, args.a, args.b));
    if (!problem.empty()) {
      run.mismatch(index, oracle::call_text(f, args) + ": " + problem);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RootOracle,
                         ::testing::Combine(::testing::ValuesIn(root_member::all()),
                                            ::testing::Range(0, oracle::shard_count)),
                         shard_name<root_member>);

// The approximation at L limbs that the function rounds.
template <std::size_t L>
elementary::scaled_approximation<L> approximation(circular_function f,
                                                  const oracle::arguments& args) {
  using elementary::circular_function;
  using elementary::inverse_function;
  switch (f) {
    case oracle::circular_function::sin:
      return elementary::approximate_circular<circular_function::sine, L>(args.a);
    case oracle::circular_function::cos:
      return elementary::approximate_circular<circular_function::cosine, L>(args.a);
    case oracle::circular_function::tan:
      return elementary::approximate_circular<circular_function::tangent, L>(args.a);
    case oracle::circular_function::sinpi:
      return elementary::approximate_circular_pi<circular_function::sine, L>(args.a);
    case oracle::circular_function::cospi:
      return elementary::approximate_circular_pi<circular_function::cosine, L>(args.a);
    case oracle::circular_function::asin:
      return elementary::approximate_inverse<inverse_function::arcsine, L>(args.a);
    case oracle::circular_function::acos:
      return elementary::approximate_inverse<inverse_function::arccosine, L>(args.a);
    case oracle::circular_function::atan:
      return elementary::approximate_inverse<inverse_function::arctangent, L>(args.a);
    case oracle::circular_function::atan2:
      return elementary::approximate_atan2<L>(args.a, args.b);
  }
  return {};
}

// Whether an approximation decides the rounding (as a first attempt, which may leave it open).
template <std::size_t L>
bool decides(const elementary::scaled_approximation<L>& a) {
  return elementary::round_approximation<L, false>(a).has_value();
}

// The approximation lies within its stated error of the exact value, and where it decides the
// rounding it decides it as the oracle does; empty when it holds.
template <std::size_t L>
std::string check_approximation(circular_function f, const oracle::arguments& args,
                                const oracle::circular_value& value,
                                const oracle::reference_result& expected) {
  const elementary::scaled_approximation<L> a = approximation<L>(f, args);
  const std::string level = std::to_string(L) + "-limb approximation";
  if (a.saturated) {
    return expected.empty ? std::string() : level + " claims saturation, the oracle does not";
  }
  if (a.error > (std::uint64_t{1} << 60)) return {};  // gives up, as it may
  oracle::integer got;
  mpz_import(got.get(), L, -1, sizeof(std::uint64_t), 0, 0, a.mantissa.limbs.data());
  oracle::integer exact;
  value.scaled_magnitude(static_cast<int>(elementary::working_fraction_bits<L>) - a.exponent,
                         exact);
  mpz_sub(exact.get(), exact.get(), got.get());
  mpz_abs(exact.get(), exact.get());
  // The oracle rounds its own value: one unit more.
  if (mpz_cmp_ui(exact.get(), static_cast<unsigned long>(a.error + 1)) > 0) {
    return level + " is " + std::to_string(mpz_get_ui(exact.get())) +
           " units off, beyond its bound " + std::to_string(a.error);
  }
  const auto decision = elementary::round_approximation<L, false>(a);
  if (!decision || expected.empty) return {};
  if (decision->raw != expected.raw) return level + " decides " + std::to_string(decision->raw);
  return {};
}

class CircularOracle : public ::testing::TestWithParam<std::tuple<circular_function, int>> {};

TEST_P(CircularOracle, IsTheExactValueRoundedToNearestWithinTheClaimedBounds) {
  const auto [f, shard] = GetParam();
  oracle::oracle_run run(std::string(oracle::name_of(f)), shard,
                         oracle::case_share_divisor(oracle::listed(f)));
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const oracle::arguments args = oracle::random_circular_arguments(f, random);
    const oracle::circular_value value(f, args.a, args.b);
    const oracle::reference_result expected = value.rounded();
    std::string problem = check_result(f, args, expected);
    if (problem.empty()) problem = check_approximation<1>(f, args, value, expected);
    if (problem.empty() && index % 16 == 0)
      problem = check_approximation<4>(f, args, value, expected);
    if (!problem.empty()) {
      run.mismatch(index, oracle::call_text(oracle::listed(f), args) + ": " + problem);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, CircularOracle,
                         ::testing::Combine(::testing::ValuesIn(oracle::circular_functions),
                                            ::testing::Range(0, oracle::shard_count)),
                         shard_name<circular_function>);

// |f| * 2^32's distance from the nearest halfway point, as a base-2 logarithm.
double distance_log2(const oracle::circular_value& value) {
  oracle::integer scaled;
  value.scaled_magnitude(300, scaled);
  mpz_fdiv_r_2exp(scaled.get(), scaled.get(), 268);  // the part below 2^-32, * 2^268
  oracle::integer half;
  mpz_set_ui(half.get(), 1);
  mpz_mul_2exp(half.get(), half.get(), 267);
  mpz_sub(scaled.get(), scaled.get(), half.get());
  mpz_abs(scaled.get(), scaled.get());
  long exponent = 0;
  const double mantissa = mpz_get_d_2exp(&exponent, scaled.get());
  return std::log2(mantissa) + static_cast<double>(exponent) - 268.0;
}

// The table's distances are those MPFR measures; the functions round each case as MPFR does;
// the fast path leaves the nearest undecided (so the slow path is what decides them) and the
// slow path decides every one.
TEST(CircularHardCases, AreAsNearTheBoundaryAsRecordedAndRoundCorrectly) {
  for (const oracle::hard_case& c : oracle::circular_hard_cases) {
    const oracle::arguments args{c.a, c.b};
    const std::string where = oracle::call_text(oracle::listed(c.function), args);
    const oracle::circular_value value(c.function, c.a, c.b);
    EXPECT_NEAR(distance_log2(value), c.distance_log2, 0.01) << where;
    const oracle::reference_result expected = value.rounded();
    EXPECT_EQ(check_result(c.function, args, expected), "") << where;
    const auto fast = approximation<1>(c.function, args);
    if (c.distance_log2 < -28) {
      EXPECT_FALSE(decides(fast)) << where;
    }
    const auto slow = approximation<4>(c.function, args);
    EXPECT_TRUE(decides(slow)) << where;
    EXPECT_EQ(check_approximation<4>(c.function, args, value, expected), "") << where;
  }
}

// floor(x * 2^bits) for an MPFR value x computed at 1024 bits.
void floor_scaled(mpfr_srcptr x, int bits, oracle::integer& out) {
  oracle::binary_float scaled(1024);
  mpfr_mul_2si(scaled.get(), x, bits, MPFR_RNDN);
  mpfr_get_z(out.get(), scaled.get(), MPFR_RNDD);
}

template <std::size_t L>
void expect_limbs(const fixedpoint::detail::wide_unsigned<L>& n, mpz_srcptr expected,
                  const std::string& what) {
  oracle::integer got;
  mpz_import(got.get(), L, -1, sizeof(std::uint64_t), 0, 0, n.limbs.data());
  EXPECT_EQ(mpz_cmp(got.get(), expected), 0) << what << " at " << L << " limbs";
}

// The constants at L limbs, as the functions read them from the tables.
template <std::size_t L>
void expect_constants() {
  constexpr int bits = static_cast<int>(elementary::wide_fraction<L>::fraction_bits);
  oracle::binary_float x(1024);
  oracle::integer expected;
  mpfr_const_pi(x.get(), MPFR_RNDN);
  mpfr_div_2ui(x.get(), x.get(), 1, MPFR_RNDN);
  floor_scaled(x.get(), bits, expected);
  expect_limbs(elementary::half_pi<L>.bits, expected.get(), "pi/2");
  for (unsigned j = 0; j <= 32; ++j) {
    mpfr_set_ui(x.get(), j, MPFR_RNDN);
    mpfr_div_2ui(x.get(), x.get(), 5, MPFR_RNDN);
    mpfr_atan(x.get(), x.get(), MPFR_RNDN);
    floor_scaled(x.get(), bits, expected);
    expect_limbs(elementary::arctangents_of_32nds<L>[j].bits, expected.get(),
                 "atan(" + std::to_string(j) + "/32)");
  }
}

TEST(CircularConstantsOracle, AreTheExactValuesTruncated) {
  expect_constants<1>();
  expect_constants<4>();
  expect_constants<5>();  // pi/2 for the reduction at four limbs
  oracle::binary_float x(1024);
  oracle::integer expected;
  mpfr_const_pi(x.get(), MPFR_RNDN);
  mpfr_ui_div(x.get(), 2, x.get(), MPFR_RNDN);
  floor_scaled(x.get(), 64, expected);
  EXPECT_EQ(mpz_get_ui(expected.get()), elementary::two_over_pi_64);
}

// The series coefficients at L limbs: floor(2^(64L - 2) / d) for d = (2i+1)!, (2i)!, 2i+1.
template <std::size_t L>
void expect_coefficients() {
  const auto check = [](const auto& table, auto denominator, const char* what) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      oracle::integer expected;
      mpz_set_ui(expected.get(), 1);
      mpz_mul_2exp(expected.get(), expected.get(), 64 * L - 2);
      oracle::integer d;
      denominator(d.get(), static_cast<unsigned long>(i));
      mpz_fdiv_q(expected.get(), expected.get(), d.get());
      oracle::integer got;
      mpz_import(got.get(), L, -1, sizeof(std::uint64_t), 0, 0, table[i].bits.limbs.data());
      EXPECT_EQ(mpz_cmp(got.get(), expected.get()), 0)
          << what << " " << i << " at " << L << " limbs";
    }
  };
  check(
      elementary::inverse_odd_factorials<L>,
      [](mpz_ptr d, unsigned long i) { mpz_fac_ui(d, 2 * i + 1); }, "1/(2i+1)!");
  check(
      elementary::inverse_even_factorials<L>,
      [](mpz_ptr d, unsigned long i) { mpz_fac_ui(d, 2 * i); }, "1/(2i)!");
  check(
      elementary::inverse_odd_numbers_table<L>,
      [](mpz_ptr d, unsigned long i) { mpz_set_ui(d, 2 * i + 1); }, "1/(2i+1)");
}

TEST(CircularConstantsOracle, SeriesCoefficientsAreTheExactQuotientsTruncated) {
  expect_coefficients<1>();
  expect_coefficients<4>();
}

// The nearest approach of V / 2^32 (|V| <= 2^63) to a non-zero multiple k pi/2: the least
// |V - k alpha| for alpha = pi * 2^31 and 1 <= k <= 2^63 / alpha is attained at a denominator
// of a convergent of alpha's continued fraction (a best approximation of the second kind), so
// the search walks the convergents up to that bound.
TEST(CircularReductionOracle, NearestApproachToAMultipleOfHalfPiIsAsTheReductionStates) {
  constexpr mpfr_prec_t precision = 2048;
  oracle::binary_float alpha(precision);
  mpfr_const_pi(alpha.get(), MPFR_RNDN);
  mpfr_mul_2ui(alpha.get(), alpha.get(), 31, MPFR_RNDN);
  oracle::binary_float bound(precision);
  mpfr_set_ui_2exp(bound.get(), 1, 63, MPFR_RNDN);
  mpfr_div(bound.get(), bound.get(), alpha.get(), MPFR_RNDZ);
  oracle::integer k_limit;
  mpfr_get_z(k_limit.get(), bound.get(), MPFR_RNDZ);

  oracle::binary_float rest(precision);
  mpfr_set(rest.get(), alpha.get(), MPFR_RNDN);
  oracle::integer p_previous, q_previous, p, q, a;
  mpz_set_ui(p_previous.get(), 1);  // p_-1 / q_-1 = 1 / 0, p_-2 / q_-2 = 0 / 1
  mpz_set_ui(q_previous.get(), 0);
  oracle::integer p_older, q_older;
  mpz_set_ui(p_older.get(), 0);
  mpz_set_ui(q_older.get(), 1);
  oracle::integer best_k, best_v;
  oracle::binary_float best(precision);
  mpfr_set_inf(best.get(), 1);
  oracle::binary_float distance(precision);
  for (int step = 0; step < 60; ++step) {
    mpfr_get_z(a.get(), rest.get(), MPFR_RNDD);
    mpz_set(p.get(), p_older.get());
    mpz_addmul(p.get(), a.get(), p_previous.get());
    mpz_set(q.get(), q_older.get());
    mpz_addmul(q.get(), a.get(), q_previous.get());
    if (mpz_cmp(q.get(), k_limit.get()) > 0) break;
    if (mpz_sgn(q.get()) > 0) {
      mpfr_mul_z(distance.get(), alpha.get(), q.get(), MPFR_RNDN);
      mpfr_sub_z(distance.get(), distance.get(), p.get(), MPFR_RNDN);
      mpfr_abs(distance.get(), distance.get(), MPFR_RNDN);
      if (mpfr_cmp(distance.get(), best.get()) < 0) {
        mpfr_set(best.get(), distance.get(), MPFR_RNDN);
        mpz_set(best_k.get(), q.get());
        mpz_set(best_v.get(), p.get());
      }
    }
    mpz_set(p_older.get(), p_previous.get());
    mpz_set(q_older.get(), q_previous.get());
    mpz_set(p_previous.get(), p.get());
    mpz_set(q_previous.get(), q.get());
    mpfr_frac(rest.get(), rest.get(), MPFR_RNDN);
    mpfr_ui_div(rest.get(), 1, rest.get(), MPFR_RNDN);
  }
  EXPECT_EQ(mpz_get_ui(best_k.get()), 411301173U);
  EXPECT_EQ(mpz_get_ui(best_v.get()), 2774851117601566901U);
  // |r| = distance / 2^32 = 2^-66.25...: between 2^-67 and 2^-66.
  mpfr_div_2ui(best.get(), best.get(), 32, MPFR_RNDN);
  EXPECT_GT(mpfr_cmp_ui_2exp(best.get(), 1, -67), 0);
  EXPECT_LT(mpfr_cmp_ui_2exp(best.get(), 1, -66), 0);
}

}  // namespace
