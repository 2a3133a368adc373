#pragma once

// Random inputs for the oracles of the saturating, checked and rounded arithmetic and of the
// exact conversions: those of oracle_inputs.hpp, and besides them the ties of each rounding and
// the operands whose exact results lie next to the ends of the range.

#include <cstdint>

#include "oracle/inputs/oracle_random.hpp"

namespace oracle {

struct operand_pair {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};

// Factors of random raw values, of products that are ties (a multiple of 2^31 but not of 2^32
// before the scaling), and of products next to -2^63 and 2^63 after it.
operand_pair random_factors(case_random& random);
// Dividends and divisors alike: random, ties (a remainder of half the divisor), quotients next
// to the ends of the range; and a zero divisor now and then.
operand_pair random_division_operands(case_random& random);
// Raw values that are ties of float's and double's significands, besides random_raw's.
std::uint64_t random_raw_for_floating(case_random& random);
// Floating values of the conversion oracles' kinds, and odd multiples of 2^-33 (ties of the
// exact scale). The long doubles are values of the x87 extended format.
float random_float_for_exact_conversion(case_random& random);
double random_double_for_exact_conversion(case_random& random);
long double random_long_double_for_exact_conversion(case_random& random);

}  // namespace oracle
