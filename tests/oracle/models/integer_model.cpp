// The integer rules of long_fixed in GMP's exact integers and rationals, and to_long_double in
// MPFR.

#include <cfloat>
#include <cstdint>

#include "oracle/models/multiprecision.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

namespace {

// Wraps modulo 2^64, so the pattern of -2^63 is its own negative. The functions below that take
// magnitudes keep it as the unsigned 2^63.
constexpr std::uint64_t negated(std::uint64_t bits) {
  return 0 - bits;
}
constexpr bool top_bit(std::uint64_t bits) {
  return (bits >> 63) != 0;
}

// The lower word comes first. The upper one is widened before the shift, as a 32-bit value cannot
// be shifted by 32.
std::uint64_t pair_at(const record& r, std::size_t first) {
  return (std::uint64_t{r[first + 1]} << 32) | r[first];
}
void set_pair_at(record& r, std::size_t first, std::uint64_t bits) {
  r[first] = static_cast<std::uint32_t>(bits);
  r[first + 1] = static_cast<std::uint32_t>(bits >> 32);
}

// Words 0-2 of a record as an unsigned number, and back (the value below 2^96).
void set_from_words(integer& n, const record& r) {
  // The -1 makes the first word the least significant. Word 3 is not part of the number.
  mpz_import(n.get(), 3, -1, sizeof(std::uint32_t), 0, 0, r.data());
}
void store_words(const integer& n, record& r) {
  // mpz_export writes only the words the number needs, and none for 0, so the others must already
  // be zero. Word 3 of the record is left alone, which reference_wide_div relies on.
  std::array<std::uint32_t, 3> words{};
  mpz_export(words.data(), nullptr, -1, sizeof(std::uint32_t), 0, 0, n.get());
  r[0] = words[0];
  r[1] = words[1];
  r[2] = words[2];
}

std::int32_t as_int32(std::uint64_t low_bits) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low_bits));
}

// An integer that the rules say fits in 32 bits, or its 32-bit wrap.
std::int32_t wrapped_32(const integer& n) {
  return as_int32(n.low_64_bits());
}

// product = the exact product of two signed 64-bit patterns.
void set_exact_product(integer& product, std::uint64_t a, std::uint64_t b) {
  integer va;
  integer vb;
  va.set_signed_pattern(a);
  vb.set_signed_pattern(b);
  mpz_mul(product.get(), va.get(), vb.get());
}

}  // namespace

std::uint64_t reference_product(std::uint64_t a, std::uint64_t b) {
  integer product;
  set_exact_product(product, a, b);
  // The product of two raw values has 64 fraction bits, and dropping 32 restores the format. Floor
  // matters for negative products: raw 1 times raw -1 gives -1, not 0. Whatever exceeds 64 bits is
  // then cut off.
  mpz_fdiv_q_2exp(product.get(), product.get(), 32);  // floor
  return product.low_64_bits();
}

std::uint64_t reference_quotient(std::uint64_t a, std::uint64_t b) {
  integer va;
  integer vb;
  va.set_signed_pattern(a);
  vb.set_signed_pattern(b);
  // Scaling the dividend by 2^32 first leaves the quotient with 32 fraction bits. The divisor must
  // not be 0. Unlike the product this truncates: raw -1 divided by 2.0 is -2^32 / 2^33 and gives
  // 0.
  mpz_mul_2exp(va.get(), va.get(), 32);
  integer quotient;
  mpz_tdiv_q(quotient.get(), va.get(), vb.get());  // toward zero
  return quotient.low_64_bits();
}

std::uint64_t reference_shift(std::uint64_t v, int count) {
  integer value;
  value.set_signed_pattern(v);
  if (count >= 0) {
    mpz_mul_2exp(value.get(), value.get(), static_cast<mp_bitcnt_t>(count));
  } else {
    // A negative count shifts right and rounds toward zero, unlike an arithmetic shift of the
    // pattern: raw -3 with count -1 gives -1, not -2.
    mpz_tdiv_q_2exp(value.get(), value.get(), static_cast<mp_bitcnt_t>(-count));
  }
  return value.low_64_bits();
}

wide_mul_result reference_wide_mul(std::uint64_t a, std::uint64_t b) {
  integer product;
  set_exact_product(product, a, b);
  // mpz_export ignores the sign and would write the magnitude, so a negative product is first
  // brought into [0, 2^128): -1 becomes 128 one bits.
  mpz_fdiv_r_2exp(product.get(), product.get(), 128);  // the two's-complement pattern
  wide_mul_result result;
  mpz_export(result.product.data(), nullptr, -1, sizeof(std::uint32_t), 0, 0, product.get());
  // The operands are left as their magnitudes; the pattern of -2^63 stays as it is.
  result.a_after = top_bit(a) ? negated(a) : a;
  result.b_after = top_bit(b) ? negated(b) : b;
  return result;
}

namespace {

// The sign flags are kept beside the changed records because the quotient's sign depends on them
// after the sign bits themselves are gone.
struct signed_operands {
  bool dividend_negative = false;
  bool divisor_negative = false;
  record dividend{};  // after the sign steps
  record divisor{};
};

signed_operands sign_steps(const division_records& before) {
  // The dividend's sign is the top bit of its word 2, the divisor's the top bit of its word 1.
  signed_operands operands{(before.dividend[2] >> 31) != 0, (before.divisor[1] >> 31) != 0,
                           before.dividend, before.divisor};
  if (operands.dividend_negative) {
    // Only words 1 and 2 are negated and word 0 stays, so this is the negative of the whole 96-bit
    // number only when word 0 is 0.
    set_pair_at(operands.dividend, 1, negated(pair_at(operands.dividend, 1)));
  }
  if (operands.divisor_negative) {
    set_pair_at(operands.divisor, 0, negated(pair_at(operands.divisor, 0)));
  }
  return operands;
}

}  // namespace

// The precondition of reference_wide_div, tested on the same three words, after the sign steps,
// that it divides by. Word 3 does not count.
bool has_nonzero_divisor(const division_records& before) {
  const record divisor = sign_steps(before).divisor;
  return divisor[0] != 0 || divisor[1] != 0 || divisor[2] != 0;
}

division_records reference_wide_div(const division_records& before) {
  const signed_operands operands = sign_steps(before);
  integer numerator;
  integer denominator;
  set_from_words(numerator, operands.dividend);
  set_from_words(denominator, operands.divisor);
  integer quotient;
  integer rest;
  mpz_fdiv_qr(quotient.get(), rest.get(), numerator.get(), denominator.get());

  // Starting from a copy keeps word 3 of each record, which the steps below change only where they
  // say so.
  division_records after = before;
  after.dividend = operands.dividend;
  after.divisor = operands.divisor;
  store_words(quotient, after.quotient);
  if (operands.dividend_negative != operands.divisor_negative) {
    // Only the low 64 bits of the quotient take the sign; word 2 keeps what the unsigned division
    // left there.
    set_pair_at(after.quotient, 0, negated(pair_at(after.quotient, 0)));
  }
  store_words(rest, after.remainder);
  after.remainder[3] &= 0xFFFF0000U;  // digit 6 cleared, digit 7 kept
  // More than 80 bits means that the upper half of the dividend's word 2 is not 0 after the sign
  // steps.
  if (mpz_sizeinbase(numerator.get(), 2) > 80) after.divisor[3] &= 0xFFFF0000U;
  return after;
}

integer_conversions reference_integer_conversions(std::uint64_t raw) {
  integer numerator;
  numerator.set_signed_pattern(raw);
  rational value;  // V / 2^32
  mpz_set(mpq_numref(value.get()), numerator.get());
  mpz_set_ui(mpq_denref(value.get()), 1);
  mpz_mul_2exp(mpq_denref(value.get()), mpq_denref(value.get()), 32);
  // GMP's rational functions expect lowest terms; mpq_equal below compares numerators and
  // denominators directly.
  mpq_canonicalize(value.get());

  integer_conversions result;
  integer n;
  // The three divisions differ only in direction: for -1.5 they give -1 truncated, -2 floored and
  // -1 as the ceiling.
  mpz_tdiv_q(n.get(), mpq_numref(value.get()), mpq_denref(value.get()));
  result.truncated = wrapped_32(n);
  mpz_fdiv_q(n.get(), mpq_numref(value.get()), mpq_denref(value.get()));
  result.floored = wrapped_32(n);
  mpz_cdiv_q(n.get(), mpq_numref(value.get()), mpq_denref(value.get()));
  result.ceiling = wrapped_32(n);  // 2^31 for values above 2147483647 wraps to -2^31

  // Halves away from zero: the floor of |v| + 1/2, with the sign of v.
  rational magnitude_plus_half;
  mpq_abs(magnitude_plus_half.get(), value.get());
  rational half;
  mpq_set_ui(half.get(), 1, 2);
  mpq_add(magnitude_plus_half.get(), magnitude_plus_half.get(), half.get());
  mpz_fdiv_q(n.get(), mpq_numref(magnitude_plus_half.get()), mpq_denref(magnitude_plus_half.get()));
  // The floor was taken of the magnitude, so -2.5 gives 3 and then -3.
  if (mpq_sgn(value.get()) < 0) mpz_neg(n.get(), n.get());
  result.rounded = wrapped_32(n);

  // Outside -2147483647.5 <= v < 2147483647.5 the addition or subtraction of one half wraps.
  rational bound;
  mpq_set_ui(bound.get(), 4294967295UL, 2);  // 2147483647.5
  if (mpq_cmp(value.get(), bound.get()) > 0) {
    // Above the bound the sum passes 2^31 and wraps: 2147483647.75 + 0.5 becomes -2147483647.75,
    // which truncates to -2147483647. Exactly at the bound the sum is 2^31 and wraps to INT32_MIN.
    result.rounded = -2147483647;
  } else if (mpq_equal(value.get(), bound.get()) != 0) {
    result.rounded = INT32_MIN;
  }
  mpq_neg(bound.get(), bound.get());
  // Below the negative bound the subtraction wraps to the positive side: -2147483647.75 - 0.5
  // becomes 2147483647.75 and gives INT32_MAX. The value -2^31 itself is excluded and keeps the
  // -2147483648 found above.
  if (mpq_cmp(value.get(), bound.get()) < 0 && mpq_cmp_si(value.get(), INT32_MIN, 1) > 0) {
    result.rounded = INT32_MAX;
  }
  return result;
}

std::uint64_t reference_abs(std::uint64_t raw) {
  return top_bit(raw) ? negated(raw) : raw;
}

namespace {

// Rounds w / 4294967295 and then i + that quotient to `precision` bits, nearest even.
void to_long_double_at(std::uint64_t raw, int precision, binary_float& result) {
  const std::uint64_t magnitude = reference_abs(raw);
  const auto integer_word = static_cast<unsigned long>(magnitude >> 32);
  const auto fraction_word = static_cast<unsigned long>(magnitude & 0xFFFFFFFFU);
  binary_float quotient(precision);
  mpfr_set_ui(result.get(), fraction_word, MPFR_RNDN);  // exact: result has 53 bits or more
  // The divisor is 2^32 - 1, not 2^32, so a fraction word of 0xFFFFFFFF counts as a whole 1. The
  // quotient and the sum are rounded separately, and joining them into one step could change the
  // last bit.
  mpfr_div_ui(quotient.get(), result.get(), 4294967295UL, MPFR_RNDN);
  mpfr_add_ui(result.get(), quotient.get(), integer_word, MPFR_RNDN);
  if (top_bit(raw)) mpfr_neg(result.get(), result.get(), MPFR_RNDN);
}

}  // namespace

binary_value reference_to_long_double(std::uint64_t raw, int precision) {
  binary_float value(precision);
  to_long_double_at(raw, precision, value);
  binary_value result;
  // Zero has no odd significand, and the search for its lowest set bit below would find none.
  if (mpfr_zero_p(value.get())) return result;
  result.negative = mpfr_sgn(value.get()) < 0;
  // |value| = significand * 2^exponent with an odd significand of at most 128 bits.
  integer significand;
  const mpfr_exp_t exponent = mpfr_get_z_2exp(significand.get(), value.get());
  mpz_abs(significand.get(), significand.get());
  const mp_bitcnt_t trailing_zeros = mpz_scan1(significand.get(), 0);
  // Dividing out the trailing zeros makes the form unique, so results can be compared field by
  // field: 6 is 3 * 2^1 at any precision.
  mpz_fdiv_q_2exp(significand.get(), significand.get(), trailing_zeros);
  result.exponent = static_cast<int>(exponent + static_cast<mpfr_exp_t>(trailing_zeros));
  result.significand_low = significand.low_64_bits();
  // The low half has been stored by now, so the shift can bring the high half into its place.
  mpz_fdiv_q_2exp(significand.get(), significand.get(), 64);
  result.significand_high = significand.low_64_bits();
  return result;
}

long double reference_to_long_double(std::uint64_t raw) {
  binary_float value(LDBL_MANT_DIG);
  to_long_double_at(raw, LDBL_MANT_DIG, value);
  return mpfr_get_ld(value.get(), MPFR_RNDN);  // exact: the value has LDBL_MANT_DIG bits
}

}  // namespace oracle
