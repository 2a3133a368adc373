// The oracle of fixed_point_model.hpp in GMP's integers and MPFR: every result is an exact
// quotient numerator / denominator of integers, rounded once and fitted once.

#include "oracle/models/fixed_point_model.hpp"

#include <cfloat>
#include <cstdint>

#include "oracle/models/fixed_point_stored.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/models/quotient_rounding.hpp"

namespace oracle::fixed_point_reference {

// The value of pattern v: its storage integer, V * 2^F.
void set_stored(integer& n, const fixed_format& f, std::uint64_t v) {
  v &= f.mask();
  if (f.is_signed && f.width < 64 && (v >> (f.width - 1)) != 0) v |= ~f.mask();  // sign-extended
  if (f.is_signed) {
    n.set_signed_pattern(v);
  } else {
    n.set_unsigned(v);
  }
}

// The integer as a stored value of format f.
bounded_answer fitted(const fixed_format& f, const integer& stored) {
  integer lowest;
  integer highest;
  set_stored(lowest, f, f.lowest_pattern());
  set_stored(highest, f, f.highest_pattern());
  bounded_answer answer;
  answer.wrapped = stored.low_64_bits() & f.mask();
  if (mpz_cmp(stored.get(), lowest.get()) < 0) {
    answer.overflow = true;
    answer.saturated = f.lowest_pattern();
  } else if (mpz_cmp(stored.get(), highest.get()) > 0) {
    answer.overflow = true;
    answer.saturated = f.highest_pattern();
  } else {
    answer.saturated = answer.wrapped;
  }
  return answer;
}

namespace {

// numerator / denominator, a stored value of f, rounded and fitted.
bounded_answer rounded_and_fitted(const fixed_format& f, integer& numerator,
                                  const integer& denominator, direction d) {
  round_quotient(numerator.get(), numerator.get(), denominator.get(), d);
  return fitted(f, numerator);
}

// numerator * 2^power (any power), a stored value of f, rounded and fitted. A power beyond
// ±200 gives what ±200 gives (the numerators here are below 2^128): a multiple of 2^200 is 0
// modulo 2^64 and beyond every range, and below 2^-72 of a unit the quotient is 0 or -1 with a
// rest below one half either way. That keeps counts such as INT_MAX from making numbers of
// 2^31 bits.
bounded_answer scaled(const fixed_format& f, integer& numerator, long power, direction d) {
  constexpr long far = 200;
  power = power > far ? far : power < -far ? -far : power;
  if (power >= 0) {
    mpz_mul_2exp(numerator.get(), numerator.get(), static_cast<mp_bitcnt_t>(power));
    return fitted(f, numerator);
  }
  integer denominator(1);
  mpz_mul_2exp(denominator.get(), denominator.get(), static_cast<mp_bitcnt_t>(-power));
  return rounded_and_fitted(f, numerator, denominator, d);
}

bounded_answer no_result(const fixed_format& f, int sign) {
  return {0, sign == 0 ? 0 : sign < 0 ? f.lowest_pattern() : f.highest_pattern(), true};
}

}  // namespace

bounded_answer sum(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  mpz_add(x.get(), x.get(), y.get());
  return fitted(f, x);
}

bounded_answer difference(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  mpz_sub(x.get(), x.get(), y.get());
  return fitted(f, x);
}

bounded_answer negation(const fixed_format& f, std::uint64_t v) {
  integer x;
  set_stored(x, f, v);
  mpz_neg(x.get(), x.get());
  return fitted(f, x);
}

// (Sa / 2^F) * (Sb / 2^F) = Sa * Sb / 2^2F: stored Sa * Sb / 2^F.
bounded_answer product(const fixed_format& f, std::uint64_t a, std::uint64_t b, direction d) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  mpz_mul(x.get(), x.get(), y.get());
  return scaled(f, x, -f.fraction_bits, d);
}

// Sa * Sb / 2^2F + Sc / 2^F: stored (Sa * Sb + Sc * 2^F) / 2^F.
bounded_answer product_sum(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t c,
                           direction d) {
  integer x;
  integer y;
  integer z;
  set_stored(x, f, a);
  set_stored(y, f, b);
  set_stored(z, f, c);
  mpz_mul(x.get(), x.get(), y.get());
  mpz_mul_2exp(z.get(), z.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  mpz_add(x.get(), x.get(), z.get());
  return scaled(f, x, -f.fraction_bits, d);
}

// The same in units 2^-2F, every term exact, then one rounding.
bounded_answer exact_sum(const fixed_format& f, const std::uint64_t* values, std::size_t count,
                         const std::uint64_t* left, const std::uint64_t* right,
                         std::size_t products, direction d) {
  integer total(0);
  integer term;
  integer other;
  for (std::size_t i = 0; values != nullptr && i < count; ++i) {
    set_stored(term, f, values[i]);
    mpz_mul_2exp(term.get(), term.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
    mpz_add(total.get(), total.get(), term.get());
  }
  for (std::size_t i = 0; left != nullptr && right != nullptr && i < products; ++i) {
    set_stored(term, f, left[i]);
    set_stored(other, f, right[i]);
    mpz_addmul(total.get(), term.get(), other.get());
  }
  return scaled(f, total, -f.fraction_bits, d);
}

// (Sa / 2^F) / (Sb / 2^F): stored Sa * 2^F / Sb.
bounded_answer quotient(const fixed_format& f, std::uint64_t a, std::uint64_t b, direction d) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  if (mpz_sgn(y.get()) == 0) return no_result(f, mpz_sgn(x.get()));
  mpz_mul_2exp(x.get(), x.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  if (mpz_sgn(y.get()) < 0) {
    mpz_neg(x.get(), x.get());
    mpz_neg(y.get(), y.get());
  }
  return rounded_and_fitted(f, x, y, d);
}

bounded_answer shift(const fixed_format& f, std::uint64_t v, long count, direction d) {
  integer x;
  set_stored(x, f, v);
  return scaled(f, x, count, d);
}

// S / 2^Ffrom = T / 2^Fto: stored T = S * 2^(Fto - Ffrom).
bounded_answer conversion(const fixed_format& from, const fixed_format& to, std::uint64_t v,
                          direction d) {
  integer x;
  set_stored(x, from, v);
  return scaled(to, x, to.fraction_bits - from.fraction_bits, d);
}

bounded_answer from_integer(const fixed_format& to, bool negative, std::uint64_t magnitude) {
  integer x(magnitude);
  if (negative) mpz_neg(x.get(), x.get());
  mpz_mul_2exp(x.get(), x.get(), static_cast<mp_bitcnt_t>(to.fraction_bits));
  return fitted(to, x);
}

namespace {

// x * 2^F from a number that MPFR holds exactly: x = m * 2^e with an integer m.
bounded_answer from_floating_value(const fixed_format& to, const binary_float& x, direction d) {
  if (mpfr_nan_p(x.get())) return no_result(to, 0);
  if (mpfr_inf_p(x.get())) return no_result(to, mpfr_sgn(x.get()));
  if (mpfr_zero_p(x.get())) return fitted(to, integer());
  integer m;
  const mpfr_exp_t e = mpfr_get_z_2exp(m.get(), x.get());
  return scaled(to, m, static_cast<long>(e) + to.fraction_bits, d);
}

// V = S / 2^F rounded to nearest even at the precision of value.
void set_exact_value(binary_float& value, const fixed_format& f, std::uint64_t v) {
  integer x;
  set_stored(x, f, v);
  mpfr_set_z_2exp(value.get(), x.get(), -f.fraction_bits, MPFR_RNDN);
}

}  // namespace

bounded_answer from_floating(const fixed_format& to, double x, direction d) {
  binary_float value(DBL_MANT_DIG);
  mpfr_set_d(value.get(), x, MPFR_RNDN);  // exact
  return from_floating_value(to, value, d);
}

bounded_answer from_floating(const fixed_format& to, long double x, direction d) {
  binary_float value(LDBL_MANT_DIG);
  mpfr_set_ld(value.get(), x, MPFR_RNDN);  // exact
  return from_floating_value(to, value, d);
}

float to_float(const fixed_format& f, std::uint64_t v) {
  binary_float value(FLT_MANT_DIG);
  set_exact_value(value, f, v);
  return mpfr_get_flt(value.get(), MPFR_RNDN);  // exact: 24 bits, within float's range
}

double to_double(const fixed_format& f, std::uint64_t v) {
  binary_float value(DBL_MANT_DIG);
  set_exact_value(value, f, v);
  return mpfr_get_d(value.get(), MPFR_RNDN);
}

long double to_long_double(const fixed_format& f, std::uint64_t v) {
  binary_float value(LDBL_MANT_DIG);
  set_exact_value(value, f, v);
  return mpfr_get_ld(value.get(), MPFR_RNDN);
}

// sqrt(S / 2^F) * 2^F = sqrt(S * 2^F): the integer root r and its rest S * 2^F - r^2. The root
// lies above r + 1/2 exactly when the rest exceeds r, since (r + 1/2)^2 = r^2 + r + 1/4.
bounded_answer square_root(const fixed_format& f, std::uint64_t v, direction d) {
  integer x;
  set_stored(x, f, v);
  if (mpz_sgn(x.get()) < 0) return {0, 0, true};
  mpz_mul_2exp(x.get(), x.get(), static_cast<mp_bitcnt_t>(f.fraction_bits));
  integer root;
  integer rest;
  mpz_sqrtrem(root.get(), rest.get(), x.get());
  bool up = false;
  if (mpz_sgn(rest.get()) != 0) {
    switch (d) {
      case direction::nearest_even:
        up = mpz_cmp(rest.get(), root.get()) > 0;
        break;
      case direction::up:
        up = true;
        break;
      case direction::toward_zero:
      case direction::down:
        break;
    }
  }
  if (up) mpz_add_ui(root.get(), root.get(), 1);
  return fitted(f, root);
}

int compare(const fixed_format& f, std::uint64_t a, std::uint64_t b) {
  integer x;
  integer y;
  set_stored(x, f, a);
  set_stored(y, f, b);
  const int order = mpz_cmp(x.get(), y.get());
  return (order > 0) - (order < 0);
}

}  // namespace oracle::fixed_point_reference
