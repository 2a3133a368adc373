#pragma once

// The oracle of the fixed-point template's arithmetic and conversions, for any format: each
// result is the exact rational value of the operation (GMP), rounded to an integer number of the
// target format's units 2^-F in the chosen direction, then fitted into the range of its storage;
// the floating results are MPFR's rounding to nearest even of the exact value. None of the
// project's code is involved.
//
// A format is described at run time (storage width, signedness, fraction bits), so that one
// model serves every instantiation of the template. Raw values travel as the storage's bit
// pattern in the low bits of a 64-bit word, zero above them.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "oracle/models/bounded_model.hpp"

namespace oracle {

struct fixed_format {
  int width = 64;  // bits of the storage: 8, 16, 32 or 64
  bool is_signed = true;
  int fraction_bits = 32;  // 0 to width

  constexpr std::uint64_t mask() const {
    return width == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
  }
  // The patterns of the least and the greatest value.
  constexpr std::uint64_t lowest_pattern() const {
    return is_signed ? std::uint64_t{1} << (width - 1) : 0;
  }
  constexpr std::uint64_t highest_pattern() const { return is_signed ? mask() >> 1 : mask(); }
};

// The description of the format of a fixed_point type.
template <class Fixed>
constexpr fixed_format format_of() {
  using storage = typename Fixed::storage_type;
  return {static_cast<int>(sizeof(storage)) * 8, std::is_signed_v<storage>, Fixed::fraction_bits};
}

// An integer type as the format of fraction bits 0.
constexpr fixed_format integer_format(int width, bool is_signed) {
  return {width, is_signed, 0};
}

// The answers of bounded_answer (bounded_model.hpp), with the patterns of the format: the
// rounded exact result modulo 2^width, the same clamped to the format's range, and whether they
// differ. Where there is no result (a zero divisor, NaN) overflow is set, wrapped is 0 and
// saturated is the bound of the dividend's sign (0 for a zero dividend and for NaN).
namespace fixed_point_reference {

bounded_answer sum(const fixed_format& f, std::uint64_t a, std::uint64_t b);
bounded_answer difference(const fixed_format& f, std::uint64_t a, std::uint64_t b);
bounded_answer negation(const fixed_format& f, std::uint64_t v);
// Va * Vb.
bounded_answer product(const fixed_format& f, std::uint64_t a, std::uint64_t b, direction d);
// Va / Vb.
bounded_answer quotient(const fixed_format& f, std::uint64_t a, std::uint64_t b, direction d);
// V * 2^count, for any count.
bounded_answer shift(const fixed_format& f, std::uint64_t v, long count, direction d);
// The value of pattern v of format from, in format to (an integer type being a format of
// fraction bits 0).
bounded_answer conversion(const fixed_format& from, const fixed_format& to, std::uint64_t v,
                          direction d);
// The integer ±magnitude in format to.
bounded_answer from_integer(const fixed_format& to, bool negative, std::uint64_t magnitude);
// The floating value in format to; an infinity saturates by its sign, NaN has no result.
bounded_answer from_floating(const fixed_format& to, double x, direction d);
bounded_answer from_floating(const fixed_format& to, long double x, direction d);
// The value rounded to nearest even in each type.
float to_float(const fixed_format& f, std::uint64_t v);
double to_double(const fixed_format& f, std::uint64_t v);
long double to_long_double(const fixed_format& f, std::uint64_t v);

// Va * Vb + Vc, rounded once in the direction d.
bounded_answer product_sum(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t c,
                           direction d);
// The sum of the count values and of the count products left[i] * right[i] (any of the two
// arrays null for none), rounded once in the direction d.
bounded_answer exact_sum(const fixed_format& f, const std::uint64_t* values, std::size_t count,
                         const std::uint64_t* left, const std::uint64_t* right,
                         std::size_t products, direction d);

// sqrt(V) rounded in the direction d; no result (saturated 0) for a negative V.
bounded_answer square_root(const fixed_format& f, std::uint64_t v, direction d);

// -1, 0 or 1 as Va is below, equal to or above Vb (both of format f).
int compare(const fixed_format& f, std::uint64_t a, std::uint64_t b);

}  // namespace fixed_point_reference

}  // namespace oracle
