/*
 * Roots are worked out in GMP integers: a scaled radicand, its truncated root and a correction to
 * the nearest integer, after which from_root fits the result into the 64-bit range. Circular
 * functions take another path: the constructor of circular_value has evaluate compute the value
 * once at 320 bits, and rounded() and scaled_magnitude() both read that stored value. The free
 * function reference() builds such an object for a single result. Both paths report through
 * reference_result, and set_raw and to_int64 carry raw values into and out of GMP.
 */
#include "oracle/models/circular_model.hpp"

#include <array>
#include <cstdint>
#include <limits>

#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

constexpr mpfr_prec_t working_precision = 320;
constexpr std::int64_t one = std::int64_t{1} << 32;

// Passes the raw value as its 64-bit pattern, since GMP's own mpz_set_si takes a long, which has
// only 32 bits on some platforms.
void set_raw(mpz_ptr z, std::int64_t raw) {
  integer wrapped;
  wrapped.set_signed_pattern(static_cast<std::uint64_t>(raw));
  mpz_set(z, wrapped.get());
}

std::int64_t to_int64(mpz_srcptr z) {
  // Only called for values within the 64-bit range.
  integer magnitude;
  mpz_abs(magnitude.get(), z);
  const std::uint64_t bits = magnitude.low_64_bits();
  // Negated as unsigned, where nothing can overflow: -2^63 has the magnitude 2^63, and 0 - 2^63
  // gives the same bits, which are INT64_MIN.
  return static_cast<std::int64_t>(mpz_sgn(z) < 0 ? 0 - bits : bits);
}

// A rounded root as a result: max() and no value where it is beyond the range.
reference_result from_root(mpz_srcptr rounded, bool negative) {
  reference_result result;
  integer value;
  mpz_set(value.get(), rounded);
  if (negative) mpz_neg(value.get(), value.get());
  integer largest;
  set_raw(largest.get(), std::numeric_limits<std::int64_t>::max());
  // Only the upper bound needs a test: the one negative root is a cube root, whose magnitude stays
  // below 2^43.
  if (mpz_cmp(value.get(), largest.get()) > 0) {
    result.raw = std::numeric_limits<std::int64_t>::max();
    result.empty = true;
    return result;
  }
  result.raw = to_int64(value.get());
  return result;
}

// round(sqrt(n)) for n >= 0: never a tie, since n - r^2 is an integer.
void nearest_square_root(mpz_ptr out, mpz_srcptr n) {
  integer remainder;
  mpz_sqrtrem(out, remainder.get(), n);
  // sqrt(n) > r + 1/2 means n - r^2 > r + 1/4, which for integers is remainder > r. For n = 7, r =
  // 2 leaves 3, so the result is 3; for n = 6 it leaves 2, so the result stays 2.
  if (mpz_cmp(remainder.get(), out) > 0) mpz_add_ui(out, out, 1);
}

// The circular function's value at y's precision (atan2(0, 0) is 0, as MPFR has it).
void evaluate(circular_function f, std::int64_t a, std::int64_t b, mpfr_ptr y) {
  // A raw value has at most 64 significant bits and the factor 2^-32 changes only the exponent, so
  // 64 bits of precision lose nothing.
  binary_float x(64);
  binary_float x2(64);
  mpfr_set_sj_2exp(x.get(), a, -32, MPFR_RNDN);  // exact
  mpfr_set_sj_2exp(x2.get(), b, -32, MPFR_RNDN);
  if (f == circular_function::asin || f == circular_function::acos) {
    // Outside [-1, 1]: the nearer end (the plain forms' value).
    if (a > one) mpfr_set_ui(x.get(), 1, MPFR_RNDN);
    if (a < -one) mpfr_set_si(x.get(), -1, MPFR_RNDN);
  }
  switch (f) {
    case circular_function::sin:
      mpfr_sin(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::cos:
      mpfr_cos(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::tan:
      mpfr_tan(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::sinpi:
      mpfr_sinpi(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::cospi:
      mpfr_cospi(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::asin:
      mpfr_asin(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::acos:
      mpfr_acos(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::atan:
      mpfr_atan(y, x.get(), MPFR_RNDN);
      break;
    case circular_function::atan2:
      mpfr_atan2(y, x.get(), x2.get(), MPFR_RNDN);
      break;
  }
}

}  // namespace

reference_result root_reference(elementary_function f, std::int64_t a, std::int64_t b) {
  integer n;
  integer root;
  switch (f) {
    case elementary_function::sqrt: {
      if (a < 0) return {0, true, false};
      set_raw(n.get(), a);
      // The root's raw value is sqrt(V / 2^32) * 2^32 = sqrt(V * 2^32). For 4.0, V = 2^34 gives
      // sqrt(2^66) = 2^33, which is 2.0.
      mpz_mul_2exp(n.get(), n.get(), 32);
      nearest_square_root(root.get(), n.get());
      return from_root(root.get(), false);
    }
    case elementary_function::cbrt: {
      set_raw(n.get(), a);
      // The cube root is odd, so the magnitude is rounded and from_root puts the sign back. The
      // raw value is cbrt(V * 2^64): for 8.0, V = 2^35 gives cbrt(2^99) = 2^33, which is 2.0.
      mpz_abs(n.get(), n.get());
      mpz_mul_2exp(n.get(), n.get(), 64);
      mpz_root(root.get(), n.get(), 3);
      // Up where 8n > (2r + 1)^3; never equal (even against odd).
      integer bound;
      mpz_mul_2exp(bound.get(), root.get(), 1);
      mpz_add_ui(bound.get(), bound.get(), 1);
      mpz_pow_ui(bound.get(), bound.get(), 3);
      mpz_mul_2exp(n.get(), n.get(), 3);
      if (mpz_cmp(n.get(), bound.get()) > 0) mpz_add_ui(root.get(), root.get(), 1);
      return from_root(root.get(), a < 0);
    }
    case elementary_function::hypot: {
      integer y;
      set_raw(n.get(), a);
      set_raw(y.get(), b);
      // No shift is needed: the root of a sum of squared raw values is already in raw units. It
      // can reach sqrt(2) * 2^63, which from_root saturates.
      mpz_mul(n.get(), n.get(), n.get());
      mpz_addmul(n.get(), y.get(), y.get());
      nearest_square_root(root.get(), n.get());
      return from_root(root.get(), false);
    }
    case elementary_function::rsqrt: {
      // max() outside the domain (the limit at 0). Else the nearest integer to y = sqrt(2^96 / V)
      // is floor((s + 1) / 2) for s = floor(2y) = floor(sqrt(floor(2^98 / V))).
      if (a <= 0) return {std::numeric_limits<std::int64_t>::max(), true, false};
      integer v;
      set_raw(v.get(), a);
      mpz_set_ui(n.get(), 1);
      mpz_mul_2exp(n.get(), n.get(), 98);
      // For 4.0, V = 2^34: 2^98 / V = 2^64, s = 2^32, and floor((s + 1) / 2) = 2^31, which is 0.5.
      mpz_fdiv_q(n.get(), n.get(), v.get());
      mpz_sqrt(root.get(), n.get());
      mpz_add_ui(root.get(), root.get(), 1);
      mpz_fdiv_q_2exp(root.get(), root.get(), 1);
      return from_root(root.get(), false);
    }
    default:
      break;
  }
  return {};
}

// Keeps a beside the value because evaluate moves an argument outside [-1, 1] to the nearer end
// for asin and acos, so the value no longer shows that it was outside.
circular_value::circular_value(circular_function f, std::int64_t a, std::int64_t b)
    : function_(f), a_(a), value_(working_precision) {
  evaluate(f, a, b, value_.get());
}

reference_result circular_value::rounded() const {
  reference_result result;
  if ((function_ == circular_function::asin || function_ == circular_function::acos) &&
      (a_ > one || a_ < -one)) {
    // Only the flag is set here; raw still receives the value at the nearer end below.
    result.empty = true;
  }
  binary_float y(working_precision);
  mpfr_mul_2si(y.get(), value_.get(), 32, MPFR_RNDN);
  // The distance from the nearest halfway point.
  binary_float fraction(working_precision);
  // The steps give | |frac(y)| - 1/2 |: for y = 2.75 or -2.75 the fraction's magnitude is 0.75 and
  // the distance 0.25. mpfr_frac keeps the sign of y, hence the first mpfr_abs.
  mpfr_frac(fraction.get(), y.get(), MPFR_RNDN);
  mpfr_abs(fraction.get(), fraction.get(), MPFR_RNDN);
  mpfr_sub_d(fraction.get(), fraction.get(), 0.5, MPFR_RNDN);
  mpfr_abs(fraction.get(), fraction.get(), MPFR_RNDN);
  if (!mpfr_zero_p(y.get()) && mpfr_cmp_ui_2exp(fraction.get(), 1, -200) < 0) {
    result.undecided = true;
  }
  integer rounded;
  mpfr_get_z(rounded.get(), y.get(), MPFR_RNDN);
  integer largest;
  set_raw(largest.get(), std::numeric_limits<std::int64_t>::max());
  integer lowest;
  set_raw(lowest.get(), std::numeric_limits<std::int64_t>::min());
  // tan is the one unbounded function here, so its values near a pole are what can leave the
  // range. The comparison is made on GMP integers, before to_int64, which needs a value within 64
  // bits.
  if (mpz_cmp(rounded.get(), largest.get()) > 0) {
    result.raw = std::numeric_limits<std::int64_t>::max();
    result.empty = true;
  } else if (mpz_cmp(rounded.get(), lowest.get()) < 0) {
    result.raw = std::numeric_limits<std::int64_t>::min();
    result.empty = true;
  } else {
    result.raw = to_int64(rounded.get());
  }
  return result;
}

// Scaling by a power of two is exact, so mpfr_get_z does the only rounding. With shift = 32 this
// is the magnitude of the raw result before clamping; a larger shift exposes further bits of the
// stored value.
void circular_value::scaled_magnitude(int shift, integer& out) const {
  binary_float y(working_precision);
  mpfr_abs(y.get(), value_.get(), MPFR_RNDN);
  mpfr_mul_2si(y.get(), y.get(), shift, MPFR_RNDN);
  mpfr_get_z(out.get(), y.get(), MPFR_RNDN);
}

reference_result reference(circular_function f, std::int64_t a, std::int64_t b) {
  return circular_value(f, a, b).rounded();
}

}  // namespace oracle
