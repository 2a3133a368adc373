/*
 * Computes the expected raw result of an elementary function, with expected() sending each one to
 * the model of its family. For the exponential family, expected_elementary and expected_pow settle
 * arguments outside the domain and special cases first, and pass the rest to evaluate. That
 * function calls exponential_value twice, rounding down and up, and accepts a result once both
 * ends of the bracket round to the same integer. Its midpoint_closeness also carries the failure
 * signal: expected() reads a negative one as undecided.
 */
#include "oracle/models/elementary_model.hpp"

#include <cmath>
#include <cstdint>

#include "oracle/models/circular_model.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

constexpr std::int64_t lowest_raw = INT64_MIN;
constexpr std::int64_t max_raw = INT64_MAX;

elementary_expectation outside(std::int64_t raw) {
  return {raw, false, 0};
}

void set_fixed(mpfr_ptr target, std::int64_t raw) {
  // raw / 2^32 is exact at 64 bits of precision.
  mpfr_set_sj_2exp(target, static_cast<intmax_t>(raw), -32, MPFR_RNDN);
}

// The nearest integer (ties to even) to v 2^32, into n; false if v is infinite.
bool scaled_nearest(integer& n, mpfr_srcptr v) {
  if (mpfr_inf_p(v)) return false;
  binary_float scaled(mpfr_get_prec(v) + 64);
  mpfr_mul_2si(scaled.get(), v, 32, MPFR_RNDN);  // exact
  // The only rounding step, with ties to even: 2.5 becomes 2 and 3.5 becomes 4. The value is an
  // integer afterwards, so mpfr_get_z has nothing left to round.
  mpfr_rint(scaled.get(), scaled.get(), MPFR_RNDN);
  mpfr_get_z(n.get(), scaled.get(), MPFR_RNDN);
  return true;
}

elementary_expectation evaluate(elementary_function f, std::int64_t x_raw, std::int64_t y_raw) {
  binary_float x(64), y(64);
  set_fixed(x.get(), x_raw);
  set_fixed(y.get(), y_raw);
  // The exact value lies in [low, high] and rounding to an integer preserves order, so equal
  // integers at both ends settle the result. Unequal ones mean that a midpoint lies within the
  // bracket, and the next pass narrows it.
  for (mpfr_prec_t precision = 256; precision <= 16384; precision *= 2) {
    binary_float low(precision), high(precision);
    exponential_value(f, low.get(), x.get(), y.get(), MPFR_RNDD);
    exponential_value(f, high.get(), x.get(), y.get(), MPFR_RNDU);
    // Directed rounding shows an overflow at one end only: a huge positive value is infinite in
    // high but finite in low, and a huge negative one the reverse. Hence the separate test of low
    // below.
    const bool overflows = mpfr_inf_p(high.get()) != 0;
    integer low_n, high_n;
    if (overflows) {
      // Beyond MPFR's exponents, so far beyond the range.
      return {mpfr_sgn(low.get()) < 0 ? lowest_raw : max_raw, false, 0};
    }
    if (mpfr_inf_p(low.get())) return {lowest_raw, false, 0};
    // 2^33 or more in magnitude: far beyond the range (and too large to make an integer of).
    if (!mpfr_zero_p(low.get()) && mpfr_get_exp(low.get()) > 33)
      return {mpfr_sgn(low.get()) < 0 ? lowest_raw : max_raw, false, 0};
    scaled_nearest(low_n, low.get());
    scaled_nearest(high_n, high.get());
    if (mpz_cmp(low_n.get(), high_n.get()) != 0) continue;
    integer top(static_cast<std::uint64_t>(max_raw));
    integer bottom(std::uint64_t{1} << 63);
    mpz_neg(bottom.get(), bottom.get());
    // Values between the range's end and 2^33 get past the exponent test, so the exact bounds are
    // compared here, before the cast to 64 bits.
    if (mpz_cmp(low_n.get(), top.get()) > 0) return {max_raw, false, 0};
    if (mpz_cmp(low_n.get(), bottom.get()) < 0) return {lowest_raw, false, 0};
    elementary_expectation e;
    e.raw = static_cast<std::int64_t>(low_n.low_64_bits());
    // Closeness: |t 2^32 - nearest midpoint| from the bracket's middle.
    binary_float distance(precision + 64);
    mpfr_add(distance.get(), low.get(), high.get(), MPFR_RNDN);
    mpfr_mul_2si(distance.get(), distance.get(), 31, MPFR_RNDN);  // (low + high) / 2 * 2^32
    binary_float whole(precision + 64);
    // For a scaled value of 5.75 the fraction is 0.75, its distance from 1/2 is 0.25 and the
    // closeness 2. Floor keeps the fraction non-negative below zero too: -5.75 - (-6) = 0.25.
    mpfr_floor(whole.get(), distance.get());
    mpfr_sub(distance.get(), distance.get(), whole.get(), MPFR_RNDN);  // fraction in [0, 1)
    mpfr_sub_d(distance.get(), distance.get(), 0.5, MPFR_RNDN);
    mpfr_abs(distance.get(), distance.get(), MPFR_RNDN);
    // Equal ends mean that MPFR's value is exact, so a zero distance is then a true midpoint. It
    // gets a fixed number because -log2(0) is infinite.
    e.midpoint_closeness = mpfr_zero_p(distance.get()) && mpfr_equal_p(low.get(), high.get())
                               ? 1000.0
                               : -std::log2(mpfr_get_d(distance.get(), MPFR_RNDN));
    return e;
  }
  return {0, false, -1};  // undecided at 16384 bits: reported by the tests as a mismatch
}

}  // namespace

// MPFR rounds each of these functions correctly in the given mode, which is what lets evaluate
// treat a downward and an upward call as a bracket. Only pow reads y.
void exponential_value(elementary_function f, mpfr_ptr value, mpfr_srcptr x, mpfr_srcptr y,
                       mpfr_rnd_t mode) {
  switch (f) {
    case elementary_function::exp:
      mpfr_exp(value, x, mode);
      break;
    case elementary_function::exp2:
      mpfr_exp2(value, x, mode);
      break;
    case elementary_function::log:
      mpfr_log(value, x, mode);
      break;
    case elementary_function::log2:
      mpfr_log2(value, x, mode);
      break;
    case elementary_function::log10:
      mpfr_log10(value, x, mode);
      break;
    case elementary_function::pow:
      mpfr_pow(value, x, y, mode);
      break;
    case elementary_function::exp10:
      mpfr_exp10(value, x, mode);
      break;
    case elementary_function::expm1:
      mpfr_expm1(value, x, mode);
      break;
    case elementary_function::log1p:
      mpfr_log1p(value, x, mode);
      break;
    case elementary_function::sinh:
      mpfr_sinh(value, x, mode);
      break;
    case elementary_function::cosh:
      mpfr_cosh(value, x, mode);
      break;
    case elementary_function::tanh:
      mpfr_tanh(value, x, mode);
      break;
    case elementary_function::asinh:
      mpfr_asinh(value, x, mode);
      break;
    case elementary_function::acosh:
      mpfr_acosh(value, x, mode);
      break;
    case elementary_function::atanh:
      mpfr_atanh(value, x, mode);
      break;
    default:
      mpfr_set_nan(value);
      break;
  }
}

elementary_expectation expected_elementary(elementary_function f, std::int64_t x_raw) {
  using test_support::argument_domain;
  constexpr std::int64_t one = std::int64_t{1} << 32;
  // The logarithms outside the domain and at the pole (0, or -1 for log1p): lowest(); acosh
  // below 1: 0, acosh(1); atanh at and beyond its poles +-1: the limit of the nearer one.
  switch (test_support::descriptor(f).domain) {
    case argument_domain::positive:
      if (x_raw <= 0) return outside(lowest_raw);
      break;
    case argument_domain::above_minus_one:
      if (x_raw <= -one) return outside(lowest_raw);
      break;
    case argument_domain::at_least_one:
      // Strict, unlike the tests at the poles: 1 itself is in the domain and goes on to evaluate.
      if (x_raw < one) return outside(0);
      break;
    case argument_domain::open_unit_interval:
      if (x_raw >= one) return outside(max_raw);
      if (x_raw <= -one) return outside(lowest_raw);
      break;
    default:
      break;
  }
  return evaluate(f, x_raw, 0);
}

elementary_expectation expected_pow(std::int64_t x_raw, std::int64_t y_raw) {
  // The order of these tests matters: y = 0 comes first, so pow(0, 0) is 1. A zero base then gives
  // 0 for a positive exponent and the upper bound for a negative one.
  if (y_raw == 0) return {std::int64_t{1} << 32, true, 0};
  if (x_raw == 0) return y_raw > 0 ? elementary_expectation{0, true, 0} : outside(max_raw);
  // The low 32 bits are the fraction of y, so a nonzero value there means a non-integer exponent,
  // for which a negative base has no real power. 2.5 has the low word 0x80000000; -1.0 has 0.
  if (x_raw < 0 && (y_raw & 0xFFFF'FFFF) != 0) return outside(0);
  return evaluate(elementary_function::pow, x_raw, y_raw);
}

elementary_result expected(elementary_function f, const arguments& args) {
  switch (test_support::descriptor(f).family) {
    case test_support::function_family::roots: {
      const reference_result r = root_reference(f, args.a, args.b);
      return {r.raw, !r.empty, r.undecided};
    }
    case test_support::function_family::circular:
    case test_support::function_family::inverse_circular: {
      const reference_result r = reference(circular_of(f), args.a, args.b);
      return {r.raw, !r.empty, r.undecided};
    }
    case test_support::function_family::exponential: {
      const elementary_expectation e = test_support::is_binary(f) ? expected_pow(args.a, args.b)
                                                                  : expected_elementary(f, args.a);
      return {e.raw, e.in_range, e.midpoint_closeness < 0};
    }
  }
  return {};
}

}  // namespace oracle
