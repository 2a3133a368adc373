// The oracles of bounded_model.hpp in GMP's rationals and MPFR.

#include "oracle/models/bounded_model.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "oracle/models/multiprecision.hpp"
#include "oracle/models/quotient_rounding.hpp"

namespace oracle {

namespace {

void set_raw(integer& n, std::uint64_t raw) {
  n.set_signed_pattern(raw);
}

// Turns an exact integer of any size into the answers of both overflow policies. For 2^63, one
// past the top, wrapped is the pattern of -2^63, saturated is 2^63 - 1 and overflow is set.
bounded_answer fitted(const integer& rounded) {
  integer lowest;
  set_raw(lowest, std::uint64_t{1} << 63);
  integer highest(~std::uint64_t{0} >> 1);
  bounded_answer answer;
  answer.wrapped = rounded.low_64_bits();
  if (mpz_cmp(rounded.get(), lowest.get()) < 0) {
    answer.overflow = true;
    answer.saturated = std::uint64_t{1} << 63;
  } else if (mpz_cmp(rounded.get(), highest.get()) > 0) {
    answer.overflow = true;
    answer.saturated = ~std::uint64_t{0} >> 1;
  } else {
    answer.saturated = answer.wrapped;
  }
  return answer;
}

// The range is tested after the rounding, not before: 2^63 - 1/2 rounded up becomes 2^63 and
// overflows, while rounded down it still fits.
bounded_answer rounded_and_fitted(const rational& exact, direction d) {
  integer rounded;
  round_quotient(rounded.get(), mpq_numref(exact.get()), mpq_denref(exact.get()), d);
  return fitted(rounded);
}

// q = numerator * 2^power_of_two.
void set_scaled(rational& q, const integer& numerator, long power_of_two) {
  mpq_set_z(q.get(), numerator.get());
  if (power_of_two >= 0) {
    mpq_mul_2exp(q.get(), q.get(), static_cast<mp_bitcnt_t>(power_of_two));
  } else {
    mpq_div_2exp(q.get(), q.get(), static_cast<mp_bitcnt_t>(-power_of_two));
  }
}

// For inputs with no finite result: the wrapped answer is 0, overflow is set, and the caller
// chooses the saturated value.
bounded_answer no_result(std::uint64_t saturated) {
  return {0, saturated, true};
}

// The sign's bound: 2^63 - 1 or -2^63.
std::uint64_t bound_for(bool negative) {
  return negative ? std::uint64_t{1} << 63 : ~std::uint64_t{0} >> 1;
}

}  // namespace

// Both operands have the same scale, so the sum of the raw values is exact and needs no rounding,
// only the fit to 64 bits.
bounded_answer reference_bounded_sum(std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_raw(x, a);
  set_raw(y, b);
  mpz_add(x.get(), x.get(), y.get());
  return fitted(x);
}

bounded_answer reference_bounded_difference(std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_raw(x, a);
  set_raw(y, b);
  mpz_sub(x.get(), x.get(), y.get());
  return fitted(x);
}

// Only -2^63 overflows: its negation 2^63 is one more than the highest value.
bounded_answer reference_bounded_negation(std::uint64_t v) {
  integer x;
  set_raw(x, v);
  mpz_neg(x.get(), x.get());
  return fitted(x);
}

// Each raw value is its number times 2^32, so the product carries 2^64 and one factor of 2^32 has
// to go. For 1.5 * 1.5 that is (3 * 2^31)^2 = 9 * 2^62, scaled to 9 * 2^30, the raw value of 2.25.
bounded_answer reference_rounded_product(std::uint64_t a, std::uint64_t b, direction d) {
  integer x;
  integer y;
  set_raw(x, a);
  set_raw(y, b);
  mpz_mul(x.get(), x.get(), y.get());
  rational exact;
  set_scaled(exact, x, -32);
  return rounded_and_fitted(exact, d);
}

bounded_answer reference_rounded_quotient(std::uint64_t a, std::uint64_t b, direction d) {
  integer x;
  integer y;
  set_raw(x, a);
  set_raw(y, b);
  // Must come before the rational is built, since a zero denominator cannot be canonicalized. Zero
  // by zero saturates to 0, anything else to the bound of the dividend's sign.
  if (mpz_sgn(y.get()) == 0) {
    return no_result(mpz_sgn(x.get()) == 0 ? 0 : bound_for(mpz_sgn(x.get()) < 0));
  }
  // The scales of the operands cancel in the division, so the dividend gets the 2^32 of the result
  // beforehand.
  mpz_mul_2exp(x.get(), x.get(), 32);
  rational exact;
  mpq_set_num(exact.get(), x.get());
  mpq_set_den(exact.get(), y.get());
  // GMP expects lowest terms and a positive denominator; this moves the sign of a negative divisor
  // to the numerator.
  mpq_canonicalize(exact.get());
  return rounded_and_fitted(exact, d);
}

// A positive count multiplies and a negative one divides, with no limit at the word size. A raw 3
// shifted by -1 is exactly 1.5, and the direction decides between 1 and 2.
bounded_answer reference_rounded_shift(std::uint64_t v, int count, direction d) {
  integer x;
  set_raw(x, v);
  rational exact;
  set_scaled(exact, x, count);
  return rounded_and_fitted(exact, d);
}

// With the sign apart, the magnitude can use all 64 bits. Whole numbers need no rounding: -2^31
// just fits, and 2^31 becomes 2^63 and overflows.
bounded_answer reference_from_integer(bool negative, std::uint64_t magnitude) {
  integer x(magnitude);
  if (negative) mpz_neg(x.get(), x.get());
  mpz_mul_2exp(x.get(), x.get(), 32);
  return fitted(x);
}

namespace {

// x * 2^32 from a number that MPFR holds exactly.
bounded_answer from_floating_value(const binary_float& x, direction d) {
  // NaN and the infinities have no rational value, so they must leave before mpfr_get_q.
  if (mpfr_nan_p(x.get())) return no_result(0);
  if (mpfr_inf_p(x.get())) return no_result(bound_for(mpfr_sgn(x.get()) < 0));
  rational exact;
  mpfr_get_q(exact.get(), x.get());
  mpq_mul_2exp(exact.get(), exact.get(), 32);
  return rounded_and_fitted(exact, d);
}

}  // namespace

bounded_answer reference_from_floating(double x, direction d) {
  binary_float value(53);
  mpfr_set_d(value.get(), x, MPFR_RNDN);  // exact
  return from_floating_value(value, d);
}

bounded_answer reference_from_floating(long double x, direction d) {
  binary_float value(LDBL_MANT_DIG);
  mpfr_set_ld(value.get(), x, MPFR_RNDN);  // exact
  return from_floating_value(value, d);
}

// The highest raw value is just below 2^31 and can round up to it, which is why the result is
// wider than 32 bits.
std::int64_t reference_rounded_integer(std::uint64_t raw, direction d) {
  integer x;
  set_raw(x, raw);
  rational exact;
  set_scaled(exact, x, -32);
  integer rounded;
  round_quotient(rounded.get(), mpq_numref(exact.get()), mpq_denref(exact.get()), d);
  return static_cast<std::int64_t>(rounded.low_64_bits());  // within -2^31 to 2^31
}

namespace {

// V / 2^32 rounded to nearest even at the precision given.
void exact_value_at(std::uint64_t raw, binary_float& value) {
  integer x;
  set_raw(x, raw);
  mpfr_set_z_2exp(value.get(), x.get(), -32, MPFR_RNDN);
}

}  // namespace

// The only rounding happens at 24 bits in exact_value_at; going through a double first could round
// twice and miss the nearest float.
float reference_exact_float(std::uint64_t raw) {
  binary_float value(24);
  exact_value_at(raw, value);
  return mpfr_get_flt(value.get(), MPFR_RNDN);  // exact: 24 bits, in float's range
}

// A raw value can have up to 63 significant bits, so a double may have to round it.
double reference_exact_double(std::uint64_t raw) {
  binary_float value(53);
  exact_value_at(raw, value);
  return mpfr_get_d(value.get(), MPFR_RNDN);
}

long double reference_exact_long_double(std::uint64_t raw) {
  binary_float value(LDBL_MANT_DIG);
  exact_value_at(raw, value);
  return mpfr_get_ld(value.get(), MPFR_RNDN);
}

}  // namespace oracle
