// The arguments of the roots and the circular functions: anywhere; for the roots, values whose
// root lies near a halfway point (and powers of two for rsqrt); for the circular functions, near 0,
// near multiples of pi/2 for large arguments (sin, cos, tan), within a few units of tan's poles and
// saturation thresholds, near the domain's ends (asin, acos), on and near the axes and the
// diagonals (atan2), and outside the domain.

#include <cstdint>
#include <limits>

#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

constexpr std::int64_t one = std::int64_t{1} << 32;

// n, which lies in [0, 2^63), as a raw value.
std::int64_t non_negative_raw(const integer& n) {
  return static_cast<std::int64_t>(n.low_64_bits());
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

arguments random_root_arguments(elementary_function f, case_random& random) {
  arguments args{any_raw(random), any_raw(random)};
  if (!random.chance(1, 4)) return args;
  // Near a rounding boundary: the raw value whose root is nearest (r + 1/2) for a random r.
  integer r;
  integer n;
  switch (f) {
    case elementary_function::sqrt: {
      // (2r + 1)^2 / 4 / 2^32 for r below 2^47.
      const std::uint64_t rr = random.bits(random.between(1, 47));
      r.set_unsigned(2 * rr + 1);
      mpz_mul(n.get(), r.get(), r.get());
      mpz_fdiv_q_2exp(n.get(), n.get(), 34);
      args.a = non_negative_raw(n) + signed_offset(random, 2);
      if (args.a < 0) args.a = 0;
      break;
    }
    case elementary_function::cbrt: {
      // (2r + 1)^3 / 8 / 2^64 for r below 2^42.
      const std::uint64_t rr = random.bits(random.between(1, 42));
      r.set_unsigned(2 * rr + 1);
      mpz_pow_ui(n.get(), r.get(), 3);
      mpz_fdiv_q_2exp(n.get(), n.get(), 67);
      args.a = non_negative_raw(n) + signed_offset(random, 2);
      if (random.coin()) args.a = -args.a;
      break;
    }
    case elementary_function::hypot: {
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
      args.a = non_negative_raw(n);
      args.b = static_cast<std::int64_t>(y);
      if (random.coin()) args.a = -args.a;
      if (random.coin()) args.b = -args.b;
      break;
    }
    case elementary_function::rsqrt: {
      // Next to floor(2^98 / (2r + 1)^2) for r from 2^17 (V near 2^63) to 2^48 (V near 1), where
      // the root is nearest r + 1/2; or a power of two (of 4: exact).
      if (random.coin()) {
        r.set_unsigned(2 * (random.bits(random.between(18, 48)) | (std::uint64_t{1} << 17)) + 1);
        mpz_mul(r.get(), r.get(), r.get());
        n.set_unsigned(1);
        mpz_mul_2exp(n.get(), n.get(), 98);
        mpz_fdiv_q(n.get(), n.get(), r.get());
        if (mpz_sizeinbase(n.get(), 2) > 63) break;
        args.a = non_negative_raw(n) + signed_offset(random, 2);
      } else {
        args.a = (std::int64_t{1} << random.between(0, 62)) + signed_offset(random, 1);
      }
      if (args.a <= 0) args.a = 1;
      break;
    }
    default:
      break;
  }
  return args;
}

arguments random_circular_arguments(circular_function f, case_random& random) {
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
    case circular_function::sinpi:
    case circular_function::cospi:
      if (pick < 2) {
        args.a = signed_offset(random, 34);  // near 0, up to 4 in magnitude
      } else if (pick < 6) {
        // Near a multiple of 1/4 (the multiples of 1/2 exact, the odd ones +-sqrt(2)/2), up to
        // the largest argument, the offset of a few units or many.
        args.a = static_cast<std::int64_t>(random.bits(random.coin() ? 33 : 6) << 30) +
                 signed_offset(random, random.coin() ? 2 : 30);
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
