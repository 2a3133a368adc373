// The approximations of asin, acos, atan and atan2 for the formats whose values are not all
// Q32.32's (inverse_circular.hpp) within their stated error bounds, against MPFR, at each
// precision of their ladder and over fraction widths from 0 to 64: the rounding decisions rest on
// these bounds, which the results alone (format_elementary_wide64_oracle_test.cpp) would show
// only where a decision went wrong. Random arguments of a uniform bit width, so that the least
// and the largest magnitudes, the ends of the domain and the huge arguments of atan are as
// common as the others, with the edges of each width besides.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed/elementary/detail/inverse_circular.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {
namespace {

namespace elementary = fixedpoint::detail::elementary;
using elementary::inverse_function;

enum class kernel { asin, acos, atan, atan2 };

// One argument of a kernel: v = +-m / 2^F, and for atan2 the pair (y, x) of raw values.
struct kernel_arguments {
  std::uint64_t m = 0;
  bool negative = false;
  std::uint64_t x = 0;  // atan2's second argument
  bool x_negative = false;
};

template <int F, std::size_t L>
elementary::scaled_approximation<L> approximation(kernel k, const kernel_arguments& a) {
  switch (k) {
    case kernel::asin:
      return elementary::approximate_wide_inverse<inverse_function::arcsine, F, L>(a.m, a.negative);
    case kernel::acos:
      return elementary::approximate_wide_inverse<inverse_function::arccosine, F, L>(a.m,
                                                                                     a.negative);
    case kernel::atan:
      return elementary::approximate_wide_inverse<inverse_function::arctangent, F, L>(a.m,
                                                                                      a.negative);
    case kernel::atan2:
      return elementary::angle_of_vector<L>(a.x, a.x_negative, a.m, a.negative);
  }
  return {};
}

// |f| of the arguments, to `precision` bits.
template <int F>
void exact_magnitude(kernel k, const kernel_arguments& a, mpfr_ptr value) {
  binary_float v(64), x(64);
  mpfr_set_uj_2exp(v.get(), a.m, -F, MPFR_RNDN);  // exact
  if (a.negative) mpfr_neg(v.get(), v.get(), MPFR_RNDN);
  switch (k) {
    case kernel::asin:
      mpfr_asin(value, v.get(), MPFR_RNDN);
      break;
    case kernel::acos:
      mpfr_acos(value, v.get(), MPFR_RNDN);
      break;
    case kernel::atan:
      mpfr_atan(value, v.get(), MPFR_RNDN);
      break;
    case kernel::atan2:
      mpfr_set_uj_2exp(x.get(), a.x, -F, MPFR_RNDN);
      if (a.x_negative) mpfr_neg(x.get(), x.get(), MPFR_RNDN);
      mpfr_atan2(value, v.get(), x.get(), MPFR_RNDN);
      break;
  }
  mpfr_abs(value, value, MPFR_RNDN);
}

// Empty when the approximation at L limbs lies within its bound (one unit more for the
// reference's own rounding to a unit), else what is wrong.
template <int F, std::size_t L>
std::string bound_problem(kernel k, const kernel_arguments& a) {
  const elementary::scaled_approximation<L> got = approximation<F, L>(k, a);
  binary_float value(64 * L + 64);
  exact_magnitude<F>(k, a, value.get());
  const int fraction_bits = static_cast<int>(elementary::working_fraction_bits<L>) - got.exponent;
  mpfr_mul_2si(value.get(), value.get(), fraction_bits, MPFR_RNDN);  // exact
  integer exact, approximate;
  mpfr_get_z(exact.get(), value.get(), MPFR_RNDN);
  mpz_import(approximate.get(), L, -1, sizeof(std::uint64_t), 0, 0, got.mantissa.limbs.data());
  mpz_sub(exact.get(), exact.get(), approximate.get());
  mpz_abs(exact.get(), exact.get());
  if (mpz_cmp_ui(exact.get(), static_cast<unsigned long>(got.error + 1)) <= 0) return {};
  return std::to_string(L) + "-limb approximation " + std::to_string(mpz_get_d(exact.get())) +
         " units off, beyond its bound " + std::to_string(got.error);
}

// A magnitude of a uniform bit width up to `width`, or one of the edges of that width.
std::uint64_t random_magnitude(case_random& random, int width) {
  const int w = random.between(0, width);
  switch (random.below(8)) {
    case 0:
      return w == 0 ? 0 : (w == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << w) - 1);
    case 1:
      return w == 0 ? 1 : std::uint64_t{1} << (w - 1);
    default:
      return random.of_width(w);
  }
}

template <int F>
void check_format(kernel k, std::uint64_t cases) {
  // For asin and acos, |v| up to 1 (beyond it the kernels are not called).
  const bool unit_domain = k == kernel::asin || k == kernel::acos;
  const std::uint64_t one = F < 64 ? std::uint64_t{1} << (F % 64) : 0;
  int failures = 0;
  for (std::uint64_t index = 0; index < cases && failures < 10; ++index) {
    case_random random(0x1A7A, static_cast<std::uint64_t>(k) * 65 + F, index);
    kernel_arguments a;
    a.m = random_magnitude(random, unit_domain && F < 64 ? F + 1 : 64);
    if (unit_domain && F < 64 && a.m > one) a.m = one;
    a.negative = random.coin() && a.m != 0;  // a raw value 0 has no sign
    a.x = random_magnitude(random, 64);
    a.x_negative = random.coin() && a.x != 0;
    for (const std::string& problem :
         {bound_problem<F, 1>(k, a), bound_problem<F, 2>(k, a), bound_problem<F, 4>(k, a)}) {
      if (problem.empty()) continue;
      ++failures;
      ADD_FAILURE() << "F = " << F << ", kernel " << static_cast<int>(k) << ", m " << a.m
                    << (a.negative ? " negative" : "") << ", x " << a.x
                    << (a.x_negative ? " negative" : "") << ": " << problem;
    }
  }
}

class WideInverseBounds : public ::testing::TestWithParam<kernel> {};

TEST_P(WideInverseBounds, ApproximationsWithinTheirBounds) {
  constexpr std::uint64_t cases = 4000;
  const kernel k = GetParam();
  check_format<0>(k, cases);
  check_format<1>(k, cases);
  check_format<31>(k, cases);
  check_format<48>(k, cases);
  check_format<54>(k, cases);
  check_format<55>(k, cases);
  check_format<62>(k, cases);
  check_format<63>(k, cases);
  check_format<64>(k, cases);
}

std::string kernel_name(const ::testing::TestParamInfo<kernel>& info) {
  constexpr std::array<const char*, 4> names = {"asin", "acos", "atan", "atan2"};
  return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kernels, WideInverseBounds,
                         ::testing::Values(kernel::asin, kernel::acos, kernel::atan, kernel::atan2),
                         kernel_name);

}  // namespace
}  // namespace oracle
