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

// floor and ceil of v for |v| < 2^(p - 2), p the significand's bits: v + 1.5 * 2^(p - 1) lies in
// [2^(p - 1), 2^p), where the long doubles are the integers, so the sum is v rounded to an integer
// (to nearest, the default mode) and r below is within 1/2 of v. On x87, std::floor and std::ceil
// and the conversions to an integer switch the rounding mode at each call, which took a quarter
// of the time of a run.
long double nearest_integer(long double v) {
  constexpr long double shifter = 1.5L * power_of_two(significand_bits - 1);
  return (v + shifter) - shifter;
}
long double floor_of(long double v) {
  const long double r = nearest_integer(v);
  return r > v ? r - 1 : r;
}
long double ceil_of(long double v) {
  const long double r = nearest_integer(v);
  return r < v ? r + 1 : r;
}

// Whether f(x, ...) is positive.
bool is_positive(test_support::elementary_function f, long double x) {
  return f == test_support::elementary_function::exp ||
         f == test_support::elementary_function::exp2 ||
         f == test_support::elementary_function::exp10 ||
         (f == test_support::elementary_function::pow && x > 0);
}

constexpr long double infinity = std::numeric_limits<long double>::infinity();
constexpr enclosure zero_without_value{0, 0, false};
constexpr enclosure greatest_without_value{infinity, infinity, false};
constexpr enclosure lowest_without_value{-infinity, -infinity, false};

// Outside the domain, the plain form's value as the library states it (0, the greatest value or
// the lowest) with no checked value; nothing for asin and acos, which take the value at the
// nearer end.
std::optional<enclosure> outside_the_domain(test_support::elementary_function f, long double x) {
  using test_support::elementary_function;
  switch (f) {
    case elementary_function::sqrt:
    case elementary_function::acosh:
      return zero_without_value;
    case elementary_function::rsqrt:
      return greatest_without_value;
    case elementary_function::log:
    case elementary_function::log2:
    case elementary_function::log10:
    case elementary_function::log1p:
      return lowest_without_value;
    case elementary_function::atanh:
      return x > 0 ? greatest_without_value : lowest_without_value;
    default:
      return std::nullopt;
  }
}

// pow where x or y is 0 or x < 0 with y not whole, as the library states it; else nothing. The
// exact results are points, which only they decide in the directed modes.
std::optional<enclosure> pow_special_case(const oracle::fixed_format& format, long double x,
                                          long double y) {
  if (y == 0) return enclosure{two_to(format.fraction_bits), two_to(format.fraction_bits)};
  if (x == 0) return y > 0 ? enclosure{0, 0} : greatest_without_value;
  if (x < 0 && nearest_integer(y) != y) return zero_without_value;
  return std::nullopt;
}

// The integer that the values strictly between n + shift and n + 1 + shift round to, where the
// boundaries of the mode are the integers + shift; n is an integer, and so is the result, both
// exact.
long double rounded_in_cell(long double n, fixedpoint::rounding mode) {
  switch (mode) {
    case fixedpoint::rounding::to_nearest_even:
    case fixedpoint::rounding::toward_positive:
      return n + 1;
    case fixedpoint::rounding::toward_negative:
      return n;
    case fixedpoint::rounding::toward_zero:
      return n >= 0 ? n : n + 1;
  }
  return n;
}

}  // namespace

std::optional<enclosure> enclose(test_support::elementary_function f,
                                 const oracle::fixed_format& format, std::uint64_t a,
                                 std::uint64_t b) {
  if (!patterns_are_exact(format)) return std::nullopt;
  const long double va = stored_value(format, a);
  const test_support::elementary_descriptor& d = test_support::descriptor(f);
  long double x = va * two_to(-format.fraction_bits);
  const long double y = stored_value(format, b) * two_to(-format.fraction_bits);
  bool has_value = true;
  if (!in_domain(d.domain, x)) {
    if (const std::optional<enclosure> outside = outside_the_domain(f, x)) return outside;
    if (f != test_support::elementary_function::asin &&
        f != test_support::elementary_function::acos) {
      return std::nullopt;
    }
    // asin and acos, at the nearer end; acos(1) = 0 exactly, a point.
    x = x > 0 ? 1 : -1;
    has_value = false;
    if (f == test_support::elementary_function::acos && x > 0) return zero_without_value;
  }
  if (f == test_support::elementary_function::sqrt) return square_root_enclosure(format, va);
  if (f == test_support::elementary_function::pow) {
    if (const std::optional<enclosure> special = pow_special_case(format, x, y)) return special;
  }
  const bool in_half_turns = f == test_support::elementary_function::sinpi ||
                             f == test_support::elementary_function::cospi;
  if (in_half_turns && format.fraction_bits > 32) return std::nullopt;
  const long double value = (in_half_turns ? half_turn_function(f, x) : d.libm_long_double(x, y)) *
                            two_to(format.fraction_bits);
  if (std::isnan(value)) return std::nullopt;
  if (std::isinf(value)) {
    // The value overflowed, in the C library or scaled: at least half the greatest long double,
    // whatever the margin. (pow's pole, x = 0, is a special case above.)
    const long double beyond = std::numeric_limits<long double>::max() / 2;
    return value > 0 ? enclosure{beyond, value, has_value} : enclosure{value, -beyond, has_value};
  }
  // 2^8 ulps of the significand, and a least margin that keeps a zero result an interval and
  // covers the absolute error of a subnormal one.
  const long double margin = std::fabs(value) * two_to(8 - significand_bits) + two_to(-1000);
  enclosure e{value - margin, value + margin, has_value};
  if (is_positive(f, x)) e.low = std::max(e.low, std::numeric_limits<long double>::denorm_min());
  // tanh lies strictly between -1 and 1 and expm1 above -1, which the C library's value reaches
  // for |x| beyond some 23 and x below some -45: bounded by the long doubles next to them, beyond
  // which there is no rounding boundary (the nearest is 1/2 away), the enclosure holds no
  // boundary of the directed modes there either.
  if ((f == test_support::elementary_function::tanh ||
       f == test_support::elementary_function::expm1) &&
      format.fraction_bits <= significand_bits - 2) {
    const long double one = two_to(format.fraction_bits);
    const long double inside = one - two_to(format.fraction_bits - significand_bits);
    e.low = std::max(e.low, -inside);
    if (f == test_support::elementary_function::tanh) e.high = std::min(e.high, inside);
  }
  return e;
}

std::optional<format_result> rounded_result(const enclosure& e, const oracle::fixed_format& format,
                                            fixedpoint::rounding mode) {
  // The range as integers of units 2^-F: [bottom, top_end - 1]; both ends exact.
  const long double top_end = two_to(format.width - (format.is_signed ? 1 : 0));
  const long double bottom = format.is_signed ? -two_to(format.width - 1) : 0.0L;
  const format_result above{format.highest_pattern(), false};
  const format_result below{format.lowest_pattern(), false};
  // In every mode a value at or above top_end rounds to top_end or more, and one below
  // bottom - 1 to bottom - 1 or less. (Where bottom - 1 is not exact, as for 64 bits in a
  // significand of 53, it rounds to bottom, and the long doubles below bottom are at most
  // bottom - 2.)
  if (e.low >= top_end) return above;
  if (e.high < bottom - 1) return below;
  // Below 2^61 in magnitude the ulp is at most 1/4 (with a 64-bit significand or more), so
  // t - 1/2 is exact and within 2^62, where floor_of and ceil_of apply, and the integers fit an
  // int64.
  const long double limit = two_to(std::min(61, significand_bits - 3));
  if (!(std::fabs(e.low) < limit && std::fabs(e.high) < limit)) return std::nullopt;
  // An integer exactly, as acos(1) = 0 is, rounds to itself in every mode.
  if (e.low == e.high && e.low == nearest_integer(e.low) && e.low >= bottom) {
    return format_result{static_cast<std::uint64_t>(std::llrint(e.low)) & format.mask(),
                         e.has_value};
  }
  // The boundaries of the mode are the integers (directed) or the integers + 1/2 (nearest):
  // shifted by 1/2, both are the integers n, between the cells (n - 1, n) and (n, n + 1).
  const long double shift = mode == fixedpoint::rounding::to_nearest_even ? 0.5L : 0.0L;
  const long double low = e.low - shift;
  const long double high = e.high - shift;
  // A value on a boundary rounds as the values of one of its two cells do, and rounding is
  // monotone: so every value of the enclosure rounds to an integer from that of the cell below
  // low's ceiling (low's own cell where it is not a boundary) to that of high's cell.
  const long double least = rounded_in_cell(ceil_of(low) - 1, mode);
  const long double greatest = rounded_in_cell(floor_of(high), mode);
  if (least >= top_end) return above;
  if (greatest < bottom) return below;
  if (least != greatest) return std::nullopt;
  return format_result{static_cast<std::uint64_t>(std::llrint(least)) & format.mask(), e.has_value};
}

}  // namespace prove
