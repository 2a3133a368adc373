#pragma once

// Owning wrappers for GMP and MPFR numbers and exact moves between them and 64-bit words, for
// the oracles only.

#include <cstdint>

#include <gmp.h>
#define MPFR_USE_INTMAX_T 1
#include <mpfr.h>

namespace oracle {

class integer {
 public:
  integer() { mpz_init(value_); }
  explicit integer(std::uint64_t v) : integer() { set_unsigned(v); }
  ~integer() { mpz_clear(value_); }
  integer(const integer&) = delete;
  integer& operator=(const integer&) = delete;

  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

  void set_unsigned(std::uint64_t v) { mpz_import(value_, 1, -1, sizeof v, 0, 0, &v); }
  // The two's-complement pattern read as signed.
  void set_signed_pattern(std::uint64_t pattern) {
    if ((pattern >> 63) == 0) {
      set_unsigned(pattern);
    } else {
      set_unsigned(0 - pattern);  // the magnitude, 2^63 for the most negative pattern
      mpz_neg(value_, value_);
    }
  }
  // The value modulo 2^64, as a pattern.
  std::uint64_t low_64_bits() const {
    integer reduced;
    mpz_fdiv_r_2exp(reduced.get(), value_, 64);  // in [0, 2^64)
    std::uint64_t bits = 0;
    mpz_export(&bits, nullptr, -1, sizeof bits, 0, 0, reduced.get());
    return bits;
  }

 private:
  mpz_t value_;
};

class rational {
 public:
  rational() { mpq_init(value_); }
  ~rational() { mpq_clear(value_); }
  rational(const rational&) = delete;
  rational& operator=(const rational&) = delete;

  mpq_ptr get() { return value_; }
  mpq_srcptr get() const { return value_; }

 private:
  mpq_t value_;
};

class binary_float {
 public:
  explicit binary_float(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~binary_float() { mpfr_clear(value_); }
  binary_float(const binary_float&) = delete;
  binary_float& operator=(const binary_float&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

 private:
  mpfr_t value_;
};

}  // namespace oracle
