#pragma once

// The exact reference of the fixed-point fuzz target: each result as a sign and a magnitude
// below 2^128 (in unsigned __int128, or in wide_natural where there is none, or both to check
// one against the other), rounded once in the chosen mode and fitted once into the storage.
// Formats are described at run time; raw values travel as the storage's pattern in a 64-bit
// word, zero above it.

#include <bit>
#include <cmath>
#include <cstdint>

#include "fixed/rounding.hpp"

namespace fuzz_support {

struct format {
  int width = 32;  // 8, 16, 32 or 64
  bool is_signed = true;
  int fraction_bits = 16;

  constexpr std::uint64_t mask() const {
    return width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  }
  constexpr std::uint64_t lowest() const { return is_signed ? std::uint64_t{1} << (width - 1) : 0; }
  constexpr std::uint64_t highest() const { return is_signed ? mask() >> 1 : mask(); }
  constexpr bool is_negative(std::uint64_t pattern) const {
    return is_signed && (pattern >> (width - 1) & 1) != 0;
  }
  constexpr std::uint64_t magnitude(std::uint64_t pattern) const {
    return is_negative(pattern) ? (0 - pattern) & mask() : pattern;
  }
};

// The rounded exact result modulo 2^width, the same clamped to the range, and whether they
// differ (or there is no result: a zero divisor, NaN).
struct answer {
  std::uint64_t wrapped = 0;
  std::uint64_t saturated = 0;
  bool overflow = false;
  friend constexpr bool operator==(const answer&, const answer&) = default;
};

template <class Natural>
class exact_reference {
 public:
  // ±magnitude as a stored value of f.
  static answer fitted(const format& f, bool negative, const Natural& magnitude) {
    const std::uint64_t low = static_cast<std::uint64_t>(magnitude);
    answer result;
    result.wrapped = (negative ? 0 - low : low) & f.mask();
    const bool above_word = (magnitude >> 64) != Natural(0);
    bool beyond = false;
    if (negative && magnitude != Natural(0)) {
      // The least value is -2^(width - 1), or 0 without a sign.
      beyond = above_word || !f.is_signed || low > (std::uint64_t{1} << (f.width - 1));
    } else {
      beyond = above_word || low > f.highest();
    }
    result.overflow = beyond;
    result.saturated = !beyond ? result.wrapped : negative ? f.lowest() : f.highest();
    return result;
  }

  // ±numerator / denominator (denominator > 0, both below 2^128 and the denominator below
  // 2^127) rounded in mode, as a stored value of f.
  static answer rounded(const format& f, bool negative, const Natural& numerator,
                        const Natural& denominator, fixedpoint::rounding mode) {
    Natural quotient = numerator / denominator;
    const Natural rest = numerator % denominator;
    if (rest != Natural(0)) {
      bool up = false;
      switch (mode) {
        case fixedpoint::rounding::to_nearest_even: {
          const Natural twice = rest << 1;
          up = twice > denominator ||
               (twice == denominator && (static_cast<std::uint64_t>(quotient) & 1) != 0);
          break;
        }
        case fixedpoint::rounding::toward_zero:
          break;
        case fixedpoint::rounding::toward_negative:
          up = negative;
          break;
        case fixedpoint::rounding::toward_positive:
          up = !negative;
          break;
      }
      if (up) quotient = quotient + Natural(1);
    }
    return fitted(f, negative, quotient);
  }

  // ±magnitude * 2^power (magnitude below 2^64, any power), as a stored value of f.
  static answer scaled(const format& f, bool negative, std::uint64_t magnitude, long power,
                       fixedpoint::rounding mode) {
    if (magnitude == 0) return fitted(f, false, Natural(0));
    if (power >= 64) {
      // At least 2^64: beyond every range, and 0 modulo 2^width.
      return {0, negative ? f.lowest() : f.highest(), true};
    }
    if (power >= 0) return fitted(f, negative, Natural(magnitude) << static_cast<int>(power));
    // Below 2^-64 of the magnitude's unit the quotient is 0 and the rest below one half, as it
    // is for 2^-100.
    const int places = power < -100 ? 100 : static_cast<int>(-power);
    return rounded(f, negative, Natural(magnitude), Natural(1) << places, mode);
  }

  static answer sum(const format& f, std::uint64_t a, std::uint64_t b, bool subtract) {
    // In 65-bit two's complement as sign and magnitude.
    const bool na = f.is_negative(a);
    const bool nb = f.is_negative(b) != subtract;
    const Natural ma = f.magnitude(a);
    const Natural mb = f.magnitude(b);
    if (na == nb) return fitted(f, na, ma + mb);
    if (ma >= mb) return fitted(f, na, ma - mb);
    return fitted(f, nb, mb - ma);
  }
  static answer negation(const format& f, std::uint64_t v) {
    return fitted(f, !f.is_negative(v) && v != 0, Natural(f.magnitude(v)));
  }
  static answer product(const format& f, std::uint64_t a, std::uint64_t b,
                        fixedpoint::rounding mode) {
    const bool negative = f.is_negative(a) != f.is_negative(b);
    const Natural m = Natural(f.magnitude(a)) * Natural(f.magnitude(b));
    return rounded(f, negative, m, Natural(1) << f.fraction_bits, mode);
  }
  // No result for a zero divisor: saturated to the bound of the dividend's sign, 0 for 0 / 0.
  static answer quotient(const format& f, std::uint64_t a, std::uint64_t b,
                         fixedpoint::rounding mode) {
    if (b == 0) return {0, a == 0 ? 0 : f.is_negative(a) ? f.lowest() : f.highest(), true};
    const bool negative = f.is_negative(a) != f.is_negative(b);
    const Natural n = Natural(f.magnitude(a)) << f.fraction_bits;
    return rounded(f, negative, n, Natural(f.magnitude(b)), mode);
  }
  static answer shift(const format& f, std::uint64_t v, long count, fixedpoint::rounding mode) {
    return scaled(f, f.is_negative(v), f.magnitude(v), count, mode);
  }
  static answer conversion(const format& from, const format& to, std::uint64_t v,
                           fixedpoint::rounding mode) {
    return scaled(to, from.is_negative(v), from.magnitude(v), to.fraction_bits - from.fraction_bits,
                  mode);
  }
  // x * 2^F; an infinity saturates by its sign, NaN has no result (saturated 0).
  static answer from_double(const format& to, double x, fixedpoint::rounding mode) {
    if (std::isnan(x)) return {0, 0, true};
    if (std::isinf(x)) return {0, x < 0 ? to.lowest() : to.highest(), true};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(x), &exponent);  // in [0.5, 1), exact
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));  // exact
    return scaled(to, std::signbit(x) && x != 0, significand,
                  long{exponent} - 53 + to.fraction_bits, mode);
  }
  // sqrt(V) * 2^F = sqrt(S * 2^F) rounded in mode (the root is never halfway: (r + 1/2)^2 is
  // not an integer); no result, saturated 0, for a negative value.
  static answer square_root(const format& f, std::uint64_t v, fixedpoint::rounding mode) {
    if (f.is_negative(v)) return {0, 0, true};
    const Natural n = Natural(v) << f.fraction_bits;
    Natural root(0);
    for (int bit = 63; bit >= 0; --bit) {
      const Natural candidate = root + (Natural(1) << bit);
      if (candidate * candidate <= n) root = candidate;
    }
    const Natural rest = n - root * root;
    const bool up = rest != Natural(0) && (mode == fixedpoint::rounding::to_nearest_even
                                               ? rest > root
                                               : mode == fixedpoint::rounding::toward_positive);
    return fitted(f, false, up ? root + Natural(1) : root);
  }
};

}  // namespace fuzz_support
