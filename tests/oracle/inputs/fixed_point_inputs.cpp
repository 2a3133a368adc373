#include "oracle/inputs/fixed_point_inputs.hpp"

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "oracle/models/multiprecision.hpp"

namespace oracle {

namespace {

// Bits of magnitude the format's stored integer holds: width - 1 when signed.
int magnitude_bits(const fixed_format& f) {
  return f.is_signed ? f.width - 1 : f.width;
}

// The pattern of ±magnitude (the sign only where the format has one), reduced to the width.
std::uint64_t with_sign(const fixed_format& f, case_random& random, std::uint64_t magnitude) {
  const bool negative = f.is_signed && random.coin();
  return (negative ? 0 - magnitude : magnitude) & f.mask();
}

std::uint64_t nudged(const fixed_format& f, case_random& random, std::uint64_t pattern, int by) {
  const auto nudge =
      static_cast<std::uint64_t>(random.between(std::int64_t{-by}, std::int64_t{by}));
  return (pattern + nudge) & f.mask();
}

}  // namespace

std::uint64_t random_pattern(const fixed_format& f, case_random& random) {
  const std::uint64_t pick = random.below(10);
  if (pick < 3) return random.bits(f.width);
  if (pick < 6) return with_sign(f, random, random.of_width(random.between(0, magnitude_bits(f))));
  if (pick < 7) {  // a whole number
    return f.fraction_bits >= f.width ? 0 : (random.bits(f.width) << f.fraction_bits) & f.mask();
  }
  if (pick < 8) {  // a few units from 0
    const int width = std::min(f.fraction_bits + 2, magnitude_bits(f));
    return with_sign(f, random, random.of_width(random.between(0, width)));
  }
  const std::uint64_t one =
      f.fraction_bits < magnitude_bits(f) ? std::uint64_t{1} << f.fraction_bits : 0;
  const std::array<std::uint64_t, 6> edges = {
      0,   f.lowest_pattern(),   f.highest_pattern(),
      one, (0 - one) & f.mask(), std::uint64_t{1} << (f.width - 1)};
  const std::uint64_t edge = edges[static_cast<std::size_t>(random.below(edges.size()))];
  return nudged(f, random, edge, 2);
}

pattern_pair random_factor_patterns(const fixed_format& f, case_random& random) {
  const std::uint64_t pick = random.below(10);
  const int room = magnitude_bits(f);
  const int fraction = f.fraction_bits;
  if (pick >= 6 && pick < 8 && fraction >= 1 && room >= 2) {
    // Sa = odd * 2^s, Sb = odd * 2^(F - 1 - s): the product Sa * Sb is an odd multiple of
    // 2^(F - 1), half a unit past a multiple of 2^F.
    const int s = random.between(std::max(0, fraction - room), std::min(fraction - 1, room - 1));
    const int t = fraction - 1 - s;
    const std::uint64_t a = (random.of_width(random.between(1, room - s)) | 1) << s;
    const std::uint64_t b = (random.of_width(random.between(1, room - t)) | 1) << t;
    return {with_sign(f, random, a), with_sign(f, random, b)};
  }
  if (pick >= 8 && fraction + 1 <= room) {
    // |Sa * Sb| next to 2^(F + room), where the product's stored value leaves the range.
    const std::uint64_t a = random.of_width(random.between(fraction + 1, room));
    integer quotient(1);
    mpz_mul_2exp(quotient.get(), quotient.get(), static_cast<mp_bitcnt_t>(fraction + room));
    const integer divisor(a);
    mpz_fdiv_q(quotient.get(), quotient.get(), divisor.get());  // at most 2^room
    const std::uint64_t b = nudged(f, random, quotient.low_64_bits(), 2);
    return {with_sign(f, random, a), with_sign(f, random, b)};
  }
  return {random_pattern(f, random), random_pattern(f, random)};
}

pattern_pair random_division_patterns(const fixed_format& f, case_random& random) {
  const std::uint64_t pick = random.below(20);
  const int room = magnitude_bits(f);
  const int fraction = f.fraction_bits;
  if (pick < 1) return {random_pattern(f, random), 0};
  if (pick >= 10 && pick < 14 && fraction + 2 <= room) {
    // Sb = d * 2^(F + 1), Sa = d * k for odd d and k: the quotient Sa * 2^F / Sb is k / 2.
    const int t = fraction + 1;
    const std::uint64_t d = random.of_width(random.between(1, room - t)) | 1;
    const int k_width = room - static_cast<int>(std::bit_width(d));
    const std::uint64_t k = k_width >= 1 ? random.of_width(random.between(1, k_width)) | 1 : 1;
    return {with_sign(f, random, d * k), with_sign(f, random, d << t)};
  }
  if (pick >= 14) {
    // |Sa| next to |Sb| * 2^(room - F): quotients next to the ends of the range.
    const std::uint64_t b = random.of_width(random.between(1, std::max(1, fraction)));
    const int up = room - fraction;
    // b * 2^up, or the largest magnitude where that is 2^64 or more (64 bits, no fraction).
    const std::uint64_t largest = ~std::uint64_t{0} >> (64 - room);
    const std::uint64_t a = up >= 64 ? largest : up >= 0 ? b << up : b >> -up;
    return {with_sign(f, random, nudged(f, random, a, 3)), with_sign(f, random, b)};
  }
  return {random_pattern(f, random), random_pattern(f, random)};
}

int random_shift_count(const fixed_format& f, case_random& random) {
  const std::uint64_t pick = random.below(20);
  if (pick < 12) return random.between(-2 * f.width - 2, 2 * f.width + 2);
  if (pick < 15) return random.between(INT_MIN, INT_MAX);
  const std::array<int, 12> edges = {0,
                                     1,
                                     -1,
                                     f.width - 1,
                                     f.width,
                                     f.width + 1,
                                     -f.width + 1,
                                     -f.width,
                                     -f.width - 1,
                                     f.fraction_bits,
                                     INT_MIN,
                                     INT_MAX};
  return edges[static_cast<std::size_t>(random.below(edges.size()))];
}

namespace {

// The value of a stored integer S of format f, S / 2^F, as Floating (exact where it fits).
template <class Floating>
Floating value_of(const fixed_format& f, std::uint64_t pattern) {
  const std::uint64_t sign_bit = std::uint64_t{1} << (f.width - 1);
  Floating stored{};
  if (f.is_signed && (pattern & sign_bit) != 0) {
    stored = -static_cast<Floating>((0 - pattern) & f.mask());
  } else {
    stored = static_cast<Floating>(pattern);
  }
  return std::ldexp(stored, -f.fraction_bits);
}

template <class Floating>
Floating random_floating_for(const fixed_format& f, case_random& random) {
  using limits = std::numeric_limits<Floating>;
  constexpr int digits = limits::digits;
  const auto signed_value = [&](Floating magnitude) {
    return random.coin() ? -magnitude : magnitude;
  };
  const std::uint64_t pick = random.below(20);
  if (pick < 7) return value_of<Floating>(f, random_pattern(f, random));
  if (pick < 11) {
    // (2k + 1) * 2^-(F + 1): exactly half a unit past a value of the format, or one unit of
    // the floating type beside that.
    const int bits = std::min(digits, 64);
    const std::uint64_t odd = random.of_width(random.between(1, std::min(bits, f.width + 1))) | 1;
    const Floating tie = std::ldexp(static_cast<Floating>(odd), -f.fraction_bits - 1);
    const std::uint64_t side = random.below(4);
    const Floating x = side == 0   ? std::nextafter(tie, Floating{0})
                       : side == 1 ? std::nextafter(tie, limits::infinity())
                                   : tie;
    return signed_value(x);
  }
  if (pick < 14) {
    // Any binade from far below the unit to far beyond the range.
    const int exponent = random.between(-f.fraction_bits - 70, f.width - f.fraction_bits + 10);
    return signed_value(
        std::ldexp(static_cast<Floating>(random.of_width(digits < 64 ? digits : 64)),
                   exponent - std::min(digits, 64)));
  }
  if (pick < 16) {
    // Next to the ends of the range: ±2^(width - F) and ±2^(width - 1 - F), a few units away.
    const int exponent = f.width - f.fraction_bits - (random.coin() ? 1 : 0);
    Floating x = std::ldexp(Floating{1}, exponent);
    for (int steps = random.between(0, 3); steps > 0; --steps) x = std::nextafter(x, Floating{0});
    if (random.coin()) x = std::nextafter(x, limits::infinity());
    return signed_value(x);
  }
  const std::array<Floating, 8> specials = {
      Floating{0},         -Floating{0},         limits::infinity(), -limits::infinity(),
      limits::quiet_NaN(), limits::denorm_min(), limits::max(),      -limits::max()};
  return specials[static_cast<std::size_t>(random.below(specials.size()))];
}

}  // namespace

double random_double_for(const fixed_format& f, case_random& random) {
  return random_floating_for<double>(f, random);
}

long double random_long_double_for(const fixed_format& f, case_random& random) {
  return random_floating_for<long double>(f, random);
}

}  // namespace oracle
