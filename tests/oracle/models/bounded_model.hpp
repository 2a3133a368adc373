#pragma once

// The oracles of the saturating, checked and rounded arithmetic and of the conversions at the
// exact scale 2^32: each result is the exact rational value of the operation (GMP), rounded to
// an integer number of units 2^-32 in the chosen direction, then fitted into the range of a
// signed 64-bit raw value; the floating results are MPFR's rounding to nearest even of the exact
// value. None of the project's code is involved.
//
// Raw values are the 64-bit two's-complement patterns of long_fixed, as in oracle_models.hpp.

#include <cstdint>

namespace oracle {

// The four roundings, in the order of the enumerators of fixedpoint::rounding.
enum class direction { nearest_even, toward_zero, down, up };
inline constexpr direction all_directions[] = {direction::nearest_even, direction::toward_zero,
                                               direction::down, direction::up};

// The rounded exact result modulo 2^64, the same clamped to [-2^63, 2^63 - 1], and whether the
// two differ. Where there is no result (a zero divisor, NaN) overflow is set, wrapped is 0 and
// saturated is the stated value.
struct bounded_answer {
  std::uint64_t wrapped = 0;
  std::uint64_t saturated = 0;
  bool overflow = false;
};

bounded_answer reference_bounded_sum(std::uint64_t a, std::uint64_t b);
bounded_answer reference_bounded_difference(std::uint64_t a, std::uint64_t b);
bounded_answer reference_bounded_negation(std::uint64_t v);
// Va * Vb / 2^32.
bounded_answer reference_rounded_product(std::uint64_t a, std::uint64_t b, direction d);
// Va * 2^32 / Vb; for Vb = 0 saturated is 2^63 - 1, -2^63 or 0 by the sign of Va.
bounded_answer reference_rounded_quotient(std::uint64_t a, std::uint64_t b, direction d);
// V * 2^count, for any count.
bounded_answer reference_rounded_shift(std::uint64_t v, int count, direction d);
// The integer ±magnitude as a long_fixed: raw ±magnitude * 2^32.
bounded_answer reference_from_integer(bool negative, std::uint64_t magnitude);
// x * 2^32; an infinity saturates by its sign, NaN has no result and saturates to 0.
bounded_answer reference_from_floating(double x, direction d);
bounded_answer reference_from_floating(long double x, direction d);
// V / 2^32 rounded to an integer.
std::int64_t reference_rounded_integer(std::uint64_t raw, direction d);
// V / 2^32 rounded to nearest even in each type.
float reference_exact_float(std::uint64_t raw);
double reference_exact_double(std::uint64_t raw);
long double reference_exact_long_double(std::uint64_t raw);

}  // namespace oracle
