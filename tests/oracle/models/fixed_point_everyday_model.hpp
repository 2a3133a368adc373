#pragma once

// The oracle of the fixed-point template's roundings to an integer, remainders, interpolation,
// distances, signs and reciprocal, for any format: each result is the exact value of the
// operation in GMP's integers (as a number of the format's units 2^-F), rounded once where it
// must be, then fitted (fixed_point_stored.hpp). None of the project's code is involved.
//
// Patterns are those of fixed_point_model.hpp. An answer's saturated pattern is what the plain
// function gives, its wrapped pattern the exact result modulo 2^width, and overflow tells that
// the checked function gives nothing: a result beyond the range, or a zero divisor (the plain
// value stated then, in saturated and wrapped alike).

#include <cstdint>

#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"

namespace oracle::everyday_reference {

enum class integer_direction { floor, ceil, trunc, nearest_away, nearest_even };

// V rounded to an integer.
bounded_answer to_integer(const fixed_format& f, std::uint64_t v, integer_direction d);
// V - floor(V), and V - trunc(V).
bounded_answer fraction(const fixed_format& f, std::uint64_t v);
bounded_answer signed_fraction(const fixed_format& f, std::uint64_t v);

// Va - trunc(Va / Vb) Vb; Va for Vb = 0.
bounded_answer truncated_remainder(const fixed_format& f, std::uint64_t a, std::uint64_t b);
// Va - trunc(Va / n) n for an integer n of the given sign and magnitude; Va for n = 0.
std::uint64_t remainder_by_integer(const fixed_format& f, std::uint64_t a, bool negative,
                                   std::uint64_t magnitude);
// Va - n Vb for n = Va / Vb rounded to nearest even, and n; Va and n = 0 for Vb = 0.
struct nearest_remainder_answer {
  bounded_answer rest;
  bool quotient_negative = false;
  std::uint64_t quotient_low_bits = 0;  // |n| modulo 2^31
};
nearest_remainder_answer nearest_remainder(const fixed_format& f, std::uint64_t a, std::uint64_t b);
// q and r of Va = q Vb + r, 0 <= r < |Vb|; for Vb = 0, q is the bound of Va's sign (0 for 0) and r
// is Va.
bounded_answer euclidean_quotient(const fixed_format& f, std::uint64_t a, std::uint64_t b);
bounded_answer euclidean_remainder(const fixed_format& f, std::uint64_t a, std::uint64_t b);

// Va + Vt (Vb - Va) rounded.
bounded_answer lerp(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t t,
                    direction d);
// (Vv - Va) / (Vb - Va) rounded; for Vb = Va the bound of the sign of Vv - Va, 0 for Vv = Va.
bounded_answer inv_lerp(const fixed_format& f, std::uint64_t a, std::uint64_t b, std::uint64_t v,
                        direction d);
// (Va + Vb) / 2 rounded toward Va.
std::uint64_t midpoint(const fixed_format& f, std::uint64_t a, std::uint64_t b);
// |Va - Vb|, in the format and (abs_diff) as the pattern of the unsigned format of f's width.
bounded_answer distance(const fixed_format& f, std::uint64_t a, std::uint64_t b);
std::uint64_t unsigned_distance(const fixed_format& f, std::uint64_t a, std::uint64_t b);
// |Vm| with the sign of Vs (0 counts as positive).
bounded_answer copysign(const fixed_format& f, std::uint64_t m, std::uint64_t s);
// -1, 0 or 1.
bounded_answer signum(const fixed_format& f, std::uint64_t v);
// Vv one unit toward Vto, or Vto.
std::uint64_t nextafter(const fixed_format& f, std::uint64_t v, std::uint64_t to);
// 1 / V rounded; max() for V = 0.
bounded_answer reciprocal(const fixed_format& f, std::uint64_t v, direction d);

}  // namespace oracle::everyday_reference
