#pragma once

// The rounding of an exact quotient of GMP integers to an integer, in each direction of the
// models.

#include "oracle/models/bounded_model.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

// quotient = numerator / denominator (denominator > 0) rounded to an integer in the direction d.
// quotient may be numerator itself.
inline void round_quotient(mpz_ptr quotient, mpz_srcptr numerator, mpz_srcptr denominator,
                           direction d) {
  integer rest;
  mpz_fdiv_qr(quotient, rest.get(), numerator, denominator);
  if (mpz_sgn(rest.get()) == 0) return;
  bool up = false;
  switch (d) {
    case direction::down:
      break;
    case direction::up:
      up = true;
      break;
    case direction::toward_zero:
      up = mpz_sgn(quotient) < 0;  // the floor of a negative value
      break;
    case direction::nearest_even: {
      mpz_mul_2exp(rest.get(), rest.get(), 1);
      const int against_half = mpz_cmp(rest.get(), denominator);
      up = against_half > 0 || (against_half == 0 && mpz_odd_p(quotient));
      break;
    }
  }
  if (up) mpz_add_ui(quotient, quotient, 1);
}

}  // namespace oracle
