#include "oracle/inputs/oracle_inputs.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace oracle {

namespace {

// The formats the constructors work in: the double, and the x87 extended format of the long
// double constructor.
template <class Floating>
struct format;
template <>
struct format<double> {
  static constexpr int significand_bits = 53;
  static constexpr int lowest_normal_binade = -1022;
  static constexpr int highest_binade = 1023;
};
template <>
struct format<long double> {
  static constexpr int significand_bits = 64;
  static constexpr int lowest_normal_binade = -16382;
  static constexpr int highest_binade = 16383;
};
template <class Floating>
constexpr int lowest_bit_exponent =
    format<Floating>::lowest_normal_binade - format<Floating>::significand_bits + 1;

constexpr std::uint64_t low_mask(int count) {  // count from 0 to 63
  return (std::uint64_t{1} << count) - 1;
}

// significand * 2^exponent, exact for a significand of up to significand_bits bits whose value
// the format holds.
template <class Floating>
Floating make(std::uint64_t significand, int exponent, bool negative) {
  const Floating magnitude = std::ldexp(static_cast<Floating>(significand), exponent);
  return negative ? -magnitude : magnitude;
}

// A random value of the binade [2^binade, 2^(binade + 1)), or of the subnormals' scale below the
// normal binades.
template <class Floating>
Floating random_in_binade(case_random& random, int binade, bool negative) {
  constexpr int bits = format<Floating>::significand_bits;
  if (binade >= format<Floating>::lowest_normal_binade) {
    return make<Floating>(random.of_width(bits), binade - bits + 1, negative);
  }
  const int width = binade - lowest_bit_exponent<Floating> + 1;
  return make<Floating>(random.of_width(width), lowest_bit_exponent<Floating>, negative);
}

// The inverse of 2^32 - 1 modulo 2^64, by Newton's iteration (each step doubles the correct
// low bits; an odd number is its own inverse modulo 8).
constexpr std::uint64_t inverse_of_scale = [] {
  constexpr std::uint64_t scale = 0xFFFFFFFFU;
  std::uint64_t inverse = scale;
  for (int step = 0; step < 5; ++step) inverse *= 2 - scale * inverse;
  return inverse;
}();
static_assert(inverse_of_scale * 0xFFFFFFFFU == 1);

// x = I + F / 2^s with the fraction F chosen so that the exact product P = F * (2^32 - 1),
// which has width(F) + 32 bits, lies exactly halfway at the given rounding. P's low bits are
// chosen and F's low bits solved for: 2^32 - 1 is odd, so invertible modulo any power of two.
template <class Floating>
Floating random_tie(case_random& random, int tie_bits) {
  constexpr int bits = format<Floating>::significand_bits;
  int fraction_width = 0;
  int pattern_bits = 0;
  std::uint64_t pattern = 0;
  if (tie_bits == 64) {
    fraction_width = random.between(33, bits);
    const int dropped = fraction_width - 32;  // P's bits below its top 64
    pattern_bits = dropped + 1;
    pattern = (random.bits(1) << dropped) | (std::uint64_t{1} << (dropped - 1));
  } else {
    fraction_width = random.between(22, bits);
    const int product_width = fraction_width + 32;
    if (product_width <= 64) {  // P is exact in 64 bits
      const int dropped = product_width - 53;
      pattern_bits = dropped + 1;
      pattern = (random.bits(1) << dropped) | (std::uint64_t{1} << (dropped - 1));
    } else {
      // The tie arises from the rounding to 64 bits: P's kept bits end in 1 and ten zeros and
      // the dropped bits are below half, or the kept bits end in 0 and ten ones and the dropped
      // bits (half or more) carry into them.
      const int dropped = product_width - 64;
      pattern_bits = dropped + 12;
      const std::uint64_t last_kept = random.bits(1) << (dropped + 11);
      if (random.coin()) {
        pattern = last_kept | (std::uint64_t{0x400} << dropped) | random.bits(dropped - 1);
      } else {
        pattern = last_kept | (std::uint64_t{0x3FF} << dropped) |
                  (std::uint64_t{1} << (dropped - 1)) | random.bits(dropped - 1);
      }
    }
  }
  const std::uint64_t fraction_low = (pattern * inverse_of_scale) & low_mask(pattern_bits);
  const std::uint64_t fraction =
      (random.of_width(fraction_width - pattern_bits) << pattern_bits) | fraction_low;
  // Leading zeros in the fraction, and a whole part as wide as the significand leaves room for.
  const int scale = fraction_width + (random.coin() ? 0 : random.between(0, bits - fraction_width));
  const int integer_width = random.between(0, std::min(32, bits - scale));
  const std::uint64_t whole = random.of_width(integer_width);
  const std::uint64_t significand = scale >= 64 ? fraction : (whole << scale) | fraction;
  return make<Floating>(significand, -scale, random.coin());
}

// The whole part of the product of the fraction F / 2^shift with 2^32 - 1, for shift 1 to 63.
constexpr std::uint64_t whole_part_of_product(std::uint64_t fraction, int shift) {
  const std::uint64_t low = (fraction << 32) - fraction;
  const std::uint64_t high = (fraction >> 32) - ((fraction << 32) < fraction ? 1 : 0);
  return (high << (64 - shift)) | (low >> shift);
}

// A double whose 64-bit product p is a whole number K plus half a unit of the 53-bit rounding,
// the one kind of tie that the ceiling sees: to even p goes down to K, whose ceiling is K; up,
// the ceiling would be K + 1. With s the fraction's scale and w the width of K, the exact
// product's bits below the point are 2^t, t = s + w - 54, or lie less than half a unit of the
// 64-bit rounding from it; F follows from them, and K, and so w, follow from F, so the widths
// are tried until they agree. (No 64-bit tie is of this kind: F * (2^32 - 1) = K * 2^s + 2^t
// needs K = 2^32 - 1 - 2^(w - 1) modulo 2^32 - 1, which is not w bits wide. So how the 64-bit
// rounding breaks its ties never shows in the words.)
double random_53_bit_tie_at_whole_number(case_random& random) {
  constexpr int bits = format<double>::significand_bits;
  const int scale = random.between(22, bits);
  for (int whole_width = 32; whole_width >= 1; --whole_width) {
    const int half_unit = scale + whole_width - 54;
    if (half_unit < 0) break;
    std::uint64_t below_point = std::uint64_t{1} << half_unit;
    const int half_unit_64 = scale + whole_width - 65;
    if (half_unit_64 >= 1 && random.coin()) {
      const std::uint64_t offset = random.bits(half_unit_64);
      below_point = random.coin() ? below_point + offset : below_point - offset;
    }
    const std::uint64_t fraction = (below_point * inverse_of_scale) & low_mask(scale);
    if (static_cast<int>(std::bit_width(whole_part_of_product(fraction, scale))) != whole_width) {
      continue;
    }
    const std::uint64_t whole = random.of_width(random.between(0, std::min(32, bits - scale)));
    return make<double>((whole << scale) | fraction, -scale, random.coin());
  }
  return random_tie<double>(random, 53);
}

template <class Floating>
Floating random_special(case_random& random) {
  using limits = std::numeric_limits<Floating>;
  constexpr int bits = format<Floating>::significand_bits;
  const std::array<Floating, 16> values = {
      Floating{0},
      limits::infinity(),
      limits::quiet_NaN(),
      make<Floating>(1, 32, false),                                        // 2^32
      make<Floating>(~std::uint64_t{0} >> (64 - bits), 32 - bits, false),  // 2^32 - ulp
      make<Floating>(1, 31, false),                                        // 2^31
      make<Floating>(~std::uint64_t{0} >> (64 - bits), 31 - bits, false),  // 2^31 - ulp
      make<Floating>(~std::uint64_t{0} >> (64 - bits), -bits, false),      // 1 - ulp
      make<Floating>(1, -32, false),  // one unit of the fraction word
      make<Floating>(1, -33, false),
      make<Floating>(0xFFFFFFFFU, -32, false),  // 1 - 2^-32
      make<Floating>(1, 63, false),             // where the 64-bit truncation itself fails
      limits::max(),
      limits::min(),
      limits::denorm_min(),
      make<Floating>(3, -1, false),  // 1.5
  };
  const Floating value = values[static_cast<std::size_t>(random.below(values.size()))];
  return random.coin() ? -value : value;
}

template <class Floating>
conversion_input<Floating> random_for_conversion(case_random& random) {
  constexpr int bits = format<Floating>::significand_bits;
  const bool negative = random.coin();
  const std::uint64_t pick = random.below(100);
  if (pick < 15) {
    const int binade =
        random.between(lowest_bit_exponent<Floating>, format<Floating>::highest_binade);
    return {random_in_binade<Floating>(random, binade, negative), conversion_family::any_binade};
  }
  if (pick < 45) {
    return {random_in_binade<Floating>(random, random.between(-70, 33), negative),
            conversion_family::near_one};
  }
  if (pick < 55) {
    const int power = random.between(31, 32);
    const std::uint64_t steps = random.coin() ? random.bits(12) : random.bits(bits - 2);
    const Floating value =
        random.coin() ? make<Floating>((~std::uint64_t{0} >> (64 - bits)) - steps, power - bits,
                                       negative)  // below 2^power
                      : make<Floating>((std::uint64_t{1} << (bits - 1)) + steps, power - bits + 1,
                                       negative);  // 2^power and above
    return {value, conversion_family::near_powers_of_two};
  }
  if (pick < 65) {
    // J + k or J - k units of the last place of J's binade, J a whole number below 2^32.
    const int binade = random.between(0, 31);
    const std::uint64_t whole_scaled = random.of_width(binade + 1) << (bits - 1 - binade);
    const auto steps = static_cast<std::uint64_t>(random.between(1, 1024));
    const std::uint64_t significand = random.coin() ? whole_scaled + steps : whole_scaled - steps;
    return {make<Floating>(significand, binade - bits + 1, negative),
            conversion_family::next_to_whole};
  }
  if (pick < 70) {
    return {make<Floating>(random.of_width(random.between(1, bits - 1)),
                           lowest_bit_exponent<Floating>, negative),
            conversion_family::subnormal};
  }
  if (pick < 75) return {random_special<Floating>(random), conversion_family::special};
  if constexpr (std::is_same_v<Floating, double>) {
    if (pick < 88) {  // 53-bit ties for the double only
      const double tie = random.coin() ? random_tie<double>(random, 53)
                                       : random_53_bit_tie_at_whole_number(random);
      return {tie, conversion_family::tie_53};
    }
  }
  return {random_tie<Floating>(random, 64), conversion_family::tie_64};
}

}  // namespace

conversion_input<double> random_double_for_conversion(case_random& random) {
  return random_for_conversion<double>(random);
}

conversion_input<long double> random_long_double_for_conversion(case_random& random) {
  return random_for_conversion<long double>(random);
}

std::uint64_t random_raw(case_random& random) {
  const std::uint64_t pick = random.below(10);
  if (pick < 3) return random.next();
  if (pick < 7) {
    const std::uint64_t magnitude = random.of_width(random.between(0, 64));
    return random.coin() ? 0 - magnitude : magnitude;
  }
  if (pick < 8) return random.next() << 32;  // a whole number
  if (pick < 9) {
    const std::uint64_t magnitude = random.of_width(random.between(0, 33));
    return random.coin() ? 0 - magnitude : magnitude;
  }
  constexpr std::array<std::uint64_t, 10> edges = {
      0,          1,          0x80000000U,         0xFFFFFFFFU,         std::uint64_t{1} << 32,
      1ULL << 63, ~0ULL >> 1, 0xFFFFFFFF00000000U, 0x7FFFFFFF00000000U, 0x8000000100000000U};
  const std::uint64_t edge = edges[static_cast<std::size_t>(random.below(edges.size()))];
  const auto nudge = static_cast<std::uint64_t>(random.between(std::int64_t{-2}, std::int64_t{2}));
  return (random.coin() ? 0 - edge : edge) + nudge;
}

std::int16_t random_shift_count(case_random& random) {
  const std::uint64_t pick = random.below(20);
  if (pick < 12) return static_cast<std::int16_t>(random.between(-70, 70));
  if (pick < 17) return static_cast<std::int16_t>(random.between(-32768, 32767));
  constexpr std::array<int, 14> edges = {0,  31,  32,  33,  63,  64,     65,
                                         -1, -32, -33, -63, -64, -32768, 32767};
  return static_cast<std::int16_t>(edges[static_cast<std::size_t>(random.below(edges.size()))]);
}

division_records random_division_records(case_random& random) {
  division_records records;
  for (record* r : {&records.dividend, &records.divisor, &records.quotient, &records.remainder}) {
    for (auto& word : *r) word = static_cast<std::uint32_t>(random.next());
  }
  const std::uint64_t dividend_value = random_raw(random);
  records.dividend[1] = static_cast<std::uint32_t>(dividend_value);
  records.dividend[2] = static_cast<std::uint32_t>(dividend_value >> 32);
  const std::uint64_t divisor_value = random_raw(random);
  records.divisor[0] = static_cast<std::uint32_t>(divisor_value);
  records.divisor[1] = static_cast<std::uint32_t>(divisor_value >> 32);
  if (random.chance(7, 10)) {  // the operators' layout
    records.dividend[0] = 0;
    records.divisor[2] = 0;
  } else {
    // Anything in the low word of the dividend, a divisor word 2 of random width.
    if (random.coin()) records.dividend[0] = 0;
    records.divisor[2] = static_cast<std::uint32_t>(random.of_width(random.between(0, 32)));
  }
  return records;
}

double random_double_for_rendering(case_random& random) {
  const std::uint64_t pick = random.below(20);
  if (pick < 7) {  // any finite double
    const std::uint64_t bits = (random.below(2047) << 52) | random.bits(52);
    return std::bit_cast<double>(bits | (random.chance(1, 8) ? std::uint64_t{1} << 63 : 0));
  }
  if (pick < 11) {  // times: whole numbers of counts of the timer, or anything from 1e-7 to 1e3
    if (random.coin()) {
      return static_cast<double>(random.of_width(random.between(0, 40))) * 8.381e-7;
    }
    return random_in_binade<double>(random, random.between(-24, 10), false);
  }
  if (pick < 15) {
    // Near a rounding boundary: (D + 1/2) units of the last digit written, D of as many digits
    // as the notation writes, then up to two units of the last place away. In scientific
    // notation a mantissa between 10 and 20 is rounded one place further down and then cut, so
    // that its boundaries lie at D + 0.95 for a D that starts with 1.
    const int exponent = random.coin() ? random.between(-7, 3) : random.between(-307, 307);
    const bool fixed = -4 <= exponent && exponent <= 6;
    const int digits = fixed ? exponent + 7 : 7;
    std::uint64_t lowest = 1;
    for (int place = 1; place < digits; ++place) lowest *= 10;
    const bool cut = !fixed && random.coin();
    std::uint64_t leading = lowest + random.below(lowest * (cut ? 1 : 9));
    if (random.chance(1, 10)) leading = cut ? 2 * lowest - 1 : 10 * lowest - 1;
    const std::string text = std::to_string(leading) + (cut ? "95e" : "5e") +
                             std::to_string(exponent - digits - (cut ? 1 : 0));
    double value = std::strtod(text.c_str(), nullptr);
    for (int step = random.between(-2, 2); step != 0; step += step < 0 ? 1 : -1) {
      value = std::nextafter(value, step < 0 ? 0.0 : 1e308);
    }
    return value;
  }
  if (pick < 17) {  // powers of ten and their neighbours
    const std::string text = "1e" + std::to_string(random.between(-307, 308));
    double value = std::strtod(text.c_str(), nullptr);
    for (int step = random.between(-3, 3); step != 0; step += step < 0 ? 1 : -1) {
      value = std::nextafter(value, step < 0 ? 0.0 : std::numeric_limits<double>::infinity());
    }
    return value;
  }
  if (random.coin()) return static_cast<double>(random.of_width(random.between(1, 53)));
  // Whole numbers that are exact decimal ties at the seventh significant digit, such as
  // 123456750: eight digits ending in 5, times a power of ten.
  std::uint64_t value = 10'000'000 + random.below(90'000'000);
  value = value - value % 10 + 5;
  for (int power = random.between(0, 7); power > 0; --power) value *= 10;
  return static_cast<double>(value);
}

long double random_long_double_for_rendering(case_random& random) {
  const int binade = random.coin() ? random.between(lowest_bit_exponent<long double>,
                                                    format<long double>::highest_binade)
                                   : random.between(-40, 40);
  return random_in_binade<long double>(random, binade, random.chance(1, 8));
}

}  // namespace oracle
