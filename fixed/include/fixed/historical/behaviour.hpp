#pragma once

// What long_fixed keeps, bit for bit, of the benchmark's original number type. Every item is
// frozen: the benchmark's output and the tests depend on it, and the newer functions beside it
// (fixed/long_fixed_overflow.hpp, long_fixed_exact_conversions.hpp, long_fixed_integer_
// conversions.hpp, the text headers) are the way to other behaviour.
//
// Value     Two words, the fraction word (unsigned 32 bits) below the integer word (signed 32
//           bits), read together as one two's-complement 64-bit integer V; the value is
//           V / 2^32. A negative value that is not whole keeps its floor in the integer word:
//           -1.5 is integer word -2, fraction word 0x80000000.
// + - neg   Wrap modulo 2^64 without report.
// *         The exact product rounded toward minus infinity to a multiple of 2^-32, the
//           integer part wrapping modulo 2^32.
// /         The quotient truncated toward zero, wrapping likewise. A zero divisor ends the
//           program with "Divide error" (see fatal_errors.hpp) before anything is written;
//           the division kernel's records keep the side effects listed at wide_div.
// << >>     A 16-bit count; left for a count of 0 or more, right toward zero for a negative
//           one, by the full distance (64 or more gives 0). >> negates the count in 16 bits,
//           so v >> -32768 shifts right.
// Compare   The six comparisons answer the int 1 or 0 (not bool) and order every pair exactly.
// From a floating value (the double and long double constructors, and a long double on the
//           left of + - * /): the integer word takes the low 32 bits of the integer part; the
//           fraction word is the ceiling of the fraction times fraction_scale = 2^32 - 1 (not
//           2^32), the product rounded to the 64 bits of the x87 extended format and, from a
//           double, once more to 53; a negative value is then negated. A magnitude of 2^32 or
//           more, an infinity, a NaN or an x87 invalid operand ends the program with
//           "Floating point error: Domain.".
// To long double (to_long_double): +-(integer word read as unsigned + fraction word /
//           fraction_scale), so one half reads 0.50000000011641532...
// To int    trunc and floor are exact; round (halves away from zero) and ceil work through the
//           operators and wrap at the ends of the 32-bit range (long_fixed_conversions.hpp).
// Ending    A fatal error writes its fixed message straight to standard error and ends the
//           process with status 3 at once: no buffer is flushed, no exit handler runs.
// Limits    std::numeric_limits<long_fixed> says is_modulo, traps (the division by zero) and
//           round_indeterminate (each operation rounds in its own fixed direction).

namespace fixedpoint {

// The scale of the fraction word in the conversions from and to floating values above.
inline constexpr long double fraction_scale = 4294967295.0L;

}  // namespace fixedpoint
