#include "oracle/models/format_elementary_model.hpp"

#include <cstdint>
#include <utility>

#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

using test_support::elementary_function;

// The signed value of a pattern of the format.
std::int64_t value_of(const fixed_format& format, std::uint64_t pattern) {
  if (format.is_signed && format.width < 64 && ((pattern >> (format.width - 1)) & 1) != 0)
    pattern |= ~format.mask();
  return static_cast<std::int64_t>(pattern);
}

// V / 2^F, exactly (64 bits of precision hold every raw value).
void set_value(mpfr_ptr target, const fixed_format& format, std::uint64_t pattern) {
  if (format.is_signed)
    mpfr_set_sj_2exp(target, static_cast<intmax_t>(value_of(format, pattern)),
                     -format.fraction_bits, MPFR_RNDN);
  else
    mpfr_set_uj_2exp(target, static_cast<uintmax_t>(pattern), -format.fraction_bits, MPFR_RNDN);
}

mpfr_rnd_t mpfr_direction(direction d) {
  switch (d) {
    case direction::nearest_even:
      return MPFR_RNDN;
    case direction::toward_zero:
      return MPFR_RNDZ;
    case direction::down:
      return MPFR_RNDD;
    case direction::up:
      return MPFR_RNDU;
  }
  return MPFR_RNDN;
}

format_elementary_answer bound(const fixed_format& format, bool negative, bool in_range = false) {
  return {negative ? format.lowest_pattern() : format.highest_pattern(), in_range, false};
}

// The integer n (of the format's units) as the format's answer: its pattern, or the bound beyond
// the range.
format_elementary_answer fitted(const fixed_format& format, const integer& n, bool in_range) {
  integer top, bottom;
  top.set_unsigned(format.highest_pattern());
  if (format.is_signed) {
    bottom.set_signed_pattern(format.lowest_pattern() | ~format.mask());
  }
  if (mpz_cmp(n.get(), top.get()) > 0) return bound(format, false);
  if (mpz_cmp(n.get(), bottom.get()) < 0) return bound(format, true);
  return {n.low_64_bits() & format.mask(), in_range, false};
}

// f at x (and y) into value at its precision, rounded by mode; the arguments of asin and acos
// outside [-1, 1] taken at the nearer end.
void function_value(elementary_function f, mpfr_ptr value, mpfr_srcptr x, mpfr_srcptr y,
                    mpfr_rnd_t mode) {
  switch (f) {
    case elementary_function::sqrt:
      mpfr_sqrt(value, x, mode);
      break;
    case elementary_function::cbrt:
      mpfr_cbrt(value, x, mode);
      break;
    case elementary_function::hypot:
      mpfr_hypot(value, x, y, mode);
      break;
    case elementary_function::sin:
      mpfr_sin(value, x, mode);
      break;
    case elementary_function::cos:
      mpfr_cos(value, x, mode);
      break;
    case elementary_function::tan:
      mpfr_tan(value, x, mode);
      break;
    case elementary_function::asin:
    case elementary_function::acos: {
      binary_float clamped(64);
      mpfr_set(clamped.get(), x, MPFR_RNDN);
      if (mpfr_cmp_si(x, 1) > 0) mpfr_set_si(clamped.get(), 1, MPFR_RNDN);
      if (mpfr_cmp_si(x, -1) < 0) mpfr_set_si(clamped.get(), -1, MPFR_RNDN);
      if (f == elementary_function::asin)
        mpfr_asin(value, clamped.get(), mode);
      else
        mpfr_acos(value, clamped.get(), mode);
      break;
    }
    case elementary_function::atan:
      mpfr_atan(value, x, mode);
      break;
    case elementary_function::atan2:
      mpfr_atan2(value, x, y, mode);  // atan2(y = x, x = y): the list's order of the arguments
      break;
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
    case elementary_function::rsqrt:
      mpfr_rec_sqrt(value, x, mode);
      break;
    case elementary_function::sinpi:
      mpfr_sinpi(value, x, mode);
      break;
    case elementary_function::cospi:
      mpfr_cospi(value, x, mode);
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
  }
}

// The value rounded to the format in the direction d, from brackets of growing precision.
format_elementary_answer rounded(elementary_function f, const fixed_format& format, direction d,
                                 mpfr_srcptr x, mpfr_srcptr y, bool in_range) {
  for (mpfr_prec_t precision = 128; precision <= 16384; precision *= 2) {
    binary_float low(precision), high(precision);
    function_value(f, low.get(), x, y, MPFR_RNDD);
    function_value(f, high.get(), x, y, MPFR_RNDU);
    if (mpfr_inf_p(high.get()) && mpfr_sgn(high.get()) > 0) return bound(format, false);
    if (mpfr_inf_p(low.get())) return bound(format, true);
    // 2^66 or more in magnitude: beyond every range.
    if (!mpfr_zero_p(low.get()) && mpfr_get_exp(low.get()) > 66)
      return bound(format, mpfr_sgn(low.get()) < 0);
    if (!mpfr_zero_p(high.get()) && mpfr_get_exp(high.get()) > 66)
      return bound(format, mpfr_sgn(high.get()) < 0);
    integer low_n, high_n;
    for (auto [v, n] : {std::pair<mpfr_ptr, mpz_ptr>{low.get(), low_n.get()},
                        std::pair<mpfr_ptr, mpz_ptr>{high.get(), high_n.get()}}) {
      binary_float scaled(precision + 64);
      mpfr_mul_2si(scaled.get(), v, format.fraction_bits, MPFR_RNDN);  // exact
      mpfr_rint(scaled.get(), scaled.get(), mpfr_direction(d));
      mpfr_get_z(n, scaled.get(), MPFR_RNDN);
    }
    if (mpz_cmp(low_n.get(), high_n.get()) != 0) continue;
    return fitted(format, low_n, in_range);
  }
  return {0, false, true};
}

// MPFR's widest exponents while a model runs, so that no value of a format's function underflows
// to 0 (e^-2^31 is some 2^-3.1e9, below the default least exponent).
class widest_exponents {
 public:
  widest_exponents() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
    mpfr_set_emin(mpfr_get_emin_min());
    mpfr_set_emax(mpfr_get_emax_max());
  }
  ~widest_exponents() {
    mpfr_set_emin(emin_);
    mpfr_set_emax(emax_);
  }
  widest_exponents(const widest_exponents&) = delete;
  widest_exponents& operator=(const widest_exponents&) = delete;

 private:
  mpfr_exp_t emin_;
  mpfr_exp_t emax_;
};

}  // namespace

format_elementary_answer format_elementary(elementary_function f, const fixed_format& format,
                                           direction d, std::uint64_t a, std::uint64_t b) {
  const widest_exponents exponents;
  binary_float x(64), y(64);
  set_value(x.get(), format, a);
  set_value(y.get(), format, b);
  const int x_sign = mpfr_sgn(x.get());
  switch (f) {
    case elementary_function::sqrt:
      if (x_sign < 0) return {0, false, false};
      break;
    case elementary_function::log:
    case elementary_function::log2:
    case elementary_function::log10:
      if (x_sign <= 0) return bound(format, true);
      break;
    case elementary_function::log1p:
      if (mpfr_cmp_si(x.get(), -1) <= 0) return bound(format, true);
      break;
    case elementary_function::expm1:
      // Below -64, e^x - 1 lies within 2^-92 above -1, closer than any bracket at 16384 bits
      // tells from -1 for x near -2^31; expm1(-64) lies in the same open interval (-1, -1 +
      // 2^-66), which holds neither a multiple of 2^-F nor a midpoint for F up to 64, so it rounds
      // the same way in every direction.
      if (mpfr_cmp_si(x.get(), -64) < 0) mpfr_set_si(x.get(), -64, MPFR_RNDN);
      break;
    case elementary_function::rsqrt:
      if (x_sign <= 0) return bound(format, false);
      break;
    case elementary_function::tanh:
      // Beyond +-64, tanh lies within 2^-183 of +-1, closer than a bracket at 16384 bits tells
      // from +-1 for |x| near 2^31; tanh(+-64) lies in the same open interval, which holds
      // neither a multiple of 2^-F nor a midpoint for F up to 64, so it rounds the same way.
      if (mpfr_cmp_si(x.get(), 64) > 0) mpfr_set_si(x.get(), 64, MPFR_RNDN);
      if (mpfr_cmp_si(x.get(), -64) < 0) mpfr_set_si(x.get(), -64, MPFR_RNDN);
      break;
    case elementary_function::acosh:
      if (mpfr_cmp_si(x.get(), 1) < 0) return {0, false, false};
      break;
    case elementary_function::atanh:
      if (mpfr_cmp_si(x.get(), 1) >= 0) return bound(format, false);
      if (mpfr_cmp_si(x.get(), -1) <= 0) return bound(format, true);
      break;
    case elementary_function::exp:
    case elementary_function::exp2:
    case elementary_function::exp10:
      // Below -100 (as far as -2^63 in a 64-bit format without fraction bits, where MPFR's least
      // exponent would make the value 0) the value lies in (0, 2^-100], as exp(-100) does, which
      // holds neither a multiple of 2^-F nor a midpoint for F up to 64: it rounds the same way.
      if (mpfr_cmp_si(x.get(), -100) < 0) mpfr_set_si(x.get(), -100, MPFR_RNDN);
      break;
    case elementary_function::asin:
    case elementary_function::acos:
      if (mpfr_cmp_si(x.get(), 1) > 0 || mpfr_cmp_si(x.get(), -1) < 0)
        return rounded(f, format, d, x.get(), y.get(), false);
      break;
    case elementary_function::atan2:
      if (x_sign == 0 && mpfr_zero_p(y.get())) return {0, true, false};
      break;
    case elementary_function::pow: {
      const int y_sign = mpfr_sgn(y.get());
      if (y_sign == 0) break;  // 1, for every x
      if (x_sign == 0)
        return y_sign > 0 ? format_elementary_answer{0, true, false} : bound(format, false);
      if (x_sign < 0 && !mpfr_integer_p(y.get())) return {0, false, false};
      // Below 2^-200 in magnitude (as far as 2^-(63 * 2^63) in a 64-bit format without fraction
      // bits, where MPFR's least exponent would make the value 0), the value lies in the open
      // interval (0, 2^-200) of its sign, which holds neither a multiple of 2^-F nor a midpoint
      // for F up to 64: it rounds as +-2^-200 does, the sign negative for a negative x and an odd
      // y. y log2 |x| at 64 bits tells that far from -200.
      binary_float exponent(64), half_y(64);
      mpfr_abs(exponent.get(), x.get(), MPFR_RNDN);
      mpfr_log2(exponent.get(), exponent.get(), MPFR_RNDN);
      mpfr_mul(exponent.get(), exponent.get(), y.get(), MPFR_RNDN);
      if (mpfr_cmp_si(exponent.get(), -200) < 0) {
        mpfr_div_2ui(half_y.get(), y.get(), 1, MPFR_RNDN);
        const bool negative = x_sign < 0 && !mpfr_integer_p(half_y.get());
        mpfr_set_si_2exp(x.get(), negative ? -1 : 1, -200, MPFR_RNDN);
        mpfr_set_si(y.get(), 1, MPFR_RNDN);
      }
      break;
    }
    default:
      break;
  }
  return rounded(f, format, d, x.get(), y.get(), true);
}

// Exact where MPFR's roundings down and up agree: the value is then a number of value's
// precision, which no transcendental value and no irrational root is.
format_elementary_value_result format_elementary_value(elementary_function f,
                                                       const fixed_format& format, mpfr_ptr value,
                                                       std::uint64_t a, std::uint64_t b) {
  const widest_exponents exponents;
  binary_float x(64), y(64), high(mpfr_get_prec(value));
  set_value(x.get(), format, a);
  set_value(y.get(), format, b);
  function_value(f, value, x.get(), y.get(), MPFR_RNDD);
  function_value(f, high.get(), x.get(), y.get(), MPFR_RNDU);
  if (!mpfr_number_p(value) || !mpfr_number_p(high.get())) return {false, false};
  return {true, mpfr_equal_p(value, high.get()) != 0};
}

}  // namespace oracle
