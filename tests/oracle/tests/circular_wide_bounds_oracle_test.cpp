// The error bounds of the circular functions of the 64-bit formats beyond Q32.32's values and
// UQ32.0 (circular_wide.hpp) against MPFR at 1024 bits: at every precision of the ladder, the
// approximation of sin, cos, tan, sinpi and cospi lies within its stated error of the exact value,
// with the exact value's sign, and a claimed saturation is beyond the range. The format oracle
// checks the rounded results; these bounds are what the rounding rests on, and the two- and
// four-limb attempts, which few of its arguments reach, are checked here at every argument. The
// arguments: those nearest a multiple of pi/2 (the numerators of the convergents of (pi/2) 2^F,
// where the reduction cancels most and tan is largest) with their neighbours, and random ones of
// a uniform width.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fixed/elementary/detail/circular_wide.hpp"
#include "oracle/models/multiprecision.hpp"

namespace {

namespace elementary = fixedpoint::detail::elementary;
using elementary::circular_function;
using elementary::output_format;

constexpr mpfr_prec_t precision = 1024;

// x = +-m / 2^F exactly.
void set_argument(oracle::binary_float& x, std::uint64_t m, bool negative, int fraction_bits) {
  mpfr_set_uj_2exp(x.get(), m, -fraction_bits, MPFR_RNDN);
  if (negative) mpfr_neg(x.get(), x.get(), MPFR_RNDN);
}

void function_value(circular_function f, bool pi_scaled, mpfr_ptr y, mpfr_srcptr x) {
  if (pi_scaled) {
    if (f == circular_function::sine)
      mpfr_sinpi(y, x, MPFR_RNDN);
    else
      mpfr_cospi(y, x, MPFR_RNDN);
    return;
  }
  switch (f) {
    case circular_function::sine:
      mpfr_sin(y, x, MPFR_RNDN);
      break;
    case circular_function::cosine:
      mpfr_cos(y, x, MPFR_RNDN);
      break;
    case circular_function::tangent:
      mpfr_tan(y, x, MPFR_RNDN);
      break;
  }
}

// Empty when the approximation holds for f(x), x = +-m / 2^F; else what is wrong.
template <output_format Out, std::size_t L>
std::string check_approximation(circular_function f, bool pi_scaled,
                                const elementary::scaled_approximation<L>& a, std::uint64_t m,
                                bool negative) {
  oracle::binary_float x(precision), y(precision);
  set_argument(x, m, negative, Out.fraction_bits);
  function_value(f, pi_scaled, y.get(), x.get());
  if (mpfr_zero_p(y.get())) return "the exact value is 0, returned before any approximation";
  if ((mpfr_sgn(y.get()) < 0) != a.negative) return "the sign is wrong";
  mpfr_abs(y.get(), y.get(), MPFR_RNDN);
  if (a.saturated) {
    // The magnitude must be beyond the range: above max() (or any positive one, unsigned
    // negative results aside, which saturate whatever their size).
    oracle::binary_float largest(precision);
    mpfr_set_uj_2exp(largest.get(), Out.largest_magnitude(false), -Out.fraction_bits, MPFR_RNDN);
    return mpfr_cmp(y.get(), largest.get()) > 0 ? std::string()
                                                : "saturation claimed within the range";
  }
  // |f| in units of the approximation, rounded: within error + 1 of the mantissa.
  mpfr_mul_2si(y.get(), y.get(),
               static_cast<long>(elementary::working_fraction_bits<L>) - a.exponent, MPFR_RNDN);
  oracle::integer exact, got;
  mpfr_get_z(exact.get(), y.get(), MPFR_RNDN);
  mpz_import(got.get(), L, -1, sizeof(std::uint64_t), 0, 0, a.mantissa.limbs.data());
  mpz_sub(exact.get(), exact.get(), got.get());
  mpz_abs(exact.get(), exact.get());
  if (mpz_cmp_ui(exact.get(), static_cast<unsigned long>(a.error + 1)) > 0)
    return std::to_string(L) + "-limb approximation " + std::to_string(mpz_get_d(exact.get())) +
           " units off, beyond its bound " + std::to_string(a.error);
  return {};
}

// The magnitudes nearest a multiple of pi/2 (with their neighbours) and random ones.
std::vector<std::uint64_t> magnitudes(const output_format& out) {
  const std::uint64_t largest = out.largest_magnitude(false);
  std::vector<std::uint64_t> values;
  oracle::binary_float rest(precision);
  mpfr_const_pi(rest.get(), MPFR_RNDN);
  mpfr_mul_2si(rest.get(), rest.get(), out.fraction_bits - 1, MPFR_RNDN);
  oracle::integer p_previous(1), p_older(0), p, a, limit(largest);
  for (int step = 0; step < 100; ++step) {
    mpfr_get_z(a.get(), rest.get(), MPFR_RNDD);
    mpz_set(p.get(), p_older.get());
    mpz_addmul(p.get(), a.get(), p_previous.get());
    if (mpz_cmp(p.get(), limit.get()) > 0) break;
    const std::uint64_t v = p.low_64_bits();
    for (std::uint64_t n : {v - 1, v, v + 1})
      if (n != 0 && n <= largest) values.push_back(n);
    mpz_set(p_older.get(), p_previous.get());
    mpz_set(p_previous.get(), p.get());
    mpfr_frac(rest.get(), rest.get(), MPFR_RNDN);
    mpfr_ui_div(rest.get(), 1, rest.get(), MPFR_RNDN);
  }
  std::mt19937_64 random(0x5EED'0000U + static_cast<unsigned>(out.fraction_bits));
  for (int i = 0; i < 1500; ++i) {
    const auto width = static_cast<unsigned>(random() % static_cast<std::uint64_t>(out.width));
    const std::uint64_t v = (random() >> (63 - width)) & largest;
    if (v != 0) values.push_back(v);
  }
  return values;
}

template <output_format Out, std::size_t L>
void expect_bounds_at(circular_function f, bool pi_scaled, const std::vector<std::uint64_t>& ms) {
  if constexpr (!elementary::skips_wide_attempt<Out, L>) {
    for (std::uint64_t m : ms) {
      for (bool negative : {false, true}) {
        if (negative && !Out.is_signed) continue;
        if (negative && Out.is_signed && m > Out.largest_magnitude(true)) continue;
        std::string problem;
        if (pi_scaled) {
          const elementary::half_multiple h =
              elementary::nearest_wide_half_multiple<Out.fraction_bits>(m);
          if (h.t == 0) continue;  // exact, returned first
          problem = check_approximation<Out, L>(
              f, true,
              f == circular_function::sine
                  ? elementary::approximate_wide_circular_pi<circular_function::sine, Out, L>(
                        h, negative)
                  : elementary::approximate_wide_circular_pi<circular_function::cosine, Out, L>(
                        h, negative),
              m, negative);
        } else {
          elementary::scaled_approximation<L> a;
          switch (f) {
            case circular_function::sine:
              a = elementary::approximate_wide_circular<circular_function::sine, Out, L>(m,
                                                                                         negative);
              break;
            case circular_function::cosine:
              a = elementary::approximate_wide_circular<circular_function::cosine, Out, L>(
                  m, negative);
              break;
            case circular_function::tangent:
              a = elementary::approximate_wide_circular<circular_function::tangent, Out, L>(
                  m, negative);
              break;
          }
          problem = check_approximation<Out, L>(f, false, a, m, negative);
        }
        EXPECT_TRUE(problem.empty())
            << (pi_scaled ? "pi-scaled " : "") << static_cast<int>(f) << " of "
            << (negative ? "-" : "") << m << " / 2^" << Out.fraction_bits << " (width " << Out.width
            << (Out.is_signed ? ", signed" : ", unsigned") << "): " << problem;
      }
    }
  }
}

template <output_format Out>
void expect_bounds() {
  const std::vector<std::uint64_t> ms = magnitudes(Out);
  for (circular_function f :
       {circular_function::sine, circular_function::cosine, circular_function::tangent}) {
    expect_bounds_at<Out, 1>(f, false, ms);
    expect_bounds_at<Out, 2>(f, false, ms);
    expect_bounds_at<Out, 4>(f, false, ms);
  }
  if constexpr (Out.fraction_bits >= 2) {
    for (circular_function f : {circular_function::sine, circular_function::cosine}) {
      expect_bounds_at<Out, 1>(f, true, ms);
      expect_bounds_at<Out, 2>(f, true, ms);
      expect_bounds_at<Out, 4>(f, true, ms);
    }
  }
}

TEST(CircularWideBoundsOracle, ApproximationsLieWithinTheirBoundsAtEveryPrecision) {
  expect_bounds<output_format{0, 64, true}>();
  expect_bounds<output_format{0, 64, false}>();
  expect_bounds<output_format{17, 64, true}>();
  expect_bounds<output_format{40, 64, false}>();
  expect_bounds<output_format{54, 64, true}>();
  expect_bounds<output_format{63, 64, true}>();
  expect_bounds<output_format{64, 64, true}>();
  expect_bounds<output_format{64, 64, false}>();
  expect_bounds<output_format{0, 32, false}>();
}

}  // namespace
