#include "prove/fast_reference.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace prove {

namespace {

constexpr int significand_bits = std::numeric_limits<long double>::digits;

// 2^e, exact, for e from -1100 to 100; by multiplication rather than ldexp, which is a call of
// the C library at every input.
constexpr long double power_of_two(int e) {
  long double p = 1;
  for (; e > 0; --e) p *= 2;
  for (; e < 0; ++e) p /= 2;
  return p;
}
constexpr int lowest_power = -1100;
const auto powers_of_two = [] {
  std::array<long double, 1201> p{};
  for (std::size_t i = 0; i < p.size(); ++i)
    p[i] = power_of_two(static_cast<int>(i) + lowest_power);
  return p;
}();
long double two_to(int e) {
  return powers_of_two[static_cast<std::size_t>(e - lowest_power)];
}

// The value of the pattern as an integer (sign-extended where the storage is signed).
long double stored_value(const oracle::fixed_format& format, std::uint64_t pattern) {
  if (format.is_signed && format.width < 64 && (pattern >> (format.width - 1)) != 0) {
    pattern |= ~format.mask();
  }
  if (format.is_signed) return static_cast<long double>(static_cast<std::int64_t>(pattern));
  return static_cast<long double>(pattern);
}

// Whether every pattern of the format is exact in long double.
bool patterns_are_exact(const oracle::fixed_format& format) {
  return format.width - (format.is_signed ? 1 : 0) <= significand_bits;
}

bool in_domain(test_support::argument_domain domain, long double x) {
  switch (domain) {
    case test_support::argument_domain::whole_line:
      return true;
    case test_support::argument_domain::non_negative:
      return x >= 0;
    case test_support::argument_domain::positive:
      return x > 0;
    case test_support::argument_domain::unit_interval:
      return x >= -1 && x <= 1;
    case test_support::argument_domain::above_minus_one:
      return x > -1;
    case test_support::argument_domain::at_least_one:
      return x >= 1;
    case test_support::argument_domain::open_unit_interval:
      return x > -1 && x < 1;
  }
  return false;
}

// sin(pi r) for r in [-1, 1], exact: brought to [-1/2, 1/2] by sin(pi r) = sin(pi (1 - r)) and its
// mirror (1 - r and -1 - r are exact there, by Sterbenz's lemma), where pi r is within two ulps
// of its exact value relative to itself and sin keeps that relative accuracy. The C library's sin
// of pi r for r near 1 would not: pi r is then within ulps of pi, and its absolute error of some
// 2^-63 is many ulps of a result near 0.
long double sine_of_half_turns(long double r) {
  if (r > 0.5L) {
    r = 1.0L - r;
  } else if (r < -0.5L) {
    r = -1.0L - r;
  }
  return std::sin(std::numbers::pi_v<long double> * r);
}

// sin(pi x) or cos(pi x) = sin(pi (1/2 - |r|)), with r = x - 2k in [-1, 1] (exact, as remainder
// is); 1/2 - |r| is exact for the formats whose values are among long_fixed's, at most 32
// fraction bits.
long double half_turn_function(test_support::elementary_function f, long double x) {
  const long double r = std::remainder(x, 2.0L);
  if (f == test_support::elementary_function::sinpi) return sine_of_half_turns(r);
  return sine_of_half_turns(0.5L - std::fabs(r));
}

std::optional<enclosure> square_root_enclosure(const oracle::fixed_format& format, long double v) {
  // V * 2^F exact: V has at most width bits.
  if (v < 0 || format.width + format.fraction_bits > significand_bits) return std::nullopt;
  const long double root = std::sqrt(v * two_to(format.fraction_bits));
  // The exact root is within half an ulp of root; root * 2^(1 - p) is at least one ulp and at
  // most two.
  const long double ulp = root * two_to(1 - significand_bits);
  return enclosure{root - ulp, root + ulp};
}

}  // namespace

std::optional<enclosure> enclose(test_support::elementary_function f,
                                 const oracle::fixed_format& format, std::uint64_t a,
                                 std::uint64_t b) {
  if (!patterns_are_exact(format)) return std::nullopt;
  const long double va = stored_value(format, a);
  if (f == test_support::elementary_function::sqrt) return square_root_enclosure(format, va);
  const test_support::elementary_descriptor& d = test_support::descriptor(f);
  const long double x = va * two_to(-format.fraction_bits);
  const long double y = stored_value(format, b) * two_to(-format.fraction_bits);
  if (!in_domain(d.domain, x)) return std::nullopt;
  const bool in_half_turns = f == test_support::elementary_function::sinpi ||
                             f == test_support::elementary_function::cospi;
  if (in_half_turns && format.fraction_bits > 32) return std::nullopt;
  const long double value = (in_half_turns ? half_turn_function(f, x) : d.libm_long_double(x, y)) *
                            two_to(format.fraction_bits);
  if (!std::isfinite(value)) return std::nullopt;
  // 2^8 ulps of the significand, and a least margin that keeps a zero result an interval.
  const long double margin = std::fabs(value) * two_to(8 - significand_bits) + two_to(-1000);
  return enclosure{value - margin, value + margin};
}

std::optional<std::uint64_t> rounded_pattern(const enclosure& e, const oracle::fixed_format& format,
                                             fixedpoint::rounding mode) {
  // Below 2^62 in magnitude the ulp is at most 1/2 (with a 64-bit significand or more), so
  // t - 1/2 is exact and the floors fit an int64.
  const long double limit = two_to(std::min(62, significand_bits - 2));
  if (!(std::fabs(e.low) < limit && std::fabs(e.high) < limit)) return std::nullopt;
  // The boundaries of the mode are the integers (directed) or the integers + 1/2 (nearest):
  // shifted by 1/2, both are the integers.
  const long double shift = mode == fixedpoint::rounding::to_nearest_even ? 0.5L : 0.0L;
  const long double low = e.low - shift;
  const long double high = e.high - shift;
  const long double floor_low = std::floor(low);
  if (floor_low != std::floor(high) || low == floor_low) return std::nullopt;
  // The exact value lies strictly between floor_low and floor_low + 1 (+ shift).
  const auto below = static_cast<std::int64_t>(floor_low);
  std::int64_t k = below;
  switch (mode) {
    case fixedpoint::rounding::to_nearest_even:
    case fixedpoint::rounding::toward_positive:
      k = below + 1;
      break;
    case fixedpoint::rounding::toward_negative:
      break;
    case fixedpoint::rounding::toward_zero:
      k = below >= 0 ? below : below + 1;
      break;
  }
  // In the range of the format, as integers of units 2^-F.
  if (format.is_signed) {
    const long double lowest = -two_to(format.width - 1);
    if (static_cast<long double>(k) < lowest || static_cast<long double>(k) > -lowest - 1) {
      return std::nullopt;
    }
  } else if (k < 0 || static_cast<long double>(k) > two_to(format.width) - 1) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(k) & format.mask();
}

}  // namespace prove
