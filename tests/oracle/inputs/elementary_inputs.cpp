// The arguments of the exponential family: for exp, exp2, exp10, expm1 and the hyperbolic
// functions near 0 and near the saturation thresholds (and tanh's last step below 1), near the
// reduction's boundaries (multiples of ln 2, whole numbers); for log1p and atanh near 0 and near
// the poles, and outside the domain; for asinh and acosh near 0 and 1, near powers of two, the
// top of the range and (acosh) below 1; for the
// logarithms near 1, powers of two and powers of ten, and outside the domain; for pow, bases and
// exponents that make y log2 x land near the ends of the range, whole and half exponents of
// negative and power-of-two bases, and the exact midpoints.

#include "oracle/inputs/elementary_inputs.hpp"

#include <cstdint>

namespace oracle {

namespace {

constexpr std::int64_t one = std::int64_t{1} << 32;

// A raw value near `centre`: within a few units, or within 2^width units for a random width.
std::int64_t near(case_random& random, std::int64_t centre) {
  const std::int64_t offset = random.chance(1, 2)
                                  ? random.between(std::int64_t{-8}, std::int64_t{8})
                                  : static_cast<std::int64_t>(random.bits(random.between(1, 40)));
  const std::int64_t signed_offset = random.coin() ? offset : -offset;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(centre) +
                                   static_cast<std::uint64_t>(signed_offset));
}

// A positive raw value of random bit width (log-uniform over the whole range).
std::int64_t positive_of_random_width(case_random& random) {
  return static_cast<std::int64_t>(random.of_width(random.between(1, 63)));
}

// floor(k ln 2 2^32) for |k| <= 34: ln 2 2^32 = 2977044471.82...
std::int64_t multiple_of_ln2(int k) {
  // ln 2 * 2^64 = 12786308645202655659.6; k times that, / 2^32, in 128-bit-free steps.
  const std::uint64_t ln2_2_64 = 12786308645202655659ULL;
  const std::uint64_t magnitude = static_cast<std::uint64_t>(k < 0 ? -k : k);
  const std::uint64_t high = (ln2_2_64 >> 32) * magnitude;
  const std::uint64_t low = ((ln2_2_64 & 0xFFFF'FFFFU) * magnitude) >> 32;
  const auto value = static_cast<std::int64_t>(high + low);
  return k < 0 ? -value : value;
}

}  // namespace

std::int64_t random_elementary_argument(elementary_function f, case_random& random) {
  const int family = random.between(0, 9);
  switch (f) {
    case elementary_function::exp:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());  // anywhere, mostly saturated
        case 1:
          return near(random, 0);
        case 2:
          return near(random, 92288378236LL);  // ln(2^31) 2^32, the top
        case 3:
          return near(random, -98231292796LL);  // ln(2^-33) 2^32, the bottom
        case 4:
          return near(random, multiple_of_ln2(random.between(-34, 31)));
        case 5:
          return near(random, one * random.between(-23, 22));
        default:
          return random.between(-23 * one, 22 * one);
      }
    case elementary_function::exp2:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());
        case 1:
          return near(random, 0);
        case 2:
          return near(random, 31 * one);
        case 3:
          return near(random, -33 * one);
        case 4:
        case 5:
          return near(random, one * random.between(-34, 32));
        default:
          return random.between(-34 * one, 32 * one);
      }
    case elementary_function::exp10:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());
        case 1:
          return near(random, 0);
        case 2:
          return near(random, 40080333581LL);  // log10(2^31) 2^32, the top
        case 3:
          return near(random, -42666161554LL);  // log10(2^-33) 2^32, the bottom
        case 4:
        case 5:
          return near(random, one * random.between(-10, 10));  // 10^n exactly, or rational
        default:
          return random.between(-10 * one, 10 * one);
      }
    case elementary_function::expm1:
    case elementary_function::sinh:
    case elementary_function::cosh:
    case elementary_function::tanh:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());  // anywhere, mostly saturated
        case 1:
        case 2:
          return near(random, 0);
        case 3:
          // The top of the range: e^x - 1 = 2^31 and e^|x| / 2 = 2^31; tanh's last step below 1.
          return near(random, f == elementary_function::expm1  ? 92288378628LL
                              : f == elementary_function::tanh ? 50609756021LL
                                                               : 95265423098LL);
        case 4:
          // expm1's bottom (e^x = 2^-33), the others' top negated.
          return f == elementary_function::expm1 ? near(random, -98242467570LL)
                                                 : -near(random, 95265423098LL);
        case 5:
          return near(random, multiple_of_ln2(random.between(-34, 31)));
        default:
          return random.between(-23 * one, 23 * one);
      }
    case elementary_function::asinh:
    case elementary_function::acosh:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());  // acosh: half outside the domain
        case 1:
        case 2:
          return near(random, f == elementary_function::acosh ? one : 0);
        case 3:
          return near(random, INT64_MAX);
        case 4:
          return near(random, std::int64_t{1} << random.between(0, 62));
        default:
          return random.coin() || f == elementary_function::acosh
                     ? positive_of_random_width(random)
                     : -positive_of_random_width(random);
      }
    case elementary_function::log1p:
    case elementary_function::atanh:
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());
        case 1:
        case 2:
          return near(random, 0);
        case 3:
          return near(random, -one);  // the pole, and outside the domain below it
        case 4:
          return near(random, f == elementary_function::atanh ? one : INT64_MAX);
        case 5:
          return random.between(-one, one);
        default:
          return f == elementary_function::atanh ? random.between(-one + 1, one - 1)
                                                 : positive_of_random_width(random) - one;
      }
    default: {  // the logarithms
      static constexpr std::int64_t powers_of_ten[] = {
          1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
      switch (family) {
        case 0:
          return static_cast<std::int64_t>(random.next());  // half outside the domain
        case 1:
          return near(random, one);
        case 2:
          return near(random, std::int64_t{1} << random.between(0, 62));
        case 3:
          return near(random, powers_of_ten[random.between(0, 9)] * one);
        case 4:
          return near(random, INT64_MAX);
        case 5:
          return random.between(std::int64_t{1}, std::int64_t{1} << 12);
        default:
          return positive_of_random_width(random);
      }
    }
  }
}

pow_arguments random_pow_arguments(case_random& random) {
  pow_arguments a;
  switch (random.between(0, 11)) {
    case 0:  // anything
      a.x = static_cast<std::int64_t>(random.next());
      a.y = static_cast<std::int64_t>(random.next());
      break;
    case 1:  // a negative base, a whole exponent
      a.x = -positive_of_random_width(random);
      a.y = one * random.between(-40, 40);
      break;
    case 2: {  // a power of two and an exponent that makes a midpoint or lands near one
      const int d = random.between(-32, 30);
      a.x = std::int64_t{1} << (32 + d);
      if (d != 0) a.y = near(random, -33 * one / d);
      break;
    }
    case 3: {  // c^(2^t) 2^shift for small odd c under exponents that are multiples of 2^-t
      const int t = random.between(0, 2);
      std::int64_t base = 2 * random.between(std::int64_t{0}, std::int64_t{5}) + 1;  // c <= 11
      for (int i = 0; i < t; ++i) base *= base;                                      // < 2^14
      a.x = base << (32 + random.between(-32, 16));
      a.y = (one >> t) * random.between(-70, 70);
      break;
    }
    case 4:  // x near 1, large exponents
      a.x = near(random, one);
      a.y = static_cast<std::int64_t>(random.of_width(random.between(1, 63))) *
            (random.coin() ? 1 : -1);
      break;
    case 5:  // small integer powers
      a.x = random.between(-100 * one, 100 * one);
      a.y = one * random.between(-10, 10);
      break;
    case 6:  // zero base
      a.x = 0;
      a.y = static_cast<std::int64_t>(random.next());
      break;
    default:  // positive bases of any size, exponents of moderate size
      a.x = positive_of_random_width(random);
      a.y = random.between(-40 * one, 40 * one);
      break;
  }
  return a;
}

arguments random_arguments(elementary_function f, case_random& random) {
  switch (test_support::descriptor(f).family) {
    case test_support::function_family::roots:
      return random_root_arguments(f, random);
    case test_support::function_family::circular:
    case test_support::function_family::inverse_circular:
      return random_circular_arguments(circular_of(f), random);
    case test_support::function_family::exponential:
      if (test_support::is_binary(f)) {
        const pow_arguments a = random_pow_arguments(random);
        return {a.x, a.y};
      }
      return {random_elementary_argument(f, random), 0};
  }
  return {};
}

}  // namespace oracle
