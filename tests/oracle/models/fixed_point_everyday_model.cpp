// The oracle of fixed_point_everyday_model.hpp in GMP's integers: every value is a stored
// integer (a number of units 2^-F), every rounding one rounding of an exact quotient.

#include "oracle/models/fixed_point_everyday_model.hpp"

#include <cstdint>

#include "oracle/models/fixed_point_stored.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/models/quotient_rounding.hpp"

namespace oracle::everyday_reference {

namespace {

using fixed_point_reference::fitted;
using fixed_point_reference::set_stored;

// n = 2^power.
void set_power_of_two(integer& n, int power) {
  mpz_set_ui(n.get(), 1);
  mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(power));
}

// A stated value where the checked form gives nothing.
bounded_answer no_result(std::uint64_t pattern) {
  // The pattern fills both value fields, and overflow is set to say that there is no result, not
  // that something was too large.
  return {pattern, pattern, true};
}

// The bound of the sign of s (0 for 0): what a division by 0 gives.
std::uint64_t bound_of_sign(const fixed_format& f, int s) {
  return s == 0 ? 0 : s < 0 ? f.lowest_pattern() : f.highest_pattern();
}

}  // namespace

// Divides by 2^F to count whole units, then multiplies back. With F = 8, -2.5 is stored as -640
// and the unit is 256: floor gives -3, ceil and trunc -2, nearest_away (640 + 128) / 256 = 3 and
// so -3, nearest_even -2.
bounded_answer to_integer(const fixed_format& f, std::uint64_t v, integer_direction d) {
  integer x;
  set_stored(x, f, v);
  integer unit;
  set_power_of_two(unit, f.fraction_bits);
  integer q;
  switch (d) {
    case integer_direction::floor:
      mpz_fdiv_q(q.get(), x.get(), unit.get());
      break;
    case integer_direction::ceil:
      mpz_cdiv_q(q.get(), x.get(), unit.get());
      break;
    case integer_direction::trunc:
      mpz_tdiv_q(q.get(), x.get(), unit.get());
      break;
    case integer_direction::nearest_away: {
      // trunc((|x| + unit / 2) / unit) with x's sign.
      integer m;
      mpz_abs(m.get(), x.get());
      integer half;
      mpz_fdiv_q_2exp(half.get(), unit.get(), 1);
      if (f.fraction_bits == 0) mpz_set_ui(half.get(), 0);
      mpz_add(m.get(), m.get(), half.get());
      mpz_tdiv_q(q.get(), m.get(), unit.get());
      if (mpz_sgn(x.get()) < 0) mpz_neg(q.get(), q.get());
      break;
    }
    case integer_direction::nearest_even:
      round_quotient(q.get(), x.get(), unit.get(), direction::nearest_even);
      break;
  }
  // Back to stored units. Rounding up can pass the top of the format, as ceil does for a highest
  // value with a nonzero fraction, so the product still has to be fitted.
  mpz_mul(q.get(), q.get(), unit.get());
  return fitted(f, q);
}

bounded_answer fraction(const fixed_format& f, std::uint64_t v) {
  integer x;
  set_stored(x, f, v);
  // The remainder of a floor division is never negative: with F = 8, -2.25 is stored as -576 and
  // leaves 192, which is 0.75.
  mpz_fdiv_r_2exp(x.get(), x.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  return fitted(f, x);
}

bounded_answer signed_fraction(const fixed_format& f, std::uint64_t v) {
  integer x;
  set_stored(x, f, v);
  // The remainder of a truncating division keeps the sign of x: -576 leaves -64, which is -0.25.
  mpz_tdiv_r_2exp(x.get(), x.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  return fitted(f, x);
}

bounded_answer truncated_remainder(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  if (mpz_sgn(y.get()) == 0) return no_result(a & f.mask());
  // Both operands are in units of 2^-F, so the remainder of the stored integers is the stored
  // remainder, with the sign of the dividend: -7 and 3 give -1.
  mpz_tdiv_r(x.get(), x.get(), y.get());
  return fitted(f, x);
}

std::uint64_t remainder_by_integer(const fixed_format& f, std::uint64_t a, bool negative,
                                   std::uint64_t magnitude) {
  integer x;
  set_stored(x, f, a);
  integer n(magnitude);
  if (magnitude == 0) return a & f.mask();
  if (negative) mpz_neg(n.get(), n.get());
  // Brings the integer to units of 2^-F. It need not be representable in the format, since GMP
  // holds the product in full.
  mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  mpz_tdiv_r(x.get(), x.get(), n.get());
  // The remainder has the sign of x and is no larger in magnitude, so it fits and the wrapped
  // pattern is the value itself.
  return fitted(f, x).wrapped;
}

nearest_remainder_answer nearest_remainder(const fixed_format& f, std::uint64_t a,
                                           std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  if (mpz_sgn(y.get()) == 0) return {no_result(a & f.mask()), false, 0};
  // n = x / y rounded to nearest even: round_quotient wants a positive denominator.
  integer n;
  integer numerator;
  integer denominator;
  mpz_set(numerator.get(), x.get());
  mpz_abs(denominator.get(), y.get());
  // Moving the divisor's sign to the numerator leaves the quotient unchanged. For 7 and -2 it
  // becomes -7 / 2 = -3.5, which rounds to -4, and the rest is 7 - (-4)(-2) = -1.
  if (mpz_sgn(y.get()) < 0) mpz_neg(numerator.get(), numerator.get());
  round_quotient(n.get(), numerator.get(), denominator.get(), direction::nearest_even);
  integer rest;
  mpz_mul(rest.get(), n.get(), y.get());
  mpz_sub(rest.get(), x.get(), rest.get());
  // The quotient's sign is read before mpz_abs overwrites n, and a negative quotient that rounds
  // to 0 reports false. The rest can be negative for positive operands (7 and 4 give n = 2 and
  // -1), which an unsigned format cannot hold.
  nearest_remainder_answer answer{fitted(f, rest), mpz_sgn(n.get()) < 0, 0};
  mpz_abs(n.get(), n.get());
  mpz_fdiv_r_2exp(n.get(), n.get(), 31);
  answer.quotient_low_bits = mpz_get_ui(n.get());
  return answer;
}

bounded_answer euclidean_quotient(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  if (mpz_sgn(y.get()) == 0) return no_result(bound_of_sign(f, mpz_sgn(x.get())));
  // q = sign(y) floor(x / |y|) leaves x - q y = x mod |y| in [0, |y|).
  integer q;
  integer divisor;
  mpz_abs(divisor.get(), y.get());
  // For x = -7 and y = -2, floor(-7 / 2) = -4 becomes q = 4, which leaves -7 - 4 * (-2) = 1.
  mpz_fdiv_q(q.get(), x.get(), divisor.get());
  if (mpz_sgn(y.get()) < 0) mpz_neg(q.get(), q.get());
  // q counts whole numbers, so it is scaled to stored units; a divisor below 1 in magnitude can
  // take it out of range.
  mpz_mul_2exp(q.get(), q.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  return fitted(f, q);
}

bounded_answer euclidean_remainder(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  if (mpz_sgn(y.get()) == 0) return no_result(a & f.mask());
  mpz_abs(y.get(), y.get());
  // The result lies in [0, |y|), so it fits even for the lowest y of a signed format: at width 8,
  // -1 modulo 128 is 127.
  mpz_fdiv_r(x.get(), x.get(), y.get());
  return fitted(f, x);
}

bounded_answer lerp(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t t,
                    direction d) {
  integer x;
  integer y;
  integer weight;
  set_stored(x, f, a);
  set_stored(y, f, b);
  set_stored(weight, f, t);
  // (x 2^F + t (y - x)) / 2^F.
  integer exact;
  // Nothing is rounded before the final division, and t is not limited to [0, 1]. With F = 8, a =
  // 1.0, b = 2.0 and t = 0.25: (512 - 256) * 64 + 256 * 256 = 81920, and 81920 / 256 = 320, which
  // is 1.25.
  mpz_sub(exact.get(), y.get(), x.get());
  mpz_mul(exact.get(), exact.get(), weight.get());
  integer scaled;
  mpz_mul_2exp(scaled.get(), x.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  mpz_add(exact.get(), exact.get(), scaled.get());
  integer unit;
  set_power_of_two(unit, f.fraction_bits);
  round_quotient(exact.get(), exact.get(), unit.get(), d);
  return fitted(f, exact);
}

bounded_answer inv_lerp(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t v,
                        direction d) {
  integer x;
  integer y;
  integer z;
  set_stored(x, f, a);
  set_stored(y, f, b);
  set_stored(z, f, v);
  integer numerator;
  integer denominator;
  mpz_sub(numerator.get(), z.get(), x.get());
  mpz_sub(denominator.get(), y.get(), x.get());
  // Equal ends leave no interval to measure: the answer is the bound on the side of a where v
  // lies, or 0 when v equals a.
  if (mpz_sgn(denominator.get()) == 0) {
    return no_result(bound_of_sign(f, mpz_sgn(numerator.get())));
  }
  // Negating both keeps the quotient and its sign, so a directed rounding still goes the right
  // way.
  if (mpz_sgn(denominator.get()) < 0) {
    mpz_neg(numerator.get(), numerator.get());
    mpz_neg(denominator.get(), denominator.get());
  }
  // The units cancel in the quotient, so one factor 2^F restores them. With F = 8, a = 1, b = 3
  // and v = 1.5: 128 * 256 / 512 = 64, which is 0.25.
  mpz_mul_2exp(numerator.get(), numerator.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  round_quotient(numerator.get(), numerator.get(), denominator.get(), d);
  return fitted(f, numerator);
}

std::uint64_t midpoint(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  integer sum;
  mpz_add(sum.get(), x.get(), y.get());
  // An odd sum is rounded towards a: stored values 1 and 4 give 2, while 4 and 1 give 3. The
  // result lies between the two operands, so it fits.
  if (mpz_cmp(x.get(), y.get()) <= 0) {
    mpz_fdiv_q_2exp(sum.get(), sum.get(), 1);
  } else {
    mpz_cdiv_q_2exp(sum.get(), sum.get(), 1);
  }
  return fitted(f, sum).wrapped;
}

bounded_answer distance(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  mpz_sub(x.get(), x.get(), y.get());
  mpz_abs(x.get(), x.get());
  // In a signed format the distance can exceed the highest value: at width 8, from -128 to 127 is
  // 255.
  return fitted(f, x);
}

std::uint64_t unsigned_distance(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  mpz_sub(x.get(), x.get(), y.get());
  mpz_abs(x.get(), x.get());
  // The unsigned format of the same width holds every such distance, 255 included, so wrapping
  // loses nothing.
  return fitted({f.width, false, f.fraction_bits}, x).wrapped;
}

bounded_answer copysign(const fixed_format& f, std::uint64_t m, std::uint64_t s) {
  integer x;
  integer y;
  set_stored(x, f, m);
  set_stored(y, f, s);
  // The magnitude of the lowest signed value is one unit too large for the format, and fits again
  // only if the sign taken from s is negative.
  mpz_abs(x.get(), x.get());
  if (mpz_sgn(y.get()) < 0) mpz_neg(x.get(), x.get());
  return fitted(f, x);
}

bounded_answer signum(const fixed_format& f, std::uint64_t v) {
  integer x;
  set_stored(x, f, v);
  integer one;
  set_power_of_two(one, f.fraction_bits);
  mpz_mul_si(one.get(), one.get(), mpz_sgn(x.get()));
  // The value 1 may be out of range itself: in a signed format with width - 1 fraction bits, -1 is
  // the lowest value and +1 does not fit.
  return fitted(f, one);
}

std::uint64_t nextafter(const fixed_format& f, std::uint64_t v, std::uint64_t to) {
  integer x;
  integer y;
  set_stored(x, f, v);
  set_stored(y, f, to);
  // Moves by one stored unit towards the target and never past it, so the result is in range;
  // equal values stay as they are.
  const int order = mpz_cmp(x.get(), y.get());
  if (order < 0) mpz_add_ui(x.get(), x.get(), 1);
  if (order > 0) mpz_sub_ui(x.get(), x.get(), 1);
  return fitted(f, x).wrapped;
}

bounded_answer reciprocal(const fixed_format& f, std::uint64_t v, direction d) {
  integer x;
  set_stored(x, f, v);
  // Zero has no sign in a stored integer, so the stated value is the upper bound.
  if (mpz_sgn(x.get()) == 0) return no_result(f.highest_pattern());
  // 2^(2F) / x in units.
  integer numerator;
  // With F = 8, 4.0 is stored as 1024, and 2^16 / 1024 = 64, which is 0.25.
  set_power_of_two(numerator, 2 * f.fraction_bits);
  if (mpz_sgn(x.get()) < 0) {
    mpz_neg(numerator.get(), numerator.get());
    mpz_neg(x.get(), x.get());
  }
  round_quotient(numerator.get(), numerator.get(), x.get(), d);
  return fitted(f, numerator);
}

}  // namespace oracle::everyday_reference
