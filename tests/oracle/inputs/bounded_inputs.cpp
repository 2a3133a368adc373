#include "oracle/inputs/bounded_inputs.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

std::uint64_t with_sign(case_random& random, std::uint64_t magnitude) {
  return random.coin() ? 0 - magnitude : magnitude;
}

// A magnitude below 2^63 that is a multiple of 2^shift, at least 2^shift.
std::uint64_t odd_multiple(case_random& random, int shift, int width) {
  return (random.of_width(width) | 1) << shift;
}

}  // namespace

operand_pair random_factors(case_random& random) {
  const std::uint64_t pick = random.below(10);
  if (pick < 6) return {random_raw(random), random_raw(random)};
  if (pick < 8) {
    // a = odd * 2^s, b = odd * 2^(31 - s): the product is an odd multiple of 2^31.
    const int s = random.between(0, 31);
    return {with_sign(random, odd_multiple(random, s, random.between(1, 62 - s))),
            with_sign(random, odd_multiple(random, 31 - s, random.between(1, 31 + s)))};
  }
  // |a * b| close to 2^95: b is 2^95 / |a|, nudged by a few units.
  const std::uint64_t a = random.of_width(random.between(33, 63));
  integer quotient;
  mpz_set_ui(quotient.get(), 1);
  mpz_mul_2exp(quotient.get(), quotient.get(), 95);
  const integer divisor(a);
  mpz_fdiv_q(quotient.get(), quotient.get(), divisor.get());  // below 2^62
  const std::uint64_t b = quotient.low_64_bits() +
                          static_cast<std::uint64_t>(random.between(std::int64_t{-2}, std::int64_t{2}));
  return {with_sign(random, a), with_sign(random, b)};
}

operand_pair random_division_operands(case_random& random) {
  const std::uint64_t pick = random.below(20);
  if (pick < 10) return {random_raw(random), random_raw(random)};
  if (pick < 11) return {random_raw(random), 0};
  if (pick < 15) {
    // b = 2^33 * m, a = m * (2q + 1): the quotient a * 2^32 / b is q + 1/2.
    const std::uint64_t m = random.of_width(random.between(1, 29));
    const std::uint64_t odd = random.of_width(random.between(1, 62 - static_cast<int>(std::bit_width(m)))) | 1;
    return {with_sign(random, m * odd), with_sign(random, m << 33)};
  }
  // |a| close to |b| * 2^31: quotients next to 2^63.
  const std::uint64_t b = random.of_width(random.between(1, 32));
  const std::uint64_t a =
      (b << 31) + static_cast<std::uint64_t>(random.between(std::int64_t{-3}, std::int64_t{3}));
  return {with_sign(random, a), with_sign(random, b)};
}

std::uint64_t random_raw_for_floating(case_random& random) {
  if (random.coin()) return random_raw(random);
  // A tie of a significand of `digits` bits: the bits below it are exactly one half.
  const int digits = random.coin() ? 24 : 53;
  const int width = random.between(digits + 1, 63);
  const int places = width - digits;
  const std::uint64_t kept = random.of_width(width) >> places << places;
  return with_sign(random, kept | (std::uint64_t{1} << (places - 1)));
}

namespace {

// (2k + 1) * 2^-33 for a k of up to `bits` bits: exactly half a unit of 2^-32 above a multiple.
template <class Floating>
Floating exact_scale_tie(case_random& random, int bits) {
  const std::uint64_t odd = random.of_width(random.between(1, bits)) | 1;
  const Floating magnitude = std::ldexp(static_cast<Floating>(odd), -33);
  return random.coin() ? -magnitude : magnitude;
}

}  // namespace

float random_float_for_exact_conversion(case_random& random) {
  const std::uint64_t pick = random.below(4);
  if (pick == 0) return exact_scale_tie<float>(random, 24);
  if (pick == 1) return static_cast<float>(random_double_for_conversion(random).value);
  return std::bit_cast<float>(static_cast<std::uint32_t>(random.next()));  // NaNs included
}

double random_double_for_exact_conversion(case_random& random) {
  if (random.chance(1, 4)) return exact_scale_tie<double>(random, 53);
  return random_double_for_conversion(random).value;
}

long double random_long_double_for_exact_conversion(case_random& random) {
  if (random.chance(1, 4)) return exact_scale_tie<long double>(random, 64);
  return random_long_double_for_conversion(random).value;
}

}  // namespace oracle
