#include "oracle/models/circular_model.hpp"

#include <array>
#include <cstdint>
#include <limits>

#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

constexpr mpfr_prec_t working_precision = 320;
constexpr std::int64_t one = std::int64_t{1} << 32;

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
  if (mpz_cmp(remainder.get(), out) > 0) mpz_add_ui(out, out, 1);
}

// The circular function's value at y's precision (atan2(0, 0) is 0, as MPFR has it).
void evaluate(circular_function f, std::int64_t a, std::int64_t b, mpfr_ptr y) {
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

// k pi/2 * 2^32 rounded, or (k + 1/2) pi/2 * 2^32 with odd_multiple_of_quarter, for
// k < 1367130550 (below 2^63 either way).
std::int64_t raw_near_multiple_of_half_pi(std::uint64_t k, bool odd_multiple_of_quarter) {
  binary_float p(256);
  mpfr_const_pi(p.get(), MPFR_RNDN);
  binary_float m(256);
  mpfr_set_ui(m.get(), static_cast<unsigned long>(2 * k + (odd_multiple_of_quarter ? 1 : 0)),
              MPFR_RNDN);
  mpfr_mul(p.get(), p.get(), m.get(), MPFR_RNDN);
  mpfr_mul_2si(p.get(), p.get(), 32 - 2, MPFR_RNDN);  // (2k + o) pi/4 * 2^32
  return static_cast<std::int64_t>(mpfr_get_sj(p.get(), MPFR_RNDN));
}

std::int64_t signed_offset(case_random& random, int max_width) {
  const auto magnitude = static_cast<std::int64_t>(random.of_width(random.between(0, max_width)));
  return random.coin() ? -magnitude : magnitude;
}

std::int64_t any_raw(case_random& random) {
  return static_cast<std::int64_t>(random_raw(random));
}

}  // namespace

std::string_view name_of(root_function f) {
  switch (f) {
    case root_function::sqrt:
      return "sqrt";
    case root_function::cbrt:
      return "cbrt";
    case root_function::hypot:
      return "hypot";
  }
  return "?";
}

std::string_view name_of(circular_function f) {
  switch (f) {
    case circular_function::sin:
      return "sin";
    case circular_function::cos:
      return "cos";
    case circular_function::tan:
      return "tan";
    case circular_function::asin:
      return "asin";
    case circular_function::acos:
      return "acos";
    case circular_function::atan:
      return "atan";
    case circular_function::atan2:
      return "atan2";
  }
  return "?";
}

reference_result reference(root_function f, std::int64_t a, std::int64_t b) {
  integer n;
  integer root;
  switch (f) {
    case root_function::sqrt: {
      if (a < 0) return {0, true, false};
      set_raw(n.get(), a);
      mpz_mul_2exp(n.get(), n.get(), 32);
      nearest_square_root(root.get(), n.get());
      return from_root(root.get(), false);
    }
    case root_function::cbrt: {
      set_raw(n.get(), a);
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
    case root_function::hypot: {
      integer y;
      set_raw(n.get(), a);
      set_raw(y.get(), b);
      mpz_mul(n.get(), n.get(), n.get());
      mpz_addmul(n.get(), y.get(), y.get());
      nearest_square_root(root.get(), n.get());
      return from_root(root.get(), false);
    }
  }
  return {};
}

circular_value::circular_value(circular_function f, std::int64_t a, std::int64_t b)
    : function_(f), a_(a), value_(working_precision) {
  evaluate(f, a, b, value_.get());
}

reference_result circular_value::rounded() const {
  reference_result result;
  if ((function_ == circular_function::asin || function_ == circular_function::acos) &&
      (a_ > one || a_ < -one)) {
    result.empty = true;
  }
  binary_float y(working_precision);
  mpfr_mul_2si(y.get(), value_.get(), 32, MPFR_RNDN);
  // The distance from the nearest halfway point.
  binary_float fraction(working_precision);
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

void circular_value::scaled_magnitude(int shift, integer& out) const {
  binary_float y(working_precision);
  mpfr_abs(y.get(), value_.get(), MPFR_RNDN);
  mpfr_mul_2si(y.get(), y.get(), shift, MPFR_RNDN);
  mpfr_get_z(out.get(), y.get(), MPFR_RNDN);
}

reference_result reference(circular_function f, std::int64_t a, std::int64_t b) {
  return circular_value(f, a, b).rounded();
}

arguments random_arguments(root_function f, case_random& random) {
  arguments args{any_raw(random), any_raw(random)};
  if (!random.chance(1, 4)) return args;
  // Near a rounding boundary: the raw value whose root is nearest (r + 1/2) for a random r.
  integer r;
  integer n;
  switch (f) {
    case root_function::sqrt: {
      // (2r + 1)^2 / 4 / 2^32 for r below 2^47.
      const std::uint64_t rr = random.bits(random.between(1, 47));
      r.set_unsigned(2 * rr + 1);
      mpz_mul(n.get(), r.get(), r.get());
      mpz_fdiv_q_2exp(n.get(), n.get(), 34);
      args.a = to_int64(n.get()) + signed_offset(random, 2);
      if (args.a < 0) args.a = 0;
      break;
    }
    case root_function::cbrt: {
      // (2r + 1)^3 / 8 / 2^64 for r below 2^42.
      const std::uint64_t rr = random.bits(random.between(1, 42));
      r.set_unsigned(2 * rr + 1);
      mpz_pow_ui(n.get(), r.get(), 3);
      mpz_fdiv_q_2exp(n.get(), n.get(), 67);
      args.a = to_int64(n.get()) + signed_offset(random, 2);
      if (random.coin()) args.a = -args.a;
      break;
    }
    case root_function::hypot: {
      // x = floor(sqrt((r + 1/2)^2 - y^2)) for a random y and r above it.
      const std::uint64_t y = random.bits(random.between(1, 62));
      const std::uint64_t rr = y + random.bits(random.between(1, 61));
      r.set_unsigned(2 * rr + 1);
      mpz_mul(n.get(), r.get(), r.get());
      integer y2;
      y2.set_unsigned(2 * y);
      mpz_mul(y2.get(), y2.get(), y2.get());
      mpz_sub(n.get(), n.get(), y2.get());
      mpz_fdiv_q_2exp(n.get(), n.get(), 2);
      mpz_sqrt(n.get(), n.get());
      args.a = to_int64(n.get());
      args.b = static_cast<std::int64_t>(y);
      if (random.coin()) args.a = -args.a;
      if (random.coin()) args.b = -args.b;
      break;
    }
  }
  return args;
}

arguments random_arguments(circular_function f, case_random& random) {
  arguments args{any_raw(random), any_raw(random)};
  const std::uint64_t pick = random.below(8);
  switch (f) {
    case circular_function::sin:
    case circular_function::cos:
    case circular_function::tan:
      if (pick < 2) {
        args.a = signed_offset(random, 34);  // near 0, up to 4 in magnitude
      } else if (pick < 6) {
        // Near a multiple of pi/2 (or of pi/4 for tan's threshold tan = 1), the multiple up to
        // the largest argument, the offset of a few units or many.
        const std::uint64_t k = random.below(random.coin() ? 1'367'130'550 : 64);
        const bool quarter = f == circular_function::tan && random.chance(1, 4);
        args.a = raw_near_multiple_of_half_pi(k, quarter);
        const std::int64_t offset = signed_offset(random, random.coin() ? 4 : 40);
        // Stay within the range.
        if (offset < 0 || args.a <= std::numeric_limits<std::int64_t>::max() - offset) {
          args.a += offset;
        }
        if (random.coin()) args.a = -args.a;
      }
      break;
    case circular_function::asin:
    case circular_function::acos:
      if (pick < 3) {
        args.a = static_cast<std::int64_t>(random.below(std::uint64_t{1} << 32 | 1));
      } else if (pick < 5) {
        args.a = one - static_cast<std::int64_t>(random.of_width(random.between(0, 20)));  // near 1
      } else if (pick < 7) {
        args.a = signed_offset(random, 24);  // near 0
      }
      if (pick < 7 && random.coin()) args.a = -args.a;
      break;
    case circular_function::atan:
      if (pick < 3) args.a = signed_offset(random, 40);
      break;
    case circular_function::atan2:
      if (pick == 0) {
        args.a = 0;  // on the x axis
      } else if (pick == 1) {
        args.b = 0;  // on the y axis
      } else if (pick == 2) {
        args.a /= 2;  // near a diagonal
        args.b = (random.coin() ? 1 : -1) * (args.a + signed_offset(random, 8));
      } else if (pick == 3) {
        args.a = signed_offset(random, 20);  // tiny components
        args.b = signed_offset(random, 20);
      }
      break;
  }
  return args;
}

}  // namespace oracle
