// The error bounds that the headers of exp10, expm1, the hyperbolic functions and their inverses
// argue for their approximations (exponential_variants.hpp, hyperbolic.hpp,
// inverse_hyperbolic.hpp), measured case by case against MPFR at 400 bits: at one limb and at
// two, every approximation within its stated error of the exact value, with the exact value's
// sign. FIXEDPOINT_ORACLE_CASES / 10 cases of each function, from its oracle's argument generator;
// and the bounds of the kernels of the 64-bit formats beyond Q32.32's values at every precision
// that their ladders take, on formats of 0 to 64 fraction bits.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "fixed/elementary/detail/exponential_variants.hpp"
#include "fixed/elementary/detail/hyperbolic.hpp"
#include "fixed/elementary/detail/inverse_hyperbolic.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/elementary_model.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

namespace elementary = fixedpoint::detail::elementary;
using oracle::elementary_function;

constexpr std::int64_t one = std::int64_t{1} << 32;

// The approximation of f at L limbs, where the ladder takes it (the exact cases, the saturated
// and the outside arguments are answered before it): false elsewhere.
template <std::size_t L>
bool approximation_of(elementary_function f, std::int64_t x,
                      elementary::scaled_approximation<L>& a) {
  using elementary::hyperbolic_function;
  using elementary::inverse_hyperbolic_function;
  if (x == 0 || x == INT64_MIN) return false;
  const std::int64_t magnitude = x < 0 ? -x : x;
  switch (f) {
    case elementary_function::exp10:
      if (x < -10 * one || x >= 10 * one) return false;
      a = elementary::exp10_approximation<L>(x);
      return true;
    case elementary_function::expm1:
      if (x < -23 * one || x >= 22 * one) return false;
      a = elementary::expm1_approximation<L>(x);
      return true;
    case elementary_function::sinh:
    case elementary_function::cosh:
      if (magnitude >= 23 * one) return false;
      a = f == elementary_function::sinh
              ? elementary::sinh_cosh_approximation<hyperbolic_function::sine, L>(x)
              : elementary::sinh_cosh_approximation<hyperbolic_function::cosine, L>(x);
      return true;
    case elementary_function::tanh:
      if (magnitude >= 12 * one) return false;
      a = elementary::tanh_approximation<L>(x);
      return true;
    case elementary_function::asinh:
      a = elementary::asinh_acosh_approximation<inverse_hyperbolic_function::sine, L>(x);
      return true;
    case elementary_function::acosh:
      if (x <= one) return false;
      a = elementary::asinh_acosh_approximation<inverse_hyperbolic_function::cosine, L>(x);
      return true;
    case elementary_function::atanh:
      if (magnitude >= one) return false;
      a = elementary::atanh_approximation<L>(x);
      return true;
    default:
      return false;
  }
}

// Empty where the approximation a is within its bound of the exact value, else what it is off by.
template <std::size_t L>
std::string off_by(const elementary::scaled_approximation<L>& a, mpfr_ptr value) {
  if (mpfr_sgn(value) != 0 && (mpfr_sgn(value) < 0) != a.negative)
    return std::to_string(L) + " limbs: the wrong sign";
  // |f(x)| in units of 2^(exponent - (64 L - 8)), to the nearest integer, against the mantissa.
  mpfr_abs(value, value, MPFR_RNDN);
  mpfr_mul_2si(value, value, static_cast<long>(elementary::working_fraction_bits<L>) - a.exponent,
               MPFR_RNDN);
  oracle::integer exact, got;
  mpfr_get_z(exact.get(), value, MPFR_RNDN);
  mpz_import(got.get(), L, -1, sizeof(std::uint64_t), 0, 0, a.mantissa.limbs.data());
  mpz_sub(exact.get(), exact.get(), got.get());
  mpz_abs(exact.get(), exact.get());
  // MPFR's value rounded to an integer: one unit more.
  if (mpz_cmp_ui(exact.get(), static_cast<unsigned long>(a.error + 1)) > 0)
    return std::to_string(L) + " limbs: " + mpz_get_str(nullptr, 10, exact.get()) +
           " units off, beyond the bound " + std::to_string(a.error);
  return {};
}

// Empty where the approximation of f(x) at L limbs is within its bound, else what it is off by.
template <std::size_t L>
std::string bound_problem(elementary_function f, std::int64_t x) {
  elementary::scaled_approximation<L> a;
  if (!approximation_of<L>(f, x, a)) return {};
  oracle::binary_float argument(64), value(400);
  mpfr_set_sj_2exp(argument.get(), static_cast<intmax_t>(x), -32, MPFR_RNDN);
  oracle::exponential_value(f, value.get(), argument.get(), argument.get(), MPFR_RNDN);
  return off_by<L>(a, value.get());
}

// The approximation of f at x = +-m / 2^F of the 64-bit formats beyond Q32.32's values
// (the *_of_wide_argument kernels) at L limbs, where the ladder takes it: false elsewhere.
template <int F, std::size_t L>
bool wide_approximation_of(elementary_function f, std::uint64_t m, bool negative,
                           elementary::scaled_approximation<L>& a) {
  using elementary::hyperbolic_function;
  using elementary::inverse_hyperbolic_function;
  const std::uint64_t whole = F == 64 ? 0 : m >> (F % 64);
  const bool is_one = F < 64 && m == std::uint64_t{1} << (F % 64);
  if (m == 0) return false;
  constexpr bool exact_at_l = static_cast<int>(elementary::working_fraction_bits<L>) >= F;
  constexpr bool logarithm_at_l = L > 1 || F <= 48;
  switch (f) {
    case elementary_function::sinh:
    case elementary_function::cosh:
      if constexpr (exact_at_l) {
        if (whole >= 46) return false;
        a = f == elementary_function::sinh
                ? elementary::wide_sinh_cosh_approximation<hyperbolic_function::sine, F, L>(
                      m, negative)
                : elementary::wide_sinh_cosh_approximation<hyperbolic_function::cosine, F, L>(
                      m, negative);
        return true;
      }
      return false;
    case elementary_function::tanh:
      if constexpr (exact_at_l) {
        if (whole >= elementary::tanh_saturation_threshold<F>) return false;
        a = elementary::wide_tanh_approximation<F, L>(m, negative);
        return true;
      }
      return false;
    case elementary_function::asinh:
    case elementary_function::acosh:
      if constexpr (logarithm_at_l) {
        if (f == elementary_function::acosh && (negative || whole == 0 || is_one)) return false;
        a = f == elementary_function::asinh
                ? elementary::wide_asinh_acosh_approximation<inverse_hyperbolic_function::sine, F,
                                                             L>(m, negative)
                : elementary::wide_asinh_acosh_approximation<inverse_hyperbolic_function::cosine, F,
                                                             L>(m, negative);
        return true;
      }
      return false;
    case elementary_function::atanh:
      if constexpr (logarithm_at_l && exact_at_l) {
        if (whole != 0) return false;
        a = elementary::wide_atanh_approximation<F, L>(m, negative);
        return true;
      }
      return false;
    default:
      return false;
  }
}

template <int F, std::size_t L>
std::string wide_bound_problem(elementary_function f, std::uint64_t m, bool negative) {
  elementary::scaled_approximation<L> a;
  if (!wide_approximation_of<F, L>(f, m, negative, a)) return {};
  oracle::binary_float argument(64), value(800);
  mpfr_set_uj_2exp(argument.get(), static_cast<uintmax_t>(m), -F, MPFR_RNDN);
  if (negative) mpfr_neg(argument.get(), argument.get(), MPFR_RNDN);
  oracle::exponential_value(f, value.get(), argument.get(), argument.get(), MPFR_RNDN);
  return off_by<L>(a, value.get());
}

// At one limb (where the ladder takes it), two and four.
template <int F>
std::string wide_bound_problems(elementary_function f, std::uint64_t m, bool negative) {
  std::string problem = wide_bound_problem<F, 1>(f, m, negative);
  if (problem.empty()) problem = wide_bound_problem<F, 2>(f, m, negative);
  if (problem.empty()) problem = wide_bound_problem<F, 4>(f, m, negative);
  return problem;
}

class bounds_run : public oracle::oracle_report {
 public:
  explicit bounds_run(elementary_function f)
      : bounds_run("bounds " + std::string(test_support::name_of(f)), 10) {}
  bounds_run(std::string name, std::uint64_t divisor)
      : oracle_report(std::move(name)), cases_(settings().case_count / divisor) {}
  ~bounds_run() {
    EXPECT_EQ(mismatches(), 0U) << name() << ": " << mismatches() << " approximations beyond "
                                << "their bounds in " << cases_ << " cases of "
                                << describe(settings());
  }
  bounds_run(const bounds_run&) = delete;
  bounds_run& operator=(const bounds_run&) = delete;

  std::uint64_t cases() const { return cases_; }

 private:
  std::uint64_t cases_;
};

class ApproximationBounds : public ::testing::TestWithParam<elementary_function> {};

TEST_P(ApproximationBounds, HoldAtOneAndTwoLimbs) {
  const elementary_function f = GetParam();
  bounds_run run(f);
  for (std::uint64_t index = 0; index < run.cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::int64_t x = oracle::random_elementary_argument(f, random);
    std::string problem = bound_problem<1>(f, x);
    if (problem.empty()) problem = bound_problem<2>(f, x);
    if (!problem.empty())
      run.mismatch(index, std::string(test_support::name_of(f)) + "(" +
                              oracle::hex(static_cast<std::uint64_t>(x)) + "): " + problem);
  }
}

// The fraction bits of the wide formats measured, and their measurement: F = 48 and 56 are the
// last with a one-limb attempt of the logarithms and of the exponentials, F = 64 the last of all.
struct wide_fraction_bits {
  int fraction_bits;
  std::string (*problems)(elementary_function, std::uint64_t, bool);
};
constexpr wide_fraction_bits wide_formats[] = {
    {0, wide_bound_problems<0>},   {1, wide_bound_problems<1>},   {20, wide_bound_problems<20>},
    {33, wide_bound_problems<33>}, {48, wide_bound_problems<48>}, {49, wide_bound_problems<49>},
    {56, wide_bound_problems<56>}, {57, wide_bound_problems<57>}, {60, wide_bound_problems<60>},
    {63, wide_bound_problems<63>}, {64, wide_bound_problems<64>},
};

class WideApproximationBounds : public ::testing::TestWithParam<elementary_function> {};

// FIXEDPOINT_ORACLE_CASES / 100 arguments of a uniform bit width and a random sign for each
// format, those that the ladder takes.
TEST_P(WideApproximationBounds, HoldAtEveryPrecisionTheLadderTakes) {
  const elementary_function f = GetParam();
  for (const wide_fraction_bits& format : wide_formats) {
    bounds_run run("wide bounds " + std::string(test_support::name_of(f)) +
                       " F = " + std::to_string(format.fraction_bits),
                   100);
    for (std::uint64_t index = 0; index < run.cases(); ++index) {
      oracle::case_random random = run.random_for(index);
      const std::uint64_t m = random.of_width(random.between(1, 64));
      const bool negative = random.coin();
      const std::string problem = format.problems(f, m, negative);
      if (!problem.empty())
        run.mismatch(index, std::string(negative ? "-" : "") + oracle::hex(m) + ": " + problem);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, WideApproximationBounds,
                         ::testing::Values(elementary_function::sinh, elementary_function::cosh,
                                           elementary_function::tanh, elementary_function::asinh,
                                           elementary_function::acosh, elementary_function::atanh),
                         [](const ::testing::TestParamInfo<elementary_function>& shown) {
                           return std::string(test_support::name_of(shown.param));
                         });

INSTANTIATE_TEST_SUITE_P(Functions, ApproximationBounds,
                         ::testing::Values(elementary_function::exp10, elementary_function::expm1,
                                           elementary_function::sinh, elementary_function::cosh,
                                           elementary_function::tanh, elementary_function::asinh,
                                           elementary_function::acosh, elementary_function::atanh),
                         [](const ::testing::TestParamInfo<elementary_function>& shown) {
                           return std::string(test_support::name_of(shown.param));
                         });

}  // namespace
