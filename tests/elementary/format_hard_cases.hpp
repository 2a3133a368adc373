#pragma once

// Written by tests/oracle/tools/format_hard_case_search: on the 64-bit formats of the test
// spread beyond Q32.32's values, the arguments of each function whose exact value was found
// nearest a midpoint between two multiples of 2^-F or a multiple itself without being one,
// the nearest two of each region searched, with the MPFR format model's result and whether
// it is in range in each rounding mode. closeness is -log2 of the distance of the exact
// value times 2^F from that boundary.

#include "format_hard_case.hpp"

namespace format_hard_cases {

// clang-format off
inline constexpr hard_case cases[] = {
    {function::sqrt, true, 0, 0x00000000000007BC, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 8.5},  // midpoint, small
    {function::sqrt, true, 0, 0x0000000000000764, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 8.4},  // midpoint, small
    {function::sqrt, true, 0, 0x0000000000001FFE, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::sqrt, true, 0, 0x0200000000000008, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::sqrt, true, 0, 0x028628DE178038EF, 0x0000000000000000,
     {0x00000000196B6F83, 0x00000000196B6F83, 0x00000000196B6F83, 0x00000000196B6F84},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::sqrt, true, 0, 0x38263B6BAC9C8D0C, 0x0000000000000000,
     {0x0000000077E48080, 0x0000000077E4807F, 0x0000000077E4807F, 0x0000000077E48080},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::sqrt, true, 0, 0x00000000000007EA, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002D, 0x000000000000002D, 0x000000000000002E},
     {true, true, true, true}, 6.5},  // multiple, small
    {function::sqrt, true, 0, 0x00000000000007E8, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 6.5},  // multiple, small
    {function::sqrt, true, 0, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000080000000, 0x000000007FFFFFFF, 0x000000007FFFFFFF, 0x0000000080000000},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::sqrt, true, 0, 0x4000000000000001, 0x0000000000000000,
     {0x0000000080000000, 0x0000000080000000, 0x0000000080000000, 0x0000000080000001},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::sqrt, true, 0, 0x000000000D9D9C63, 0x0000000000000000,
     {0x0000000000003B0A, 0x0000000000003B09, 0x0000000000003B09, 0x0000000000003B0A},
     {true, true, true, true}, 14.9},  // multiple, random
    {function::sqrt, true, 0, 0x52656D8AA66993F8, 0x0000000000000000,
     {0x00000000913C5B33, 0x00000000913C5B33, 0x00000000913C5B33, 0x00000000913C5B34},
     {true, true, true, true}, 14.1},  // multiple, random
    {function::cbrt, true, 0, 0x00000000000007A1, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::cbrt, true, 0, 0xFFFFFFFFFFFFF85F, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF3, 0xFFFFFFFFFFFFFFF4},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::cbrt, true, 0, 0x0000000100000008, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, true, 0, 0xFFFFFFFEFFFFFFF8, 0x0000000000000000,
     {0xFFFFFFFFFFFFF9A7, 0xFFFFFFFFFFFFF9A7, 0xFFFFFFFFFFFFF9A6, 0xFFFFFFFFFFFFF9A7},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, true, 0, 0x140CD65C36531363, 0x0000000000000000,
     {0x0000000000113FF7, 0x0000000000113FF7, 0x0000000000113FF7, 0x0000000000113FF8},
     {true, true, true, true}, 19.6},  // midpoint, random
    {function::cbrt, true, 0, 0x00003693CA78034E, 0x0000000000000000,
     {0x00000000000098EE, 0x00000000000098EE, 0x00000000000098EE, 0x00000000000098EF},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::cbrt, true, 0, 0x00000000000006C1, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::cbrt, true, 0, 0xFFFFFFFFFFFFF93F, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF3, 0xFFFFFFFFFFFFFFF4},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::cbrt, true, 0, 0x0FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000100000, 0x00000000000FFFFF, 0x00000000000FFFFF, 0x0000000000100000},
     {true, true, true, true}, 41.6},  // multiple, powers
    {function::cbrt, true, 0, 0xF000000000000001, 0x0000000000000000,
     {0xFFFFFFFFFFF00000, 0xFFFFFFFFFFF00001, 0xFFFFFFFFFFF00000, 0xFFFFFFFFFFF00001},
     {true, true, true, true}, 41.6},  // multiple, powers
    {function::cbrt, true, 0, 0x16B9B6CD80E24EDE, 0x0000000000000000,
     {0x000000000011FC3C, 0x000000000011FC3B, 0x000000000011FC3B, 0x000000000011FC3C},
     {true, true, true, true}, 17.8},  // multiple, random
    {function::cbrt, true, 0, 0x005FFB56E0F9DF8D, 0x0000000000000000,
     {0x000000000004941D, 0x000000000004941C, 0x000000000004941C, 0x000000000004941D},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::hypot, true, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, small
    {function::hypot, true, 0, 0xFFFFFFFFFFFFFFFC, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, small
    {function::hypot, true, 0, 0xFFFFFFFFFFFFFFFC, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::hypot, true, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::hypot, true, 0, 0x0000385861CA294A, 0x00000000018E54F6,
     {0x0000385861CA2950, 0x0000385861CA294F, 0x0000385861CA294F, 0x0000385861CA2950},
     {true, true, true, true}, 18.4},  // midpoint, random
    {function::hypot, true, 0, 0x545B9BAA73862935, 0x447412A2D61FCDD1,
     {0x6CA335D29FC24CC9, 0x6CA335D29FC24CC8, 0x6CA335D29FC24CC8, 0x6CA335D29FC24CC9},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::hypot, true, 0, 0x0000000000000100, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 0, 0xFFFFFFFFFFFFFF00, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 0, 0x3FFFFFFFFFFFFFF8, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 0, 0xC000000000000008, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 0, 0x0000000000000001, 0x8293CF6847A6EFF0,
     {0x7D6C3097B8591010, 0x7D6C3097B8591010, 0x7D6C3097B8591010, 0x7D6C3097B8591011},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::hypot, true, 0, 0x7B5931E869979B61, 0xFFFFFFFFFFFFFFFF,
     {0x7B5931E869979B61, 0x7B5931E869979B61, 0x7B5931E869979B61, 0x7B5931E869979B62},
     {true, true, true, true}, 63.9},  // multiple, random
    {function::tan, true, 0, 0x0000000000000158, 0x0000000000000000,
     {0x00000000000000E4, 0x00000000000000E3, 0x00000000000000E3, 0x00000000000000E4},
     {true, true, true, true}, 11.2},  // midpoint, small
    {function::tan, true, 0, 0xFFFFFFFFFFFFFEA8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFF1C, 0xFFFFFFFFFFFFFF1D, 0xFFFFFFFFFFFFFF1C, 0xFFFFFFFFFFFFFF1D},
     {true, true, true, true}, 11.2},  // midpoint, small
    {function::tan, true, 0, 0x00000000000003FE, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::tan, true, 0, 0xFFFFFFFFFFFFFC02, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::tan, true, 0, 0x0000019EBC76BF3A, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::tan, true, 0, 0x362C579391260969, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::tan, true, 0, 0x0000000000000460, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFD3, 0xFFFFFFFFFFFFFFD4, 0xFFFFFFFFFFFFFFD3, 0xFFFFFFFFFFFFFFD4},
     {true, true, true, true}, 10.2},  // multiple, small
    {function::tan, true, 0, 0xFFFFFFFFFFFFFBA0, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 10.2},  // multiple, small
    {function::tan, true, 0, 0x0000000000003FFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 9.4},  // multiple, powers
    {function::tan, true, 0, 0xFFFFFFFFFFFFC002, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 9.4},  // multiple, powers
    {function::tan, true, 0, 0xEEAD2503B7C6173E, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::tan, true, 0, 0xFFFFFFFDB06313D6, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 17.4},  // multiple, random
    {function::asin, true, 0, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, small
    {function::asin, true, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.8},  // midpoint, small
    {function::asin, true, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {false, false, false, false}, 3.8},  // midpoint, powers
    {function::asin, true, 0, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, powers
    {function::asin, true, 0, 0x4773E911DD728770, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, random
    {function::asin, true, 0, 0xFD41334A0EF07FF4, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {false, false, false, false}, 3.8},  // midpoint, random
    {function::asin, true, 0, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.2},  // multiple, small
    {function::asin, true, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.2},  // multiple, small
    {function::asin, true, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {false, false, false, false}, 1.2},  // multiple, powers
    {function::asin, true, 0, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, powers
    {function::asin, true, 0, 0x4773E911DD728770, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, random
    {function::asin, true, 0, 0xFD41334A0EF07FF4, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {false, false, false, false}, 1.2},  // multiple, random
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 1.5},  // midpoint, small
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, small
    {function::acos, true, 0, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, powers
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, powers
    {function::acos, true, 0, 0xD997F365CC0F96D9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::acos, true, 0, 0xCF35BFDC85326DF7, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 2.8},  // multiple, small
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, small
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, powers
    {function::acos, true, 0, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, powers
    {function::acos, true, 0, 0xD997F365CC0F96D9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, random
    {function::acos, true, 0, 0xCF35BFDC85326DF7, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, random
    {function::atan, true, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFF2, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan, true, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFF2, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan, true, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, random
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFF2, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.9},  // midpoint, random
    {function::atan, true, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan, true, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.2},  // multiple, random
    {function::atan, true, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, random
    {function::atan2, true, 0, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan2, true, 0, 0xFFFFFFFFFFFFFFF2, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan2, true, 0, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan2, true, 0, 0xFFFFFFFFFFFFFFF2, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan2, true, 0, 0xD815A17AB50EB7C3, 0x02D4844B4ECBFD72,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 16.4},  // midpoint, random
    {function::atan2, true, 0, 0x7279E698F182BF54, 0x081DC6A0DC46F6D9,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::atan2, true, 0, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan2, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan2, true, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan2, true, 0, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan2, true, 0, 0xF89939B4FA94FAE8, 0xCC12DDA1F9B32761,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD},
     {true, true, true, true}, 16.8},  // multiple, random
    {function::atan2, true, 0, 0x6934F52B3EAF8A47, 0xCFD8E4DF5ECDB9E3,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 14.9},  // multiple, random
    {function::exp, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::exp, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::exp, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::exp, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::exp, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::exp, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::exp, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, small
    {function::exp, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, small
    {function::exp, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::exp, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, powers
    {function::exp, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, random
    {function::exp, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, random
    {function::log, true, 0, 0x0000000000000710, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::log, true, 0, 0x000000000000005A, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 12.4},  // midpoint, small
    {function::log, true, 0, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, true, 0, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, true, 0, 0x6C2C940AA4E20BF9, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::log, true, 0, 0x6C2C16DECF335754, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 14.9},  // midpoint, random
    {function::log, true, 0, 0x0000000000000449, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log, true, 0, 0x0000000000000448, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 10.8},  // multiple, small
    {function::log, true, 0, 0x0000000000000014, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.9},  // multiple, powers
    {function::log, true, 0, 0x0000000000001FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.7},  // multiple, powers
    {function::log, true, 0, 0x1822E66A816EC4A8, 0x0000000000000000,
     {0x000000000000002A, 0x0000000000000029, 0x0000000000000029, 0x000000000000002A},
     {true, true, true, true}, 14.6},  // multiple, random
    {function::log, true, 0, 0x08E147B50FE31F0E, 0x0000000000000000,
     {0x0000000000000029, 0x0000000000000029, 0x0000000000000029, 0x000000000000002A},
     {true, true, true, true}, 14.5},  // multiple, random
    {function::log2, true, 0, 0x00000000000000B5, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::log2, true, 0, 0x000000000000016A, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::log2, true, 0, 0x0000000000000017, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::log2, true, 0, 0x000000000000000B, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 4.6},  // midpoint, powers
    {function::log2, true, 0, 0x2D41577AF1E992A0, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003D, 0x000000000000003D, 0x000000000000003E},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::log2, true, 0, 0x16A0B40FEDF45CFC, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::log2, true, 0, 0x00000000000007FF, 0x0000000000000000,
     {0x000000000000000B, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 10.5},  // multiple, small
    {function::log2, true, 0, 0x0000000000000401, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 9.5},  // multiple, small
    {function::log2, true, 0, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003D, 0x000000000000003D, 0x000000000000003E},
     {true, true, true, true}, 61.5},  // multiple, powers
    {function::log2, true, 0, 0x4000000000000001, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 61.5},  // multiple, powers
    {function::log2, true, 0, 0x1FFFFF3C9527CBC2, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 20.9},  // multiple, random
    {function::log2, true, 0, 0x0FFFFC795D8BA736, 0x0000000000000000,
     {0x000000000000003C, 0x000000000000003B, 0x000000000000003B, 0x000000000000003C},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::log10, true, 0, 0x000000000000013C, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::log10, true, 0, 0x000000000000013D, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // midpoint, small
    {function::log10, true, 0, 0x0000000000000020, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.6},  // midpoint, powers
    {function::log10, true, 0, 0x000000000000001F, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 6.9},  // midpoint, powers
    {function::log10, true, 0, 0x00000000003040C1, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::log10, true, 0, 0x000000075C895A2C, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 13.7},  // midpoint, random
    {function::log10, true, 0, 0x00000000000003E9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, true, 0, 0x00000000000003E7, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, true, 0, 0x00000000000003F8, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 7.2},  // multiple, powers
    {function::log10, true, 0, 0x00000000000003F9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 7.1},  // multiple, powers
    {function::log10, true, 0, 0x0023872D1F8CEBF1, 0x0000000000000000,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 16.5},  // multiple, random
    {function::log10, true, 0, 0x0DE12DBB3D19B9B0, 0x0000000000000000,
     {0x0000000000000012, 0x0000000000000012, 0x0000000000000012, 0x0000000000000013},
     {true, true, true, true}, 14.1},  // multiple, random
    {function::expm1, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::expm1, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::expm1, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::expm1, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::expm1, true, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::expm1, true, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::expm1, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, small
    {function::expm1, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, small
    {function::expm1, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::expm1, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, powers
    {function::expm1, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, random
    {function::expm1, true, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, random
    {function::log1p, true, 0, 0x000000000000070F, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::log1p, true, 0, 0x0000000000000059, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 12.4},  // midpoint, small
    {function::log1p, true, 0, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, true, 0, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, true, 0, 0x000141DCE08082F6, 0x0000000000000000,
     {0x0000000000000022, 0x0000000000000021, 0x0000000000000021, 0x0000000000000022},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::log1p, true, 0, 0x0EA3C5BD09BDBC05, 0x0000000000000000,
     {0x0000000000000029, 0x0000000000000029, 0x0000000000000029, 0x000000000000002A},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::log1p, true, 0, 0x0000000000000448, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log1p, true, 0, 0x0000000000000447, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 10.8},  // multiple, small
    {function::log1p, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.9},  // multiple, powers
    {function::log1p, true, 0, 0x0000000000001FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.6},  // multiple, powers
    {function::log1p, true, 0, 0x08E12DBFCEAECE76, 0x0000000000000000,
     {0x0000000000000029, 0x0000000000000028, 0x0000000000000028, 0x0000000000000029},
     {true, true, true, true}, 20.1},  // multiple, random
    {function::log1p, true, 0, 0x00712D2907B4BF72, 0x0000000000000000,
     {0x0000000000000026, 0x0000000000000026, 0x0000000000000026, 0x0000000000000027},
     {true, true, true, true}, 16.3},  // multiple, random
    {function::sinh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C1, 0xFFFFFFFFFAAE49C2},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::sinh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C1, 0xFFFFFFFFFAAE49C2},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C2, 0xFFFFFFFFFAAE49C1, 0xFFFFFFFFFAAE49C2},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::sinh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::sinh, true, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, small
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF5, 0xFFFFFFFFFFFFFFF6},
     {true, true, true, true}, 5.8},  // multiple, small
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF5, 0xFFFFFFFFFFFFFFF6},
     {true, true, true, true}, 5.8},  // multiple, powers
    {function::sinh, true, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, powers
    {function::sinh, true, 0, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF5, 0xFFFFFFFFFFFFFFF6},
     {true, true, true, true}, 5.8},  // multiple, random
    {function::sinh, true, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, random
    {function::cosh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::cosh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFED, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::cosh, true, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::cosh, true, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, small
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFE3, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, small
    {function::cosh, true, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, powers
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFE3, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, powers
    {function::cosh, true, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, random
    {function::cosh, true, 0, 0xFFFFFFFFFFFFFFE3, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, random
    {function::tanh, true, 0, 0xFFFFFFFFFFFFFF7A, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 0, 0xFFFFFFFFFFFFFF79, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 0, 0xFFFFFFFFFFFFFF7A, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, powers
    {function::tanh, true, 0, 0xFFFFFFFFFFFFFF79, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, powers
    {function::tanh, true, 0, 0xFC69DDB0D1BE3C1C, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, random
    {function::tanh, true, 0, 0xFFFFFFFFFE7521A8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0x0000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, random
    {function::asinh, true, 0, 0x0000000000000388, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::asinh, true, 0, 0xFFFFFFFFFFFFFC78, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::asinh, true, 0, 0x0000080000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::asinh, true, 0, 0xFFFFF7FFFFFFFFF8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFE2, 0xFFFFFFFFFFFFFFE2, 0xFFFFFFFFFFFFFFE1, 0xFFFFFFFFFFFFFFE2},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::asinh, true, 0, 0xC9E965C1374FAF15, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFD4, 0xFFFFFFFFFFFFFFD5, 0xFFFFFFFFFFFFFFD4, 0xFFFFFFFFFFFFFFD5},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::asinh, true, 0, 0xFFFFFFFFFFFFE5E8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF7, 0xFFFFFFFFFFFFFFF6, 0xFFFFFFFFFFFFFFF7},
     {true, true, true, true}, 15.6},  // midpoint, random
    {function::asinh, true, 0, 0x00000000000005D2, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::asinh, true, 0, 0xFFFFFFFFFFFFFA2E, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::asinh, true, 0, 0x000000000000000A, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.1},  // multiple, powers
    {function::asinh, true, 0, 0xFFFFFFFFFFFFFFF6, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.1},  // multiple, powers
    {function::asinh, true, 0, 0x0000000000002B05, 0x0000000000000000,
     {0x000000000000000A, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 15.5},  // multiple, random
    {function::asinh, true, 0, 0x20CE8E5DB14A05DC, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 15.2},  // multiple, random
    {function::acosh, true, 0, 0x0000000000000388, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::acosh, true, 0, 0x000000000000002D, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::acosh, true, 0, 0x0000080000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, true, 0, 0x0000080000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, true, 0, 0x00000000000F20AA, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::acosh, true, 0, 0x0000A0EEF464DE93, 0x0000000000000000,
     {0x0000000000000022, 0x0000000000000021, 0x0000000000000021, 0x0000000000000022},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::acosh, true, 0, 0x00000000000005D2, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::acosh, true, 0, 0x00000000000005D3, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::acosh, true, 0, 0x000000000000000A, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.2},  // multiple, powers
    {function::acosh, true, 0, 0x0000000000000FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.8},  // multiple, powers
    {function::acosh, true, 0, 0x592D4E9D7F14A338, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 16.3},  // multiple, random
    {function::acosh, true, 0, 0x000000000018F0A3, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 15.3},  // multiple, random
    {function::sqrt, true, 1, 0x00000000000007E0, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sqrt, true, 1, 0x00000000000007A1, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sqrt, true, 1, 0x0000000000000FFF, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::sqrt, true, 1, 0x0100000000000008, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::sqrt, true, 1, 0x077B3958FA46818B, 0x0000000000000000,
     {0x000000003DE3FF3E, 0x000000003DE3FF3D, 0x000000003DE3FF3D, 0x000000003DE3FF3E},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::sqrt, true, 1, 0x471E865DE92E554D, 0x0000000000000000,
     {0x00000000BED27102, 0x00000000BED27101, 0x00000000BED27101, 0x00000000BED27102},
     {true, true, true, true}, 14.5},  // midpoint, random
    {function::sqrt, true, 1, 0x00000000000007C1, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 7.0},  // multiple, small
    {function::sqrt, true, 1, 0x00000000000007C0, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 7.0},  // multiple, small
    {function::sqrt, true, 1, 0x1FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000080000000, 0x000000007FFFFFFF, 0x000000007FFFFFFF, 0x0000000080000000},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::sqrt, true, 1, 0x2000000000000001, 0x0000000000000000,
     {0x0000000080000000, 0x0000000080000000, 0x0000000080000000, 0x0000000080000001},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::sqrt, true, 1, 0x0150C81E55456C40, 0x0000000000000000,
     {0x0000000019F3FE65, 0x0000000019F3FE65, 0x0000000019F3FE65, 0x0000000019F3FE66},
     {true, true, true, true}, 15.6},  // multiple, random
    {function::sqrt, true, 1, 0x7A2D41F90BF485C6, 0x0000000000000000,
     {0x00000000FA1BE7E3, 0x00000000FA1BE7E2, 0x00000000FA1BE7E2, 0x00000000FA1BE7E3},
     {true, true, true, true}, 14.8},  // multiple, random
    {function::cbrt, true, 1, 0x0000000000000463, 0x0000000000000000,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::cbrt, true, 1, 0xFFFFFFFFFFFFFB9D, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFEF, 0xFFFFFFFFFFFFFFF0},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::cbrt, true, 1, 0x0000000040000008, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, true, 1, 0xFFFFFFFFBFFFFFF8, 0x0000000000000000,
     {0xFFFFFFFFFFFFF9A7, 0xFFFFFFFFFFFFF9A7, 0xFFFFFFFFFFFFF9A6, 0xFFFFFFFFFFFFF9A7},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, true, 1, 0xD9F9BADDDE8ACFF7, 0x0000000000000000,
     {0xFFFFFFFFFFDE1B2C, 0xFFFFFFFFFFDE1B2C, 0xFFFFFFFFFFDE1B2B, 0xFFFFFFFFFFDE1B2C},
     {true, true, true, true}, 19.5},  // midpoint, random
    {function::cbrt, true, 1, 0x24398C645AEFABB4, 0x0000000000000000,
     {0x00000000002159B9, 0x00000000002159B8, 0x00000000002159B8, 0x00000000002159B9},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::cbrt, true, 1, 0x00000000000006B3, 0x0000000000000000,
     {0x0000000000000013, 0x0000000000000013, 0x0000000000000013, 0x0000000000000014},
     {true, true, true, true}, 10.1},  // multiple, small
    {function::cbrt, true, 1, 0xFFFFFFFFFFFFF94D, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFED, 0xFFFFFFFFFFFFFFED, 0xFFFFFFFFFFFFFFEC, 0xFFFFFFFFFFFFFFED},
     {true, true, true, true}, 10.1},  // multiple, small
    {function::cbrt, true, 1, 0x1FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000200000, 0x00000000001FFFFF, 0x00000000001FFFFF, 0x0000000000200000},
     {true, true, true, true}, 41.6},  // multiple, powers
    {function::cbrt, true, 1, 0xE000000000000001, 0x0000000000000000,
     {0xFFFFFFFFFFE00000, 0xFFFFFFFFFFE00001, 0xFFFFFFFFFFE00000, 0xFFFFFFFFFFE00001},
     {true, true, true, true}, 41.6},  // multiple, powers
    {function::cbrt, true, 1, 0x0000000001149C36, 0x0000000000000000,
     {0x00000000000001A1, 0x00000000000001A0, 0x00000000000001A0, 0x00000000000001A1},
     {true, true, true, true}, 15.8},  // multiple, random
    {function::cbrt, true, 1, 0x527FC0800157E8E3, 0x0000000000000000,
     {0x00000000002BE0D7, 0x00000000002BE0D7, 0x00000000002BE0D7, 0x00000000002BE0D8},
     {true, true, true, true}, 15.8},  // multiple, random
    {function::hypot, true, 1, 0x0000000000000010, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, small
    {function::hypot, true, 1, 0xFFFFFFFFFFFFFFF0, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, small
    {function::hypot, true, 1, 0x0000000000000010, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::hypot, true, 1, 0xFFFFFFFFFFFFFFF0, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::hypot, true, 1, 0x00005FEEB9C0B746, 0x0000000004C7F632,
     {0x00005FEEB9C0B764, 0x00005FEEB9C0B764, 0x00005FEEB9C0B764, 0x00005FEEB9C0B765},
     {true, true, true, true}, 21.4},  // midpoint, random
    {function::hypot, true, 1, 0x15F41C9811301FA4, 0x2BE2D05E224FA896,
     {0x31121D18F163911A, 0x31121D18F1639119, 0x31121D18F1639119, 0x31121D18F163911A},
     {true, true, true, true}, 18.2},  // midpoint, random
    {function::hypot, true, 1, 0x0000000000000100, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 1, 0xFFFFFFFFFFFFFF00, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 1, 0x3FFFFFFFFFFFFFF8, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 1, 0xC000000000000008, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 1, 0x7E011C5F2FC92D64, 0x0000000000000001,
     {0x7E011C5F2FC92D64, 0x7E011C5F2FC92D64, 0x7E011C5F2FC92D64, 0x7E011C5F2FC92D65},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::hypot, true, 1, 0xFFFFFFFFFFFFFFFF, 0x7BF398354CA2CE23,
     {0x7BF398354CA2CE23, 0x7BF398354CA2CE23, 0x7BF398354CA2CE23, 0x7BF398354CA2CE24},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::rsqrt, true, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::rsqrt, true, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, small
    {function::rsqrt, true, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, powers
    {function::rsqrt, true, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, powers
    {function::rsqrt, true, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, random
    {function::rsqrt, true, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, random
    {function::rsqrt, true, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, small
    {function::rsqrt, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, small
    {function::rsqrt, true, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, powers
    {function::rsqrt, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, powers
    {function::rsqrt, true, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, random
    {function::rsqrt, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, random
    {function::sin, true, 1, 0x00000000000005B0, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sin, true, 1, 0xFFFFFFFFFFFFFA50, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sin, true, 1, 0x00000000007FFFFF, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.0},  // midpoint, powers
    {function::sin, true, 1, 0xFFFFFFFFFF800001, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 10.0},  // midpoint, powers
    {function::sin, true, 1, 0xFFFFFFFFFFFF7530, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::sin, true, 1, 0xFFFFFFFFB18DD852, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::sin, true, 1, 0x0000000000000163, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 32.0},  // multiple, small
    {function::sin, true, 1, 0xFFFFFFFFFFFFFE9D, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 32.0},  // multiple, small
    {function::sin, true, 1, 0x0000000000000016, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 15.6},  // multiple, powers
    {function::sin, true, 1, 0xFFFFFFFFFFFFFFEA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.6},  // multiple, powers
    {function::sin, true, 1, 0x336B763B98A4A014, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 36.9},  // multiple, random
    {function::sin, true, 1, 0x0000000000000163, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 32.0},  // multiple, random
    {function::cos, true, 1, 0x0000000000000713, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.1},  // midpoint, small
    {function::cos, true, 1, 0xFFFFFFFFFFFFF8ED, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.1},  // midpoint, small
    {function::cos, true, 1, 0x1000000000000007, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.6},  // midpoint, powers
    {function::cos, true, 1, 0xEFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.6},  // midpoint, powers
    {function::cos, true, 1, 0xF981EF5A1A1962AE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::cos, true, 1, 0xE76CE7F694787D83, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::cos, true, 1, 0x00000000000002C6, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 30.0},  // multiple, small
    {function::cos, true, 1, 0xFFFFFFFFFFFFFD3A, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 30.0},  // multiple, small
    {function::cos, true, 1, 0x0000000000001FFB, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 15.4},  // multiple, powers
    {function::cos, true, 1, 0xFFFFFFFFFFFFE005, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 15.4},  // multiple, powers
    {function::cos, true, 1, 0xF2E9F5D9D40E8AA1, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 32.1},  // multiple, random
    {function::cos, true, 1, 0x9C3084A811EB84F4, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 30.8},  // multiple, random
    {function::tan, true, 1, 0x0000000000000048, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 10.1},  // midpoint, small
    {function::tan, true, 1, 0xFFFFFFFFFFFFFFB8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFF1, 0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFF1},
     {true, true, true, true}, 10.1},  // midpoint, small
    {function::tan, true, 1, 0x0000000000000048, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::tan, true, 1, 0xFFFFFFFFFFFFFFB8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFF1, 0xFFFFFFFFFFFFFFF0, 0xFFFFFFFFFFFFFFF1},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::tan, true, 1, 0xF4D60DD83A9B2428, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::tan, true, 1, 0x423F61F6D9DBCE34, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::tan, true, 1, 0x0000000000000251, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 16.8},  // multiple, small
    {function::tan, true, 1, 0xFFFFFFFFFFFFFDAF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFB, 0xFFFFFFFFFFFFFFFB, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 16.8},  // multiple, small
    {function::tan, true, 1, 0x00000000000007FC, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 8.6},  // multiple, powers
    {function::tan, true, 1, 0xFFFFFFFFFFFFF804, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 8.6},  // multiple, powers
    {function::tan, true, 1, 0xFFFFFFFFFFFFFDAF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFB, 0xFFFFFFFFFFFFFFFB, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 16.8},  // multiple, random
    {function::tan, true, 1, 0x0FF7448E46C9699B, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD},
     {true, true, true, true}, 15.2},  // multiple, random
    {function::asin, true, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 1.5},  // midpoint, small
    {function::asin, true, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD},
     {true, true, true, true}, 1.5},  // midpoint, small
    {function::asin, true, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD},
     {false, false, false, false}, 1.5},  // midpoint, powers
    {function::asin, true, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, powers
    {function::asin, true, 1, 0x52A8E1F98DA4EAA1, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::asin, true, 1, 0x0000CC7DE6E4E9A2, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::asin, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, small
    {function::asin, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 4.4},  // multiple, small
    {function::asin, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 4.4},  // multiple, powers
    {function::asin, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, powers
    {function::asin, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, random
    {function::asin, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 4.4},  // multiple, random
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 2.2},  // midpoint, small
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {false, false, false, false}, 2.2},  // midpoint, small
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {false, false, false, false}, 2.2},  // midpoint, powers
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {false, false, false, false}, 2.2},  // midpoint, powers
    {function::acos, true, 1, 0x85C62DEB4186A752, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {false, false, false, false}, 2.2},  // midpoint, random
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFCD, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {false, false, false, false}, 2.2},  // midpoint, random
    {function::acos, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, small
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 2.4},  // multiple, small
    {function::acos, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, powers
    {function::acos, true, 1, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 2.8},  // multiple, powers
    {function::acos, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, random
    {function::acos, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 2.4},  // multiple, random
    {function::atan, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.0},  // midpoint, random
    {function::atan, true, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, random
    {function::atan, true, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFE4, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan, true, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFE4, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan, true, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, random
    {function::atan, true, 1, 0xFFFFFFFFFFFFFFE4, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.9},  // multiple, random
    {function::atan2, true, 1, 0x0000000000000003, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan2, true, 1, 0xFFFFFFFFFFFFFFFD, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan2, true, 1, 0xFFFFFFFFFFFFFFFD, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan2, true, 1, 0x0000000000000003, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan2, true, 1, 0x8E48AE5318797B80, 0xA431BE12CC6BEE76,
     {0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFB, 0xFFFFFFFFFFFFFFFC},
     {true, true, true, true}, 15.2},  // midpoint, random
    {function::atan2, true, 1, 0x003F41647F63ED80, 0xFF66CD57986208CF,
     {0x0000000000000006, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::atan2, true, 1, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan2, true, 1, 0xFFFFFFFFFFFFFFF2, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan2, true, 1, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan2, true, 1, 0xFFFFFFFFFFFFFFF2, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan2, true, 1, 0x76BEA2E8FD398009, 0x4C3FDC9E5762DE86,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 14.2},  // multiple, random
    {function::atan2, true, 1, 0x21A9CE3001B6BACD, 0x3D9DA45E98908A30,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 14.0},  // multiple, random
    {function::exp, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, small
    {function::exp, true, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCED},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::exp, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::exp, true, 1, 0x0000000000000022, 0x0000000000000000,
     {0x0000000002E12692, 0x0000000002E12691, 0x0000000002E12691, 0x0000000002E12692},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::exp, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, random
    {function::exp, true, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCED},
     {true, true, true, true}, 8.8},  // midpoint, random
    {function::exp, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, small
    {function::exp, true, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FED, 0x000000009D370FEC, 0x000000009D370FEC, 0x000000009D370FED},
     {true, true, true, true}, 4.9},  // multiple, small
    {function::exp, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, powers
    {function::exp, true, 1, 0x0000000000000009, 0x0000000000000000,
     {0x00000000000000B4, 0x00000000000000B4, 0x00000000000000B4, 0x00000000000000B5},
     {true, true, true, true}, 4.9},  // multiple, powers
    {function::exp, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, random
    {function::exp, true, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FED, 0x000000009D370FEC, 0x000000009D370FEC, 0x000000009D370FED},
     {true, true, true, true}, 4.9},  // multiple, random
    {function::exp2, true, 1, 0x0000000000000037, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, small
    {function::exp2, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, small
    {function::exp2, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, powers
    {function::exp2, true, 1, 0x000000000000001B, 0x0000000000000000,
     {0x0000000000005A82, 0x0000000000005A82, 0x0000000000005A82, 0x0000000000005A83},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::exp2, true, 1, 0x0000000000000037, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, random
    {function::exp2, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, random
    {function::exp2, true, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, small
    {function::exp2, true, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, small
    {function::exp2, true, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, powers
    {function::exp2, true, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, powers
    {function::exp2, true, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, random
    {function::exp2, true, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, random
    {function::log, true, 1, 0x000000000000040C, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.3},  // midpoint, small
    {function::log, true, 1, 0x00000000000006AC, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::log, true, 1, 0x0000000000800008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, true, 1, 0x0000000000800007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, true, 1, 0x2598AEC1A023A360, 0x0000000000000000,
     {0x0000000000000054, 0x0000000000000053, 0x0000000000000053, 0x0000000000000054},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::log, true, 1, 0x00000591BC299794, 0x0000000000000000,
     {0x000000000000003A, 0x0000000000000039, 0x0000000000000039, 0x000000000000003A},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::log, true, 1, 0x0000000000000327, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log, true, 1, 0x00000000000000B4, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.4},  // multiple, small
    {function::log, true, 1, 0x0000200000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log, true, 1, 0x0000200000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log, true, 1, 0x4F975C43040C4B03, 0x0000000000000000,
     {0x0000000000000055, 0x0000000000000054, 0x0000000000000054, 0x0000000000000055},
     {true, true, true, true}, 19.1},  // multiple, random
    {function::log, true, 1, 0x4F974AD5D0590038, 0x0000000000000000,
     {0x0000000000000055, 0x0000000000000054, 0x0000000000000054, 0x0000000000000055},
     {true, true, true, true}, 16.9},  // multiple, random
    {function::log2, true, 1, 0x000000000000035D, 0x0000000000000000,
     {0x0000000000000011, 0x0000000000000011, 0x0000000000000011, 0x0000000000000012},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::log2, true, 1, 0x00000000000006BA, 0x0000000000000000,
     {0x0000000000000013, 0x0000000000000013, 0x0000000000000013, 0x0000000000000014},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::log2, true, 1, 0x0000000000000013, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::log2, true, 1, 0x0000000000000026, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::log2, true, 1, 0x01306FD4CE41B92E, 0x0000000000000000,
     {0x000000000000006E, 0x000000000000006E, 0x000000000000006E, 0x000000000000006F},
     {true, true, true, true}, 19.2},  // midpoint, random
    {function::log2, true, 1, 0x0000000000035D13, 0x0000000000000000,
     {0x0000000000000021, 0x0000000000000021, 0x0000000000000021, 0x0000000000000022},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::log2, true, 1, 0x00000000000000B5, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::log2, true, 1, 0x000000000000016A, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::log2, true, 1, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x000000000000007A, 0x0000000000000079, 0x0000000000000079, 0x000000000000007A},
     {true, true, true, true}, 60.5},  // multiple, powers
    {function::log2, true, 1, 0x4000000000000001, 0x0000000000000000,
     {0x000000000000007A, 0x000000000000007A, 0x000000000000007A, 0x000000000000007B},
     {true, true, true, true}, 60.5},  // multiple, powers
    {function::log2, true, 1, 0x100003C229976CA7, 0x0000000000000000,
     {0x0000000000000076, 0x0000000000000076, 0x0000000000000076, 0x0000000000000077},
     {true, true, true, true}, 16.6},  // multiple, random
    {function::log2, true, 1, 0x016A0A500DA370D9, 0x0000000000000000,
     {0x000000000000006F, 0x000000000000006F, 0x000000000000006F, 0x0000000000000070},
     {true, true, true, true}, 16.2},  // multiple, random
    {function::log10, true, 1, 0x0000000000000465, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::log10, true, 1, 0x0000000000000464, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::log10, true, 1, 0x0003FFFFFFFFFFF8, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001D, 0x000000000000001D, 0x000000000000001E},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::log10, true, 1, 0x0003FFFFFFFFFFF9, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001D, 0x000000000000001D, 0x000000000000001E},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::log10, true, 1, 0x315B6F8737454349, 0x0000000000000000,
     {0x0000000000000025, 0x0000000000000024, 0x0000000000000024, 0x0000000000000025},
     {true, true, true, true}, 24.8},  // midpoint, random
    {function::log10, true, 1, 0x315B744BF9151A72, 0x0000000000000000,
     {0x0000000000000025, 0x0000000000000024, 0x0000000000000024, 0x0000000000000025},
     {true, true, true, true}, 19.5},  // midpoint, random
    {function::log10, true, 1, 0x00000000000007D1, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, true, 1, 0x00000000000007CF, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, true, 1, 0x000000000000003F, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 8.2},  // multiple, powers
    {function::log10, true, 1, 0x0000000000000040, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 6.6},  // multiple, powers
    {function::log10, true, 1, 0x57C544E77DB2D624, 0x0000000000000000,
     {0x0000000000000025, 0x0000000000000024, 0x0000000000000024, 0x0000000000000025},
     {true, true, true, true}, 18.6},  // multiple, random
    {function::log10, true, 1, 0x1BC178938F833C5B, 0x0000000000000000,
     {0x0000000000000024, 0x0000000000000024, 0x0000000000000024, 0x0000000000000025},
     {true, true, true, true}, 17.5},  // multiple, random
    {function::pow, true, 1, 0x00000000000000FD, 0x0000000000000001,
     {0x0000000000000016, 0x0000000000000016, 0x0000000000000016, 0x0000000000000017},
     {true, true, true, true}, 7.5},  // midpoint, small
    {function::pow, true, 1, 0x00000000000000E7, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000015, 0x0000000000000015, 0x0000000000000016},
     {true, true, true, true}, 7.4},  // midpoint, small
    {function::pow, true, 1, 0x0000000000000FFF, 0x0000000000000001,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::pow, true, 1, 0x0100000000000008, 0x0000000000000001,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::pow, true, 1, 0x00000000077CCBEF, 0x0000000000000001,
     {0x0000000000003DEB, 0x0000000000003DEA, 0x0000000000003DEA, 0x0000000000003DEB},
     {true, true, true, true}, 11.0},  // midpoint, random
    {function::pow, true, 1, 0x00005F0EA4C95F4B, 0x0000000000000001,
     {0x0000000000DC9C75, 0x0000000000DC9C75, 0x0000000000DC9C75, 0x0000000000DC9C76},
     {true, true, true, true}, 9.4},  // midpoint, random
    {function::pow, true, 1, 0x00000000000000DD, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000015, 0x0000000000000015, 0x0000000000000016},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::pow, true, 1, 0x00000000000000DC, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000014, 0x0000000000000014, 0x0000000000000015},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::pow, true, 1, 0x1FFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x0000000080000000, 0x000000007FFFFFFF, 0x000000007FFFFFFF, 0x0000000080000000},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::pow, true, 1, 0x2000000000000001, 0x0000000000000001,
     {0x0000000080000000, 0x0000000080000000, 0x0000000080000000, 0x0000000080000001},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::pow, true, 1, 0x00015DAB9D2155F4, 0x0000000000000001,
     {0x0000000001A71EEE, 0x0000000001A71EEE, 0x0000000001A71EEE, 0x0000000001A71EEF},
     {true, true, true, true}, 8.7},  // multiple, random
    {function::pow, true, 1, 0x0001999CBC2AF8E5, 0x0000000000000001,
     {0x0000000001C9F41D, 0x0000000001C9F41D, 0x0000000001C9F41D, 0x0000000001C9F41E},
     {true, true, true, true}, 7.6},  // multiple, random
    {function::exp10, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, small
    {function::exp10, true, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, small
    {function::exp10, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, powers
    {function::exp10, true, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, powers
    {function::exp10, true, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, random
    {function::exp10, true, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, random
    {function::exp10, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::exp10, true, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, small
    {function::exp10, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, powers
    {function::exp10, true, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, powers
    {function::exp10, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, random
    {function::exp10, true, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, random
    {function::expm1, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, small
    {function::expm1, true, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEB},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::expm1, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::expm1, true, 1, 0x0000000000000022, 0x0000000000000000,
     {0x0000000002E12690, 0x0000000002E1268F, 0x0000000002E1268F, 0x0000000002E12690},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::expm1, true, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, random
    {function::expm1, true, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEB},
     {true, true, true, true}, 8.8},  // midpoint, random
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDED, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDEC, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDF8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 374.1},  // multiple, powers
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDF9, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 373.4},  // multiple, powers
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDED, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::expm1, true, 1, 0xFFFFFFFFFFFFFDEC, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::log1p, true, 1, 0x000000000000040A, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.3},  // midpoint, small
    {function::log1p, true, 1, 0x00000000000006AA, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::log1p, true, 1, 0x0000000000800008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, true, 1, 0x0000000000800007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, true, 1, 0x663283AB2B9C8A64, 0x0000000000000000,
     {0x0000000000000056, 0x0000000000000055, 0x0000000000000055, 0x0000000000000056},
     {true, true, true, true}, 20.3},  // midpoint, random
    {function::log1p, true, 1, 0x16CDA694D1409C5B, 0x0000000000000000,
     {0x0000000000000053, 0x0000000000000052, 0x0000000000000052, 0x0000000000000053},
     {true, true, true, true}, 18.7},  // midpoint, random
    {function::log1p, true, 1, 0x0000000000000325, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log1p, true, 1, 0x00000000000000B2, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.4},  // multiple, small
    {function::log1p, true, 1, 0x0000200000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log1p, true, 1, 0x0000200000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log1p, true, 1, 0x0000000039D60DF9, 0x0000000000000000,
     {0x0000000000000028, 0x0000000000000027, 0x0000000000000027, 0x0000000000000028},
     {true, true, true, true}, 19.2},  // multiple, random
    {function::log1p, true, 1, 0x4F976B5836AE5B31, 0x0000000000000000,
     {0x0000000000000055, 0x0000000000000055, 0x0000000000000055, 0x0000000000000056},
     {true, true, true, true}, 17.9},  // multiple, random
    {function::sinh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, small
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225, 0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225},
     {true, true, true, true}, 8.6},  // midpoint, small
    {function::sinh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, powers
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225, 0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225},
     {true, true, true, true}, 8.6},  // midpoint, powers
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225, 0xFFFFFFFFFFFF7224, 0xFFFFFFFFFFFF7225},
     {true, true, true, true}, 8.6},  // midpoint, random
    {function::sinh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, random
    {function::sinh, true, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, small
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFF7, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA5, 0xFFFFFFFFFFFFFFA6},
     {true, true, true, true}, 7.4},  // multiple, small
    {function::sinh, true, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, powers
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFF7, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA5, 0xFFFFFFFFFFFFFFA6},
     {true, true, true, true}, 7.4},  // multiple, powers
    {function::sinh, true, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, random
    {function::sinh, true, 1, 0xFFFFFFFFFFFFFFF7, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA6, 0xFFFFFFFFFFFFFFA5, 0xFFFFFFFFFFFFFFA6},
     {true, true, true, true}, 7.4},  // multiple, random
    {function::cosh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, small
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, small
    {function::cosh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::cosh, true, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, random
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFEB, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, random
    {function::cosh, true, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFAF, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::cosh, true, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 5.1},  // multiple, powers
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFF7, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 5.1},  // multiple, powers
    {function::cosh, true, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, random
    {function::cosh, true, 1, 0xFFFFFFFFFFFFFFAF, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, random
    {function::tanh, true, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, small
    {function::tanh, true, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 5.4},  // midpoint, small
    {function::tanh, true, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::tanh, true, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::tanh, true, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, random
    {function::tanh, true, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 5.4},  // midpoint, random
    {function::tanh, true, 1, 0x000000000000010B, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::tanh, true, 1, 0x000000000000010C, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::tanh, true, 1, 0x00000000000001F8, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, powers
    {function::tanh, true, 1, 0x00000000000001F9, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, powers
    {function::tanh, true, 1, 0x617272982215A861, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::tanh, true, 1, 0x000001CDA89010FE, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::asinh, true, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.5},  // midpoint, small
    {function::asinh, true, 1, 0xFFFFFFFFFFFFFDFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF3, 0xFFFFFFFFFFFFFFF4},
     {true, true, true, true}, 14.5},  // midpoint, small
    {function::asinh, true, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.5},  // midpoint, powers
    {function::asinh, true, 1, 0xFFFFFFFFFFFFFDFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF4, 0xFFFFFFFFFFFFFFF3, 0xFFFFFFFFFFFFFFF4},
     {true, true, true, true}, 14.5},  // midpoint, powers
    {function::asinh, true, 1, 0xABC0BC04D13A1E86, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFAA, 0xFFFFFFFFFFFFFFAA, 0xFFFFFFFFFFFFFFA9, 0xFFFFFFFFFFFFFFAA},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::asinh, true, 1, 0x33195DF8C470D6F4, 0x0000000000000000,
     {0x0000000000000056, 0x0000000000000055, 0x0000000000000055, 0x0000000000000056},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::asinh, true, 1, 0x0000000000000710, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 14.4},  // multiple, small
    {function::asinh, true, 1, 0xFFFFFFFFFFFFF8F0, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF1, 0xFFFFFFFFFFFFFFF2, 0xFFFFFFFFFFFFFFF1, 0xFFFFFFFFFFFFFFF2},
     {true, true, true, true}, 14.4},  // multiple, small
    {function::asinh, true, 1, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::asinh, true, 1, 0xFFFFEFFFFFFFFFF8, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFC3, 0xFFFFFFFFFFFFFFC4, 0xFFFFFFFFFFFFFFC3, 0xFFFFFFFFFFFFFFC4},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::asinh, true, 1, 0x01FB373D216AD1E1, 0x0000000000000000,
     {0x000000000000004F, 0x000000000000004F, 0x000000000000004F, 0x0000000000000050},
     {true, true, true, true}, 18.7},  // multiple, random
    {function::asinh, true, 1, 0x0000002D925B6E0C, 0x0000000000000000,
     {0x0000000000000034, 0x0000000000000033, 0x0000000000000033, 0x0000000000000034},
     {true, true, true, true}, 17.3},  // multiple, random
    {function::acosh, true, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.1},  // midpoint, small
    {function::acosh, true, 1, 0x0000000000000356, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::acosh, true, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.1},  // midpoint, powers
    {function::acosh, true, 1, 0x0000000000400008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, true, 1, 0x0431C4D4293C54EA, 0x0000000000000000,
     {0x0000000000000050, 0x0000000000000050, 0x0000000000000050, 0x0000000000000051},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::acosh, true, 1, 0x000021EC4A36B6CE, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 14.7},  // midpoint, random
    {function::acosh, true, 1, 0x0000000000000710, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 14.4},  // multiple, small
    {function::acosh, true, 1, 0x0000000000000299, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::acosh, true, 1, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::acosh, true, 1, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::acosh, true, 1, 0x6C2CF1BA40A433E3, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000056, 0x0000000000000056, 0x0000000000000057},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::acosh, true, 1, 0x0000000000000BA5, 0x0000000000000000,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 15.1},  // multiple, random
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, small
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.3},  // midpoint, small
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, random
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.3},  // midpoint, random
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, small
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.3},  // multiple, small
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.3},  // multiple, powers
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, powers
    {function::atanh, true, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, random
    {function::atanh, true, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 3.3},  // multiple, random
    {function::sqrt, true, 63, 0x000000000000005B, 0x0000000000000000,
     {0x00000006BED07D0D, 0x00000006BED07D0C, 0x00000006BED07D0C, 0x00000006BED07D0D},
     {true, true, true, true}, 12.5},  // midpoint, small
    {function::sqrt, true, 63, 0x000000000000068F, 0x0000000000000000,
     {0x0000001CF96058D6, 0x0000001CF96058D6, 0x0000001CF96058D6, 0x0000001CF96058D7},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::sqrt, true, 63, 0x0000000000200002, 0x0000000000000000,
     {0x0000040000200000, 0x00000400001FFFFF, 0x00000400001FFFFF, 0x0000040000200000},
     {true, true, true, true}, 22.0},  // midpoint, powers
    {function::sqrt, true, 63, 0x00000000001FFFFE, 0x0000000000000000,
     {0x000003FFFFDFFFFF, 0x000003FFFFDFFFFF, 0x000003FFFFDFFFFF, 0x000003FFFFE00000},
     {true, true, true, true}, 22.0},  // midpoint, powers
    {function::sqrt, true, 63, 0x71D6C61F88047537, 0x0000000000000000,
     {0x78B645A2DB34A441, 0x78B645A2DB34A441, 0x78B645A2DB34A441, 0x78B645A2DB34A442},
     {true, true, true, true}, 17.6},  // midpoint, random
    {function::sqrt, true, 63, 0x00000000001FFFFA, 0x0000000000000000,
     {0x000003FFFF9FFFFB, 0x000003FFFF9FFFFB, 0x000003FFFF9FFFFB, 0x000003FFFF9FFFFC},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::sqrt, true, 63, 0x000000000000012B, 0x0000000000000000,
     {0x0000000C3A1DEF2C, 0x0000000C3A1DEF2C, 0x0000000C3A1DEF2C, 0x0000000C3A1DEF2D},
     {true, true, true, true}, 13.4},  // multiple, small
    {function::sqrt, true, 63, 0x00000000000004AC, 0x0000000000000000,
     {0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE59},
     {true, true, true, true}, 12.4},  // multiple, small
    {function::sqrt, true, 63, 0x1FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x3FFFFFFFFFFFFFFF, 0x3FFFFFFFFFFFFFFE, 0x3FFFFFFFFFFFFFFE, 0x3FFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::sqrt, true, 63, 0x2000000000000001, 0x0000000000000000,
     {0x4000000000000001, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::sqrt, true, 63, 0x0018089983321F55, 0x0000000000000000,
     {0x03776E303915DDB1, 0x03776E303915DDB1, 0x03776E303915DDB1, 0x03776E303915DDB2},
     {true, true, true, true}, 17.2},  // multiple, random
    {function::sqrt, true, 63, 0x4EF622273E683EA2, 0x0000000000000000,
     {0x6488AE35D655F76A, 0x6488AE35D655F769, 0x6488AE35D655F769, 0x6488AE35D655F76A},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::cbrt, true, 63, 0x0000000000000765, 0x0000000000000000,
     {0x0000317B489B9312, 0x0000317B489B9312, 0x0000317B489B9312, 0x0000317B489B9313},
     {true, true, true, true}, 10.6},  // midpoint, small
    {function::cbrt, true, 63, 0xFFFFFFFFFFFFF89B, 0x0000000000000000,
     {0xFFFFCE84B7646CEE, 0xFFFFCE84B7646CEE, 0xFFFFCE84B7646CED, 0xFFFFCE84B7646CEE},
     {true, true, true, true}, 10.6},  // midpoint, small
    {function::cbrt, true, 63, 0x0000000008000006, 0x0000000000000000,
     {0x0008000002000000, 0x0008000001FFFFFF, 0x0008000001FFFFFF, 0x0008000002000000},
     {true, true, true, true}, 26.3},  // midpoint, powers
    {function::cbrt, true, 63, 0xFFFFFFFFF7FFFFFA, 0x0000000000000000,
     {0xFFF7FFFFFE000000, 0xFFF7FFFFFE000001, 0xFFF7FFFFFE000000, 0xFFF7FFFFFE000001},
     {true, true, true, true}, 26.3},  // midpoint, powers
    {function::cbrt, true, 63, 0x6716AFBAEB65C025, 0x0000000000000000,
     {0x771726D7F74F98A4, 0x771726D7F74F98A3, 0x771726D7F74F98A3, 0x771726D7F74F98A4},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::cbrt, true, 63, 0x8407BDDDC1550AC3, 0x0000000000000000,
     {0x815B9680E7823E26, 0x815B9680E7823E26, 0x815B9680E7823E25, 0x815B9680E7823E26},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::cbrt, true, 63, 0x0000000000000654, 0x0000000000000000,
     {0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DF},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, true, 63, 0xFFFFFFFFFFFFF9AC, 0x0000000000000000,
     {0xFFFFD10586CFAC22, 0xFFFFD10586CFAC22, 0xFFFFD10586CFAC21, 0xFFFFD10586CFAC22},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, true, 63, 0x0FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x3FFFFFFFFFFFFFFC, 0x3FFFFFFFFFFFFFFB, 0x3FFFFFFFFFFFFFFB, 0x3FFFFFFFFFFFFFFC},
     {true, true, true, true}, 58.0},  // multiple, powers
    {function::cbrt, true, 63, 0xF000000000000003, 0x0000000000000000,
     {0xC000000000000004, 0xC000000000000005, 0xC000000000000004, 0xC000000000000005},
     {true, true, true, true}, 58.0},  // multiple, powers
    {function::cbrt, true, 63, 0x4529D8B585A7BCF1, 0x0000000000000000,
     {0x6841671986130696, 0x6841671986130695, 0x6841671986130695, 0x6841671986130696},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::cbrt, true, 63, 0x955CE898373A5A60, 0x0000000000000000,
     {0x878EFBAC5948FC3F, 0x878EFBAC5948FC3F, 0x878EFBAC5948FC3E, 0x878EFBAC5948FC3F},
     {true, true, true, true}, 16.3},  // multiple, random
    {function::hypot, true, 63, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, true, 63, 0x0000000080000000, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 65.0},  // midpoint, powers
    {function::hypot, true, 63, 0xFFFFFFFF80000000, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 65.0},  // midpoint, powers
    {function::hypot, true, 63, 0x9E58422529EAEA01, 0xE13B60991B5F1B91,
     {0x6663395AAFA0172A, 0x6663395AAFA0172A, 0x6663395AAFA0172A, 0x6663395AAFA0172B},
     {true, true, true, true}, 17.3},  // midpoint, random
    {function::hypot, true, 63, 0x5B91CC37851654AD, 0x20E20F29E2CB598C,
     {0x614B75F49C199D24, 0x614B75F49C199D23, 0x614B75F49C199D23, 0x614B75F49C199D24},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::hypot, true, 63, 0x0000000000000001, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::hypot, true, 63, 0xFFFFFFFFFFFFFFFF, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::hypot, true, 63, 0x3FFFFFFFFFFFFFF8, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 63, 0xC000000000000008, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 63, 0x81E63A25B0635237, 0xFFFFFFFFFFFFFFFF,
     {0x7E19C5DA4F9CADC9, 0x7E19C5DA4F9CADC9, 0x7E19C5DA4F9CADC9, 0x7E19C5DA4F9CADCA},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::hypot, true, 63, 0xFFFFFFFFFFFFFFFF, 0x7D639DFDE36BB677,
     {0x7D639DFDE36BB677, 0x7D639DFDE36BB677, 0x7D639DFDE36BB677, 0x7D639DFDE36BB678},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::sin, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, true, 63, 0x2000000000000001, 0x0000000000000000,
     {0x1FAAEED4F31576BC, 0x1FAAEED4F31576BB, 0x1FAAEED4F31576BB, 0x1FAAEED4F31576BC},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::sin, true, 63, 0xDFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xE055112B0CEA8944, 0xE055112B0CEA8945, 0xE055112B0CEA8944, 0xE055112B0CEA8945},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::sin, true, 63, 0x0000FF670F5E5C15, 0x0000000000000000,
     {0x0000FF670F5DB29B, 0x0000FF670F5DB29B, 0x0000FF670F5DB29B, 0x0000FF670F5DB29C},
     {true, true, true, true}, 18.9},  // midpoint, random
    {function::sin, true, 63, 0xFBFE0F69563E4343, 0x0000000000000000,
     {0xFBFE3A51A8093EAB, 0xFBFE3A51A8093EAB, 0xFBFE3A51A8093EAA, 0xFBFE3A51A8093EAB},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::sin, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::sin, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::sin, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::sin, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::sin, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::sin, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::cos, true, 63, 0x1FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D5},
     {true, true, true, true}, 11.6},  // midpoint, powers
    {function::cos, true, 63, 0xE000000000000003, 0x0000000000000000,
     {0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D5},
     {true, true, true, true}, 11.6},  // midpoint, powers
    {function::cos, true, 63, 0xFFFFFFD1B94186FC, 0x0000000000000000,
     {0x7FFFFFFFFFFFF7A2, 0x7FFFFFFFFFFFF7A2, 0x7FFFFFFFFFFFF7A2, 0x7FFFFFFFFFFFF7A3},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::cos, true, 63, 0xC71950588AF2EBBB, 0x0000000000000000,
     {0x738F3B5807CBAF95, 0x738F3B5807CBAF94, 0x738F3B5807CBAF94, 0x738F3B5807CBAF95},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::cos, true, 63, 0x0000000200000000, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFD},
     {true, true, true, true}, 61.6},  // multiple, powers
    {function::cos, true, 63, 0xFFFFFFFE00000000, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFD},
     {true, true, true, true}, 61.6},  // multiple, powers
    {function::cos, true, 63, 0x9A1F79DDFEA85C71, 0x0000000000000000,
     {0x598D880CC4EB21D9, 0x598D880CC4EB21D8, 0x598D880CC4EB21D8, 0x598D880CC4EB21D9},
     {true, true, true, true}, 19.3},  // multiple, random
    {function::cos, true, 63, 0x2220655DD0172E14, 0x0000000000000000,
     {0x7B7A42DDDCDA1237, 0x7B7A42DDDCDA1237, 0x7B7A42DDDCDA1237, 0x7B7A42DDDCDA1238},
     {true, true, true, true}, 18.8},  // multiple, random
    {function::tan, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, true, 63, 0x2000000000000001, 0x0000000000000000,
     {0x20AF0B487898ABCE, 0x20AF0B487898ABCD, 0x20AF0B487898ABCD, 0x20AF0B487898ABCE},
     {true, true, true, true}, 6.3},  // midpoint, powers
    {function::tan, true, 63, 0xDFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xDF50F4B787675432, 0xDF50F4B787675433, 0xDF50F4B787675432, 0xDF50F4B787675433},
     {true, true, true, true}, 6.3},  // midpoint, powers
    {function::tan, true, 63, 0xFF0EB785A9E572AB, 0x0000000000000000,
     {0xFF0EB667DF51CE81, 0xFF0EB667DF51CE82, 0xFF0EB667DF51CE81, 0xFF0EB667DF51CE82},
     {true, true, true, true}, 18.4},  // midpoint, random
    {function::tan, true, 63, 0xFC0C1CAAE0F87865, 0x0000000000000000,
     {0xFC0BCA4B89416377, 0xFC0BCA4B89416377, 0xFC0BCA4B89416376, 0xFC0BCA4B89416377},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::tan, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::tan, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::tan, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::tan, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::tan, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::tan, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::sinpi, true, 63, 0x00000000000007B6, 0x0000000000000000,
     {0x000000000000183A, 0x0000000000001839, 0x0000000000001839, 0x000000000000183A},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, true, 63, 0xFFFFFFFFFFFFF84A, 0x0000000000000000,
     {0xFFFFFFFFFFFFE7C6, 0xFFFFFFFFFFFFE7C7, 0xFFFFFFFFFFFFE7C6, 0xFFFFFFFFFFFFE7C7},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, true, 63, 0x0000000001FFFFFC, 0x0000000000000000,
     {0x0000000006487EC9, 0x0000000006487EC8, 0x0000000006487EC8, 0x0000000006487EC9},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, true, 63, 0xFFFFFFFFFE000004, 0x0000000000000000,
     {0xFFFFFFFFF9B78137, 0xFFFFFFFFF9B78138, 0xFFFFFFFFF9B78137, 0xFFFFFFFFF9B78138},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, true, 63, 0x0000000081F09228, 0x0000000000000000,
     {0x000000019837BB4C, 0x000000019837BB4C, 0x000000019837BB4C, 0x000000019837BB4D},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::sinpi, true, 63, 0xFFFFFFFF84113CF5, 0x0000000000000000,
     {0xFFFFFFFE7AA7701C, 0xFFFFFFFE7AA7701D, 0xFFFFFFFE7AA7701C, 0xFFFFFFFE7AA7701D},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::sinpi, true, 63, 0x0000000000000071, 0x0000000000000000,
     {0x0000000000000163, 0x0000000000000162, 0x0000000000000162, 0x0000000000000163},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, true, 63, 0xFFFFFFFFFFFFFF8F, 0x0000000000000000,
     {0xFFFFFFFFFFFFFE9D, 0xFFFFFFFFFFFFFE9E, 0xFFFFFFFFFFFFFE9D, 0xFFFFFFFFFFFFFE9E},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, true, 63, 0xC000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000001, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::sinpi, true, 63, 0xBFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000001, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::sinpi, true, 63, 0xB98E176BAFC52549, 0x0000000000000000,
     {0x81991AA32B51F204, 0x81991AA32B51F205, 0x81991AA32B51F204, 0x81991AA32B51F205},
     {true, true, true, true}, 16.8},  // multiple, random
    {function::sinpi, true, 63, 0x5CD4D77709F67DCA, 0x0000000000000000,
     {0x6144915FCA4DB1A3, 0x6144915FCA4DB1A2, 0x6144915FCA4DB1A2, 0x6144915FCA4DB1A3},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::cospi, true, 63, 0x1FFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x5A827999FCEF3250, 0x5A827999FCEF324F, 0x5A827999FCEF324F, 0x5A827999FCEF3250},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::cospi, true, 63, 0xE000000000000006, 0x0000000000000000,
     {0x5A827999FCEF3250, 0x5A827999FCEF324F, 0x5A827999FCEF324F, 0x5A827999FCEF3250},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::cospi, true, 63, 0xF4D4470E1AD59D37, 0x0000000000000000,
     {0x7B381A03346B3C52, 0x7B381A03346B3C52, 0x7B381A03346B3C52, 0x7B381A03346B3C53},
     {true, true, true, true}, 20.8},  // midpoint, random
    {function::cospi, true, 63, 0x053DCFFC63FF0048, 0x0000000000000000,
     {0x7EF13A42FFEEF5BB, 0x7EF13A42FFEEF5BB, 0x7EF13A42FFEEF5BB, 0x7EF13A42FFEEF5BC},
     {true, true, true, true}, 19.5},  // midpoint, random
    {function::cospi, true, 63, 0x000FFFFFFFFFFFF8, 0x0000000000000000,
     {0x7FFFF62161BB991B, 0x7FFFF62161BB991B, 0x7FFFF62161BB991B, 0x7FFFF62161BB991C},
     {true, true, true, true}, 10.5},  // multiple, powers
    {function::cospi, true, 63, 0xFFF0000000000008, 0x0000000000000000,
     {0x7FFFF62161BB991B, 0x7FFFF62161BB991B, 0x7FFFF62161BB991B, 0x7FFFF62161BB991C},
     {true, true, true, true}, 10.5},  // multiple, powers
    {function::cospi, true, 63, 0x19E46821BA45E8FC, 0x0000000000000000,
     {0x67030D2B5E18B8F3, 0x67030D2B5E18B8F2, 0x67030D2B5E18B8F2, 0x67030D2B5E18B8F3},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::cospi, true, 63, 0xEDC2567D19E3E4D8, 0x0000000000000000,
     {0x73629443F72BF557, 0x73629443F72BF557, 0x73629443F72BF557, 0x73629443F72BF558},
     {true, true, true, true}, 15.0},  // multiple, random
    {function::asin, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, true, 63, 0x1FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x2057D39C170F9A35, 0x2057D39C170F9A35, 0x2057D39C170F9A35, 0x2057D39C170F9A36},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::asin, true, 63, 0xE000000000000007, 0x0000000000000000,
     {0xDFA82C63E8F065CB, 0xDFA82C63E8F065CB, 0xDFA82C63E8F065CA, 0xDFA82C63E8F065CB},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::asin, true, 63, 0xF1628DC79A77B081, 0x0000000000000000,
     {0xF15A604E3992EB58, 0xF15A604E3992EB58, 0xF15A604E3992EB57, 0xF15A604E3992EB58},
     {true, true, true, true}, 18.8},  // midpoint, random
    {function::asin, true, 63, 0xFEE4F983149EAA30, 0x0000000000000000,
     {0xFEE4F89C72DAB97F, 0xFEE4F89C72DAB980, 0xFEE4F89C72DAB97F, 0xFEE4F89C72DAB980},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::asin, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::asin, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::asin, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::asin, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::asin, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::asin, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::acos, true, 63, 0x580F7C6D267C136B, 0x0000000000000000,
     {0x67F30ADD704F17F0, 0x67F30ADD704F17F0, 0x67F30ADD704F17F0, 0x67F30ADD704F17F1},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::acos, true, 63, 0x70CFEC0236240B82, 0x0000000000000000,
     {0x3EFCF286E56DE159, 0x3EFCF286E56DE159, 0x3EFCF286E56DE159, 0x3EFCF286E56DE15A},
     {true, true, true, true}, 14.8},  // midpoint, random
    {function::acos, true, 63, 0x4FAAB9A917F0BAC1, 0x0000000000000000,
     {0x73123CE682C3DE4B, 0x73123CE682C3DE4A, 0x73123CE682C3DE4A, 0x73123CE682C3DE4B},
     {true, true, true, true}, 14.2},  // multiple, random
    {function::acos, true, 63, 0x5E3B7CDB906EF345, 0x0000000000000000,
     {0x5F26D3566A0A8638, 0x5F26D3566A0A8638, 0x5F26D3566A0A8638, 0x5F26D3566A0A8639},
     {true, true, true, true}, 13.7},  // multiple, random
    {function::atan, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, true, 63, 0x2000000000000003, 0x0000000000000000,
     {0x1F5B75F92C80DD66, 0x1F5B75F92C80DD65, 0x1F5B75F92C80DD65, 0x1F5B75F92C80DD66},
     {true, true, true, true}, 8.9},  // midpoint, powers
    {function::atan, true, 63, 0xDFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xE0A48A06D37F229A, 0xE0A48A06D37F229B, 0xE0A48A06D37F229A, 0xE0A48A06D37F229B},
     {true, true, true, true}, 8.9},  // midpoint, powers
    {function::atan, true, 63, 0x000004942DE5CF17, 0x0000000000000000,
     {0x000004942DE5CF17, 0x000004942DE5CF16, 0x000004942DE5CF16, 0x000004942DE5CF17},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::atan, true, 63, 0x020B67921DA6BBD3, 0x0000000000000000,
     {0x020B5C2D53EA67B6, 0x020B5C2D53EA67B5, 0x020B5C2D53EA67B5, 0x020B5C2D53EA67B6},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::atan, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::atan, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::atan2, true, 63, 0x0000000000000001, 0x0000000000000001,
     {0x6487ED5110B4611A, 0x6487ED5110B4611A, 0x6487ED5110B4611A, 0x6487ED5110B4611B},
     {true, true, true, true}, 3.1},  // midpoint, small
    {function::atan2, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x9B7812AEEF4B9EE6, 0x9B7812AEEF4B9EE6, 0x9B7812AEEF4B9EE5, 0x9B7812AEEF4B9EE6},
     {true, true, true, true}, 3.1},  // midpoint, small
    {function::atan2, true, 63, 0x0FFFFFFFFFFFFFF9, 0x4000000000000000,
     {0x1F5B75F92C80DD56, 0x1F5B75F92C80DD55, 0x1F5B75F92C80DD55, 0x1F5B75F92C80DD56},
     {true, true, true, true}, 8.9},  // midpoint, powers
    {function::atan2, true, 63, 0xF000000000000007, 0x4000000000000000,
     {0xE0A48A06D37F22AA, 0xE0A48A06D37F22AB, 0xE0A48A06D37F22AA, 0xE0A48A06D37F22AB},
     {true, true, true, true}, 8.9},  // midpoint, powers
    {function::atan2, true, 63, 0xF977810A6D46BF04, 0x182E89BA1E95C0A4,
     {0xDE3981DA35444284, 0xDE3981DA35444284, 0xDE3981DA35444283, 0xDE3981DA35444284},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::atan2, true, 63, 0xC1BC7061380D41DD, 0x337596B0D6D4C633,
     {0x8F582DB128366AE6, 0x8F582DB128366AE6, 0x8F582DB128366AE5, 0x8F582DB128366AE6},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::atan2, true, 63, 0x0000000000000001, 0x4000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan2, true, 63, 0xFFFFFFFFFFFFFFFF, 0x4000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan2, true, 63, 0xFFFFFFFFFFFFFFFF, 0x4000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan2, true, 63, 0x0000000000000001, 0x4000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan2, true, 63, 0xFD7B8E8B5DB4E2A5, 0x0E519FA16BE5863B,
     {0xE9B96C75CEF1F41C, 0xE9B96C75CEF1F41D, 0xE9B96C75CEF1F41C, 0xE9B96C75CEF1F41D},
     {true, true, true, true}, 16.3},  // multiple, random
    {function::atan2, true, 63, 0xFFFFFFFFF488F734, 0x00008A6101349312,
     {0xFFFFF5651A9B45CF, 0xFFFFF5651A9B45CF, 0xFFFFF5651A9B45CE, 0xFFFFF5651A9B45CF},
     {true, true, true, true}, 13.9},  // multiple, random
    {function::exp, true, 63, 0xFFFFFFFFFFFFF800, 0x0000000000000000,
     {0x7FFFFFFFFFFFF800, 0x7FFFFFFFFFFFF800, 0x7FFFFFFFFFFFF800, 0x7FFFFFFFFFFFF801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, true, 63, 0xFFFFFFFFFFFFF801, 0x0000000000000000,
     {0x7FFFFFFFFFFFF801, 0x7FFFFFFFFFFFF801, 0x7FFFFFFFFFFFF801, 0x7FFFFFFFFFFFF802},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, true, 63, 0xBFFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x4DA2CBF1BE5827F7, 0x4DA2CBF1BE5827F7, 0x4DA2CBF1BE5827F7, 0x4DA2CBF1BE5827F8},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::exp, true, 63, 0xDFFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x63AFBE7AB2082B9F, 0x63AFBE7AB2082B9E, 0x63AFBE7AB2082B9E, 0x63AFBE7AB2082B9F},
     {true, true, true, true}, 6.3},  // midpoint, powers
    {function::exp, true, 63, 0xFED99F66B6D4FA66, 0x0000000000000000,
     {0x7EDAF0E5CF9898FB, 0x7EDAF0E5CF9898FA, 0x7EDAF0E5CF9898FA, 0x7EDAF0E5CF9898FB},
     {true, true, true, true}, 17.5},  // midpoint, random
    {function::exp, true, 63, 0xF9220DD5E01C2984, 0x0000000000000000,
     {0x79506098CBB71239, 0x79506098CBB71238, 0x79506098CBB71238, 0x79506098CBB71239},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFE},
     {true, true, true, true}, 60.8},  // multiple, small
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFE},
     {true, true, true, true}, 60.8},  // multiple, powers
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::exp, true, 63, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFE},
     {true, true, true, true}, 60.8},  // multiple, random
    {function::exp2, true, 63, 0xFFFFFFFFFFFFF84E, 0x0000000000000000,
     {0x7FFFFFFFFFFFFAAB, 0x7FFFFFFFFFFFFAAA, 0x7FFFFFFFFFFFFAAA, 0x7FFFFFFFFFFFFAAB},
     {true, true, true, true}, 14.2},  // midpoint, small
    {function::exp2, true, 63, 0xFFFFFFFFFFFFFEBF, 0x0000000000000000,
     {0x7FFFFFFFFFFFFF21, 0x7FFFFFFFFFFFFF21, 0x7FFFFFFFFFFFFF21, 0x7FFFFFFFFFFFFF22},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::exp2, true, 63, 0xEFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x75606373EE921C95, 0x75606373EE921C95, 0x75606373EE921C95, 0x75606373EE921C96},
     {true, true, true, true}, 11.9},  // midpoint, powers
    {function::exp2, true, 63, 0xFFFFFFF7FFFFFFFF, 0x0000000000000000,
     {0x7FFFFFFA746F405F, 0x7FFFFFFA746F405F, 0x7FFFFFFA746F405F, 0x7FFFFFFA746F4060},
     {true, true, true, true}, 10.4},  // midpoint, powers
    {function::exp2, true, 63, 0xA235EAE0A4A1F5C3, 0x0000000000000000,
     {0x4D069CD732F90E15, 0x4D069CD732F90E15, 0x4D069CD732F90E15, 0x4D069CD732F90E16},
     {true, true, true, true}, 20.8},  // midpoint, random
    {function::exp2, true, 63, 0xFFFFFFFFFFFFF84E, 0x0000000000000000,
     {0x7FFFFFFFFFFFFAAB, 0x7FFFFFFFFFFFFAAA, 0x7FFFFFFFFFFFFAAA, 0x7FFFFFFFFFFFFAAB},
     {true, true, true, true}, 14.2},  // midpoint, random
    {function::exp2, true, 63, 0xFFFFFFFFFFFFF98F, 0x0000000000000000,
     {0x7FFFFFFFFFFFFB89, 0x7FFFFFFFFFFFFB89, 0x7FFFFFFFFFFFFB89, 0x7FFFFFFFFFFFFB8A},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::exp2, true, 63, 0xFFFFFFFFFFFFFD7E, 0x0000000000000000,
     {0x7FFFFFFFFFFFFE43, 0x7FFFFFFFFFFFFE42, 0x7FFFFFFFFFFFFE42, 0x7FFFFFFFFFFFFE43},
     {true, true, true, true}, 11.0},  // multiple, small
    {function::exp2, true, 63, 0xFFFFFEFFFFFFFFFA, 0x0000000000000000,
     {0x7FFFFF4E8DE88329, 0x7FFFFF4E8DE88328, 0x7FFFFF4E8DE88328, 0x7FFFFF4E8DE88329},
     {true, true, true, true}, 9.4},  // multiple, powers
    {function::exp2, true, 63, 0xFE00000000000004, 0x0000000000000000,
     {0x7E9F06067A4360BD, 0x7E9F06067A4360BD, 0x7E9F06067A4360BD, 0x7E9F06067A4360BE},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::exp2, true, 63, 0xF77D8D8DF2D91DB1, 0x0000000000000000,
     {0x7A3C47328FC48D52, 0x7A3C47328FC48D52, 0x7A3C47328FC48D52, 0x7A3C47328FC48D53},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::exp2, true, 63, 0xE6D7569287BDB5B6, 0x0000000000000000,
     {0x6FB26E72FF7FEC37, 0x6FB26E72FF7FEC36, 0x6FB26E72FF7FEC36, 0x6FB26E72FF7FEC37},
     {true, true, true, true}, 14.8},  // multiple, random
    {function::log, true, 63, 0x3FFFFFFFFFFFFFF8, 0x0000000000000000,
     {0xA746F4041718431A, 0xA746F4041718431B, 0xA746F4041718431A, 0xA746F4041718431B},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::log, true, 63, 0x3FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0xA746F4041718431C, 0xA746F4041718431D, 0xA746F4041718431C, 0xA746F4041718431D},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::log, true, 63, 0x4437C48D23659CC1, 0x0000000000000000,
     {0xAF724EC20D8579F1, 0xAF724EC20D8579F2, 0xAF724EC20D8579F1, 0xAF724EC20D8579F2},
     {true, true, true, true}, 14.3},  // midpoint, random
    {function::log, true, 63, 0x51B1A36F9A25644E, 0x0000000000000000,
     {0xC6857FCCB3A1865B, 0xC6857FCCB3A1865C, 0xC6857FCCB3A1865B, 0xC6857FCCB3A1865C},
     {true, true, true, true}, 12.9},  // midpoint, random
    {function::log, true, 63, 0x3FFFFFFFFFFFFFF8, 0x0000000000000000,
     {0xA746F4041718431A, 0xA746F4041718431B, 0xA746F4041718431A, 0xA746F4041718431B},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::log, true, 63, 0x3FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0xA746F4041718431C, 0xA746F4041718431D, 0xA746F4041718431C, 0xA746F4041718431D},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::log, true, 63, 0x447287A71F42A575, 0x0000000000000000,
     {0xAFE061610FFB0A9F, 0xAFE061610FFB0A9F, 0xAFE061610FFB0A9E, 0xAFE061610FFB0A9F},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::log, true, 63, 0x461CA0169B0A5EBB, 0x0000000000000000,
     {0xB2F3AA876EFCA90B, 0xB2F3AA876EFCA90C, 0xB2F3AA876EFCA90B, 0xB2F3AA876EFCA90C},
     {true, true, true, true}, 16.6},  // multiple, random
    {function::log2, true, 63, 0x4000000000000004, 0x0000000000000000,
     {0x800000000000000C, 0x800000000000000C, 0x800000000000000B, 0x800000000000000C},
     {true, true, true, true}, 4.6},  // midpoint, powers
    {function::log2, true, 63, 0x4000000000000005, 0x0000000000000000,
     {0x800000000000000E, 0x800000000000000F, 0x800000000000000E, 0x800000000000000F},
     {true, true, true, true}, 3.8},  // midpoint, powers
    {function::log2, true, 63, 0x4F3FC889C49409F5, 0x0000000000000000,
     {0xA7772604F94D71E4, 0xA7772604F94D71E4, 0xA7772604F94D71E3, 0xA7772604F94D71E4},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::log2, true, 63, 0x474A717A344524DF, 0x0000000000000000,
     {0x93EC2388D201838A, 0x93EC2388D201838A, 0x93EC2388D2018389, 0x93EC2388D201838A},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::log2, true, 63, 0x4000000000000008, 0x0000000000000000,
     {0x8000000000000017, 0x8000000000000018, 0x8000000000000017, 0x8000000000000018},
     {true, true, true, true}, 3.6},  // multiple, powers
    {function::log2, true, 63, 0x4000000000000001, 0x0000000000000000,
     {0x8000000000000003, 0x8000000000000003, 0x8000000000000002, 0x8000000000000003},
     {true, true, true, true}, 3.1},  // multiple, powers
    {function::log2, true, 63, 0x405D4739B72CEE48, 0x0000000000000000,
     {0x810C617C8DF54101, 0x810C617C8DF54102, 0x810C617C8DF54101, 0x810C617C8DF54102},
     {true, true, true, true}, 13.8},  // multiple, random
    {function::log2, true, 63, 0x42F8A02E7C9889C6, 0x0000000000000000,
     {0x8861480005BBE3CC, 0x8861480005BBE3CD, 0x8861480005BBE3CC, 0x8861480005BBE3CD},
     {true, true, true, true}, 12.9},  // multiple, random
    {function::log10, true, 63, 0x1FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xB2EFB2BD8218042F, 0xB2EFB2BD8218042F, 0xB2EFB2BD8218042E, 0xB2EFB2BD8218042F},
     {true, true, true, true}, 6.9},  // midpoint, powers
    {function::log10, true, 63, 0x3FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0xD977D95EC10C0216, 0xD977D95EC10C0216, 0xD977D95EC10C0215, 0xD977D95EC10C0216},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::log10, true, 63, 0x4BF67B679D4DFC55, 0x0000000000000000,
     {0xE2FE7ADEC57B2335, 0xE2FE7ADEC57B2335, 0xE2FE7ADEC57B2334, 0xE2FE7ADEC57B2335},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::log10, true, 63, 0x2769DA6EC6594416, 0x0000000000000000,
     {0xBE850908EB58073C, 0xBE850908EB58073D, 0xBE850908EB58073C, 0xBE850908EB58073D},
     {true, true, true, true}, 14.2},  // midpoint, random
    {function::log10, true, 63, 0x1000000000000003, 0x0000000000000000,
     {0x8C678C1C43240658, 0x8C678C1C43240659, 0x8C678C1C43240658, 0x8C678C1C43240659},
     {true, true, true, true}, 8.6},  // multiple, powers
    {function::log10, true, 63, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xD977D95EC10C0219, 0xD977D95EC10C0219, 0xD977D95EC10C0218, 0xD977D95EC10C0219},
     {true, true, true, true}, 6.8},  // multiple, powers
    {function::log10, true, 63, 0x1FA3C1EEF888C2E3, 0x0000000000000000,
     {0xB24E8C33D00B1CAD, 0xB24E8C33D00B1CAE, 0xB24E8C33D00B1CAD, 0xB24E8C33D00B1CAE},
     {true, true, true, true}, 19.0},  // multiple, random
    {function::log10, true, 63, 0x220AC3943E43A988, 0x0000000000000000,
     {0xB66008731FE880C9, 0xB66008731FE880C9, 0xB66008731FE880C8, 0xB66008731FE880C9},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::pow, true, 63, 0x000000000000005B, 0x4000000000000000,
     {0x00000006BED07D0D, 0x00000006BED07D0C, 0x00000006BED07D0C, 0x00000006BED07D0D},
     {true, true, true, true}, 12.5},  // midpoint, small
    {function::pow, true, 63, 0x00000000000000B0, 0x0000000000000001,
     {0x7FFFFFFFFFFFFFDA, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFDA},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::pow, true, 63, 0x0000000000200002, 0x4000000000000000,
     {0x0000040000200000, 0x00000400001FFFFF, 0x00000400001FFFFF, 0x0000040000200000},
     {true, true, true, true}, 22.0},  // midpoint, powers
    {function::pow, true, 63, 0x00000000001FFFFE, 0x4000000000000000,
     {0x000003FFFFDFFFFF, 0x000003FFFFDFFFFF, 0x000003FFFFDFFFFF, 0x000003FFFFE00000},
     {true, true, true, true}, 22.0},  // midpoint, powers
    {function::pow, true, 63, 0x03E5373725B364DC, 0x00C67F9317C1723F,
     {0x7D5213B23DD1D229, 0x7D5213B23DD1D228, 0x7D5213B23DD1D228, 0x7D5213B23DD1D229},
     {true, true, true, true}, 21.3},  // midpoint, random
    {function::pow, true, 63, 0x31EB41149F30D4D8, 0x1667B0EDAAEE0704,
     {0x6C8CB864A9CC31A4, 0x6C8CB864A9CC31A4, 0x6C8CB864A9CC31A4, 0x6C8CB864A9CC31A5},
     {true, true, true, true}, 14.6},  // midpoint, random
    {function::pow, true, 63, 0x0000000000000052, 0x4000000000000000,
     {0x0000000667332668, 0x0000000667332667, 0x0000000667332667, 0x0000000667332668},
     {true, true, true, true}, 10.0},  // multiple, small
    {function::pow, true, 63, 0x000000000000006B, 0x0000000000000001,
     {0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFDA},
     {true, true, true, true}, 7.8},  // multiple, small
    {function::pow, true, 63, 0x1FFFFFFFFFFFFFFF, 0x4000000000000000,
     {0x3FFFFFFFFFFFFFFF, 0x3FFFFFFFFFFFFFFE, 0x3FFFFFFFFFFFFFFE, 0x3FFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::pow, true, 63, 0x2000000000000001, 0x4000000000000000,
     {0x4000000000000001, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::pow, true, 63, 0x00000FA86F8572F6, 0x0000000177FA7272,
     {0x7FFFFFECA0514145, 0x7FFFFFECA0514145, 0x7FFFFFECA0514145, 0x7FFFFFECA0514146},
     {true, true, true, true}, 18.0},  // multiple, random
    {function::pow, true, 63, 0x05289B3036BFD401, 0x1A6656D55FDC5C93,
     {0x4200A51043CEF05C, 0x4200A51043CEF05C, 0x4200A51043CEF05C, 0x4200A51043CEF05D},
     {true, true, true, true}, 16.7},  // multiple, random
    {function::exp10, true, 63, 0xFFFFFFFFFFFFFCAD, 0x0000000000000000,
     {0x7FFFFFFFFFFFF859, 0x7FFFFFFFFFFFF858, 0x7FFFFFFFFFFFF858, 0x7FFFFFFFFFFFF859},
     {true, true, true, true}, 13.5},  // midpoint, small
    {function::exp10, true, 63, 0xFFFFFFFFFFFFFB9E, 0x0000000000000000,
     {0x7FFFFFFFFFFFF5E8, 0x7FFFFFFFFFFFF5E8, 0x7FFFFFFFFFFFF5E8, 0x7FFFFFFFFFFFF5E9},
     {true, true, true, true}, 11.0},  // midpoint, small
    {function::exp10, true, 63, 0xFFF0000000000003, 0x0000000000000000,
     {0x7FDB2DE94F9856B9, 0x7FDB2DE94F9856B8, 0x7FDB2DE94F9856B8, 0x7FDB2DE94F9856B9},
     {true, true, true, true}, 13.3},  // midpoint, powers
    {function::exp10, true, 63, 0xFFEFFFFFFFFFFFF9, 0x0000000000000000,
     {0x7FDB2DE94F9856A2, 0x7FDB2DE94F9856A1, 0x7FDB2DE94F9856A1, 0x7FDB2DE94F9856A2},
     {true, true, true, true}, 13.0},  // midpoint, powers
    {function::exp10, true, 63, 0xC3D29D2927851DD2, 0x0000000000000000,
     {0x2B5BCAE35DD17A1C, 0x2B5BCAE35DD17A1C, 0x2B5BCAE35DD17A1C, 0x2B5BCAE35DD17A1D},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::exp10, true, 63, 0xFFFF2E808B4CB73A, 0x0000000000000000,
     {0x7FFE1DA08F50AC01, 0x7FFE1DA08F50AC01, 0x7FFE1DA08F50AC01, 0x7FFE1DA08F50AC02},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::exp10, true, 63, 0xFFFFFFFFFFFFF95A, 0x0000000000000000,
     {0x7FFFFFFFFFFFF0B1, 0x7FFFFFFFFFFFF0B1, 0x7FFFFFFFFFFFF0B1, 0x7FFFFFFFFFFFF0B2},
     {true, true, true, true}, 12.5},  // multiple, small
    {function::exp10, true, 63, 0xFFFFFFFFFFFFF84B, 0x0000000000000000,
     {0x7FFFFFFFFFFFEE41, 0x7FFFFFFFFFFFEE40, 0x7FFFFFFFFFFFEE40, 0x7FFFFFFFFFFFEE41},
     {true, true, true, true}, 11.3},  // multiple, small
    {function::exp10, true, 63, 0xFFF0000000000008, 0x0000000000000000,
     {0x7FDB2DE94F9856C4, 0x7FDB2DE94F9856C4, 0x7FDB2DE94F9856C4, 0x7FDB2DE94F9856C5},
     {true, true, true, true}, 13.5},  // multiple, powers
    {function::exp10, true, 63, 0xFFEFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FDB2DE94F9856AD, 0x7FDB2DE94F9856AD, 0x7FDB2DE94F9856AD, 0x7FDB2DE94F9856AE},
     {true, true, true, true}, 13.2},  // multiple, powers
    {function::exp10, true, 63, 0xCBD8EACEEBA70F76, 0x0000000000000000,
     {0x321784E40EE95EBF, 0x321784E40EE95EBE, 0x321784E40EE95EBE, 0x321784E40EE95EBF},
     {true, true, true, true}, 15.4},  // multiple, random
    {function::exp10, true, 63, 0xF739B9C4E067B15C, 0x0000000000000000,
     {0x6D4F4F5698CC5919, 0x6D4F4F5698CC5919, 0x6D4F4F5698CC5919, 0x6D4F4F5698CC591A},
     {true, true, true, true}, 15.4},  // multiple, random
    {function::expm1, true, 63, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, true, 63, 0xFFFFFFFFFFFFF800, 0x0000000000000000,
     {0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF801, 0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, true, 63, 0xBFFFFFFFFFFFFFFC, 0x0000000000000000,
     {0xCDA2CBF1BE5827F7, 0xCDA2CBF1BE5827F8, 0xCDA2CBF1BE5827F7, 0xCDA2CBF1BE5827F8},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::expm1, true, 63, 0xDFFFFFFFFFFFFFFC, 0x0000000000000000,
     {0xE3AFBE7AB2082B9F, 0xE3AFBE7AB2082B9F, 0xE3AFBE7AB2082B9E, 0xE3AFBE7AB2082B9F},
     {true, true, true, true}, 6.3},  // midpoint, powers
    {function::expm1, true, 63, 0x125B741CCA5BAF1E, 0x0000000000000000,
     {0x13BD25706556E79D, 0x13BD25706556E79C, 0x13BD25706556E79C, 0x13BD25706556E79D},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::expm1, true, 63, 0xB94017ADF739D647, 0x0000000000000000,
     {0xC9A5EBA6FBC5EC9B, 0xC9A5EBA6FBC5EC9B, 0xC9A5EBA6FBC5EC9A, 0xC9A5EBA6FBC5EC9B},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::expm1, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::expm1, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::expm1, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::expm1, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::expm1, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::expm1, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::log1p, true, 63, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, true, 63, 0xFFFFFFFFFFFFF800, 0x0000000000000000,
     {0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF7FF, 0xFFFFFFFFFFFFF800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, true, 63, 0x0400000000000004, 0x0000000000000000,
     {0x03F05361CF06600E, 0x03F05361CF06600D, 0x03F05361CF06600D, 0x03F05361CF06600E},
     {true, true, true, true}, 11.4},  // midpoint, powers
    {function::log1p, true, 63, 0xFF00000000000006, 0x0000000000000000,
     {0xFEFEFEA8A77218F3, 0xFEFEFEA8A77218F4, 0xFEFEFEA8A77218F3, 0xFEFEFEA8A77218F4},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::log1p, true, 63, 0x0002896B75DEC1FE, 0x0000000000000000,
     {0x0002896506827D3C, 0x0002896506827D3B, 0x0002896506827D3B, 0x0002896506827D3C},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::log1p, true, 63, 0xBDDADE3E8DA8958D, 0x0000000000000000,
     {0xA2E9DCDA99F0A02D, 0xA2E9DCDA99F0A02E, 0xA2E9DCDA99F0A02D, 0xA2E9DCDA99F0A02E},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::log1p, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::log1p, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::log1p, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::log1p, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::log1p, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::log1p, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::sinh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, true, 63, 0x4000000000000005, 0x0000000000000000,
     {0x42B3403F98EE5B2E, 0x42B3403F98EE5B2E, 0x42B3403F98EE5B2E, 0x42B3403F98EE5B2F},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::sinh, true, 63, 0xBFFFFFFFFFFFFFFB, 0x0000000000000000,
     {0xBD4CBFC06711A4D2, 0xBD4CBFC06711A4D2, 0xBD4CBFC06711A4D1, 0xBD4CBFC06711A4D2},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::sinh, true, 63, 0x0000302374049A96, 0x0000000000000000,
     {0x0000302374049BB9, 0x0000302374049BB8, 0x0000302374049BB8, 0x0000302374049BB9},
     {true, true, true, true}, 19.0},  // midpoint, random
    {function::sinh, true, 63, 0xFD041AC730B81195, 0x0000000000000000,
     {0xFD0409108E463ABF, 0xFD0409108E463ABF, 0xFD0409108E463ABE, 0xFD0409108E463ABF},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::sinh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::sinh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::sinh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::sinh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::sinh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::sinh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::tanh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 63, 0x4000000000000003, 0x0000000000000000,
     {0x3B26A7AEAD15E6CD, 0x3B26A7AEAD15E6CC, 0x3B26A7AEAD15E6CC, 0x3B26A7AEAD15E6CD},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::tanh, true, 63, 0xBFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xC4D9585152EA1933, 0xC4D9585152EA1934, 0xC4D9585152EA1933, 0xC4D9585152EA1934},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::tanh, true, 63, 0x2EBC2CFC77E52ADF, 0x0000000000000000,
     {0x2CC36C332F8D338D, 0x2CC36C332F8D338C, 0x2CC36C332F8D338C, 0x2CC36C332F8D338D},
     {true, true, true, true}, 23.7},  // midpoint, random
    {function::tanh, true, 63, 0x59C2E55E3882A2B6, 0x0000000000000000,
     {0x4D761D94447E4333, 0x4D761D94447E4332, 0x4D761D94447E4332, 0x4D761D94447E4333},
     {true, true, true, true}, 17.3},  // midpoint, random
    {function::tanh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::tanh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::tanh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::tanh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::tanh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::tanh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::asinh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, true, 63, 0x4000000000000000, 0x0000000000000000,
     {0x3D98595D8A2C1329, 0x3D98595D8A2C1329, 0x3D98595D8A2C1329, 0x3D98595D8A2C132A},
     {true, true, true, true}, 6.0},  // midpoint, powers
    {function::asinh, true, 63, 0xC000000000000000, 0x0000000000000000,
     {0xC267A6A275D3ECD7, 0xC267A6A275D3ECD7, 0xC267A6A275D3ECD6, 0xC267A6A275D3ECD7},
     {true, true, true, true}, 6.0},  // midpoint, powers
    {function::asinh, true, 63, 0x412F89B115D11666, 0x0000000000000000,
     {0x3EA7565F567031D9, 0x3EA7565F567031D8, 0x3EA7565F567031D8, 0x3EA7565F567031D9},
     {true, true, true, true}, 17.9},  // midpoint, random
    {function::asinh, true, 63, 0xFCA01E749E913330, 0x0000000000000000,
     {0xFCA03810DBF417B8, 0xFCA03810DBF417B9, 0xFCA03810DBF417B8, 0xFCA03810DBF417B9},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::asinh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::asinh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::asinh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::asinh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::asinh, true, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::asinh, true, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::atanh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, true, 63, 0x0FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x1015891C9EAEF765, 0x1015891C9EAEF764, 0x1015891C9EAEF764, 0x1015891C9EAEF765},
     {true, true, true, true}, 11.5},  // midpoint, powers
    {function::atanh, true, 63, 0xF000000000000005, 0x0000000000000000,
     {0xEFEA76E36151089B, 0xEFEA76E36151089C, 0xEFEA76E36151089B, 0xEFEA76E36151089C},
     {true, true, true, true}, 11.5},  // midpoint, powers
    {function::atanh, true, 63, 0xCAB05218310005E4, 0x0000000000000000,
     {0xC73D440457B3D0C0, 0xC73D440457B3D0C0, 0xC73D440457B3D0BF, 0xC73D440457B3D0C0},
     {true, true, true, true}, 17.3},  // midpoint, random
    {function::atanh, true, 63, 0xB461A6DD4FD9322B, 0x0000000000000000,
     {0xA91B83067935AC7D, 0xA91B83067935AC7D, 0xA91B83067935AC7C, 0xA91B83067935AC7D},
     {true, true, true, true}, 16.4},  // midpoint, random
    {function::atanh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::atanh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::atanh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::atanh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::atanh, true, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::atanh, true, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::sqrt, true, 64, 0x000000000000067F, 0x0000000000000000,
     {0x00000028C7A75490, 0x00000028C7A75490, 0x00000028C7A75490, 0x00000028C7A75491},
     {true, true, true, true}, 9.8},  // midpoint, small
    {function::sqrt, true, 64, 0x00000000000004F4, 0x0000000000000000,
     {0x000000239BE69D00, 0x000000239BE69D00, 0x000000239BE69D00, 0x000000239BE69D01},
     {true, true, true, true}, 9.6},  // midpoint, small
    {function::sqrt, true, 64, 0x0000000001000008, 0x0000000000000000,
     {0x0000100000400000, 0x00001000003FFFFF, 0x00001000003FFFFF, 0x0000100000400000},
     {true, true, true, true}, 23.0},  // midpoint, powers
    {function::sqrt, true, 64, 0x0000000000FFFFF8, 0x0000000000000000,
     {0x00000FFFFFBFFFFF, 0x00000FFFFFBFFFFF, 0x00000FFFFFBFFFFF, 0x00000FFFFFC00000},
     {true, true, true, true}, 23.0},  // midpoint, powers
    {function::sqrt, true, 64, 0x0000193B7C4400FF, 0x0000000000000000,
     {0x00505EF4DED1D240, 0x00505EF4DED1D23F, 0x00505EF4DED1D23F, 0x00505EF4DED1D240},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::sqrt, true, 64, 0x0000000003605582, 0x0000000000000000,
     {0x00001D66497018BE, 0x00001D66497018BE, 0x00001D66497018BE, 0x00001D66497018BF},
     {true, true, true, true}, 15.6},  // midpoint, random
    {function::sqrt, true, 64, 0x0000000000000256, 0x0000000000000000,
     {0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE59},
     {true, true, true, true}, 12.4},  // multiple, small
    {function::sqrt, true, 64, 0x00000000000000B6, 0x0000000000000000,
     {0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA1A},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::sqrt, true, 64, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::sqrt, true, 64, 0x3FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFD, 0x7FFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::sqrt, true, 64, 0x1603E90D56E28488, 0x0000000000000000,
     {0x4B129C7FED9B353D, 0x4B129C7FED9B353D, 0x4B129C7FED9B353D, 0x4B129C7FED9B353E},
     {true, true, true, true}, 14.2},  // multiple, random
    {function::sqrt, true, 64, 0x00000000000397C2, 0x0000000000000000,
     {0x000001E53D7A4196, 0x000001E53D7A4195, 0x000001E53D7A4195, 0x000001E53D7A4196},
     {true, true, true, true}, 13.9},  // multiple, random
    {function::cbrt, true, 64, 0x000000000000023E, 0x0000000000000000,
     {0x000034C505B40021, 0x000034C505B40021, 0x000034C505B40021, 0x000034C505B40022},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::cbrt, true, 64, 0xFFFFFFFFFFFFFDC2, 0x0000000000000000,
     {0xFFFFCB3AFA4BFFDF, 0xFFFFCB3AFA4BFFDF, 0xFFFFCB3AFA4BFFDE, 0xFFFFCB3AFA4BFFDF},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::cbrt, true, 64, 0x0000000000FFFFF9, 0x0000000000000000,
     {0x0006597F9A7E86E2, 0x0006597F9A7E86E1, 0x0006597F9A7E86E1, 0x0006597F9A7E86E2},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::cbrt, true, 64, 0xFFFFFFFFFF000007, 0x0000000000000000,
     {0xFFF9A6806581791E, 0xFFF9A6806581791F, 0xFFF9A6806581791E, 0xFFF9A6806581791F},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::cbrt, true, 64, 0xF79BB771A79649AB, 0x0000000000000000,
     {0xAE11E07BFFCFD053, 0xAE11E07BFFCFD053, 0xAE11E07BFFCFD052, 0xAE11E07BFFCFD053},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::cbrt, true, 64, 0x149E57AD404A5ED3, 0x0000000000000000,
     {0x6E8E21A159AF4B3A, 0x6E8E21A159AF4B39, 0x6E8E21A159AF4B39, 0x6E8E21A159AF4B3A},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::cbrt, true, 64, 0x0000000000000195, 0x0000000000000000,
     {0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DF},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, true, 64, 0xFFFFFFFFFFFFFE6B, 0x0000000000000000,
     {0xFFFFD10586CFAC22, 0xFFFFD10586CFAC22, 0xFFFFD10586CFAC21, 0xFFFFD10586CFAC22},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, true, 64, 0x1FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFC, 0x7FFFFFFFFFFFFFFB, 0x7FFFFFFFFFFFFFFB, 0x7FFFFFFFFFFFFFFC},
     {true, true, true, true}, 59.0},  // multiple, powers
    {function::cbrt, true, 64, 0xE000000000000003, 0x0000000000000000,
     {0x8000000000000004, 0x8000000000000005, 0x8000000000000004, 0x8000000000000005},
     {true, true, true, true}, 59.0},  // multiple, powers
    {function::cbrt, true, 64, 0x00000000000076E7, 0x0000000000000000,
     {0x0000C64132B9D4E2, 0x0000C64132B9D4E1, 0x0000C64132B9D4E1, 0x0000C64132B9D4E2},
     {true, true, true, true}, 16.4},  // multiple, random
    {function::cbrt, true, 64, 0x0A9EB7340AA5C039, 0x0000000000000000,
     {0x589EDE452988A112, 0x589EDE452988A112, 0x589EDE452988A112, 0x589EDE452988A113},
     {true, true, true, true}, 13.2},  // multiple, random
    {function::hypot, true, 64, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, powers
    {function::hypot, true, 64, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, powers
    {function::hypot, true, 64, 0x6EA5F326F6C6AAF1, 0x108AD3E93856205A,
     {0x6FE0C2DA96439B9F, 0x6FE0C2DA96439B9E, 0x6FE0C2DA96439B9E, 0x6FE0C2DA96439B9F},
     {true, true, true, true}, 15.6},  // midpoint, random
    {function::hypot, true, 64, 0x00000000415D6538, 0x0000000013201129,
     {0x00000000441AF6F6, 0x00000000441AF6F5, 0x00000000441AF6F5, 0x00000000441AF6F6},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::hypot, true, 64, 0x0000000000000100, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 64, 0xFFFFFFFFFFFFFF00, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, true, 64, 0x3FFFFFFFFFFFFFF8, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 64, 0xC000000000000008, 0x0000000000000001,
     {0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF8, 0x3FFFFFFFFFFFFFF9},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::hypot, true, 64, 0x7DAC9710FE4409D7, 0xFFFFFFFFFFFFFFFF,
     {0x7DAC9710FE4409D7, 0x7DAC9710FE4409D7, 0x7DAC9710FE4409D7, 0x7DAC9710FE4409D8},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::hypot, true, 64, 0x0000000000000001, 0x86A7F17DC759F5D7,
     {0x79580E8238A60A29, 0x79580E8238A60A29, 0x79580E8238A60A29, 0x79580E8238A60A2A},
     {true, true, true, true}, 63.9},  // multiple, random
    {function::sin, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, true, 64, 0x000FFFFFFFFFFFF8, 0x0000000000000000,
     {0x000FFFFFFD55554D, 0x000FFFFFFD55554D, 0x000FFFFFFD55554D, 0x000FFFFFFD55554E},
     {true, true, true, true}, 4.9},  // midpoint, powers
    {function::sin, true, 64, 0xFFF0000000000008, 0x0000000000000000,
     {0xFFF0000002AAAAB3, 0xFFF0000002AAAAB3, 0xFFF0000002AAAAB2, 0xFFF0000002AAAAB3},
     {true, true, true, true}, 4.9},  // midpoint, powers
    {function::sin, true, 64, 0xC986C171456C102A, 0x0000000000000000,
     {0xC9EFC11D7C76BD9E, 0xC9EFC11D7C76BD9E, 0xC9EFC11D7C76BD9D, 0xC9EFC11D7C76BD9E},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::sin, true, 64, 0x2B78DE834D188FCF, 0x0000000000000000,
     {0x2B4375C4232B19D5, 0x2B4375C4232B19D5, 0x2B4375C4232B19D5, 0x2B4375C4232B19D6},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::sin, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::sin, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::sin, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::sin, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::sin, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::sin, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::tan, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, true, 64, 0x3FFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x415E1690F1315793, 0x415E1690F1315792, 0x415E1690F1315792, 0x415E1690F1315793},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::tan, true, 64, 0xC000000000000006, 0x0000000000000000,
     {0xBEA1E96F0ECEA86D, 0xBEA1E96F0ECEA86E, 0xBEA1E96F0ECEA86D, 0xBEA1E96F0ECEA86E},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::tan, true, 64, 0xC0675A4CA2CCFA32, 0x0000000000000000,
     {0xBF0FF57ADB63DF87, 0xBF0FF57ADB63DF87, 0xBF0FF57ADB63DF86, 0xBF0FF57ADB63DF87},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::tan, true, 64, 0x41DF3700238A4E4C, 0x0000000000000000,
     {0x435D82F601DE7BC9, 0x435D82F601DE7BC9, 0x435D82F601DE7BC9, 0x435D82F601DE7BCA},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::tan, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::tan, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::tan, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::tan, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::tan, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::tan, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::sinpi, true, 64, 0x00000000000007B6, 0x0000000000000000,
     {0x000000000000183A, 0x0000000000001839, 0x0000000000001839, 0x000000000000183A},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, true, 64, 0xFFFFFFFFFFFFF84A, 0x0000000000000000,
     {0xFFFFFFFFFFFFE7C6, 0xFFFFFFFFFFFFE7C7, 0xFFFFFFFFFFFFE7C6, 0xFFFFFFFFFFFFE7C7},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, true, 64, 0x0000000001FFFFFC, 0x0000000000000000,
     {0x0000000006487EC9, 0x0000000006487EC8, 0x0000000006487EC8, 0x0000000006487EC9},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, true, 64, 0xFFFFFFFFFE000004, 0x0000000000000000,
     {0xFFFFFFFFF9B78137, 0xFFFFFFFFF9B78138, 0xFFFFFFFFF9B78137, 0xFFFFFFFFF9B78138},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, true, 64, 0x011AB7295FA5B106, 0x0000000000000000,
     {0x03782650D8EEAF2B, 0x03782650D8EEAF2A, 0x03782650D8EEAF2A, 0x03782650D8EEAF2B},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::sinpi, true, 64, 0x00082EB65B5771AB, 0x0000000000000000,
     {0x0019B4BB9264A00D, 0x0019B4BB9264A00C, 0x0019B4BB9264A00C, 0x0019B4BB9264A00D},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::sinpi, true, 64, 0x0000000000000071, 0x0000000000000000,
     {0x0000000000000163, 0x0000000000000162, 0x0000000000000162, 0x0000000000000163},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, true, 64, 0xFFFFFFFFFFFFFF8F, 0x0000000000000000,
     {0xFFFFFFFFFFFFFE9D, 0xFFFFFFFFFFFFFE9E, 0xFFFFFFFFFFFFFE9D, 0xFFFFFFFFFFFFFE9E},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, true, 64, 0x0000000000007FFB, 0x0000000000000000,
     {0x0000000000019210, 0x0000000000019210, 0x0000000000019210, 0x0000000000019211},
     {true, true, true, true}, 13.2},  // multiple, powers
    {function::sinpi, true, 64, 0xFFFFFFFFFFFF8005, 0x0000000000000000,
     {0xFFFFFFFFFFFE6DF0, 0xFFFFFFFFFFFE6DF0, 0xFFFFFFFFFFFE6DEF, 0xFFFFFFFFFFFE6DF0},
     {true, true, true, true}, 13.2},  // multiple, powers
    {function::sinpi, true, 64, 0xFFFF488088BA3683, 0x0000000000000000,
     {0xFFFDBF8638AFBD57, 0xFFFDBF8638AFBD58, 0xFFFDBF8638AFBD57, 0xFFFDBF8638AFBD58},
     {true, true, true, true}, 16.8},  // multiple, random
    {function::sinpi, true, 64, 0x11B8023514EFC497, 0x0000000000000000,
     {0x373A42F9327324D6, 0x373A42F9327324D6, 0x373A42F9327324D6, 0x373A42F9327324D7},
     {true, true, true, true}, 16.3},  // multiple, random
    {function::cospi, true, 64, 0x6DE44234BECB2113, 0x0000000000000000,
     {0x386C0A6919528C79, 0x386C0A6919528C78, 0x386C0A6919528C78, 0x386C0A6919528C79},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::cospi, true, 64, 0xA0CB8A2CE5F9EC42, 0x0000000000000000,
     {0x64451A54795F2CF3, 0x64451A54795F2CF3, 0x64451A54795F2CF3, 0x64451A54795F2CF4},
     {true, true, true, true}, 13.7},  // midpoint, random
    {function::cospi, true, 64, 0x944C9012978844F8, 0x0000000000000000,
     {0x3F1D297A2C48FB41, 0x3F1D297A2C48FB41, 0x3F1D297A2C48FB41, 0x3F1D297A2C48FB42},
     {true, true, true, true}, 14.9},  // multiple, random
    {function::cospi, true, 64, 0xA81DAF2C614AC2BC, 0x0000000000000000,
     {0x78FFAB6A3CA3D9DD, 0x78FFAB6A3CA3D9DC, 0x78FFAB6A3CA3D9DC, 0x78FFAB6A3CA3D9DD},
     {true, true, true, true}, 14.5},  // multiple, random
    {function::asin, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, true, 64, 0x4000000000000001, 0x0000000000000000,
     {0x40AFA7382E1F347A, 0x40AFA7382E1F347A, 0x40AFA7382E1F347A, 0x40AFA7382E1F347B},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::asin, true, 64, 0xBFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xBF5058C7D1E0CB86, 0xBF5058C7D1E0CB86, 0xBF5058C7D1E0CB85, 0xBF5058C7D1E0CB86},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::asin, true, 64, 0xFFF9577F3A9E3299, 0x0000000000000000,
     {0xFFF9577F3A6D00A5, 0xFFF9577F3A6D00A5, 0xFFF9577F3A6D00A4, 0xFFF9577F3A6D00A5},
     {true, true, true, true}, 20.5},  // midpoint, random
    {function::asin, true, 64, 0xCEB07FA2B561667D, 0x0000000000000000,
     {0xCE611B14CD1B4D86, 0xCE611B14CD1B4D87, 0xCE611B14CD1B4D86, 0xCE611B14CD1B4D87},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::asin, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::asin, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::asin, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::asin, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::asin, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::asin, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::atan, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, true, 64, 0x3FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x3EB6EBF25901BAC3, 0x3EB6EBF25901BAC3, 0x3EB6EBF25901BAC3, 0x3EB6EBF25901BAC4},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::atan, true, 64, 0xC000000000000002, 0x0000000000000000,
     {0xC149140DA6FE453D, 0xC149140DA6FE453D, 0xC149140DA6FE453C, 0xC149140DA6FE453D},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::atan, true, 64, 0x30B627BA3C7A34C0, 0x0000000000000000,
     {0x3022D7D314E673FC, 0x3022D7D314E673FC, 0x3022D7D314E673FC, 0x3022D7D314E673FD},
     {true, true, true, true}, 17.6},  // midpoint, random
    {function::atan, true, 64, 0x55ECFE5AEC3A0E7F, 0x0000000000000000,
     {0x52E6A4C6CFAD9DCF, 0x52E6A4C6CFAD9DCE, 0x52E6A4C6CFAD9DCE, 0x52E6A4C6CFAD9DCF},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::atan, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::atan, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::atan, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::atan, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::atan, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::atan, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::atan2, true, 64, 0xFA34413F7557744A, 0x7C78DFB7D56A8B4F,
     {0xF4169B4C8A62F0E6, 0xF4169B4C8A62F0E6, 0xF4169B4C8A62F0E5, 0xF4169B4C8A62F0E6},
     {true, true, true, true}, 14.7},  // midpoint, random
    {function::atan2, true, 64, 0xFFFFFFFFFD6B265A, 0x000000001E3F21DA,
     {0xEA343EC6735D0884, 0xEA343EC6735D0885, 0xEA343EC6735D0884, 0xEA343EC6735D0885},
     {true, true, true, true}, 14.7},  // midpoint, random
    {function::atan2, true, 64, 0xEAA46118C1759C7F, 0x36348FCFA54D0115,
     {0x9FE9C4E36CA778C6, 0x9FE9C4E36CA778C7, 0x9FE9C4E36CA778C6, 0x9FE9C4E36CA778C7},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::atan2, true, 64, 0xFFE4B049B3DFB0DE, 0x0052B90608C555BF,
     {0xAE5D5DDC720CCBF1, 0xAE5D5DDC720CCBF2, 0xAE5D5DDC720CCBF1, 0xAE5D5DDC720CCBF2},
     {true, true, true, true}, 13.1},  // multiple, random
    {function::log10, true, 64, 0x7A79434D967D0555, 0x0000000000000000,
     {0xAE078EA3A72EDA9C, 0xAE078EA3A72EDA9D, 0xAE078EA3A72EDA9C, 0xAE078EA3A72EDA9D},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::log10, true, 64, 0x72F2092BF2A18E8E, 0x0000000000000000,
     {0xA6F9F9D1583CE9C6, 0xA6F9F9D1583CE9C7, 0xA6F9F9D1583CE9C6, 0xA6F9F9D1583CE9C7},
     {true, true, true, true}, 12.0},  // midpoint, random
    {function::log10, true, 64, 0x582006C98A3E48FA, 0x0000000000000000,
     {0x896FA2BAFCE290F1, 0x896FA2BAFCE290F1, 0x896FA2BAFCE290F0, 0x896FA2BAFCE290F1},
     {true, true, true, true}, 12.5},  // multiple, random
    {function::log10, true, 64, 0x5C297503119747AB, 0x0000000000000000,
     {0x8E6A70BA80DAD4B7, 0x8E6A70BA80DAD4B7, 0x8E6A70BA80DAD4B6, 0x8E6A70BA80DAD4B7},
     {true, true, true, true}, 11.8},  // multiple, random
    {function::pow, true, 64, 0x1B5F9549994576F2, 0x54C9A0F8BE6AE375,
     {0x7A167D84CCC78369, 0x7A167D84CCC78369, 0x7A167D84CCC78369, 0x7A167D84CCC7836A},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::pow, true, 64, 0x16B1D1DA4BED00C2, 0x557B942E98B86EC2,
     {0x71FC8B73B004DB43, 0x71FC8B73B004DB42, 0x71FC8B73B004DB42, 0x71FC8B73B004DB43},
     {true, true, true, true}, 12.0},  // midpoint, random
    {function::pow, true, 64, 0x0000002D27BC7849, 0x434ADF104C215404,
     {0x020BF886FDBABDC1, 0x020BF886FDBABDC0, 0x020BF886FDBABDC0, 0x020BF886FDBABDC1},
     {true, true, true, true}, 10.5},  // multiple, random
    {function::pow, true, 64, 0x001477BA37A2AE36, 0x16A5B8DAD47F1B72,
     {0x7D59FB17AFAF1020, 0x7D59FB17AFAF101F, 0x7D59FB17AFAF101F, 0x7D59FB17AFAF1020},
     {true, true, true, true}, 10.3},  // multiple, random
    {function::exp10, true, 64, 0x84D915993382F816, 0x0000000000000000,
     {0x548FFAD81FCE3411, 0x548FFAD81FCE3411, 0x548FFAD81FCE3411, 0x548FFAD81FCE3412},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::exp10, true, 64, 0x8853279C35B2B2CC, 0x0000000000000000,
     {0x573FA8B5D4A4CBC9, 0x573FA8B5D4A4CBC8, 0x573FA8B5D4A4CBC8, 0x573FA8B5D4A4CBC9},
     {true, true, true, true}, 13.9},  // midpoint, random
    {function::exp10, true, 64, 0xAA8CC63C849AEE1A, 0x0000000000000000,
     {0x76B32F7C5581162B, 0x76B32F7C5581162B, 0x76B32F7C5581162B, 0x76B32F7C5581162C},
     {true, true, true, true}, 13.4},  // multiple, random
    {function::exp10, true, 64, 0x9B82CC7DE1E219E9, 0x0000000000000000,
     {0x67AEAA05A5275F95, 0x67AEAA05A5275F95, 0x67AEAA05A5275F95, 0x67AEAA05A5275F96},
     {true, true, true, true}, 13.3},  // multiple, random
    {function::expm1, true, 64, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, true, 64, 0xFFFFFFFFFFFFF800, 0x0000000000000000,
     {0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF801, 0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, true, 64, 0xFFFFFFFF00000000, 0x0000000000000000,
     {0xFFFFFFFF00000000, 0xFFFFFFFF00000001, 0xFFFFFFFF00000000, 0xFFFFFFFF00000001},
     {true, true, true, true}, 34.6},  // midpoint, powers
    {function::expm1, true, 64, 0x0000000100000000, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 34.6},  // midpoint, powers
    {function::expm1, true, 64, 0xBFEB22E070B46DED, 0x0000000000000000,
     {0xC74F3DF31A7267CC, 0xC74F3DF31A7267CD, 0xC74F3DF31A7267CC, 0xC74F3DF31A7267CD},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::expm1, true, 64, 0xA881AD5CD498A1E7, 0x0000000000000000,
     {0xB5E407599ED3D79E, 0xB5E407599ED3D79F, 0xB5E407599ED3D79E, 0xB5E407599ED3D79F},
     {true, true, true, true}, 16.7},  // midpoint, random
    {function::expm1, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, small
    {function::expm1, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::expm1, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::expm1, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::expm1, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::expm1, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.0},  // multiple, random
    {function::log1p, true, 64, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, true, 64, 0xFFFFFFFFFFFFF800, 0x0000000000000000,
     {0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF800, 0xFFFFFFFFFFFFF7FF, 0xFFFFFFFFFFFFF800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, true, 64, 0x0000000100000000, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.6},  // midpoint, powers
    {function::log1p, true, 64, 0xFFFFFFFF00000000, 0x0000000000000000,
     {0xFFFFFFFEFFFFFFFF, 0xFFFFFFFF00000000, 0xFFFFFFFEFFFFFFFF, 0xFFFFFFFF00000000},
     {true, true, true, true}, 33.6},  // midpoint, powers
    {function::log1p, true, 64, 0xFF8844BAE115B61D, 0x0000000000000000,
     {0xFF8828B251759FFB, 0xFF8828B251759FFC, 0xFF8828B251759FFB, 0xFF8828B251759FFC},
     {true, true, true, true}, 21.0},  // midpoint, random
    {function::log1p, true, 64, 0xFFFA084ABC9C970F, 0x0000000000000000,
     {0xFFFA0838EDF3C997, 0xFFFA0838EDF3C997, 0xFFFA0838EDF3C996, 0xFFFA0838EDF3C997},
     {true, true, true, true}, 20.3},  // midpoint, random
    {function::log1p, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 65.0},  // multiple, small
    {function::log1p, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::log1p, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::log1p, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::log1p, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::log1p, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 63.0},  // multiple, random
    {function::sinh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, true, 64, 0x3FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x40AB336742040795, 0x40AB336742040795, 0x40AB336742040795, 0x40AB336742040796},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::sinh, true, 64, 0xC000000000000004, 0x0000000000000000,
     {0xBF54CC98BDFBF86B, 0xBF54CC98BDFBF86B, 0xBF54CC98BDFBF86A, 0xBF54CC98BDFBF86B},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::sinh, true, 64, 0x001E920BFA5833AF, 0x0000000000000000,
     {0x001E920C0CF1D675, 0x001E920C0CF1D675, 0x001E920C0CF1D675, 0x001E920C0CF1D676},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::sinh, true, 64, 0x3B50101B6E5C3ABB, 0x0000000000000000,
     {0x3BD846A075677D46, 0x3BD846A075677D46, 0x3BD846A075677D46, 0x3BD846A075677D47},
     {true, true, true, true}, 14.6},  // midpoint, random
    {function::sinh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::sinh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::sinh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::sinh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::sinh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::sinh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::tanh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, true, 64, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x3EB2FD4D34390BE1, 0x3EB2FD4D34390BE1, 0x3EB2FD4D34390BE1, 0x3EB2FD4D34390BE2},
     {true, true, true, true}, 5.5},  // midpoint, powers
    {function::tanh, true, 64, 0xC000000000000001, 0x0000000000000000,
     {0xC14D02B2CBC6F41F, 0xC14D02B2CBC6F41F, 0xC14D02B2CBC6F41E, 0xC14D02B2CBC6F41F},
     {true, true, true, true}, 5.5},  // midpoint, powers
    {function::tanh, true, 64, 0xD0E5BB65DBF7C41A, 0x0000000000000000,
     {0xD16BFCE17B5341A5, 0xD16BFCE17B5341A6, 0xD16BFCE17B5341A5, 0xD16BFCE17B5341A6},
     {true, true, true, true}, 17.7},  // midpoint, random
    {function::tanh, true, 64, 0x2850C04980868C2D, 0x0000000000000000,
     {0x27FC44CB33C5076A, 0x27FC44CB33C5076A, 0x27FC44CB33C5076A, 0x27FC44CB33C5076B},
     {true, true, true, true}, 15.6},  // midpoint, random
    {function::tanh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::tanh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::tanh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::tanh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::tanh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::tanh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::asinh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, true, 64, 0x4000000000000006, 0x0000000000000000,
     {0x3F59F64733CC6DD7, 0x3F59F64733CC6DD7, 0x3F59F64733CC6DD7, 0x3F59F64733CC6DD8},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::asinh, true, 64, 0xBFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0xC0A609B8CC339229, 0xC0A609B8CC339229, 0xC0A609B8CC339228, 0xC0A609B8CC339229},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::asinh, true, 64, 0x4A0675B15A6EB47B, 0x0000000000000000,
     {0x4907D736C3D7E8C2, 0x4907D736C3D7E8C1, 0x4907D736C3D7E8C1, 0x4907D736C3D7E8C2},
     {true, true, true, true}, 21.0},  // midpoint, random
    {function::asinh, true, 64, 0x3E6229BB36C5F389, 0x0000000000000000,
     {0x3DC82F5B827C85B7, 0x3DC82F5B827C85B7, 0x3DC82F5B827C85B7, 0x3DC82F5B827C85B8},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::asinh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::asinh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::asinh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::asinh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::asinh, true, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::asinh, true, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::atanh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, true, 64, 0x3FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x4162BBEA0451469A, 0x4162BBEA0451469A, 0x4162BBEA0451469A, 0x4162BBEA0451469B},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::atanh, true, 64, 0xC000000000000002, 0x0000000000000000,
     {0xBE9D4415FBAEB966, 0xBE9D4415FBAEB966, 0xBE9D4415FBAEB965, 0xBE9D4415FBAEB966},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::atanh, true, 64, 0xF4638C8FDDD9CA54, 0x0000000000000000,
     {0xF461821E4C21E88D, 0xF461821E4C21E88E, 0xF461821E4C21E88D, 0xF461821E4C21E88E},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::atanh, true, 64, 0xD8F649AAC8F8CA15, 0x0000000000000000,
     {0xD8A7B98ABDE0B5BE, 0xD8A7B98ABDE0B5BF, 0xD8A7B98ABDE0B5BE, 0xD8A7B98ABDE0B5BF},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::atanh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::atanh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::atanh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::atanh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::atanh, true, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::atanh, true, 64, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::sqrt, false, 0, 0x00000000000007BC, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 8.5},  // midpoint, small
    {function::sqrt, false, 0, 0x0000000000000764, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 8.4},  // midpoint, small
    {function::sqrt, false, 0, 0x0000000000001FFE, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::sqrt, false, 0, 0x0200000000000008, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::sqrt, false, 0, 0x9BC2AA45083C7A76, 0x0000000000000000,
     {0x00000000C7AFB905, 0x00000000C7AFB905, 0x00000000C7AFB905, 0x00000000C7AFB906},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::sqrt, false, 0, 0x000000007FC3FE7C, 0x0000000000000000,
     {0x000000000000B4DA, 0x000000000000B4DA, 0x000000000000B4DA, 0x000000000000B4DB},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::sqrt, false, 0, 0x00000000000007EA, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002D, 0x000000000000002D, 0x000000000000002E},
     {true, true, true, true}, 6.5},  // multiple, small
    {function::sqrt, false, 0, 0x00000000000007E8, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 6.5},  // multiple, small
    {function::sqrt, false, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.0},  // multiple, powers
    {function::sqrt, false, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::sqrt, false, 0, 0x0003DB424EC98E96, 0x0000000000000000,
     {0x0000000001F6BB19, 0x0000000001F6BB19, 0x0000000001F6BB19, 0x0000000001F6BB1A},
     {true, true, true, true}, 15.4},  // multiple, random
    {function::sqrt, false, 0, 0xF471490B130E8250, 0x0000000000000000,
     {0x00000000FA278ED0, 0x00000000FA278ED0, 0x00000000FA278ED0, 0x00000000FA278ED1},
     {true, true, true, true}, 15.3},  // multiple, random
    {function::cbrt, false, 0, 0x00000000000007A1, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::cbrt, false, 0, 0x00000000000005F1, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000B, 0x000000000000000B, 0x000000000000000C},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::cbrt, false, 0, 0x0000000100000008, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, false, 0, 0x0000000100000007, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, false, 0, 0x002DE237B3BB89C0, 0x0000000000000000,
     {0x000000000003947D, 0x000000000003947C, 0x000000000003947C, 0x000000000003947D},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::cbrt, false, 0, 0x05291FA9101841AB, 0x0000000000000000,
     {0x00000000000AF905, 0x00000000000AF904, 0x00000000000AF904, 0x00000000000AF905},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::cbrt, false, 0, 0x00000000000006C1, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::cbrt, false, 0, 0x00000000000006BF, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000B, 0x000000000000000B, 0x000000000000000C},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::cbrt, false, 0, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000200000, 0x00000000001FFFFF, 0x00000000001FFFFF, 0x0000000000200000},
     {true, true, true, true}, 43.6},  // multiple, powers
    {function::cbrt, false, 0, 0x8000000000000001, 0x0000000000000000,
     {0x0000000000200000, 0x0000000000200000, 0x0000000000200000, 0x0000000000200001},
     {true, true, true, true}, 43.6},  // multiple, powers
    {function::cbrt, false, 0, 0x00000008110FA447, 0x0000000000000000,
     {0x0000000000000CBC, 0x0000000000000CBC, 0x0000000000000CBC, 0x0000000000000CBD},
     {true, true, true, true}, 17.8},  // multiple, random
    {function::cbrt, false, 0, 0x10E9ADE264B360D7, 0x0000000000000000,
     {0x0000000000104C75, 0x0000000000104C74, 0x0000000000104C74, 0x0000000000104C75},
     {true, true, true, true}, 17.4},  // multiple, random
    {function::hypot, false, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, small
    {function::hypot, false, 0, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, false, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::hypot, false, 0, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, powers
    {function::hypot, false, 0, 0xAA48B6AB0223CEEB, 0xA9B0F0D98FCA0065,
     {0xF0662E46D0178214, 0xF0662E46D0178214, 0xF0662E46D0178214, 0xF0662E46D0178215},
     {true, true, true, true}, 19.1},  // midpoint, random
    {function::hypot, false, 0, 0x00000003DF5958EF, 0x000000000001F7C5,
     {0x00000003DF5958EF, 0x00000003DF5958EF, 0x00000003DF5958EF, 0x00000003DF5958F0},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::hypot, false, 0, 0x0000000000000100, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, false, 0, 0x00000000000000FF, 0x0000000000000001,
     {0x00000000000000FF, 0x00000000000000FF, 0x00000000000000FF, 0x0000000000000100},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, false, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 0, 0xFFFFFFFFFFFFFFFA, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 0, 0x0000000000000001, 0xFB05CA80C650A279,
     {0xFB05CA80C650A279, 0xFB05CA80C650A279, 0xFB05CA80C650A279, 0xFB05CA80C650A27A},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::hypot, false, 0, 0x0000000000000001, 0xF746277896FC8884,
     {0xF746277896FC8884, 0xF746277896FC8884, 0xF746277896FC8884, 0xF746277896FC8885},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::tan, false, 0, 0x0000000000000158, 0x0000000000000000,
     {0x00000000000000E4, 0x00000000000000E3, 0x00000000000000E3, 0x00000000000000E4},
     {true, true, true, true}, 11.2},  // midpoint, small
    {function::tan, false, 0, 0x00000000000006C4, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.8},  // midpoint, small
    {function::tan, false, 0, 0x00000000000003FE, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::tan, false, 0, 0x00000007FFFFFFFA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 8.8},  // midpoint, powers
    {function::tan, false, 0, 0x5A4CC2B890A4B39F, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 19.4},  // midpoint, random
    {function::tan, false, 0, 0xCEF64269FC669563, 0x0000000000000000,
     {0x0000000000000019, 0x0000000000000019, 0x0000000000000019, 0x000000000000001A},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::tan, false, 0, 0x000000000000056B, 0x0000000000000000,
     {0x000000000000004C, 0x000000000000004C, 0x000000000000004C, 0x000000000000004D},
     {true, true, true, true}, 8.2},  // multiple, small
    {function::tan, false, 0, 0x0000000000000050, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 8.1},  // multiple, small
    {function::tan, false, 0, 0x00000000000007F8, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 8.0},  // multiple, powers
    {function::tan, false, 0, 0x0000000000000FF8, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.6},  // multiple, powers
    {function::tan, false, 0, 0x1F803A49DBE6DF5A, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 16.4},  // multiple, random
    {function::tan, false, 0, 0x000102D8CAC593D2, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 14.4},  // multiple, random
    {function::asin, false, 0, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, small
    {function::asin, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, small
    {function::asin, false, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, powers
    {function::asin, false, 0, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, powers
    {function::asin, false, 0, 0xB9561F615412D0B6, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, random
    {function::asin, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 3.8},  // midpoint, random
    {function::asin, false, 0, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.2},  // multiple, small
    {function::asin, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, small
    {function::asin, false, 0, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, powers
    {function::asin, false, 0, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, powers
    {function::asin, false, 0, 0xB9561F615412D0B6, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, random
    {function::asin, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {false, false, false, false}, 1.2},  // multiple, random
    {function::acos, false, 0, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, powers
    {function::acos, false, 0, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.2},  // multiple, powers
    {function::atan, false, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan, false, 0, 0x000000000000000F, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.9},  // midpoint, small
    {function::atan, false, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan, false, 0, 0x000000000000000F, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::atan, false, 0, 0x000000000000000E, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, random
    {function::atan, false, 0, 0x000000000000000F, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.9},  // midpoint, random
    {function::atan, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.0},  // multiple, small
    {function::atan, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.0},  // multiple, powers
    {function::atan, false, 0, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, random
    {function::atan, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.0},  // multiple, random
    {function::atan2, false, 0, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan2, false, 0, 0x000000000000001C, 0x0000000000000002,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::atan2, false, 0, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan2, false, 0, 0x000000000000001C, 0x0000000000000002,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.9},  // midpoint, powers
    {function::atan2, false, 0, 0xA41A1ED0E284D532, 0x0BA2F4EB9B84356F,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::atan2, false, 0, 0x1EF0D0C3A0A3816B, 0x02318953C47B9A6E,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::atan2, false, 0, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan2, false, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, small
    {function::atan2, false, 0, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan2, false, 0, 0x0000000000000004, 0x0000000000000002,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.2},  // multiple, powers
    {function::atan2, false, 0, 0xAC1CDCD5E1FA6342, 0x6E828EC19ABF2F98,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 16.7},  // multiple, random
    {function::atan2, false, 0, 0xB007A51919FF47B2, 0x7102996A166E3BC9,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 13.8},  // multiple, random
    {function::exp, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::exp, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::exp, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::exp, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::exp, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::exp, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::exp, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, small
    {function::exp, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, small
    {function::exp, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::exp, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, powers
    {function::exp, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, random
    {function::exp, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA5, 0x0000000000000BA4, 0x0000000000000BA4, 0x0000000000000BA5},
     {true, true, true, true}, 4.6},  // multiple, random
    {function::log, false, 0, 0x0000000000000710, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::log, false, 0, 0x000000000000005A, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 12.4},  // midpoint, small
    {function::log, false, 0, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, false, 0, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, false, 0, 0x000000000001819B, 0x0000000000000000,
     {0x000000000000000B, 0x000000000000000B, 0x000000000000000B, 0x000000000000000C},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::log, false, 0, 0x27CB8C0CCDDC69EC, 0x0000000000000000,
     {0x000000000000002A, 0x000000000000002A, 0x000000000000002A, 0x000000000000002B},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::log, false, 0, 0x0000000000000449, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log, false, 0, 0x0000000000000448, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 10.8},  // multiple, small
    {function::log, false, 0, 0x0000000000000014, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.9},  // multiple, powers
    {function::log, false, 0, 0x0000000000001FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.7},  // multiple, powers
    {function::log, false, 0, 0x0133A41709BC8293, 0x0000000000000000,
     {0x0000000000000027, 0x0000000000000026, 0x0000000000000026, 0x0000000000000027},
     {true, true, true, true}, 19.0},  // multiple, random
    {function::log, false, 0, 0x0000007BE0AD7257, 0x0000000000000000,
     {0x000000000000001B, 0x000000000000001B, 0x000000000000001B, 0x000000000000001C},
     {true, true, true, true}, 17.9},  // multiple, random
    {function::log2, false, 0, 0x00000000000000B5, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::log2, false, 0, 0x000000000000016A, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::log2, false, 0, 0x0000000000000017, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::log2, false, 0, 0x000000000000000B, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 4.6},  // midpoint, powers
    {function::log2, false, 0, 0x00000000B5054F0B, 0x0000000000000000,
     {0x0000000000000020, 0x000000000000001F, 0x000000000000001F, 0x0000000000000020},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::log2, false, 0, 0x0000005A82BE3180, 0x0000000000000000,
     {0x0000000000000027, 0x0000000000000026, 0x0000000000000026, 0x0000000000000027},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::log2, false, 0, 0x00000000000007FF, 0x0000000000000000,
     {0x000000000000000B, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 10.5},  // multiple, small
    {function::log2, false, 0, 0x0000000000000401, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 9.5},  // multiple, small
    {function::log2, false, 0, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000040, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 63.5},  // multiple, powers
    {function::log2, false, 0, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000000040, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 62.5},  // multiple, powers
    {function::log2, false, 0, 0x040001657B2D3A07, 0x0000000000000000,
     {0x000000000000003A, 0x000000000000003A, 0x000000000000003A, 0x000000000000003B},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::log2, false, 0, 0x1FFFE4E543C1EE36, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::log10, false, 0, 0x000000000000013C, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::log10, false, 0, 0x000000000000013D, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // midpoint, small
    {function::log10, false, 0, 0x0000000000000020, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.6},  // midpoint, powers
    {function::log10, false, 0, 0x000000000000001F, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 6.9},  // midpoint, powers
    {function::log10, false, 0, 0x000000075CDA0299, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 18.4},  // midpoint, random
    {function::log10, false, 0, 0x0000000001E28151, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::log10, false, 0, 0x00000000000003E9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, false, 0, 0x00000000000003E7, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, false, 0, 0x00000000000003F8, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 7.2},  // multiple, powers
    {function::log10, false, 0, 0x00000000000003F9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 7.1},  // multiple, powers
    {function::log10, false, 0, 0x016344B84039722E, 0x0000000000000000,
     {0x0000000000000011, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 18.1},  // multiple, random
    {function::log10, false, 0, 0x01634674D5BB780B, 0x0000000000000000,
     {0x0000000000000011, 0x0000000000000011, 0x0000000000000011, 0x0000000000000012},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::expm1, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::expm1, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::expm1, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::expm1, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::expm1, false, 0, 0x0000000000000015, 0x0000000000000000,
     {0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F5, 0x000000004E9B87F6},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::expm1, false, 0, 0x0000000000000010, 0x0000000000000000,
     {0x000000000087975E, 0x000000000087975D, 0x000000000087975D, 0x000000000087975E},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::expm1, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, small
    {function::expm1, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, small
    {function::expm1, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::expm1, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, powers
    {function::expm1, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000AA36C7C, 0x000000000AA36C7B, 0x000000000AA36C7B, 0x000000000AA36C7C},
     {true, true, true, true}, 4.8},  // multiple, random
    {function::expm1, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x0000000000000BA4, 0x0000000000000BA3, 0x0000000000000BA3, 0x0000000000000BA4},
     {true, true, true, true}, 4.6},  // multiple, random
    {function::log1p, false, 0, 0x000000000000070F, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::log1p, false, 0, 0x0000000000000059, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 12.4},  // midpoint, small
    {function::log1p, false, 0, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, false, 0, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, false, 0, 0x27CB9579F01BC3A0, 0x0000000000000000,
     {0x000000000000002A, 0x000000000000002A, 0x000000000000002A, 0x000000000000002B},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::log1p, false, 0, 0x00036AE46A4C9915, 0x0000000000000000,
     {0x0000000000000022, 0x0000000000000022, 0x0000000000000022, 0x0000000000000023},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::log1p, false, 0, 0x0000000000000448, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log1p, false, 0, 0x0000000000000447, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 10.8},  // multiple, small
    {function::log1p, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.9},  // multiple, powers
    {function::log1p, false, 0, 0x0000000000001FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.6},  // multiple, powers
    {function::log1p, false, 0, 0xB25A01EDAD117A1A, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 19.9},  // multiple, random
    {function::log1p, false, 0, 0x0000000000000BA4, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 16.1},  // multiple, random
    {function::sinh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::sinh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::sinh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::sinh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::sinh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::sinh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::sinh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DB},
     {true, true, true, true}, 5.8},  // multiple, small
    {function::sinh, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, small
    {function::sinh, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, powers
    {function::sinh, false, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, powers
    {function::sinh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DB},
     {true, true, true, true}, 5.8},  // multiple, random
    {function::sinh, false, 0, 0x0000000000000003, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 5.8},  // multiple, random
    {function::cosh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, small
    {function::cosh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, small
    {function::cosh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::cosh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::cosh, false, 0, 0x0000000000000013, 0x0000000000000000,
     {0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63E, 0x000000000551B63F},
     {true, true, true, true}, 5.8},  // midpoint, random
    {function::cosh, false, 0, 0x0000000000000008, 0x0000000000000000,
     {0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D2, 0x00000000000005D3},
     {true, true, true, true}, 5.6},  // midpoint, random
    {function::cosh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DB},
     {true, true, true, true}, 5.8},  // multiple, small
    {function::cosh, false, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, small
    {function::cosh, false, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, powers
    {function::cosh, false, 0, 0x0000000000000021, 0x0000000000000000,
     {0x0000619BCD29C95E, 0x0000619BCD29C95E, 0x0000619BCD29C95E, 0x0000619BCD29C95F},
     {true, true, true, true}, 5.0},  // multiple, powers
    {function::cosh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DA, 0xF267BB37F24DF0DB},
     {true, true, true, true}, 5.8},  // multiple, random
    {function::cosh, false, 0, 0x000000000000001D, 0x0000000000000000,
     {0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631C, 0x000001C9AAE4631D},
     {true, true, true, true}, 5.6},  // multiple, random
    {function::asinh, false, 0, 0x0000000000000388, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::asinh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 13.9},  // midpoint, small
    {function::asinh, false, 0, 0x0000080000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::asinh, false, 0, 0x0000080000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::asinh, false, 0, 0x930695CA10BA748D, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::asinh, false, 0, 0x0000A0ED41C7C4EA, 0x0000000000000000,
     {0x0000000000000021, 0x0000000000000021, 0x0000000000000021, 0x0000000000000022},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::asinh, false, 0, 0x00000000000005D2, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::asinh, false, 0, 0x00000000000005D3, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::asinh, false, 0, 0x000000000000000A, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.1},  // multiple, powers
    {function::asinh, false, 0, 0x0000000000000FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.8},  // multiple, powers
    {function::asinh, false, 0, 0x592CF65D8B26E18F, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 18.4},  // multiple, random
    {function::asinh, false, 0, 0xF2678DA8274DD1D3, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 18.4},  // multiple, random
    {function::acosh, false, 0, 0x0000000000000388, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 15.4},  // midpoint, small
    {function::acosh, false, 0, 0x000000000000002D, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000004, 0x0000000000000004, 0x0000000000000005},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::acosh, false, 0, 0x0000080000000008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, false, 0, 0x0000080000000007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, false, 0, 0x3616768DE5C24BC1, 0x0000000000000000,
     {0x000000000000002B, 0x000000000000002B, 0x000000000000002B, 0x000000000000002C},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::acosh, false, 0, 0x930655BB14B71132, 0x0000000000000000,
     {0x000000000000002C, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::acosh, false, 0, 0x00000000000005D2, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::acosh, false, 0, 0x00000000000005D3, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::acosh, false, 0, 0x000000000000000A, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 7.2},  // multiple, powers
    {function::acosh, false, 0, 0x0000000000000FF8, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000009, 0x0000000000000009, 0x000000000000000A},
     {true, true, true, true}, 6.8},  // multiple, powers
    {function::acosh, false, 0, 0xF2669CA4289E2960, 0x0000000000000000,
     {0x000000000000002D, 0x000000000000002C, 0x000000000000002C, 0x000000000000002D},
     {true, true, true, true}, 15.8},  // multiple, random
    {function::acosh, false, 0, 0x003896ADE82B8D3A, 0x0000000000000000,
     {0x0000000000000026, 0x0000000000000026, 0x0000000000000026, 0x0000000000000027},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::sqrt, false, 1, 0x00000000000007E0, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sqrt, false, 1, 0x00000000000007A1, 0x0000000000000000,
     {0x000000000000003E, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sqrt, false, 1, 0x0000000000000FFF, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::sqrt, false, 1, 0x0100000000000008, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::sqrt, false, 1, 0x3E722B7D65D9CEC2, 0x0000000000000000,
     {0x00000000B2CEE038, 0x00000000B2CEE037, 0x00000000B2CEE037, 0x00000000B2CEE038},
     {true, true, true, true}, 17.7},  // midpoint, random
    {function::sqrt, false, 1, 0x62EF062AE7F5391A, 0x0000000000000000,
     {0x00000000E11085D8, 0x00000000E11085D7, 0x00000000E11085D7, 0x00000000E11085D8},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::sqrt, false, 1, 0x00000000000007C1, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003F, 0x000000000000003F, 0x0000000000000040},
     {true, true, true, true}, 7.0},  // multiple, small
    {function::sqrt, false, 1, 0x00000000000007C0, 0x0000000000000000,
     {0x000000000000003F, 0x000000000000003E, 0x000000000000003E, 0x000000000000003F},
     {true, true, true, true}, 7.0},  // multiple, small
    {function::sqrt, false, 1, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::sqrt, false, 1, 0x8000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::sqrt, false, 1, 0x00006528CB401560, 0x0000000000000000,
     {0x0000000000E39501, 0x0000000000E39501, 0x0000000000E39501, 0x0000000000E39502},
     {true, true, true, true}, 17.3},  // multiple, random
    {function::sqrt, false, 1, 0x0000001012C4C425, 0x0000000000000000,
     {0x000000000005AB78, 0x000000000005AB78, 0x000000000005AB78, 0x000000000005AB79},
     {true, true, true, true}, 16.2},  // multiple, random
    {function::cbrt, false, 1, 0x0000000000000463, 0x0000000000000000,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 12.7},  // midpoint, small
    {function::cbrt, false, 1, 0x00000000000003A3, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 12.5},  // midpoint, small
    {function::cbrt, false, 1, 0x0000000040000008, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, false, 1, 0x0000000040000007, 0x0000000000000000,
     {0x0000000000000659, 0x0000000000000659, 0x0000000000000659, 0x000000000000065A},
     {true, true, true, true}, 9.6},  // midpoint, powers
    {function::cbrt, false, 1, 0x33C4E021F9CD75C3, 0x0000000000000000,
     {0x00000000002590CA, 0x00000000002590C9, 0x00000000002590C9, 0x00000000002590CA},
     {true, true, true, true}, 19.3},  // midpoint, random
    {function::cbrt, false, 1, 0xEA52602ACFE76186, 0x0000000000000000,
     {0x00000000003E23D3, 0x00000000003E23D3, 0x00000000003E23D3, 0x00000000003E23D4},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::cbrt, false, 1, 0x00000000000006B3, 0x0000000000000000,
     {0x0000000000000013, 0x0000000000000013, 0x0000000000000013, 0x0000000000000014},
     {true, true, true, true}, 10.1},  // multiple, small
    {function::cbrt, false, 1, 0x00000000000004CC, 0x0000000000000000,
     {0x0000000000000011, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 9.8},  // multiple, small
    {function::cbrt, false, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000400000, 0x00000000003FFFFF, 0x00000000003FFFFF, 0x0000000000400000},
     {true, true, true, true}, 43.6},  // multiple, powers
    {function::cbrt, false, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000400000, 0x00000000003FFFFF, 0x00000000003FFFFF, 0x0000000000400000},
     {true, true, true, true}, 42.6},  // multiple, powers
    {function::cbrt, false, 1, 0x00000001E5157B15, 0x0000000000000000,
     {0x0000000000000C79, 0x0000000000000C79, 0x0000000000000C79, 0x0000000000000C7A},
     {true, true, true, true}, 19.4},  // multiple, random
    {function::cbrt, false, 1, 0x0000000065901A93, 0x0000000000000000,
     {0x0000000000000768, 0x0000000000000768, 0x0000000000000768, 0x0000000000000769},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::hypot, false, 1, 0x0000000000000010, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, small
    {function::hypot, false, 1, 0x000000000000000F, 0x0000000000000004,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 5.4},  // midpoint, small
    {function::hypot, false, 1, 0x0000000000000010, 0x0000000000000004,
     {0x0000000000000010, 0x0000000000000010, 0x0000000000000010, 0x0000000000000011},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::hypot, false, 1, 0x000000000000000F, 0x0000000000000004,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::hypot, false, 1, 0x8F1EF27996FF4EE6, 0x5474B1FFF97B5DF7,
     {0xA62E87D9A1F0CC8A, 0xA62E87D9A1F0CC8A, 0xA62E87D9A1F0CC8A, 0xA62E87D9A1F0CC8B},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::hypot, false, 1, 0x9959735AFE20B0CE, 0x335258A5B86C6EF3,
     {0xA1B5A0AA8E94BF06, 0xA1B5A0AA8E94BF06, 0xA1B5A0AA8E94BF06, 0xA1B5A0AA8E94BF07},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::hypot, false, 1, 0x0000000000000100, 0x0000000000000001,
     {0x0000000000000100, 0x0000000000000100, 0x0000000000000100, 0x0000000000000101},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, false, 1, 0x00000000000000FF, 0x0000000000000001,
     {0x00000000000000FF, 0x00000000000000FF, 0x00000000000000FF, 0x0000000000000100},
     {true, true, true, true}, 9.0},  // multiple, small
    {function::hypot, false, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 1, 0xFB7BC9CD949E249F, 0x0000000000000001,
     {0xFB7BC9CD949E249F, 0xFB7BC9CD949E249F, 0xFB7BC9CD949E249F, 0xFB7BC9CD949E24A0},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::hypot, false, 1, 0x0000000000000001, 0xF5C64BCD10F1DCF5,
     {0xF5C64BCD10F1DCF5, 0xF5C64BCD10F1DCF5, 0xF5C64BCD10F1DCF5, 0xF5C64BCD10F1DCF6},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::rsqrt, false, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::rsqrt, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, small
    {function::rsqrt, false, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, powers
    {function::rsqrt, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, powers
    {function::rsqrt, false, 1, 0x0000000000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, random
    {function::rsqrt, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.9},  // midpoint, random
    {function::rsqrt, false, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, small
    {function::rsqrt, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, small
    {function::rsqrt, false, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, powers
    {function::rsqrt, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, powers
    {function::rsqrt, false, 1, 0x0000000000000007, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.9},  // multiple, random
    {function::rsqrt, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 2.7},  // multiple, random
    {function::sin, false, 1, 0x00000000000002EA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::sin, false, 1, 0x0000000000000568, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 8.9},  // midpoint, small
    {function::sin, false, 1, 0x00000000007FFFFF, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.0},  // midpoint, powers
    {function::sin, false, 1, 0x00000FFFFFFFFFFB, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::sin, false, 1, 0x083001C7562A92B9, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 14.8},  // midpoint, random
    {function::sin, false, 1, 0x883C9E6107BEB4B8, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::sin, false, 1, 0x0000000000000163, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 32.0},  // multiple, small
    {function::sin, false, 1, 0x00000000000006EF, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 27.4},  // multiple, small
    {function::sin, false, 1, 0x001FFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 14.3},  // multiple, powers
    {function::sin, false, 1, 0x00000000000003FD, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 13.7},  // multiple, powers
    {function::sin, false, 1, 0x0000000000000163, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 32.0},  // multiple, random
    {function::sin, false, 1, 0x794E353607764BA4, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 25.3},  // multiple, random
    {function::cos, false, 1, 0x0000000000000713, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.1},  // midpoint, small
    {function::cos, false, 1, 0x0000000000000187, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::cos, false, 1, 0x1000000000000007, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 10.6},  // midpoint, powers
    {function::cos, false, 1, 0x0000020000000004, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::cos, false, 1, 0xCAB4EAC473F2D496, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::cos, false, 1, 0x00000006B75F9E28, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.2},  // midpoint, random
    {function::cos, false, 1, 0x000000000000058C, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 28.0},  // multiple, small
    {function::cos, false, 1, 0x0000000000000413, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.7},  // multiple, small
    {function::cos, false, 1, 0x0000004000000007, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 11.6},  // multiple, powers
    {function::cos, false, 1, 0x0007FFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 11.4},  // multiple, powers
    {function::cos, false, 1, 0x39DACA2FEE6504D6, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 30.3},  // multiple, random
    {function::cos, false, 1, 0x5D2511C1EAFDE49F, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 28.6},  // multiple, random
    {function::tan, false, 1, 0x0000000000000048, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 10.1},  // midpoint, small
    {function::tan, false, 1, 0x00000000000007D1, 0x0000000000000000,
     {0x0000000000000014, 0x0000000000000014, 0x0000000000000014, 0x0000000000000015},
     {true, true, true, true}, 9.4},  // midpoint, small
    {function::tan, false, 1, 0x0000000000000048, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::tan, false, 1, 0x00000000000FFFFC, 0x0000000000000000,
     {0x0000000000000007, 0x0000000000000007, 0x0000000000000007, 0x0000000000000008},
     {true, true, true, true}, 7.5},  // midpoint, powers
    {function::tan, false, 1, 0x000000000003DDED, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 17.6},  // midpoint, random
    {function::tan, false, 1, 0x000000000000AEB5, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::tan, false, 1, 0x0000000000000251, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 16.8},  // multiple, small
    {function::tan, false, 1, 0x0000000000000517, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 11.1},  // multiple, small
    {function::tan, false, 1, 0x00000000000007FC, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 8.6},  // multiple, powers
    {function::tan, false, 1, 0x0000000002000004, 0x0000000000000000,
     {0x0000000000000004, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 6.5},  // multiple, powers
    {function::tan, false, 1, 0x3295118DB16D43C8, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::tan, false, 1, 0x012434CBD4DFE4F0, 0x0000000000000000,
     {0x0000000000000015, 0x0000000000000014, 0x0000000000000014, 0x0000000000000015},
     {true, true, true, true}, 16.7},  // multiple, random
    {function::asin, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 1.5},  // midpoint, small
    {function::asin, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, small
    {function::asin, false, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, powers
    {function::asin, false, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, powers
    {function::asin, false, 1, 0xFA3933B44AFB55E0, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::asin, false, 1, 0x00000598924A92A7, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 1.5},  // midpoint, random
    {function::asin, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, small
    {function::asin, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 2.8},  // multiple, small
    {function::asin, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, powers
    {function::asin, false, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, powers
    {function::asin, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 4.4},  // multiple, random
    {function::asin, false, 1, 0xFA3933B44AFB55E0, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {false, false, false, false}, 2.8},  // multiple, random
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.3},  // midpoint, small
    {function::acos, false, 1, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 1.5},  // midpoint, powers
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.3},  // midpoint, random
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, small
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, powers
    {function::acos, false, 1, 0x0000000000000000, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 2.8},  // multiple, powers
    {function::acos, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 3.4},  // multiple, random
    {function::atan, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, small
    {function::atan, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, powers
    {function::atan, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, random
    {function::atan, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.8},  // midpoint, random
    {function::atan, false, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan, false, 1, 0x000000000000001D, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 8.0},  // multiple, small
    {function::atan, false, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan, false, 1, 0x000000000000001D, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 8.0},  // multiple, powers
    {function::atan, false, 1, 0x000000000000001C, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, random
    {function::atan, false, 1, 0x000000000000001D, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 8.0},  // multiple, random
    {function::atan2, false, 1, 0x0000000000000003, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan2, false, 1, 0x000000000000000C, 0x0000000000000004,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, small
    {function::atan2, false, 1, 0x0000000000000003, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan2, false, 1, 0x000000000000000C, 0x0000000000000004,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::atan2, false, 1, 0x9E362D898B48AFC7, 0xA9D30049A82E84F7,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::atan2, false, 1, 0x86AF3518A986E014, 0x2CBFFE41CD3B2326,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::atan2, false, 1, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan2, false, 1, 0x0000000000000038, 0x0000000000000004,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, small
    {function::atan2, false, 1, 0x000000000000000E, 0x0000000000000001,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan2, false, 1, 0x0000000000000038, 0x0000000000000004,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 9.9},  // multiple, powers
    {function::atan2, false, 1, 0x000003787AA3831E, 0x0000003EFF9652AC,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 15.8},  // multiple, random
    {function::atan2, false, 1, 0xCE433D487DF41A7A, 0x8471A9D50231C84A,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 15.1},  // multiple, random
    {function::exp, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, small
    {function::exp, false, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCED},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::exp, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::exp, false, 1, 0x0000000000000022, 0x0000000000000000,
     {0x0000000002E12692, 0x0000000002E12691, 0x0000000002E12691, 0x0000000002E12692},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::exp, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE18, 0x000000000CE7AE17, 0x000000000CE7AE17, 0x000000000CE7AE18},
     {true, true, true, true}, 11.1},  // midpoint, random
    {function::exp, false, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCEC, 0x0000000489ABCCED},
     {true, true, true, true}, 8.8},  // midpoint, random
    {function::exp, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, small
    {function::exp, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FED, 0x000000009D370FEC, 0x000000009D370FEC, 0x000000009D370FED},
     {true, true, true, true}, 4.9},  // multiple, small
    {function::exp, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, powers
    {function::exp, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x00000000000000B4, 0x00000000000000B4, 0x00000000000000B4, 0x00000000000000B5},
     {true, true, true, true}, 4.9},  // multiple, powers
    {function::exp, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB7, 0x0000000000011BB8},
     {true, true, true, true}, 7.5},  // multiple, random
    {function::exp, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FED, 0x000000009D370FEC, 0x000000009D370FEC, 0x000000009D370FED},
     {true, true, true, true}, 4.9},  // multiple, random
    {function::exp2, false, 1, 0x0000000000000037, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, small
    {function::exp2, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, small
    {function::exp2, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, powers
    {function::exp2, false, 1, 0x000000000000001B, 0x0000000000000000,
     {0x0000000000005A82, 0x0000000000005A82, 0x0000000000005A82, 0x0000000000005A83},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::exp2, false, 1, 0x0000000000000037, 0x0000000000000000,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, random
    {function::exp2, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000000005B, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 6.7},  // midpoint, random
    {function::exp2, false, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, small
    {function::exp2, false, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, small
    {function::exp2, false, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, powers
    {function::exp2, false, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, powers
    {function::exp2, false, 1, 0x0000000000000039, 0x0000000000000000,
     {0x000000002D413CCD, 0x000000002D413CCC, 0x000000002D413CCC, 0x000000002D413CCD},
     {true, true, true, true}, 7.4},  // multiple, random
    {function::exp2, false, 1, 0x000000000000003B, 0x0000000000000000,
     {0x000000005A82799A, 0x000000005A827999, 0x000000005A827999, 0x000000005A82799A},
     {true, true, true, true}, 6.4},  // multiple, random
    {function::log, false, 1, 0x000000000000040C, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.3},  // midpoint, small
    {function::log, false, 1, 0x00000000000006AC, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::log, false, 1, 0x0000000000800008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, false, 1, 0x0000000000800007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log, false, 1, 0x3DFC5FF9F57E45D4, 0x0000000000000000,
     {0x0000000000000055, 0x0000000000000054, 0x0000000000000054, 0x0000000000000055},
     {true, true, true, true}, 19.1},  // midpoint, random
    {function::log, false, 1, 0xA87E2A6D847F6BB5, 0x0000000000000000,
     {0x0000000000000056, 0x0000000000000056, 0x0000000000000056, 0x0000000000000057},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::log, false, 1, 0x0000000000000327, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log, false, 1, 0x00000000000000B4, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.4},  // multiple, small
    {function::log, false, 1, 0x0000200000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log, false, 1, 0x0000200000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log, false, 1, 0x8339410215DA2AD1, 0x0000000000000000,
     {0x0000000000000056, 0x0000000000000055, 0x0000000000000055, 0x0000000000000056},
     {true, true, true, true}, 18.0},  // multiple, random
    {function::log, false, 1, 0x00000726AD3E21F5, 0x0000000000000000,
     {0x000000000000003A, 0x000000000000003A, 0x000000000000003A, 0x000000000000003B},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::log2, false, 1, 0x000000000000035D, 0x0000000000000000,
     {0x0000000000000011, 0x0000000000000011, 0x0000000000000011, 0x0000000000000012},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::log2, false, 1, 0x00000000000006BA, 0x0000000000000000,
     {0x0000000000000013, 0x0000000000000013, 0x0000000000000013, 0x0000000000000014},
     {true, true, true, true}, 11.9},  // midpoint, small
    {function::log2, false, 1, 0x0000000000000013, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::log2, false, 1, 0x0000000000000026, 0x0000000000000000,
     {0x0000000000000008, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::log2, false, 1, 0x000000260DF2B4C0, 0x0000000000000000,
     {0x0000000000000048, 0x0000000000000048, 0x0000000000000048, 0x0000000000000049},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::log2, false, 1, 0x6BA2A0523E44CC5D, 0x0000000000000000,
     {0x000000000000007C, 0x000000000000007B, 0x000000000000007B, 0x000000000000007C},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::log2, false, 1, 0x00000000000000B5, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::log2, false, 1, 0x000000000000016A, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::log2, false, 1, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x000000000000007E, 0x000000000000007D, 0x000000000000007D, 0x000000000000007E},
     {true, true, true, true}, 62.5},  // multiple, powers
    {function::log2, false, 1, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x000000000000007E, 0x000000000000007D, 0x000000000000007D, 0x000000000000007E},
     {true, true, true, true}, 61.5},  // multiple, powers
    {function::log2, false, 1, 0x16A09E5D53FA7BFA, 0x0000000000000000,
     {0x0000000000000077, 0x0000000000000076, 0x0000000000000076, 0x0000000000000077},
     {true, true, true, true}, 23.8},  // multiple, random
    {function::log2, false, 1, 0x0000080000EB11FA, 0x0000000000000000,
     {0x0000000000000054, 0x0000000000000054, 0x0000000000000054, 0x0000000000000055},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::log10, false, 1, 0x0000000000000465, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::log10, false, 1, 0x0000000000000464, 0x0000000000000000,
     {0x0000000000000005, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 10.9},  // midpoint, small
    {function::log10, false, 1, 0x0003FFFFFFFFFFF8, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001D, 0x000000000000001D, 0x000000000000001E},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::log10, false, 1, 0x0003FFFFFFFFFFF9, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001D, 0x000000000000001D, 0x000000000000001E},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::log10, false, 1, 0x9C14CD3227FBFC6B, 0x0000000000000000,
     {0x0000000000000026, 0x0000000000000025, 0x0000000000000025, 0x0000000000000026},
     {true, true, true, true}, 19.9},  // midpoint, random
    {function::log10, false, 1, 0x315B1D99AB6CFE55, 0x0000000000000000,
     {0x0000000000000024, 0x0000000000000024, 0x0000000000000024, 0x0000000000000025},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::log10, false, 1, 0x00000000000007D1, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000006, 0x0000000000000006, 0x0000000000000007},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, false, 1, 0x00000000000007CF, 0x0000000000000000,
     {0x0000000000000006, 0x0000000000000005, 0x0000000000000005, 0x0000000000000006},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::log10, false, 1, 0x000000000000003F, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 8.2},  // multiple, powers
    {function::log10, false, 1, 0x0000000000000040, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 6.6},  // multiple, powers
    {function::log10, false, 1, 0x0000000003C50D64, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 19.3},  // multiple, random
    {function::log10, false, 1, 0x000000000BEBBB20, 0x0000000000000000,
     {0x0000000000000010, 0x000000000000000F, 0x000000000000000F, 0x0000000000000010},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::pow, false, 1, 0x00000000000000FD, 0x0000000000000001,
     {0x0000000000000016, 0x0000000000000016, 0x0000000000000016, 0x0000000000000017},
     {true, true, true, true}, 7.5},  // midpoint, small
    {function::pow, false, 1, 0x00000000000000E7, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000015, 0x0000000000000015, 0x0000000000000016},
     {true, true, true, true}, 7.4},  // midpoint, small
    {function::pow, false, 1, 0x0000000000000FFF, 0x0000000000000001,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 9.5},  // midpoint, powers
    {function::pow, false, 1, 0x0100000000000008, 0x0000000000000001,
     {0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E66, 0x0000000016A09E67},
     {true, true, true, true}, 8.4},  // midpoint, powers
    {function::pow, false, 1, 0x000000000000A8C5, 0x0000000000000007,
     {0x000A873850987B39, 0x000A873850987B38, 0x000A873850987B38, 0x000A873850987B39},
     {true, true, true, true}, 11.2},  // midpoint, random
    {function::pow, false, 1, 0x00000003376D058E, 0x0000000000000001,
     {0x000000000002894E, 0x000000000002894D, 0x000000000002894D, 0x000000000002894E},
     {true, true, true, true}, 11.0},  // midpoint, random
    {function::pow, false, 1, 0x00000000000000DD, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000015, 0x0000000000000015, 0x0000000000000016},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::pow, false, 1, 0x00000000000000DC, 0x0000000000000001,
     {0x0000000000000015, 0x0000000000000014, 0x0000000000000014, 0x0000000000000015},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::pow, false, 1, 0x7FFFFFFFFFFFFFFF, 0x0000000000000001,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::pow, false, 1, 0x8000000000000001, 0x0000000000000001,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::pow, false, 1, 0x00000000F3EE9BD0, 0x0000000000000001,
     {0x0000000000016167, 0x0000000000016167, 0x0000000000016167, 0x0000000000016168},
     {true, true, true, true}, 11.9},  // multiple, random
    {function::pow, false, 1, 0x0000E53A67CC878E, 0x0000000000000001,
     {0x00000000015695E2, 0x00000000015695E2, 0x00000000015695E2, 0x00000000015695E3},
     {true, true, true, true}, 11.7},  // multiple, random
    {function::exp10, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, small
    {function::exp10, false, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, small
    {function::exp10, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, powers
    {function::exp10, false, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, powers
    {function::exp10, false, 1, 0x000000000000000B, 0x0000000000000000,
     {0x000000000009A688, 0x000000000009A687, 0x000000000009A687, 0x000000000009A688},
     {true, true, true, true}, 5.0},  // midpoint, random
    {function::exp10, false, 1, 0x0000000000000005, 0x0000000000000000,
     {0x0000000000000278, 0x0000000000000278, 0x0000000000000278, 0x0000000000000279},
     {true, true, true, true}, 4.5},  // midpoint, random
    {function::exp10, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, small
    {function::exp10, false, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, small
    {function::exp10, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, powers
    {function::exp10, false, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, powers
    {function::exp10, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x57C5558E0EFAB788, 0x57C5558E0EFAB787, 0x57C5558E0EFAB787, 0x57C5558E0EFAB788},
     {true, true, true, true}, 8.8},  // multiple, random
    {function::exp10, false, 1, 0x0000000000000011, 0x0000000000000000,
     {0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816C, 0x0000000025B2816D},
     {true, true, true, true}, 4.9},  // multiple, random
    {function::expm1, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, small
    {function::expm1, false, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEB},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::expm1, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::expm1, false, 1, 0x0000000000000022, 0x0000000000000000,
     {0x0000000002E12690, 0x0000000002E1268F, 0x0000000002E1268F, 0x0000000002E12690},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::expm1, false, 1, 0x0000000000000025, 0x0000000000000000,
     {0x000000000CE7AE16, 0x000000000CE7AE15, 0x000000000CE7AE15, 0x000000000CE7AE16},
     {true, true, true, true}, 11.1},  // midpoint, random
    {function::expm1, false, 1, 0x000000000000002E, 0x0000000000000000,
     {0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEA, 0x0000000489ABCCEB},
     {true, true, true, true}, 8.8},  // midpoint, random
    {function::expm1, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB6},
     {true, true, true, true}, 7.5},  // multiple, small
    {function::expm1, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FEB, 0x000000009D370FEA, 0x000000009D370FEA, 0x000000009D370FEB},
     {true, true, true, true}, 4.9},  // multiple, small
    {function::expm1, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB6},
     {true, true, true, true}, 7.5},  // multiple, powers
    {function::expm1, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x00000000000000B2, 0x00000000000000B2, 0x00000000000000B2, 0x00000000000000B3},
     {true, true, true, true}, 4.9},  // multiple, powers
    {function::expm1, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB5, 0x0000000000011BB6},
     {true, true, true, true}, 7.5},  // multiple, random
    {function::expm1, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000009D370FEB, 0x000000009D370FEA, 0x000000009D370FEA, 0x000000009D370FEB},
     {true, true, true, true}, 4.9},  // multiple, random
    {function::log1p, false, 1, 0x000000000000040A, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.3},  // midpoint, small
    {function::log1p, false, 1, 0x00000000000006AA, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::log1p, false, 1, 0x0000000000800008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, false, 1, 0x0000000000800007, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::log1p, false, 1, 0x2598A80B6312CC2E, 0x0000000000000000,
     {0x0000000000000054, 0x0000000000000053, 0x0000000000000053, 0x0000000000000054},
     {true, true, true, true}, 19.0},  // midpoint, random
    {function::log1p, false, 1, 0x663252A8AB66C71F, 0x0000000000000000,
     {0x0000000000000055, 0x0000000000000055, 0x0000000000000055, 0x0000000000000056},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::log1p, false, 1, 0x0000000000000325, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::log1p, false, 1, 0x00000000000000B2, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 11.4},  // multiple, small
    {function::log1p, false, 1, 0x0000200000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log1p, false, 1, 0x0000200000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::log1p, false, 1, 0x00001370440DACD3, 0x0000000000000000,
     {0x000000000000003C, 0x000000000000003B, 0x000000000000003B, 0x000000000000003C},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::log1p, false, 1, 0xD85A28FA8F8DDAE3, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000057, 0x0000000000000057, 0x0000000000000058},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::sinh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, small
    {function::sinh, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::sinh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, powers
    {function::sinh, false, 1, 0x0000000000000020, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::sinh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.6},  // midpoint, random
    {function::sinh, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::sinh, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, small
    {function::sinh, false, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::sinh, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, powers
    {function::sinh, false, 1, 0x0000000000000006, 0x0000000000000000,
     {0x0000000000000014, 0x0000000000000014, 0x0000000000000014, 0x0000000000000015},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::sinh, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 7.4},  // multiple, random
    {function::sinh, false, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, random
    {function::cosh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, small
    {function::cosh, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, small
    {function::cosh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::cosh, false, 1, 0x0000000000000020, 0x0000000000000000,
     {0x000000000087975F, 0x000000000087975E, 0x000000000087975E, 0x000000000087975F},
     {true, true, true, true}, 5.6},  // midpoint, powers
    {function::cosh, false, 1, 0x0000000000000015, 0x0000000000000000,
     {0x0000000000008DDC, 0x0000000000008DDB, 0x0000000000008DDB, 0x0000000000008DDC},
     {true, true, true, true}, 8.5},  // midpoint, random
    {function::cosh, false, 1, 0x000000000000002A, 0x0000000000000000,
     {0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F6, 0x000000004E9B87F7},
     {true, true, true, true}, 5.9},  // midpoint, random
    {function::cosh, false, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::cosh, false, 1, 0x000000000000002D, 0x0000000000000000,
     {0x00000001604B68CF, 0x00000001604B68CF, 0x00000001604B68CF, 0x00000001604B68D0},
     {true, true, true, true}, 5.4},  // multiple, small
    {function::cosh, false, 1, 0x0000000000000009, 0x0000000000000000,
     {0x000000000000005A, 0x000000000000005A, 0x000000000000005A, 0x000000000000005B},
     {true, true, true, true}, 5.1},  // multiple, powers
    {function::cosh, false, 1, 0x0000000000000026, 0x0000000000000000,
     {0x000000000AA36C7D, 0x000000000AA36C7C, 0x000000000AA36C7C, 0x000000000AA36C7D},
     {true, true, true, true}, 4.8},  // multiple, powers
    {function::cosh, false, 1, 0x0000000000000051, 0x0000000000000000,
     {0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E4, 0x0562C0F99E5DC9E5},
     {true, true, true, true}, 5.4},  // multiple, random
    {function::cosh, false, 1, 0x000000000000002D, 0x0000000000000000,
     {0x00000001604B68CF, 0x00000001604B68CF, 0x00000001604B68CF, 0x00000001604B68D0},
     {true, true, true, true}, 5.4},  // multiple, random
    {function::tanh, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, small
    {function::tanh, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.7},  // midpoint, small
    {function::tanh, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, powers
    {function::tanh, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.7},  // midpoint, powers
    {function::tanh, false, 1, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 5.4},  // midpoint, random
    {function::tanh, false, 1, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.7},  // midpoint, random
    {function::tanh, false, 1, 0x000000000000010B, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::tanh, false, 1, 0x000000000000010C, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, small
    {function::tanh, false, 1, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, powers
    {function::tanh, false, 1, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, powers
    {function::tanh, false, 1, 0x5FF59B435D669B63, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::tanh, false, 1, 0x000000398731CEB1, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 383.0},  // multiple, random
    {function::asinh, false, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.5},  // midpoint, small
    {function::asinh, false, 1, 0x0000000000000356, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.9},  // midpoint, small
    {function::asinh, false, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.5},  // midpoint, powers
    {function::asinh, false, 1, 0x0000000000400008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::asinh, false, 1, 0x06EA59835A6AE778, 0x0000000000000000,
     {0x0000000000000051, 0x0000000000000051, 0x0000000000000051, 0x0000000000000052},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::asinh, false, 1, 0x543F72E23B9738C4, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000056, 0x0000000000000056, 0x0000000000000057},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::asinh, false, 1, 0x0000000000000710, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 14.4},  // multiple, small
    {function::asinh, false, 1, 0x000000000000005A, 0x0000000000000000,
     {0x0000000000000009, 0x0000000000000008, 0x0000000000000008, 0x0000000000000009},
     {true, true, true, true}, 12.9},  // multiple, small
    {function::asinh, false, 1, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::asinh, false, 1, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::asinh, false, 1, 0x6C2CF343ED2FA1FA, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000056, 0x0000000000000056, 0x0000000000000057},
     {true, true, true, true}, 17.8},  // multiple, random
    {function::asinh, false, 1, 0x0000000000001FA7, 0x0000000000000000,
     {0x0000000000000012, 0x0000000000000011, 0x0000000000000011, 0x0000000000000012},
     {true, true, true, true}, 15.6},  // multiple, random
    {function::acosh, false, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.1},  // midpoint, small
    {function::acosh, false, 1, 0x0000000000000356, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000D, 0x000000000000000D, 0x000000000000000E},
     {true, true, true, true}, 12.8},  // midpoint, small
    {function::acosh, false, 1, 0x0000000000000206, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 14.1},  // midpoint, powers
    {function::acosh, false, 1, 0x0000000000400008, 0x0000000000000000,
     {0x000000000000001E, 0x000000000000001E, 0x000000000000001E, 0x000000000000001F},
     {true, true, true, true}, 9.4},  // midpoint, powers
    {function::acosh, false, 1, 0xE502181AC2EE8618, 0x0000000000000000,
     {0x0000000000000058, 0x0000000000000058, 0x0000000000000058, 0x0000000000000059},
     {true, true, true, true}, 21.5},  // midpoint, random
    {function::acosh, false, 1, 0x0000000001D9422E, 0x0000000000000000,
     {0x0000000000000022, 0x0000000000000022, 0x0000000000000022, 0x0000000000000023},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::acosh, false, 1, 0x0000000000000710, 0x0000000000000000,
     {0x000000000000000F, 0x000000000000000E, 0x000000000000000E, 0x000000000000000F},
     {true, true, true, true}, 14.4},  // multiple, small
    {function::acosh, false, 1, 0x0000000000000299, 0x0000000000000000,
     {0x000000000000000D, 0x000000000000000C, 0x000000000000000C, 0x000000000000000D},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::acosh, false, 1, 0x0000100000000008, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::acosh, false, 1, 0x0000100000000007, 0x0000000000000000,
     {0x000000000000003D, 0x000000000000003C, 0x000000000000003C, 0x000000000000003D},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::acosh, false, 1, 0x6C2D1809A27685B9, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000057, 0x0000000000000057, 0x0000000000000058},
     {true, true, true, true}, 17.3},  // multiple, random
    {function::acosh, false, 1, 0x6C2CC43CA7D9D532, 0x0000000000000000,
     {0x0000000000000057, 0x0000000000000056, 0x0000000000000056, 0x0000000000000057},
     {true, true, true, true}, 15.8},  // multiple, random
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, small
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, powers
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.3},  // midpoint, random
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, small
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, powers
    {function::atanh, false, 1, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.3},  // multiple, random
    {function::sqrt, false, 32, 0x000000000000053C, 0x0000000000000000,
     {0x0000000000249B23, 0x0000000000249B23, 0x0000000000249B23, 0x0000000000249B24},
     {true, true, true, true}, 13.3},  // midpoint, small
    {function::sqrt, false, 32, 0x0000000000000032, 0x0000000000000000,
     {0x0000000000071232, 0x0000000000071231, 0x0000000000071231, 0x0000000000071232},
     {true, true, true, true}, 13.0},  // midpoint, small
    {function::sqrt, false, 32, 0x0000004000000008, 0x0000000000000000,
     {0x0000000800000000, 0x0000000800000000, 0x0000000800000000, 0x0000000800000001},
     {true, true, true, true}, 38.0},  // midpoint, powers
    {function::sqrt, false, 32, 0x0000003FFFFFFFF8, 0x0000000000000000,
     {0x00000007FFFFFFFF, 0x00000007FFFFFFFF, 0x00000007FFFFFFFF, 0x0000000800000000},
     {true, true, true, true}, 38.0},  // midpoint, powers
    {function::sqrt, false, 32, 0x00000000000028CD, 0x0000000000000000,
     {0x0000000000663366, 0x0000000000663366, 0x0000000000663366, 0x0000000000663367},
     {true, true, true, true}, 20.3},  // midpoint, random
    {function::sqrt, false, 32, 0x6462AB7914027184, 0x0000000000000000,
     {0x0000A04EDC24F359, 0x0000A04EDC24F358, 0x0000A04EDC24F358, 0x0000A04EDC24F359},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::sqrt, false, 32, 0x00000000000000C8, 0x0000000000000000,
     {0x00000000000E2463, 0x00000000000E2463, 0x00000000000E2463, 0x00000000000E2464},
     {true, true, true, true}, 12.0},  // multiple, small
    {function::sqrt, false, 32, 0x0000000000000072, 0x0000000000000000,
     {0x00000000000AAD55, 0x00000000000AAD55, 0x00000000000AAD55, 0x00000000000AAD56},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::sqrt, false, 32, 0x0000001000000008, 0x0000000000000000,
     {0x0000000400000001, 0x0000000400000000, 0x0000000400000000, 0x0000000400000001},
     {true, true, true, true}, 35.0},  // multiple, powers
    {function::sqrt, false, 32, 0x0000000FFFFFFFF8, 0x0000000000000000,
     {0x00000003FFFFFFFF, 0x00000003FFFFFFFE, 0x00000003FFFFFFFE, 0x00000003FFFFFFFF},
     {true, true, true, true}, 35.0},  // multiple, powers
    {function::sqrt, false, 32, 0x464BD6CA9D39BC53, 0x0000000000000000,
     {0x0000862608BB3E6A, 0x0000862608BB3E6A, 0x0000862608BB3E6A, 0x0000862608BB3E6B},
     {true, true, true, true}, 19.0},  // multiple, random
    {function::sqrt, false, 32, 0x52A14BFBB182D870, 0x0000000000000000,
     {0x000091711536B1D9, 0x000091711536B1D9, 0x000091711536B1D9, 0x000091711536B1DA},
     {true, true, true, true}, 16.4},  // multiple, random
    {function::cbrt, false, 32, 0x0000000000000785, 0x0000000000000000,
     {0x0000000001F589A4, 0x0000000001F589A4, 0x0000000001F589A4, 0x0000000001F589A5},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::cbrt, false, 32, 0x0000000000000418, 0x0000000000000000,
     {0x0000000001998665, 0x0000000001998665, 0x0000000001998665, 0x0000000001998666},
     {true, true, true, true}, 11.8},  // midpoint, small
    {function::cbrt, false, 32, 0x0000000800000006, 0x0000000000000000,
     {0x0000000200000000, 0x0000000200000000, 0x0000000200000000, 0x0000000200000001},
     {true, true, true, true}, 35.0},  // midpoint, powers
    {function::cbrt, false, 32, 0x00000007FFFFFFFA, 0x0000000000000000,
     {0x00000001FFFFFFFF, 0x00000001FFFFFFFF, 0x00000001FFFFFFFF, 0x0000000200000000},
     {true, true, true, true}, 35.0},  // midpoint, powers
    {function::cbrt, false, 32, 0xEF40E0104DF9E51A, 0x0000000000000000,
     {0x00000635406EF950, 0x00000635406EF950, 0x00000635406EF950, 0x00000635406EF951},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::cbrt, false, 32, 0xFFE2F657D51F3E49, 0x0000000000000000,
     {0x0000065942316482, 0x0000065942316482, 0x0000065942316482, 0x0000065942316483},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::cbrt, false, 32, 0x000000000000010E, 0x0000000000000000,
     {0x0000000001049587, 0x0000000001049587, 0x0000000001049587, 0x0000000001049588},
     {true, true, true, true}, 11.2},  // multiple, small
    {function::cbrt, false, 32, 0x0000000000000456, 0x0000000000000000,
     {0x0000000001A17257, 0x0000000001A17256, 0x0000000001A17256, 0x0000000001A17257},
     {true, true, true, true}, 10.9},  // multiple, small
    {function::cbrt, false, 32, 0x0000000100000003, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::cbrt, false, 32, 0x00000000FFFFFFFD, 0x0000000000000000,
     {0x00000000FFFFFFFF, 0x00000000FFFFFFFE, 0x00000000FFFFFFFE, 0x00000000FFFFFFFF},
     {true, true, true, true}, 32.0},  // multiple, powers
    {function::cbrt, false, 32, 0x00CA778B09FFC67A, 0x0000000000000000,
     {0x000000ECBE54F900, 0x000000ECBE54F8FF, 0x000000ECBE54F8FF, 0x000000ECBE54F900},
     {true, true, true, true}, 22.2},  // multiple, random
    {function::cbrt, false, 32, 0x00000000000244BA, 0x0000000000000000,
     {0x000000000857D0EE, 0x000000000857D0ED, 0x000000000857D0ED, 0x000000000857D0EE},
     {true, true, true, true}, 16.7},  // multiple, random
    {function::hypot, false, 32, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, false, 32, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::hypot, false, 32, 0x4000000000000000, 0x0000000080000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 65.0},  // midpoint, powers
    {function::hypot, false, 32, 0x3FFFFFFFFFFFFFFF, 0x0000000080000000,
     {0x4000000000000000, 0x3FFFFFFFFFFFFFFF, 0x3FFFFFFFFFFFFFFF, 0x4000000000000000},
     {true, true, true, true}, 63.4},  // midpoint, powers
    {function::hypot, false, 32, 0x6D09D48A56BBAE29, 0x96462340A739A80A,
     {0xB9AA578F495257E2, 0xB9AA578F495257E2, 0xB9AA578F495257E2, 0xB9AA578F495257E3},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::hypot, false, 32, 0x4A61F2EA5D19A2F1, 0xB606BE3DD1C2412E,
     {0xC4A33C690D55674A, 0xC4A33C690D556749, 0xC4A33C690D556749, 0xC4A33C690D55674A},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::hypot, false, 32, 0x0000000000000001, 0x0000000200000000,
     {0x0000000200000000, 0x0000000200000000, 0x0000000200000000, 0x0000000200000001},
     {true, true, true, true}, 34.0},  // multiple, small
    {function::hypot, false, 32, 0x0000000000000002, 0x0000000200000000,
     {0x0000000200000000, 0x0000000200000000, 0x0000000200000000, 0x0000000200000001},
     {true, true, true, true}, 32.0},  // multiple, small
    {function::hypot, false, 32, 0xFFFFFFFFFFFFFFF9, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 32, 0xFFFFFFFFFFFFFFFA, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 32, 0x0000000000000001, 0xF0193216BB9883E5,
     {0xF0193216BB9883E5, 0xF0193216BB9883E5, 0xF0193216BB9883E5, 0xF0193216BB9883E6},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::hypot, false, 32, 0xEE2E94E8BF83780C, 0x0000000000000001,
     {0xEE2E94E8BF83780C, 0xEE2E94E8BF83780C, 0xEE2E94E8BF83780C, 0xEE2E94E8BF83780D},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::rsqrt, false, 32, 0x00000000000002B4, 0x0000000000000000,
     {0x000009BB4E0E5F86, 0x000009BB4E0E5F85, 0x000009BB4E0E5F85, 0x000009BB4E0E5F86},
     {true, true, true, true}, 13.7},  // midpoint, small
    {function::rsqrt, false, 32, 0x00000000000002D7, 0x0000000000000000,
     {0x0000097E987FC62E, 0x0000097E987FC62D, 0x0000097E987FC62D, 0x0000097E987FC62E},
     {true, true, true, true}, 11.7},  // midpoint, small
    {function::rsqrt, false, 32, 0x0000000100000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.4},  // midpoint, powers
    {function::rsqrt, false, 32, 0x00000000FFFFFFFF, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 33.4},  // midpoint, powers
    {function::rsqrt, false, 32, 0x00000000014C495F, 0x0000000000000000,
     {0x0000000E0B342B89, 0x0000000E0B342B88, 0x0000000E0B342B88, 0x0000000E0B342B89},
     {true, true, true, true}, 17.3},  // midpoint, random
    {function::rsqrt, false, 32, 0x00000000000634BB, 0x0000000000000000,
     {0x00000066C335E7DE, 0x00000066C335E7DD, 0x00000066C335E7DD, 0x00000066C335E7DE},
     {true, true, true, true}, 16.4},  // midpoint, random
    {function::rsqrt, false, 32, 0x00000000000000AD, 0x0000000000000000,
     {0x000013769C1CBF0B, 0x000013769C1CBF0B, 0x000013769C1CBF0B, 0x000013769C1CBF0C},
     {true, true, true, true}, 12.7},  // multiple, small
    {function::rsqrt, false, 32, 0x0000000000000239, 0x0000000000000000,
     {0x00000ABB697B93DB, 0x00000ABB697B93DB, 0x00000ABB697B93DB, 0x00000ABB697B93DC},
     {true, true, true, true}, 9.6},  // multiple, small
    {function::rsqrt, false, 32, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000000010000, 0x0000000000010000, 0x0000000000010000, 0x0000000000010001},
     {true, true, true, true}, 49.0},  // multiple, powers
    {function::rsqrt, false, 32, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000000010000, 0x0000000000010000, 0x0000000000010000, 0x0000000000010001},
     {true, true, true, true}, 48.0},  // multiple, powers
    {function::rsqrt, false, 32, 0x665C09BEEFE701DF, 0x0000000000000000,
     {0x00000000000194DA, 0x00000000000194DA, 0x00000000000194DA, 0x00000000000194DB},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::rsqrt, false, 32, 0x2F3C91B26FAD2B8C, 0x0000000000000000,
     {0x00000000000253F7, 0x00000000000253F6, 0x00000000000253F6, 0x00000000000253F7},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::sin, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 32, 0x00000000FFFFFFF9, 0x0000000000000000,
     {0x00000000D76AA475, 0x00000000D76AA474, 0x00000000D76AA474, 0x00000000D76AA475},
     {true, true, true, true}, 10.5},  // midpoint, powers
    {function::sin, false, 32, 0x0000000020000003, 0x0000000000000000,
     {0x000000001FEAAEF2, 0x000000001FEAAEF1, 0x000000001FEAAEF1, 0x000000001FEAAEF2},
     {true, true, true, true}, 8.1},  // midpoint, powers
    {function::sin, false, 32, 0x9038B57053B1F3C1, 0x0000000000000000,
     {0x00000000E7C597CF, 0x00000000E7C597CF, 0x00000000E7C597CF, 0x00000000E7C597D0},
     {true, true, true, true}, 18.1},  // midpoint, random
    {function::sin, false, 32, 0x62F9659DC91B3E2E, 0x0000000000000000,
     {0x0000000012972631, 0x0000000012972630, 0x0000000012972630, 0x0000000012972631},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::sin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, small
    {function::sin, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, small
    {function::sin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, powers
    {function::sin, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, powers
    {function::sin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, random
    {function::sin, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, random
    {function::cos, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cos, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cos, false, 32, 0x0000000000010000, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 36.6},  // midpoint, powers
    {function::cos, false, 32, 0x000000000000FFFF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 16.0},  // midpoint, powers
    {function::cos, false, 32, 0x5229EE468F21EE8C, 0x0000000000000000,
     {0x00000000E9386E85, 0x00000000E9386E85, 0x00000000E9386E85, 0x00000000E9386E86},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::cos, false, 32, 0x46199753ABAFA2EE, 0x0000000000000000,
     {0x00000000C5FF7D5F, 0x00000000C5FF7D5E, 0x00000000C5FF7D5E, 0x00000000C5FF7D5F},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::cos, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.0},  // multiple, small
    {function::cos, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 31.0},  // multiple, small
    {function::cos, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.0},  // multiple, powers
    {function::cos, false, 32, 0x0000000000020000, 0x0000000000000000,
     {0x00000000FFFFFFFE, 0x00000000FFFFFFFE, 0x00000000FFFFFFFE, 0x00000000FFFFFFFF},
     {true, true, true, true}, 32.6},  // multiple, powers
    {function::cos, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.0},  // multiple, random
    {function::cos, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 31.0},  // multiple, random
    {function::tan, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 32, 0x0000000080000003, 0x0000000000000000,
     {0x000000008BDA7AE3, 0x000000008BDA7AE3, 0x000000008BDA7AE3, 0x000000008BDA7AE4},
     {true, true, true, true}, 8.8},  // midpoint, powers
    {function::tan, false, 32, 0x0000003FFFFFFFFA, 0x0000000000000000,
     {0x00000002590D5F64, 0x00000002590D5F64, 0x00000002590D5F64, 0x00000002590D5F65},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::tan, false, 32, 0x011EC19F8702EC60, 0x0000000000000000,
     {0x0000000100C206C5, 0x0000000100C206C5, 0x0000000100C206C5, 0x0000000100C206C6},
     {true, true, true, true}, 17.5},  // midpoint, random
    {function::tan, false, 32, 0x0000000050B33611, 0x0000000000000000,
     {0x00000000537BDFAC, 0x00000000537BDFAC, 0x00000000537BDFAC, 0x00000000537BDFAD},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::tan, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, small
    {function::tan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::tan, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, powers
    {function::tan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, powers
    {function::tan, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, random
    {function::tan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, random
    {function::sinpi, false, 32, 0x00000000000007B6, 0x0000000000000000,
     {0x000000000000183A, 0x0000000000001839, 0x0000000000001839, 0x000000000000183A},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 32, 0x0000000000000745, 0x0000000000000000,
     {0x00000000000016D7, 0x00000000000016D6, 0x00000000000016D6, 0x00000000000016D7},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 32, 0x000000000FFFFFFC, 0x0000000000000000,
     {0x0000000031F1706D, 0x0000000031F1706C, 0x0000000031F1706C, 0x0000000031F1706D},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::sinpi, false, 32, 0x0000000000001FFD, 0x0000000000000000,
     {0x000000000000647F, 0x000000000000647E, 0x000000000000647E, 0x000000000000647F},
     {true, true, true, true}, 8.8},  // midpoint, powers
    {function::sinpi, false, 32, 0xA51F5C16BD78286C, 0x0000000000000000,
     {0x00000000BA8D8462, 0x00000000BA8D8461, 0x00000000BA8D8461, 0x00000000BA8D8462},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::sinpi, false, 32, 0x0000001441C9A25D, 0x0000000000000000,
     {0x00000000B8F2535D, 0x00000000B8F2535C, 0x00000000B8F2535C, 0x00000000B8F2535D},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::sinpi, false, 32, 0x0000000000000071, 0x0000000000000000,
     {0x0000000000000163, 0x0000000000000162, 0x0000000000000162, 0x0000000000000163},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, false, 32, 0x00000000000000E2, 0x0000000000000000,
     {0x00000000000002C6, 0x00000000000002C5, 0x00000000000002C5, 0x00000000000002C6},
     {true, true, true, true}, 14.0},  // multiple, small
    {function::sinpi, false, 32, 0x000000007FFFFFFF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, powers
    {function::sinpi, false, 32, 0x0000000080000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, powers
    {function::sinpi, false, 32, 0x0000175224510FC5, 0x0000000000000000,
     {0x000000006E5A402C, 0x000000006E5A402B, 0x000000006E5A402B, 0x000000006E5A402C},
     {true, true, true, true}, 16.9},  // multiple, random
    {function::sinpi, false, 32, 0xCFCA30A8B348D27E, 0x0000000000000000,
     {0x00000000CEF3C834, 0x00000000CEF3C834, 0x00000000CEF3C834, 0x00000000CEF3C835},
     {true, true, true, true}, 16.8},  // multiple, random
    {function::cospi, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cospi, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cospi, false, 32, 0x0000000010000002, 0x0000000000000000,
     {0x00000000FB14BE7F, 0x00000000FB14BE7E, 0x00000000FB14BE7E, 0x00000000FB14BE7F},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::cospi, false, 32, 0x00000000007FFFFE, 0x0000000000000000,
     {0x00000000FFFEC42C, 0x00000000FFFEC42C, 0x00000000FFFEC42C, 0x00000000FFFEC42D},
     {true, true, true, true}, 7.2},  // midpoint, powers
    {function::cospi, false, 32, 0x0000000056FC373E, 0x0000000000000000,
     {0x000000007B7ACF6E, 0x000000007B7ACF6E, 0x000000007B7ACF6E, 0x000000007B7ACF6F},
     {true, true, true, true}, 19.8},  // midpoint, random
    {function::cospi, false, 32, 0x57F921F06733EB82, 0x0000000000000000,
     {0x000000004CB4B4AA, 0x000000004CB4B4AA, 0x000000004CB4B4AA, 0x000000004CB4B4AB},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::cospi, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, small
    {function::cospi, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 27.7},  // multiple, small
    {function::cospi, false, 32, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, powers
    {function::cospi, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, powers
    {function::cospi, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 29.7},  // multiple, random
    {function::cospi, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 27.7},  // multiple, random
    {function::asin, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 32, 0x00000000FFFFFFFD, 0x0000000000000000,
     {0x00000001921D4233, 0x00000001921D4232, 0x00000001921D4232, 0x00000001921D4233},
     {true, true, true, true}, 9.7},  // midpoint, powers
    {function::asin, false, 32, 0x0000000080000007, 0x0000000000000000,
     {0x00000000860A91CA, 0x00000000860A91C9, 0x00000000860A91C9, 0x00000000860A91CA},
     {true, true, true, true}, 8.3},  // midpoint, powers
    {function::asin, false, 32, 0x000000000081518F, 0x0000000000000000,
     {0x0000000000815194, 0x0000000000815194, 0x0000000000815194, 0x0000000000815195},
     {true, true, true, true}, 12.9},  // midpoint, random
    {function::asin, false, 32, 0x000000000B21BE4B, 0x0000000000000000,
     {0x000000000B22A464, 0x000000000B22A464, 0x000000000B22A464, 0x000000000B22A465},
     {true, true, true, true}, 12.3},  // midpoint, random
    {function::asin, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, small
    {function::asin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, small
    {function::asin, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, powers
    {function::asin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, powers
    {function::asin, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, random
    {function::asin, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, random
    {function::acos, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x00000001921FB543, 0x00000001921FB543, 0x00000001921FB543, 0x00000001921FB544},
     {true, true, true, true}, 2.1},  // midpoint, small
    {function::acos, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x00000001921FB542, 0x00000001921FB542, 0x00000001921FB542, 0x00000001921FB543},
     {true, true, true, true}, 2.1},  // midpoint, small
    {function::acos, false, 32, 0x0000000080000002, 0x0000000000000000,
     {0x000000010C152381, 0x000000010C152380, 0x000000010C152380, 0x000000010C152381},
     {true, true, true, true}, 5.0},  // midpoint, powers
    {function::acos, false, 32, 0x000000007FFFFFFC, 0x0000000000000000,
     {0x000000010C152387, 0x000000010C152387, 0x000000010C152387, 0x000000010C152388},
     {true, true, true, true}, 4.6},  // midpoint, powers
    {function::acos, false, 32, 0x000000000C6FD7ED, 0x0000000000000000,
     {0x0000000185AE9C62, 0x0000000185AE9C62, 0x0000000185AE9C62, 0x0000000185AE9C63},
     {true, true, true, true}, 13.7},  // midpoint, random
    {function::acos, false, 32, 0x0000000003EB0D69, 0x0000000000000000,
     {0x000000018E349DD4, 0x000000018E349DD4, 0x000000018E349DD4, 0x000000018E349DD5},
     {true, true, true, true}, 13.7},  // midpoint, random
    {function::acos, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x00000001921FAD44, 0x00000001921FAD44, 0x00000001921FAD44, 0x00000001921FAD45},
     {true, true, true, true}, 1.9},  // multiple, small
    {function::acos, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000001921FAD45, 0x00000001921FAD45, 0x00000001921FAD45, 0x00000001921FAD46},
     {true, true, true, true}, 1.9},  // multiple, small
    {function::acos, false, 32, 0x00000000FFFFFFFE, 0x0000000000000000,
     {0x0000000000020000, 0x0000000000020000, 0x0000000000020000, 0x0000000000020001},
     {true, true, true, true}, 17.6},  // multiple, powers
    {function::acos, false, 32, 0x00000000FFFFFFF8, 0x0000000000000000,
     {0x0000000000040000, 0x0000000000040000, 0x0000000000040000, 0x0000000000040001},
     {true, true, true, true}, 14.6},  // multiple, powers
    {function::acos, false, 32, 0x000000002EBB3C1A, 0x0000000000000000,
     {0x0000000163210419, 0x0000000163210419, 0x0000000163210419, 0x000000016321041A},
     {true, true, true, true}, 12.9},  // multiple, random
    {function::acos, false, 32, 0x00000000006028E8, 0x0000000000000000,
     {0x0000000191BF8C5A, 0x0000000191BF8C59, 0x0000000191BF8C59, 0x0000000191BF8C5A},
     {true, true, true, true}, 12.0},  // multiple, random
    {function::atan, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 32, 0x00000003FFFFFFF9, 0x0000000000000000,
     {0x000000015368C952, 0x000000015368C951, 0x000000015368C951, 0x000000015368C952},
     {true, true, true, true}, 9.3},  // midpoint, powers
    {function::atan, false, 32, 0x00000007FFFFFFFA, 0x0000000000000000,
     {0x000000017249FAA9, 0x000000017249FAA9, 0x000000017249FAA9, 0x000000017249FAAA},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::atan, false, 32, 0x915EDFBF42265998, 0x0000000000000000,
     {0x00000001921FB542, 0x00000001921FB542, 0x00000001921FB542, 0x00000001921FB543},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::atan, false, 32, 0x0000B1E5118FEF0D, 0x0000000000000000,
     {0x00000001921E44DF, 0x00000001921E44DE, 0x00000001921E44DE, 0x00000001921E44DF},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::atan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::atan, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, small
    {function::atan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, powers
    {function::atan, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, powers
    {function::atan, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, random
    {function::atan, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, random
    {function::atan2, false, 32, 0x0000000000000003, 0x0000000200000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.8},  // midpoint, small
    {function::atan2, false, 32, 0x0000000000000005, 0x0000000200000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.6},  // midpoint, small
    {function::atan2, false, 32, 0x0000000000000003, 0x0000000200000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.8},  // midpoint, powers
    {function::atan2, false, 32, 0x0000000000000005, 0x0000000200000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.6},  // midpoint, powers
    {function::atan2, false, 32, 0x0000001734503184, 0x0081708457DBACFC,
     {0x0000000000002DE4, 0x0000000000002DE4, 0x0000000000002DE4, 0x0000000000002DE5},
     {true, true, true, true}, 19.2},  // midpoint, random
    {function::atan2, false, 32, 0x379041CC93784FC4, 0x0A953EC2BE9C377F,
     {0x0000000161F10880, 0x0000000161F1087F, 0x0000000161F1087F, 0x0000000161F10880},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::atan2, false, 32, 0x0000000000000004, 0x0000000200000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::atan2, false, 32, 0x0000000000000001, 0x0000000080000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::atan2, false, 32, 0x0000000000000004, 0x0000000200000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, powers
    {function::atan2, false, 32, 0x0000000000000001, 0x0000000080000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, powers
    {function::atan2, false, 32, 0x35AE26EF4988509E, 0xDE3B04AAF19852BC,
     {0x000000003CACD409, 0x000000003CACD409, 0x000000003CACD409, 0x000000003CACD40A},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::atan2, false, 32, 0xE0067D3CE61AC073, 0x2AE3A2A62A8354AA,
     {0x0000000161B2FA1D, 0x0000000161B2FA1D, 0x0000000161B2FA1D, 0x0000000161B2FA1E},
     {true, true, true, true}, 17.5},  // multiple, random
    {function::exp, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000100000800, 0x0000000100000800, 0x0000000100000800, 0x0000000100000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000001000007FF, 0x00000001000007FF, 0x00000001000007FF, 0x0000000100000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, false, 32, 0x0000000000010000, 0x0000000000000000,
     {0x0000000100010001, 0x0000000100010000, 0x0000000100010000, 0x0000000100010001},
     {true, true, true, true}, 18.6},  // midpoint, powers
    {function::exp, false, 32, 0x000000000000FFFF, 0x0000000000000000,
     {0x000000010000FFFF, 0x000000010000FFFF, 0x000000010000FFFF, 0x0000000100010000},
     {true, true, true, true}, 16.3},  // midpoint, powers
    {function::exp, false, 32, 0x000000000001BB67, 0x0000000000000000,
     {0x000000010001BB68, 0x000000010001BB68, 0x000000010001BB68, 0x000000010001BB69},
     {true, true, true, true}, 17.7},  // midpoint, random
    {function::exp, false, 32, 0x000000000A76006F, 0x0000000000000000,
     {0x000000010AAD7868, 0x000000010AAD7867, 0x000000010AAD7867, 0x000000010AAD7868},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::exp, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000001, 0x0000000100000001, 0x0000000100000002},
     {true, true, true, true}, 33.0},  // multiple, small
    {function::exp, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000002, 0x0000000100000002, 0x0000000100000002, 0x0000000100000003},
     {true, true, true, true}, 31.0},  // multiple, small
    {function::exp, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000001, 0x0000000100000001, 0x0000000100000002},
     {true, true, true, true}, 33.0},  // multiple, powers
    {function::exp, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000002, 0x0000000100000002, 0x0000000100000002, 0x0000000100000003},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::exp, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000001, 0x0000000100000001, 0x0000000100000002},
     {true, true, true, true}, 33.0},  // multiple, random
    {function::exp, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000002, 0x0000000100000002, 0x0000000100000002, 0x0000000100000003},
     {true, true, true, true}, 31.0},  // multiple, random
    {function::exp2, false, 32, 0x00000000000007B2, 0x0000000000000000,
     {0x0000000100000556, 0x0000000100000555, 0x0000000100000555, 0x0000000100000556},
     {true, true, true, true}, 12.6},  // midpoint, small
    {function::exp2, false, 32, 0x0000000000000141, 0x0000000000000000,
     {0x00000001000000DF, 0x00000001000000DE, 0x00000001000000DE, 0x00000001000000DF},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::exp2, false, 32, 0x0000000000FFFFFA, 0x0000000000000000,
     {0x0000000100B1AFA2, 0x0000000100B1AFA1, 0x0000000100B1AFA1, 0x0000000100B1AFA2},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::exp2, false, 32, 0x0000000000000084, 0x0000000000000000,
     {0x000000010000005B, 0x000000010000005B, 0x000000010000005B, 0x000000010000005C},
     {true, true, true, true}, 7.8},  // midpoint, powers
    {function::exp2, false, 32, 0x00000000D8C6130F, 0x0000000000000000,
     {0x00000001CC68B762, 0x00000001CC68B762, 0x00000001CC68B762, 0x00000001CC68B763},
     {true, true, true, true}, 14.0},  // midpoint, random
    {function::exp2, false, 32, 0x000000050535B237, 0x0000000000000000,
     {0x00000020745FF48A, 0x00000020745FF48A, 0x00000020745FF48A, 0x00000020745FF48B},
     {true, true, true, true}, 13.1},  // midpoint, random
    {function::exp2, false, 32, 0x0000000000000671, 0x0000000000000000,
     {0x0000000100000477, 0x0000000100000476, 0x0000000100000476, 0x0000000100000477},
     {true, true, true, true}, 12.7},  // multiple, small
    {function::exp2, false, 32, 0x0000000000000282, 0x0000000000000000,
     {0x00000001000001BD, 0x00000001000001BD, 0x00000001000001BD, 0x00000001000001BE},
     {true, true, true, true}, 10.9},  // multiple, small
    {function::exp2, false, 32, 0x0000000000020007, 0x0000000000000000,
     {0x00000001000162EA, 0x00000001000162EA, 0x00000001000162EA, 0x00000001000162EB},
     {true, true, true, true}, 11.7},  // multiple, powers
    {function::exp2, false, 32, 0x0000000000100000, 0x0000000000000000,
     {0x00000001000B175F, 0x00000001000B175E, 0x00000001000B175E, 0x00000001000B175F},
     {true, true, true, true}, 10.8},  // multiple, powers
    {function::exp2, false, 32, 0x000000000000752B, 0x0000000000000000,
     {0x0000000100005137, 0x0000000100005137, 0x0000000100005137, 0x0000000100005138},
     {true, true, true, true}, 18.3},  // multiple, random
    {function::exp2, false, 32, 0x00000000000112AE, 0x0000000000000000,
     {0x000000010000BE65, 0x000000010000BE65, 0x000000010000BE65, 0x000000010000BE66},
     {true, true, true, true}, 17.2},  // multiple, random
    {function::log, false, 32, 0x0200000000000008, 0x0000000000000000,
     {0x0000001154245733, 0x0000001154245733, 0x0000001154245733, 0x0000001154245734},
     {true, true, true, true}, 6.5},  // midpoint, powers
    {function::log, false, 32, 0x0200000000000007, 0x0000000000000000,
     {0x0000001154245733, 0x0000001154245733, 0x0000001154245733, 0x0000001154245734},
     {true, true, true, true}, 6.5},  // midpoint, powers
    {function::log, false, 32, 0x5D6E8C702C55DAC5, 0x0000000000000000,
     {0x000000152C3A49F2, 0x000000152C3A49F2, 0x000000152C3A49F2, 0x000000152C3A49F3},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::log, false, 32, 0x5DCCF1AB4667DAD8, 0x0000000000000000,
     {0x000000152D3C6B8A, 0x000000152D3C6B89, 0x000000152D3C6B89, 0x000000152D3C6B8A},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::log, false, 32, 0x0000000100000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::log, false, 32, 0x0000000100000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 29.8},  // multiple, powers
    {function::log, false, 32, 0x000000950031FDC0, 0x0000000000000000,
     {0x000000050102F5EB, 0x000000050102F5EB, 0x000000050102F5EB, 0x000000050102F5EC},
     {true, true, true, true}, 16.5},  // multiple, random
    {function::log, false, 32, 0x587AF18A280FE587, 0x0000000000000000,
     {0x000000151E49AC88, 0x000000151E49AC88, 0x000000151E49AC88, 0x000000151E49AC89},
     {true, true, true, true}, 16.2},  // multiple, random
    {function::log2, false, 32, 0x0000000400000007, 0x0000000000000000,
     {0x0000000200000003, 0x0000000200000002, 0x0000000200000002, 0x0000000200000003},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::log2, false, 32, 0x00000003FFFFFFF9, 0x0000000000000000,
     {0x00000001FFFFFFFD, 0x00000001FFFFFFFD, 0x00000001FFFFFFFD, 0x00000001FFFFFFFE},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::log2, false, 32, 0x000000011507BEB9, 0x0000000000000000,
     {0x000000001D28885A, 0x000000001D288859, 0x000000001D288859, 0x000000001D28885A},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::log2, false, 32, 0x37AF152F0A787E73, 0x0000000000000000,
     {0x0000001DCC97A304, 0x0000001DCC97A303, 0x0000001DCC97A303, 0x0000001DCC97A304},
     {true, true, true, true}, 16.4},  // midpoint, random
    {function::log2, false, 32, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000002000000000, 0x0000001FFFFFFFFF, 0x0000001FFFFFFFFF, 0x0000002000000000},
     {true, true, true, true}, 31.5},  // multiple, powers
    {function::log2, false, 32, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000002000000000, 0x0000001FFFFFFFFF, 0x0000001FFFFFFFFF, 0x0000002000000000},
     {true, true, true, true}, 30.5},  // multiple, powers
    {function::log2, false, 32, 0x76365B60E943E051, 0x0000000000000000,
     {0x0000001EE29EDFE6, 0x0000001EE29EDFE5, 0x0000001EE29EDFE5, 0x0000001EE29EDFE6},
     {true, true, true, true}, 17.0},  // multiple, random
    {function::log2, false, 32, 0x409F9DBFAB7D24D0, 0x0000000000000000,
     {0x0000001E0394A6F3, 0x0000001E0394A6F3, 0x0000001E0394A6F3, 0x0000001E0394A6F4},
     {true, true, true, true}, 16.9},  // multiple, random
    {function::log10, false, 32, 0x0000002000000003, 0x0000000000000000,
     {0x000000018151824C, 0x000000018151824C, 0x000000018151824C, 0x000000018151824D},
     {true, true, true, true}, 12.4},  // midpoint, powers
    {function::log10, false, 32, 0x0000000200000000, 0x0000000000000000,
     {0x000000004D104D42, 0x000000004D104D42, 0x000000004D104D42, 0x000000004D104D43},
     {true, true, true, true}, 6.9},  // midpoint, powers
    {function::log10, false, 32, 0x000000A6D8748498, 0x0000000000000000,
     {0x0000000238E99B91, 0x0000000238E99B91, 0x0000000238E99B91, 0x0000000238E99B92},
     {true, true, true, true}, 26.9},  // midpoint, random
    {function::log10, false, 32, 0x000000015A7D6E6E, 0x0000000000000000,
     {0x0000000021A6C0BF, 0x0000000021A6C0BE, 0x0000000021A6C0BE, 0x0000000021A6C0BF},
     {true, true, true, true}, 21.2},  // midpoint, random
    {function::log10, false, 32, 0x0000004000000007, 0x0000000000000000,
     {0x00000001CE61CF8F, 0x00000001CE61CF8E, 0x00000001CE61CF8E, 0x00000001CE61CF8F},
     {true, true, true, true}, 9.3},  // multiple, powers
    {function::log10, false, 32, 0x0000004000000008, 0x0000000000000000,
     {0x00000001CE61CF8F, 0x00000001CE61CF8F, 0x00000001CE61CF8F, 0x00000001CE61CF90},
     {true, true, true, true}, 7.6},  // multiple, powers
    {function::log10, false, 32, 0x0106B6275EAF307E, 0x0000000000000000,
     {0x000000073C67D06B, 0x000000073C67D06A, 0x000000073C67D06A, 0x000000073C67D06B},
     {true, true, true, true}, 18.9},  // multiple, random
    {function::log10, false, 32, 0xC6386958A69B7D48, 0x0000000000000000,
     {0x00000009859926B1, 0x00000009859926B0, 0x00000009859926B0, 0x00000009859926B1},
     {true, true, true, true}, 17.4},  // multiple, random
    {function::pow, false, 32, 0x0000000000000032, 0x0000000080000000,
     {0x0000000000071232, 0x0000000000071231, 0x0000000000071231, 0x0000000000071232},
     {true, true, true, true}, 13.0},  // midpoint, small
    {function::pow, false, 32, 0x0000000000000092, 0x0000000080000000,
     {0x00000000000C1543, 0x00000000000C1542, 0x00000000000C1542, 0x00000000000C1543},
     {true, true, true, true}, 10.1},  // midpoint, small
    {function::pow, false, 32, 0x0000004000000008, 0x0000000080000000,
     {0x0000000800000000, 0x0000000800000000, 0x0000000800000000, 0x0000000800000001},
     {true, true, true, true}, 38.0},  // midpoint, powers
    {function::pow, false, 32, 0x0000003FFFFFFFF8, 0x0000000080000000,
     {0x00000007FFFFFFFF, 0x00000007FFFFFFFF, 0x00000007FFFFFFFF, 0x0000000800000000},
     {true, true, true, true}, 38.0},  // midpoint, powers
    {function::pow, false, 32, 0x0000194906152D2B, 0x00000000CF83B832,
     {0x000004CC47A53CB9, 0x000004CC47A53CB9, 0x000004CC47A53CB9, 0x000004CC47A53CBA},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::pow, false, 32, 0x000000045E53BD87, 0x00000002A5ADA1F2,
     {0x000000318D75C604, 0x000000318D75C604, 0x000000318D75C604, 0x000000318D75C605},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::pow, false, 32, 0x00000000000000C8, 0x0000000080000000,
     {0x00000000000E2463, 0x00000000000E2463, 0x00000000000E2463, 0x00000000000E2464},
     {true, true, true, true}, 12.0},  // multiple, small
    {function::pow, false, 32, 0x0000000000000072, 0x0000000080000000,
     {0x00000000000AAD55, 0x00000000000AAD55, 0x00000000000AAD55, 0x00000000000AAD56},
     {true, true, true, true}, 11.6},  // multiple, small
    {function::pow, false, 32, 0x0000001000000008, 0x0000000080000000,
     {0x0000000400000001, 0x0000000400000000, 0x0000000400000000, 0x0000000400000001},
     {true, true, true, true}, 35.0},  // multiple, powers
    {function::pow, false, 32, 0x0000000FFFFFFFF8, 0x0000000080000000,
     {0x00000003FFFFFFFF, 0x00000003FFFFFFFE, 0x00000003FFFFFFFE, 0x00000003FFFFFFFF},
     {true, true, true, true}, 35.0},  // multiple, powers
    {function::pow, false, 32, 0x00000001605BEFB1, 0x00000000C8D3A753,
     {0x0000000148EA1CD6, 0x0000000148EA1CD5, 0x0000000148EA1CD5, 0x0000000148EA1CD6},
     {true, true, true, true}, 14.6},  // multiple, random
    {function::pow, false, 32, 0x000000000028B244, 0x00000000000003B6,
     {0x00000000FFFFE499, 0x00000000FFFFE499, 0x00000000FFFFE499, 0x00000000FFFFE49A},
     {true, true, true, true}, 13.7},  // multiple, random
    {function::exp10, false, 32, 0x00000000000006CC, 0x0000000000000000,
     {0x0000000100000FA6, 0x0000000100000FA6, 0x0000000100000FA6, 0x0000000100000FA7},
     {true, true, true, true}, 13.8},  // midpoint, small
    {function::exp10, false, 32, 0x0000000000000353, 0x0000000000000000,
     {0x00000001000007A8, 0x00000001000007A7, 0x00000001000007A7, 0x00000001000007A8},
     {true, true, true, true}, 11.4},  // midpoint, small
    {function::exp10, false, 32, 0x000000000007FFFD, 0x0000000000000000,
     {0x0000000100126C55, 0x0000000100126C54, 0x0000000100126C54, 0x0000000100126C55},
     {true, true, true, true}, 12.5},  // midpoint, powers
    {function::exp10, false, 32, 0x00000000007FFFFB, 0x0000000000000000,
     {0x00000001012764FA, 0x00000001012764FA, 0x00000001012764FA, 0x00000001012764FB},
     {true, true, true, true}, 10.4},  // midpoint, powers
    {function::exp10, false, 32, 0x00000000001861B3, 0x0000000000000000,
     {0x0000000100382A33, 0x0000000100382A33, 0x0000000100382A33, 0x0000000100382A34},
     {true, true, true, true}, 22.7},  // midpoint, random
    {function::exp10, false, 32, 0x0000000000070273, 0x0000000000000000,
     {0x0000000100102461, 0x0000000100102461, 0x0000000100102461, 0x0000000100102462},
     {true, true, true, true}, 14.2},  // midpoint, random
    {function::exp10, false, 32, 0x0000000000000488, 0x0000000000000000,
     {0x0000000100000A6F, 0x0000000100000A6E, 0x0000000100000A6E, 0x0000000100000A6F},
     {true, true, true, true}, 11.1},  // multiple, small
    {function::exp10, false, 32, 0x0000000000000597, 0x0000000000000000,
     {0x0000000100000CDF, 0x0000000100000CDF, 0x0000000100000CDF, 0x0000000100000CE0},
     {true, true, true, true}, 10.9},  // multiple, small
    {function::exp10, false, 32, 0x0000000000000801, 0x0000000000000000,
     {0x000000010000126E, 0x000000010000126D, 0x000000010000126D, 0x000000010000126E},
     {true, true, true, true}, 10.8},  // multiple, powers
    {function::exp10, false, 32, 0x0000000000001FFA, 0x0000000000000000,
     {0x00000001000049A1, 0x00000001000049A1, 0x00000001000049A1, 0x00000001000049A2},
     {true, true, true, true}, 8.4},  // multiple, powers
    {function::exp10, false, 32, 0x0000000008298070, 0x0000000000000000,
     {0x00000001138043AE, 0x00000001138043AD, 0x00000001138043AD, 0x00000001138043AE},
     {true, true, true, true}, 15.0},  // multiple, random
    {function::exp10, false, 32, 0x000000000D786734, 0x0000000000000000,
     {0x0000000120F948E2, 0x0000000120F948E2, 0x0000000120F948E2, 0x0000000120F948E3},
     {true, true, true, true}, 12.7},  // multiple, random
    {function::expm1, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 32, 0x0000000000010000, 0x0000000000000000,
     {0x0000000000010001, 0x0000000000010000, 0x0000000000010000, 0x0000000000010001},
     {true, true, true, true}, 18.6},  // midpoint, powers
    {function::expm1, false, 32, 0x000000000000FFFF, 0x0000000000000000,
     {0x000000000000FFFF, 0x000000000000FFFF, 0x000000000000FFFF, 0x0000000000010000},
     {true, true, true, true}, 16.3},  // midpoint, powers
    {function::expm1, false, 32, 0x0000000000130D38, 0x0000000000000000,
     {0x0000000000130DED, 0x0000000000130DED, 0x0000000000130DED, 0x0000000000130DEE},
     {true, true, true, true}, 20.8},  // midpoint, random
    {function::expm1, false, 32, 0x0000000000098A06, 0x0000000000000000,
     {0x0000000000098A33, 0x0000000000098A33, 0x0000000000098A33, 0x0000000000098A34},
     {true, true, true, true}, 14.0},  // midpoint, random
    {function::expm1, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 33.0},  // multiple, small
    {function::expm1, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 31.0},  // multiple, small
    {function::expm1, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 33.0},  // multiple, powers
    {function::expm1, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::expm1, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 33.0},  // multiple, random
    {function::expm1, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 31.0},  // multiple, random
    {function::log1p, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 32, 0x0000000000010000, 0x0000000000000000,
     {0x0000000000010000, 0x000000000000FFFF, 0x000000000000FFFF, 0x0000000000010000},
     {true, true, true, true}, 17.6},  // midpoint, powers
    {function::log1p, false, 32, 0x0000000000010001, 0x0000000000000000,
     {0x0000000000010000, 0x0000000000010000, 0x0000000000010000, 0x0000000000010001},
     {true, true, true, true}, 16.6},  // midpoint, powers
    {function::log1p, false, 32, 0xC4B4F637849FE279, 0x0000000000000000,
     {0x00000015EAD0B3D0, 0x00000015EAD0B3CF, 0x00000015EAD0B3CF, 0x00000015EAD0B3D0},
     {true, true, true, true}, 17.6},  // midpoint, random
    {function::log1p, false, 32, 0x1A40C96CACA5DE5A, 0x0000000000000000,
     {0x00000013E73FADA4, 0x00000013E73FADA3, 0x00000013E73FADA3, 0x00000013E73FADA4},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::log1p, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 31.0},  // multiple, small
    {function::log1p, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 29.8},  // multiple, small
    {function::log1p, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 31.0},  // multiple, powers
    {function::log1p, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 29.8},  // multiple, powers
    {function::log1p, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 31.0},  // multiple, random
    {function::log1p, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 29.8},  // multiple, random
    {function::sinh, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 32, 0x0000000040000008, 0x0000000000000000,
     {0x0000000040AB3370, 0x0000000040AB336F, 0x0000000040AB336F, 0x0000000040AB3370},
     {true, true, true, true}, 6.8},  // midpoint, powers
    {function::sinh, false, 32, 0x0000000800000004, 0x0000000000000000,
     {0x000005D27A946AFD, 0x000005D27A946AFC, 0x000005D27A946AFC, 0x000005D27A946AFD},
     {true, true, true, true}, 6.0},  // midpoint, powers
    {function::sinh, false, 32, 0x0000000000C1C2F1, 0x0000000000000000,
     {0x0000000000C1C303, 0x0000000000C1C303, 0x0000000000C1C303, 0x0000000000C1C304},
     {true, true, true, true}, 16.1},  // midpoint, random
    {function::sinh, false, 32, 0x0000000000636E42, 0x0000000000000000,
     {0x0000000000636E44, 0x0000000000636E44, 0x0000000000636E44, 0x0000000000636E45},
     {true, true, true, true}, 14.1},  // midpoint, random
    {function::sinh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, small
    {function::sinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, small
    {function::sinh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, powers
    {function::sinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, powers
    {function::sinh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 66.6},  // multiple, random
    {function::sinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.6},  // multiple, random
    {function::cosh, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cosh, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cosh, false, 32, 0x0000000000010000, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 36.6},  // midpoint, powers
    {function::cosh, false, 32, 0x000000000000FFFF, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 16.0},  // midpoint, powers
    {function::cosh, false, 32, 0x00000000001176D9, 0x0000000000000000,
     {0x0000000100000098, 0x0000000100000098, 0x0000000100000098, 0x0000000100000099},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::cosh, false, 32, 0x0000001528348621, 0x0000000000000000,
     {0x2DFCD3C8B3E26FC7, 0x2DFCD3C8B3E26FC6, 0x2DFCD3C8B3E26FC6, 0x2DFCD3C8B3E26FC7},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::cosh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 33.0},  // multiple, small
    {function::cosh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 31.0},  // multiple, small
    {function::cosh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 33.0},  // multiple, powers
    {function::cosh, false, 32, 0x0000000000020000, 0x0000000000000000,
     {0x0000000100000002, 0x0000000100000002, 0x0000000100000002, 0x0000000100000003},
     {true, true, true, true}, 32.6},  // multiple, powers
    {function::cosh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 33.0},  // multiple, random
    {function::cosh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 31.0},  // multiple, random
    {function::tanh, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 32, 0x0000000080000004, 0x0000000000000000,
     {0x00000000764D4F60, 0x00000000764D4F60, 0x00000000764D4F60, 0x00000000764D4F61},
     {true, true, true, true}, 9.0},  // midpoint, powers
    {function::tanh, false, 32, 0x000000003FFFFFFB, 0x0000000000000000,
     {0x000000003EB2FD49, 0x000000003EB2FD48, 0x000000003EB2FD48, 0x000000003EB2FD49},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::tanh, false, 32, 0x0000000000D8570A, 0x0000000000000000,
     {0x0000000000D856D6, 0x0000000000D856D6, 0x0000000000D856D6, 0x0000000000D856D7},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::tanh, false, 32, 0x00000000002E273E, 0x0000000000000000,
     {0x00000000002E273D, 0x00000000002E273D, 0x00000000002E273D, 0x00000000002E273E},
     {true, true, true, true}, 14.5},  // midpoint, random
    {function::tanh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::tanh, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, small
    {function::tanh, false, 32, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 352.0},  // multiple, powers
    {function::tanh, false, 32, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 352.0},  // multiple, powers
    {function::tanh, false, 32, 0xCE71E38D3121F6E3, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 352.0},  // multiple, random
    {function::tanh, false, 32, 0x284BB07F4C0C9876, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 352.0},  // multiple, random
    {function::asinh, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 32, 0x000000007FFFFFFC, 0x0000000000000000,
     {0x000000007B30B2B8, 0x000000007B30B2B7, 0x000000007B30B2B7, 0x000000007B30B2B8},
     {true, true, true, true}, 9.1},  // midpoint, powers
    {function::asinh, false, 32, 0x0000000400000002, 0x0000000000000000,
     {0x00000002183F14DD, 0x00000002183F14DD, 0x00000002183F14DD, 0x00000002183F14DE},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::asinh, false, 32, 0x00016931014AD210, 0x0000000000000000,
     {0x0000000C20B3173F, 0x0000000C20B3173E, 0x0000000C20B3173E, 0x0000000C20B3173F},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::asinh, false, 32, 0x36FB9C4281B50172, 0x0000000000000000,
     {0x0000001555F07E51, 0x0000001555F07E51, 0x0000001555F07E51, 0x0000001555F07E52},
     {true, true, true, true}, 14.6},  // midpoint, random
    {function::asinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, small
    {function::asinh, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, small
    {function::asinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, powers
    {function::asinh, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, powers
    {function::asinh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.6},  // multiple, random
    {function::asinh, false, 32, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, random
    {function::acosh, false, 32, 0x0000000200000000, 0x0000000000000000,
     {0x000000015124271A, 0x0000000151242719, 0x0000000151242719, 0x000000015124271A},
     {true, true, true, true}, 9.9},  // midpoint, powers
    {function::acosh, false, 32, 0x0000001FFFFFFFF9, 0x0000000000000000,
     {0x00000004289C8E4E, 0x00000004289C8E4E, 0x00000004289C8E4E, 0x00000004289C8E4F},
     {true, true, true, true}, 6.7},  // midpoint, powers
    {function::acosh, false, 32, 0x000000030538B033, 0x0000000000000000,
     {0x00000001C51A311B, 0x00000001C51A311A, 0x00000001C51A311A, 0x00000001C51A311B},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::acosh, false, 32, 0x25405815B480DC4C, 0x0000000000000000,
     {0x00000014F24524A4, 0x00000014F24524A4, 0x00000014F24524A4, 0x00000014F24524A5},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::acosh, false, 32, 0x0000000100000002, 0x0000000000000000,
     {0x0000000000020000, 0x000000000001FFFF, 0x000000000001FFFF, 0x0000000000020000},
     {true, true, true, true}, 17.6},  // multiple, powers
    {function::acosh, false, 32, 0x0000000100000008, 0x0000000000000000,
     {0x0000000000040000, 0x000000000003FFFF, 0x000000000003FFFF, 0x0000000000040000},
     {true, true, true, true}, 14.6},  // multiple, powers
    {function::acosh, false, 32, 0x00E770B3F12BBE18, 0x0000000000000000,
     {0x000000113A52A8F7, 0x000000113A52A8F7, 0x000000113A52A8F7, 0x000000113A52A8F8},
     {true, true, true, true}, 19.0},  // multiple, random
    {function::acosh, false, 32, 0xE3048061726D6BE5, 0x0000000000000000,
     {0x00000016C0F2F0FC, 0x00000016C0F2F0FB, 0x00000016C0F2F0FB, 0x00000016C0F2F0FC},
     {true, true, true, true}, 16.6},  // multiple, random
    {function::atanh, false, 32, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 32, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 32, 0x000000003FFFFFF8, 0x0000000000000000,
     {0x000000004162BBE1, 0x000000004162BBE1, 0x000000004162BBE1, 0x000000004162BBE2},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::atanh, false, 32, 0x0000000040000007, 0x0000000000000000,
     {0x000000004162BBF1, 0x000000004162BBF1, 0x000000004162BBF1, 0x000000004162BBF2},
     {true, true, true, true}, 5.9},  // midpoint, powers
    {function::atanh, false, 32, 0x000000001B981FF2, 0x0000000000000000,
     {0x000000001BB3ACFC, 0x000000001BB3ACFB, 0x000000001BB3ACFB, 0x000000001BB3ACFC},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::atanh, false, 32, 0x0000000007D93B86, 0x0000000000000000,
     {0x0000000007D9DCC6, 0x0000000007D9DCC5, 0x0000000007D9DCC5, 0x0000000007D9DCC6},
     {true, true, true, true}, 14.6},  // midpoint, random
    {function::atanh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, small
    {function::atanh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, small
    {function::atanh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, powers
    {function::atanh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, powers
    {function::atanh, false, 32, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.6},  // multiple, random
    {function::atanh, false, 32, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.6},  // multiple, random
    {function::sqrt, false, 63, 0x000000000000005B, 0x0000000000000000,
     {0x00000006BED07D0D, 0x00000006BED07D0C, 0x00000006BED07D0C, 0x00000006BED07D0D},
     {true, true, true, true}, 12.5},  // midpoint, small
    {function::sqrt, false, 63, 0x000000000000068F, 0x0000000000000000,
     {0x0000001CF96058D6, 0x0000001CF96058D6, 0x0000001CF96058D6, 0x0000001CF96058D7},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::sqrt, false, 63, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 66.0},  // midpoint, powers
    {function::sqrt, false, 63, 0x8000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 66.0},  // midpoint, powers
    {function::sqrt, false, 63, 0xAC904D743D580D28, 0x0000000000000000,
     {0x949EEEC077B8EA63, 0x949EEEC077B8EA63, 0x949EEEC077B8EA63, 0x949EEEC077B8EA64},
     {true, true, true, true}, 21.5},  // midpoint, random
    {function::sqrt, false, 63, 0x195F58947A543524, 0x0000000000000000,
     {0x38FD051085814F51, 0x38FD051085814F50, 0x38FD051085814F50, 0x38FD051085814F51},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::sqrt, false, 63, 0x000000000000012B, 0x0000000000000000,
     {0x0000000C3A1DEF2C, 0x0000000C3A1DEF2C, 0x0000000C3A1DEF2C, 0x0000000C3A1DEF2D},
     {true, true, true, true}, 13.4},  // multiple, small
    {function::sqrt, false, 63, 0x00000000000004AC, 0x0000000000000000,
     {0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE59},
     {true, true, true, true}, 12.4},  // multiple, small
    {function::sqrt, false, 63, 0x7FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::sqrt, false, 63, 0x8000000000000002, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::sqrt, false, 63, 0x000000000F5E882A, 0x0000000000000000,
     {0x00002C5A9757F657, 0x00002C5A9757F657, 0x00002C5A9757F657, 0x00002C5A9757F658},
     {true, true, true, true}, 21.6},  // multiple, random
    {function::sqrt, false, 63, 0x00000000001F8808, 0x0000000000000000,
     {0x000003F8796BA46B, 0x000003F8796BA46A, 0x000003F8796BA46A, 0x000003F8796BA46B},
     {true, true, true, true}, 18.9},  // multiple, random
    {function::cbrt, false, 63, 0x0000000000000765, 0x0000000000000000,
     {0x0000317B489B9312, 0x0000317B489B9312, 0x0000317B489B9312, 0x0000317B489B9313},
     {true, true, true, true}, 10.6},  // midpoint, small
    {function::cbrt, false, 63, 0x00000000000001C8, 0x0000000000000000,
     {0x00001EC9BAF60B9F, 0x00001EC9BAF60B9F, 0x00001EC9BAF60B9F, 0x00001EC9BAF60BA0},
     {true, true, true, true}, 10.4},  // midpoint, small
    {function::cbrt, false, 63, 0x0000000008000006, 0x0000000000000000,
     {0x0008000002000000, 0x0008000001FFFFFF, 0x0008000001FFFFFF, 0x0008000002000000},
     {true, true, true, true}, 26.3},  // midpoint, powers
    {function::cbrt, false, 63, 0x0000000007FFFFFA, 0x0000000000000000,
     {0x0007FFFFFDFFFFFF, 0x0007FFFFFDFFFFFF, 0x0007FFFFFDFFFFFF, 0x0007FFFFFE000000},
     {true, true, true, true}, 26.3},  // midpoint, powers
    {function::cbrt, false, 63, 0x0000000060708825, 0x0000000000000000,
     {0x001257E52734248D, 0x001257E52734248C, 0x001257E52734248C, 0x001257E52734248D},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::cbrt, false, 63, 0xD5DA00098D8C363B, 0x0000000000000000,
     {0x97E2317A73A15B13, 0x97E2317A73A15B13, 0x97E2317A73A15B13, 0x97E2317A73A15B14},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::cbrt, false, 63, 0x0000000000000654, 0x0000000000000000,
     {0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DF},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, false, 63, 0x000000000000035C, 0x0000000000000000,
     {0x00002609EAF91155, 0x00002609EAF91154, 0x00002609EAF91154, 0x00002609EAF91155},
     {true, true, true, true}, 10.8},  // multiple, small
    {function::cbrt, false, 63, 0x7FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::cbrt, false, 63, 0x8000000000000003, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::cbrt, false, 63, 0xFC0C61D51970BEF0, 0x0000000000000000,
     {0xA06F906566EB029F, 0xA06F906566EB029F, 0xA06F906566EB029F, 0xA06F906566EB02A0},
     {true, true, true, true}, 17.1},  // multiple, random
    {function::cbrt, false, 63, 0xDC9F228DFBF1D835, 0x0000000000000000,
     {0x99783EDC8E2CD32E, 0x99783EDC8E2CD32E, 0x99783EDC8E2CD32E, 0x99783EDC8E2CD32F},
     {true, true, true, true}, 16.6},  // multiple, random
    {function::hypot, false, 63, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, false, 63, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::hypot, false, 63, 0x0000000080000000, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 65.0},  // midpoint, powers
    {function::hypot, false, 63, 0x0000800000000000, 0x4000000000000000,
     {0x4000000080000000, 0x400000007FFFFFFF, 0x400000007FFFFFFF, 0x4000000080000000},
     {true, true, true, true}, 32.0},  // midpoint, powers
    {function::hypot, false, 63, 0x8DD029868DB1ED48, 0x3D981B59A2354686,
     {0x9A9C9E6B9D0BD966, 0x9A9C9E6B9D0BD966, 0x9A9C9E6B9D0BD966, 0x9A9C9E6B9D0BD967},
     {true, true, true, true}, 20.0},  // midpoint, random
    {function::hypot, false, 63, 0x685E0F192D32243B, 0xA342225C00D00ED3,
     {0xC1C47A9B80E562C2, 0xC1C47A9B80E562C2, 0xC1C47A9B80E562C2, 0xC1C47A9B80E562C3},
     {true, true, true, true}, 16.4},  // midpoint, random
    {function::hypot, false, 63, 0x0000000000000001, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::hypot, false, 63, 0x0000000000000002, 0x4000000000000000,
     {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000001},
     {true, true, true, true}, 61.0},  // multiple, small
    {function::hypot, false, 63, 0xFFFFFFFFFFFFFFF9, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 63, 0xFFFFFFFFFFFFFFFA, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 63, 0xFCBAF372A7CABCAB, 0x0000000000000001,
     {0xFCBAF372A7CABCAB, 0xFCBAF372A7CABCAB, 0xFCBAF372A7CABCAB, 0xFCBAF372A7CABCAC},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::hypot, false, 63, 0x0000000000000001, 0xFAB5BBCF7E5FFD45,
     {0xFAB5BBCF7E5FFD45, 0xFAB5BBCF7E5FFD45, 0xFAB5BBCF7E5FFD45, 0xFAB5BBCF7E5FFD46},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::rsqrt, false, 63, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.4},  // midpoint, powers
    {function::rsqrt, false, 63, 0x8000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 64.4},  // midpoint, powers
    {function::rsqrt, false, 63, 0xC8D9946FF75D23B4, 0x0000000000000000,
     {0x662EE06001F84E03, 0x662EE06001F84E03, 0x662EE06001F84E03, 0x662EE06001F84E04},
     {true, true, true, true}, 21.0},  // midpoint, random
    {function::rsqrt, false, 63, 0x74758648BF0B18C4, 0x0000000000000000,
     {0x86314857525CCD32, 0x86314857525CCD32, 0x86314857525CCD32, 0x86314857525CCD33},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::rsqrt, false, 63, 0x7FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000001, 0x8000000000000001, 0x8000000000000002},
     {true, true, true, true}, 62.4},  // multiple, powers
    {function::rsqrt, false, 63, 0x8000000000000002, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 62.4},  // multiple, powers
    {function::rsqrt, false, 63, 0xB8E4DB5303C4D757, 0x0000000000000000,
     {0x6A803FD17A47B3F4, 0x6A803FD17A47B3F3, 0x6A803FD17A47B3F3, 0x6A803FD17A47B3F4},
     {true, true, true, true}, 16.5},  // multiple, random
    {function::rsqrt, false, 63, 0x8BB440E36080BDC7, 0x0000000000000000,
     {0x7A855CF831DEDDF0, 0x7A855CF831DEDDEF, 0x7A855CF831DEDDEF, 0x7A855CF831DEDDF0},
     {true, true, true, true}, 16.2},  // multiple, random
    {function::sin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 63, 0x2000000000000001, 0x0000000000000000,
     {0x1FAAEED4F31576BC, 0x1FAAEED4F31576BB, 0x1FAAEED4F31576BB, 0x1FAAEED4F31576BC},
     {true, true, true, true}, 7.1},  // midpoint, powers
    {function::sin, false, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7463DBAB46D11780, 0x7463DBAB46D1177F, 0x7463DBAB46D1177F, 0x7463DBAB46D11780},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::sin, false, 63, 0x00005E7800C1C3E2, 0x0000000000000000,
     {0x00005E7800C1BB4E, 0x00005E7800C1BB4E, 0x00005E7800C1BB4E, 0x00005E7800C1BB4F},
     {true, true, true, true}, 22.0},  // midpoint, random
    {function::sin, false, 63, 0x9E7775A5C2C258EF, 0x0000000000000000,
     {0x78FA52ADECC5A62D, 0x78FA52ADECC5A62C, 0x78FA52ADECC5A62C, 0x78FA52ADECC5A62D},
     {true, true, true, true}, 17.5},  // midpoint, random
    {function::sin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::sin, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, small
    {function::sin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::sin, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, powers
    {function::sin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::sin, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, random
    {function::cos, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cos, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cos, false, 63, 0x1FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D4, 0x7C05527DF7BA85D5},
     {true, true, true, true}, 11.6},  // midpoint, powers
    {function::cos, false, 63, 0x0200000000000008, 0x0000000000000000,
     {0x7FFC000555527D29, 0x7FFC000555527D28, 0x7FFC000555527D28, 0x7FFC000555527D29},
     {true, true, true, true}, 6.7},  // midpoint, powers
    {function::cos, false, 63, 0xC88EAA4E8ADFBFC6, 0x0000000000000000,
     {0x0081303DA7A01A7A, 0x0081303DA7A01A79, 0x0081303DA7A01A79, 0x0081303DA7A01A7A},
     {true, true, true, true}, 19.0},  // midpoint, random
    {function::cos, false, 63, 0x00000003150B6CB5, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFF7, 0x7FFFFFFFFFFFFFF6, 0x7FFFFFFFFFFFFFF6, 0x7FFFFFFFFFFFFFF7},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::cos, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::cos, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::cos, false, 63, 0x0000000100000000, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 65.6},  // multiple, powers
    {function::cos, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::cos, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::cos, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::tan, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 63, 0x2000000000000001, 0x0000000000000000,
     {0x20AF0B487898ABCE, 0x20AF0B487898ABCD, 0x20AF0B487898ABCD, 0x20AF0B487898ABCE},
     {true, true, true, true}, 6.3},  // midpoint, powers
    {function::tan, false, 63, 0x3FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x45ED3D6FCD1D2908, 0x45ED3D6FCD1D2908, 0x45ED3D6FCD1D2908, 0x45ED3D6FCD1D2909},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::tan, false, 63, 0x7E224B4A4CA0D4BB, 0x0000000000000000,
     {0xC118F6B0114BF3D7, 0xC118F6B0114BF3D7, 0xC118F6B0114BF3D7, 0xC118F6B0114BF3D8},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::tan, false, 63, 0x04D8A23D6B43F831, 0x0000000000000000,
     {0x04D93A15942E2CD0, 0x04D93A15942E2CCF, 0x04D93A15942E2CCF, 0x04D93A15942E2CD0},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::tan, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::tan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::tan, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::tan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::tan, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::tan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::sinpi, false, 63, 0x00000000000007B6, 0x0000000000000000,
     {0x000000000000183A, 0x0000000000001839, 0x0000000000001839, 0x000000000000183A},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 63, 0x0000000000000745, 0x0000000000000000,
     {0x00000000000016D7, 0x00000000000016D6, 0x00000000000016D6, 0x00000000000016D7},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 63, 0x0000000001FFFFFC, 0x0000000000000000,
     {0x0000000006487EC9, 0x0000000006487EC8, 0x0000000006487EC8, 0x0000000006487EC9},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, false, 63, 0x00000000003FFFF8, 0x0000000000000000,
     {0x0000000000C90FC2, 0x0000000000C90FC1, 0x0000000000C90FC1, 0x0000000000C90FC2},
     {true, true, true, true}, 10.7},  // midpoint, powers
    {function::sinpi, false, 63, 0x0000076C10ACE032, 0x0000000000000000,
     {0x000017513B0DBEB8, 0x000017513B0DBEB7, 0x000017513B0DBEB7, 0x000017513B0DBEB8},
     {true, true, true, true}, 15.7},  // midpoint, random
    {function::sinpi, false, 63, 0x00000000018A1150, 0x0000000000000000,
     {0x0000000004D5FFFE, 0x0000000004D5FFFD, 0x0000000004D5FFFD, 0x0000000004D5FFFE},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::sinpi, false, 63, 0x0000000000000071, 0x0000000000000000,
     {0x0000000000000163, 0x0000000000000162, 0x0000000000000162, 0x0000000000000163},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, false, 63, 0x00000000000000E2, 0x0000000000000000,
     {0x00000000000002C6, 0x00000000000002C5, 0x00000000000002C5, 0x00000000000002C6},
     {true, true, true, true}, 14.0},  // multiple, small
    {function::sinpi, false, 63, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::sinpi, false, 63, 0x4000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::sinpi, false, 63, 0x764454A5B2B4C46D, 0x0000000000000000,
     {0x1E499247163CDD02, 0x1E499247163CDD01, 0x1E499247163CDD01, 0x1E499247163CDD02},
     {true, true, true, true}, 18.8},  // multiple, random
    {function::sinpi, false, 63, 0x179BBDDC73A9717E, 0x0000000000000000,
     {0x4616331E9A939EA2, 0x4616331E9A939EA2, 0x4616331E9A939EA2, 0x4616331E9A939EA3},
     {true, true, true, true}, 17.9},  // multiple, random
    {function::cospi, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cospi, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cospi, false, 63, 0x1FFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x5A827999FCEF3250, 0x5A827999FCEF324F, 0x5A827999FCEF324F, 0x5A827999FCEF3250},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::cospi, false, 63, 0x0040000000000006, 0x0000000000000000,
     {0x7FFF62163A2A4935, 0x7FFF62163A2A4935, 0x7FFF62163A2A4935, 0x7FFF62163A2A4936},
     {true, true, true, true}, 7.8},  // midpoint, powers
    {function::cospi, false, 63, 0x000000C6A99809A7, 0x0000000000000000,
     {0x7FFFFFFFFFFA0E6E, 0x7FFFFFFFFFFA0E6E, 0x7FFFFFFFFFFA0E6E, 0x7FFFFFFFFFFA0E6F},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::cospi, false, 63, 0x000000178585B4AA, 0x0000000000000000,
     {0x7FFFFFFFFFFFEAAC, 0x7FFFFFFFFFFFEAAB, 0x7FFFFFFFFFFFEAAB, 0x7FFFFFFFFFFFEAAC},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::cospi, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, small
    {function::cospi, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 58.7},  // multiple, small
    {function::cospi, false, 63, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::cospi, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, powers
    {function::cospi, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 60.7},  // multiple, random
    {function::cospi, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 58.7},  // multiple, random
    {function::asin, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 63, 0x1FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x2057D39C170F9A35, 0x2057D39C170F9A35, 0x2057D39C170F9A35, 0x2057D39C170F9A36},
     {true, true, true, true}, 8.5},  // midpoint, powers
    {function::asin, false, 63, 0x3FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x430548E0B5CD960A, 0x430548E0B5CD9609, 0x430548E0B5CD9609, 0x430548E0B5CD960A},
     {true, true, true, true}, 7.2},  // midpoint, powers
    {function::asin, false, 63, 0x21E5496D5EDC0127, 0x0000000000000000,
     {0x224E0AC1B90C9D66, 0x224E0AC1B90C9D65, 0x224E0AC1B90C9D65, 0x224E0AC1B90C9D66},
     {true, true, true, true}, 18.4},  // midpoint, random
    {function::asin, false, 63, 0x1B4AB126FE88A953, 0x0000000000000000,
     {0x1B80BE251057795F, 0x1B80BE251057795F, 0x1B80BE251057795F, 0x1B80BE2510577960},
     {true, true, true, true}, 16.7},  // midpoint, random
    {function::asin, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::asin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::asin, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::asin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::asin, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::asin, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::acos, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0xC90FDAA22168C234, 0xC90FDAA22168C233, 0xC90FDAA22168C233, 0xC90FDAA22168C234},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::acos, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0xC90FDAA22168C233, 0xC90FDAA22168C232, 0xC90FDAA22168C232, 0xC90FDAA22168C233},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::acos, false, 63, 0x3FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x860A91C16B9B2C25, 0x860A91C16B9B2C25, 0x860A91C16B9B2C25, 0x860A91C16B9B2C26},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::acos, false, 63, 0x7FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x00000001BB67AE86, 0x00000001BB67AE85, 0x00000001BB67AE85, 0x00000001BB67AE86},
     {true, true, true, true}, 5.7},  // midpoint, powers
    {function::acos, false, 63, 0x7FA3FB505EAA181C, 0x0000000000000000,
     {0x099848F86FC2D18B, 0x099848F86FC2D18A, 0x099848F86FC2D18A, 0x099848F86FC2D18B},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::acos, false, 63, 0x3B9EDFEA40316953, 0x0000000000000000,
     {0x8B0B0467263C5B3E, 0x8B0B0467263C5B3E, 0x8B0B0467263C5B3E, 0x8B0B0467263C5B3F},
     {true, true, true, true}, 16.7},  // midpoint, random
    {function::acos, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0xC90FDAA22168C234, 0xC90FDAA22168C233, 0xC90FDAA22168C233, 0xC90FDAA22168C234},
     {true, true, true, true}, 2.1},  // multiple, small
    {function::acos, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0xC90FDAA22168C233, 0xC90FDAA22168C232, 0xC90FDAA22168C232, 0xC90FDAA22168C233},
     {true, true, true, true}, 2.1},  // multiple, small
    {function::acos, false, 63, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 34.6},  // multiple, powers
    {function::acos, false, 63, 0x7FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x0000000200000000, 0x0000000200000000, 0x0000000200000000, 0x0000000200000001},
     {true, true, true, true}, 31.6},  // multiple, powers
    {function::acos, false, 63, 0x0077F822E0CA7AF8, 0x0000000000000000,
     {0xC897E26DB00BC7F6, 0xC897E26DB00BC7F5, 0xC897E26DB00BC7F5, 0xC897E26DB00BC7F6},
     {true, true, true, true}, 16.6},  // multiple, random
    {function::acos, false, 63, 0x000006A87206EC0C, 0x0000000000000000,
     {0xC90FD3F9AF61D628, 0xC90FD3F9AF61D628, 0xC90FD3F9AF61D628, 0xC90FD3F9AF61D629},
     {true, true, true, true}, 14.1},  // multiple, random
    {function::atan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 63, 0x2000000000000003, 0x0000000000000000,
     {0x1F5B75F92C80DD66, 0x1F5B75F92C80DD65, 0x1F5B75F92C80DD65, 0x1F5B75F92C80DD66},
     {true, true, true, true}, 8.9},  // midpoint, powers
    {function::atan, false, 63, 0x01FFFFFFFFFFFFF8, 0x0000000000000000,
     {0x01FFF555BBB729A3, 0x01FFF555BBB729A3, 0x01FFF555BBB729A3, 0x01FFF555BBB729A4},
     {true, true, true, true}, 5.1},  // midpoint, powers
    {function::atan, false, 63, 0x00001861FC0FBF17, 0x0000000000000000,
     {0x00001861FC0FBECB, 0x00001861FC0FBECB, 0x00001861FC0FBECB, 0x00001861FC0FBECC},
     {true, true, true, true}, 20.0},  // midpoint, random
    {function::atan, false, 63, 0x00A015F10FE64DB1, 0x0000000000000000,
     {0x00A0159D9891F0FF, 0x00A0159D9891F0FE, 0x00A0159D9891F0FE, 0x00A0159D9891F0FF},
     {true, true, true, true}, 16.9},  // midpoint, random
    {function::atan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, small
    {function::atan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, powers
    {function::atan, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::atan, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, random
    {function::atan2, false, 63, 0x000000000000007E, 0x0000000000000001,
     {0xC80BCBC6F2A15858, 0xC80BCBC6F2A15858, 0xC80BCBC6F2A15858, 0xC80BCBC6F2A15859},
     {true, true, true, true}, 11.5},  // midpoint, small
    {function::atan2, false, 63, 0x00000000000000A1, 0x0000000000000001,
     {0xC8445425E6C135D1, 0xC8445425E6C135D0, 0xC8445425E6C135D0, 0xC8445425E6C135D1},
     {true, true, true, true}, 11.2},  // midpoint, small
    {function::atan2, false, 63, 0x000000000000007E, 0x0000000000000001,
     {0xC80BCBC6F2A15858, 0xC80BCBC6F2A15858, 0xC80BCBC6F2A15858, 0xC80BCBC6F2A15859},
     {true, true, true, true}, 11.5},  // midpoint, powers
    {function::atan2, false, 63, 0xFFFFFFFFFFFFFFFB, 0x4000000000000000,
     {0xA9B464A8F4E7E4D2, 0xA9B464A8F4E7E4D1, 0xA9B464A8F4E7E4D1, 0xA9B464A8F4E7E4D2},
     {true, true, true, true}, 9.1},  // midpoint, powers
    {function::atan2, false, 63, 0x009D86FDCE39F43D, 0x000002AE640FE386,
     {0xC90DACE6B9461582, 0xC90DACE6B9461582, 0xC90DACE6B9461582, 0xC90DACE6B9461583},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::atan2, false, 63, 0xAE1CD2EB19188FB5, 0x10E5808371471B1E,
     {0xBCADDC04AB34E236, 0xBCADDC04AB34E236, 0xBCADDC04AB34E236, 0xBCADDC04AB34E237},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::atan2, false, 63, 0x0000000000000001, 0x4000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atan2, false, 63, 0x0000000000000002, 0x4000000000000000,
     {0x0000000000000004, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 121.6},  // multiple, small
    {function::atan2, false, 63, 0x0000000000000001, 0x4000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atan2, false, 63, 0x0000000000000002, 0x4000000000000000,
     {0x0000000000000004, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 121.6},  // multiple, powers
    {function::atan2, false, 63, 0x00000000000001F1, 0x002E49A1361D5C3C,
     {0x0000000000055E5D, 0x0000000000055E5C, 0x0000000000055E5C, 0x0000000000055E5D},
     {true, true, true, true}, 20.4},  // multiple, random
    {function::atan2, false, 63, 0xB36273DC532A0CEE, 0x9031E4046B3A3AD1,
     {0x72658A671779B500, 0x72658A671779B500, 0x72658A671779B500, 0x72658A671779B501},
     {true, true, true, true}, 15.6},  // multiple, random
    {function::exp, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x8000000000000800, 0x8000000000000800, 0x8000000000000800, 0x8000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x80000000000007FF, 0x80000000000007FF, 0x80000000000007FF, 0x8000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::exp, false, 63, 0x0200000000000008, 0x0000000000000000,
     {0x8204055AAEF1C8C5, 0x8204055AAEF1C8C5, 0x8204055AAEF1C8C5, 0x8204055AAEF1C8C6},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::exp, false, 63, 0x2000000000000008, 0x0000000000000000,
     {0xA45AF1E1F40C3346, 0xA45AF1E1F40C3345, 0xA45AF1E1F40C3345, 0xA45AF1E1F40C3346},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::exp, false, 63, 0x0000000DD69E44D8, 0x0000000000000000,
     {0x8000000DD69E4598, 0x8000000DD69E4597, 0x8000000DD69E4597, 0x8000000DD69E4598},
     {true, true, true, true}, 23.2},  // midpoint, random
    {function::exp, false, 63, 0x000648EC78BC4891, 0x0000000000000000,
     {0x80064913F93D5180, 0x80064913F93D517F, 0x80064913F93D517F, 0x80064913F93D5180},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::exp, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000001, 0x8000000000000001, 0x8000000000000002},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::exp, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000002, 0x8000000000000002, 0x8000000000000002, 0x8000000000000003},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::exp, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000001, 0x8000000000000001, 0x8000000000000002},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::exp, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000002, 0x8000000000000002, 0x8000000000000002, 0x8000000000000003},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::exp, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000001, 0x8000000000000001, 0x8000000000000002},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::exp, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000002, 0x8000000000000002, 0x8000000000000002, 0x8000000000000003},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::exp2, false, 63, 0x00000000000007B2, 0x0000000000000000,
     {0x8000000000000555, 0x8000000000000555, 0x8000000000000555, 0x8000000000000556},
     {true, true, true, true}, 14.2},  // midpoint, small
    {function::exp2, false, 63, 0x0000000000000141, 0x0000000000000000,
     {0x80000000000000DF, 0x80000000000000DE, 0x80000000000000DE, 0x80000000000000DF},
     {true, true, true, true}, 12.0},  // midpoint, small
    {function::exp2, false, 63, 0x00000003FFFFFFFB, 0x0000000000000000,
     {0x80000002C5C85FE3, 0x80000002C5C85FE3, 0x80000002C5C85FE3, 0x80000002C5C85FE4},
     {true, true, true, true}, 12.3},  // midpoint, powers
    {function::exp2, false, 63, 0x0000008000000007, 0x0000000000000000,
     {0x80000058B90C1AAD, 0x80000058B90C1AAD, 0x80000058B90C1AAD, 0x80000058B90C1AAE},
     {true, true, true, true}, 11.1},  // midpoint, powers
    {function::exp2, false, 63, 0x079135E259C9E796, 0x0000000000000000,
     {0x855AA9F03AAB6127, 0x855AA9F03AAB6127, 0x855AA9F03AAB6127, 0x855AA9F03AAB6128},
     {true, true, true, true}, 17.7},  // midpoint, random
    {function::exp2, false, 63, 0x1297C91CC7EF684C, 0x0000000000000000,
     {0x8D8F0A503FE158B4, 0x8D8F0A503FE158B4, 0x8D8F0A503FE158B4, 0x8D8F0A503FE158B5},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::exp2, false, 63, 0x0000000000000671, 0x0000000000000000,
     {0x8000000000000477, 0x8000000000000476, 0x8000000000000476, 0x8000000000000477},
     {true, true, true, true}, 11.7},  // multiple, small
    {function::exp2, false, 63, 0x0000000000000282, 0x0000000000000000,
     {0x80000000000001BD, 0x80000000000001BD, 0x80000000000001BD, 0x80000000000001BE},
     {true, true, true, true}, 11.0},  // multiple, small
    {function::exp2, false, 63, 0x0000000800000001, 0x0000000000000000,
     {0x800000058B90BFDE, 0x800000058B90BFDD, 0x800000058B90BFDD, 0x800000058B90BFDE},
     {true, true, true, true}, 9.6},  // multiple, powers
    {function::exp2, false, 63, 0x0040000000000000, 0x0000000000000000,
     {0x802C6436D0E04F51, 0x802C6436D0E04F50, 0x802C6436D0E04F50, 0x802C6436D0E04F51},
     {true, true, true, true}, 9.2},  // multiple, powers
    {function::exp2, false, 63, 0x0000014191E8BDED, 0x0000000000000000,
     {0x800000DEE533C26F, 0x800000DEE533C26E, 0x800000DEE533C26E, 0x800000DEE533C26F},
     {true, true, true, true}, 19.9},  // multiple, random
    {function::exp2, false, 63, 0x00000000000F0B01, 0x0000000000000000,
     {0x80000000000A6D50, 0x80000000000A6D4F, 0x80000000000A6D4F, 0x80000000000A6D50},
     {true, true, true, true}, 16.1},  // multiple, random
    {function::log, false, 63, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x58B90BFBE8E7BCD2, 0x58B90BFBE8E7BCD2, 0x58B90BFBE8E7BCD2, 0x58B90BFBE8E7BCD3},
     {true, true, true, true}, 3.2},  // midpoint, powers
    {function::log, false, 63, 0xFFFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x58B90BFBE8E7BCD3, 0x58B90BFBE8E7BCD3, 0x58B90BFBE8E7BCD3, 0x58B90BFBE8E7BCD4},
     {true, true, true, true}, 3.2},  // midpoint, powers
    {function::log, false, 63, 0xC4384424E555A376, 0x0000000000000000,
     {0x36AEA87C1EB9FA72, 0x36AEA87C1EB9FA71, 0x36AEA87C1EB9FA71, 0x36AEA87C1EB9FA72},
     {true, true, true, true}, 16.8},  // midpoint, random
    {function::log, false, 63, 0xE66127E55523C615, 0x0000000000000000,
     {0x4B39AE0CF9923FEA, 0x4B39AE0CF9923FE9, 0x4B39AE0CF9923FE9, 0x4B39AE0CF9923FEA},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::log, false, 63, 0x8000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::log, false, 63, 0x8000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, powers
    {function::log, false, 63, 0xF47298CB129583EA, 0x0000000000000000,
     {0x52CFF1283E47F9C0, 0x52CFF1283E47F9C0, 0x52CFF1283E47F9C0, 0x52CFF1283E47F9C1},
     {true, true, true, true}, 14.1},  // multiple, random
    {function::log, false, 63, 0xD2BB0995D5BF50D4, 0x0000000000000000,
     {0x3FD07F6F845BD4D3, 0x3FD07F6F845BD4D2, 0x3FD07F6F845BD4D2, 0x3FD07F6F845BD4D3},
     {true, true, true, true}, 13.8},  // multiple, random
    {function::log2, false, 63, 0x8000000000000008, 0x0000000000000000,
     {0x000000000000000C, 0x000000000000000B, 0x000000000000000B, 0x000000000000000C},
     {true, true, true, true}, 4.6},  // midpoint, powers
    {function::log2, false, 63, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 4.1},  // midpoint, powers
    {function::log2, false, 63, 0xB75FBD6106F8ABA8, 0x0000000000000000,
     {0x4262F6EBCC1E81F9, 0x4262F6EBCC1E81F8, 0x4262F6EBCC1E81F8, 0x4262F6EBCC1E81F9},
     {true, true, true, true}, 21.4},  // midpoint, random
    {function::log2, false, 63, 0x8E8DDFB0E01E6AF4, 0x0000000000000000,
     {0x13E30E2B7B335352, 0x13E30E2B7B335351, 0x13E30E2B7B335351, 0x13E30E2B7B335352},
     {true, true, true, true}, 14.6},  // midpoint, random
    {function::log2, false, 63, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFB, 0x7FFFFFFFFFFFFFFA, 0x7FFFFFFFFFFFFFFA, 0x7FFFFFFFFFFFFFFB},
     {true, true, true, true}, 4.3},  // multiple, powers
    {function::log2, false, 63, 0x8000000000000007, 0x0000000000000000,
     {0x000000000000000A, 0x000000000000000A, 0x000000000000000A, 0x000000000000000B},
     {true, true, true, true}, 3.3},  // multiple, powers
    {function::log2, false, 63, 0xE1C130B694C37B50, 0x0000000000000000,
     {0x68C84641EABB3F6B, 0x68C84641EABB3F6A, 0x68C84641EABB3F6A, 0x68C84641EABB3F6B},
     {true, true, true, true}, 17.7},  // multiple, random
    {function::log2, false, 63, 0x8ED4D6940711CCB3, 0x0000000000000000,
     {0x143EE4BCD3DB9496, 0x143EE4BCD3DB9496, 0x143EE4BCD3DB9496, 0x143EE4BCD3DB9497},
     {true, true, true, true}, 15.4},  // multiple, random
    {function::log10, false, 63, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x268826A13EF3FDE5, 0x268826A13EF3FDE5, 0x268826A13EF3FDE5, 0x268826A13EF3FDE6},
     {true, true, true, true}, 6.5},  // midpoint, powers
    {function::log10, false, 63, 0x8000000000000008, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::log10, false, 63, 0x891E7887FE0AFF2F, 0x0000000000000000,
     {0x03D35CA2EA5906FF, 0x03D35CA2EA5906FF, 0x03D35CA2EA5906FF, 0x03D35CA2EA590700},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::log10, false, 63, 0xC9E6A1B17DE21327, 0x0000000000000000,
     {0x1955B6E1E9DFC308, 0x1955B6E1E9DFC308, 0x1955B6E1E9DFC308, 0x1955B6E1E9DFC309},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::log10, false, 63, 0x8000000000000007, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 4.6},  // multiple, powers
    {function::log10, false, 63, 0xFFFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x268826A13EF3FDE5, 0x268826A13EF3FDE5, 0x268826A13EF3FDE5, 0x268826A13EF3FDE6},
     {true, true, true, true}, 4.2},  // multiple, powers
    {function::log10, false, 63, 0xF1C6BFE986329E24, 0x0000000000000000,
     {0x235AA60AAD967FDA, 0x235AA60AAD967FDA, 0x235AA60AAD967FDA, 0x235AA60AAD967FDB},
     {true, true, true, true}, 15.5},  // multiple, random
    {function::log10, false, 63, 0xA7F28501A97B25B6, 0x0000000000000000,
     {0x0F196AC095CE0570, 0x0F196AC095CE0570, 0x0F196AC095CE0570, 0x0F196AC095CE0571},
     {true, true, true, true}, 14.8},  // multiple, random
    {function::pow, false, 63, 0x000000000000005B, 0x4000000000000000,
     {0x00000006BED07D0D, 0x00000006BED07D0C, 0x00000006BED07D0C, 0x00000006BED07D0D},
     {true, true, true, true}, 12.5},  // midpoint, small
    {function::pow, false, 63, 0x00000000000000B0, 0x0000000000000001,
     {0x7FFFFFFFFFFFFFDA, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFDA},
     {true, true, true, true}, 8.8},  // midpoint, small
    {function::pow, false, 63, 0x7FFFFFFFFFFFFFFF, 0x4000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000},
     {true, true, true, true}, 66.0},  // midpoint, powers
    {function::pow, false, 63, 0x8000000000000001, 0x4000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 66.0},  // midpoint, powers
    {function::pow, false, 63, 0x0076B41FE74EAFFD, 0x00000000000007D7,
     {0x7FFFFFFFFFFFD3EF, 0x7FFFFFFFFFFFD3EF, 0x7FFFFFFFFFFFD3EF, 0x7FFFFFFFFFFFD3F0},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::pow, false, 63, 0x0000000000000322, 0x28C721377FE93072,
     {0x000040235A3D5959, 0x000040235A3D5959, 0x000040235A3D5959, 0x000040235A3D595A},
     {true, true, true, true}, 17.7},  // midpoint, random
    {function::pow, false, 63, 0x0000000000000052, 0x4000000000000000,
     {0x0000000667332668, 0x0000000667332667, 0x0000000667332667, 0x0000000667332668},
     {true, true, true, true}, 10.0},  // multiple, small
    {function::pow, false, 63, 0x000000000000006B, 0x0000000000000001,
     {0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFD9, 0x7FFFFFFFFFFFFFDA},
     {true, true, true, true}, 7.8},  // multiple, small
    {function::pow, false, 63, 0x7FFFFFFFFFFFFFFE, 0x4000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::pow, false, 63, 0x8000000000000002, 0x4000000000000000,
     {0x8000000000000001, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::pow, false, 63, 0x000000000000004E, 0x0000001219210897,
     {0x7FFFFD38887BCCA8, 0x7FFFFD38887BCCA7, 0x7FFFFD38887BCCA7, 0x7FFFFD38887BCCA8},
     {true, true, true, true}, 15.9},  // multiple, random
    {function::pow, false, 63, 0x106D3F3AF3EFA752, 0x9985C18F272E1557,
     {0x0AE88AE584D33A09, 0x0AE88AE584D33A09, 0x0AE88AE584D33A09, 0x0AE88AE584D33A0A},
     {true, true, true, true}, 15.9},  // multiple, random
    {function::exp10, false, 63, 0x0000000000000353, 0x0000000000000000,
     {0x80000000000007A7, 0x80000000000007A7, 0x80000000000007A7, 0x80000000000007A8},
     {true, true, true, true}, 13.5},  // midpoint, small
    {function::exp10, false, 63, 0x0000000000000462, 0x0000000000000000,
     {0x8000000000000A18, 0x8000000000000A17, 0x8000000000000A17, 0x8000000000000A18},
     {true, true, true, true}, 11.0},  // midpoint, small
    {function::exp10, false, 63, 0x0000100000000001, 0x0000000000000000,
     {0x800024D768C4B460, 0x800024D768C4B460, 0x800024D768C4B460, 0x800024D768C4B461},
     {true, true, true, true}, 11.8},  // midpoint, powers
    {function::exp10, false, 63, 0x0000000000000026, 0x0000000000000000,
     {0x8000000000000057, 0x8000000000000057, 0x8000000000000057, 0x8000000000000058},
     {true, true, true, true}, 9.1},  // midpoint, powers
    {function::exp10, false, 63, 0x0000000000FB1EDB, 0x0000000000000000,
     {0x80000000024239F4, 0x80000000024239F4, 0x80000000024239F4, 0x80000000024239F5},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::exp10, false, 63, 0x0000006F1D3DA3E2, 0x0000000000000000,
     {0x800000FFD9975EF5, 0x800000FFD9975EF5, 0x800000FFD9975EF5, 0x800000FFD9975EF6},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::exp10, false, 63, 0x00000000000006A6, 0x0000000000000000,
     {0x8000000000000F4F, 0x8000000000000F4E, 0x8000000000000F4E, 0x8000000000000F4F},
     {true, true, true, true}, 12.5},  // multiple, small
    {function::exp10, false, 63, 0x00000000000007B5, 0x0000000000000000,
     {0x80000000000011BF, 0x80000000000011BF, 0x80000000000011BF, 0x80000000000011C0},
     {true, true, true, true}, 11.3},  // multiple, small
    {function::exp10, false, 63, 0x0010000000000001, 0x0000000000000000,
     {0x8024DCB142DE053C, 0x8024DCB142DE053C, 0x8024DCB142DE053C, 0x8024DCB142DE053D},
     {true, true, true, true}, 18.2},  // multiple, powers
    {function::exp10, false, 63, 0x0003FFFFFFFFFFFB, 0x0000000000000000,
     {0x8009362DB476B184, 0x8009362DB476B184, 0x8009362DB476B184, 0x8009362DB476B185},
     {true, true, true, true}, 10.1},  // multiple, powers
    {function::exp10, false, 63, 0x25436D453CC5D683, 0x0000000000000000,
     {0xFA3985CBB1B33E69, 0xFA3985CBB1B33E68, 0xFA3985CBB1B33E68, 0xFA3985CBB1B33E69},
     {true, true, true, true}, 19.6},  // multiple, random
    {function::exp10, false, 63, 0x00000332988D72B6, 0x0000000000000000,
     {0x8000075CE3375279, 0x8000075CE3375279, 0x8000075CE3375279, 0x8000075CE337527A},
     {true, true, true, true}, 18.2},  // multiple, random
    {function::expm1, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 63, 0x7FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0xDBF0A8B14576952B, 0xDBF0A8B14576952A, 0xDBF0A8B14576952A, 0xDBF0A8B14576952B},
     {true, true, true, true}, 10.3},  // midpoint, powers
    {function::expm1, false, 63, 0x0200000000000008, 0x0000000000000000,
     {0x0204055AAEF1C8C5, 0x0204055AAEF1C8C5, 0x0204055AAEF1C8C5, 0x0204055AAEF1C8C6},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::expm1, false, 63, 0x0000018D4521CD00, 0x0000000000000000,
     {0x0000018D4524357F, 0x0000018D4524357F, 0x0000018D4524357F, 0x0000018D45243580},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::expm1, false, 63, 0x0000000194C63D95, 0x0000000000000000,
     {0x0000000194C63D98, 0x0000000194C63D97, 0x0000000194C63D97, 0x0000000194C63D98},
     {true, true, true, true}, 14.8},  // midpoint, random
    {function::expm1, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::expm1, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::expm1, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::expm1, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::expm1, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::expm1, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::log1p, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 63, 0x0400000000000004, 0x0000000000000000,
     {0x03F05361CF06600E, 0x03F05361CF06600D, 0x03F05361CF06600D, 0x03F05361CF06600E},
     {true, true, true, true}, 11.4},  // midpoint, powers
    {function::log1p, false, 63, 0x0010000000000008, 0x0000000000000000,
     {0x000FFF0015535591, 0x000FFF0015535590, 0x000FFF0015535590, 0x000FFF0015535591},
     {true, true, true, true}, 6.9},  // midpoint, powers
    {function::log1p, false, 63, 0x000018D9DE879482, 0x0000000000000000,
     {0x000018D9DC1E01AE, 0x000018D9DC1E01AD, 0x000018D9DC1E01AD, 0x000018D9DC1E01AE},
     {true, true, true, true}, 19.5},  // midpoint, random
    {function::log1p, false, 63, 0x00000012E85D1416, 0x0000000000000000,
     {0x00000012E85D12B1, 0x00000012E85D12B0, 0x00000012E85D12B0, 0x00000012E85D12B1},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::log1p, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::log1p, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, small
    {function::log1p, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::log1p, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, powers
    {function::log1p, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::log1p, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 60.8},  // multiple, random
    {function::sinh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 63, 0x4000000000000005, 0x0000000000000000,
     {0x42B3403F98EE5B2E, 0x42B3403F98EE5B2E, 0x42B3403F98EE5B2E, 0x42B3403F98EE5B2F},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::sinh, false, 63, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x966CFE2275CC12D2, 0x966CFE2275CC12D2, 0x966CFE2275CC12D2, 0x966CFE2275CC12D3},
     {true, true, true, true}, 4.7},  // midpoint, powers
    {function::sinh, false, 63, 0x8675F2EDF5FE1691, 0x0000000000000000,
     {0xA097515989B11B74, 0xA097515989B11B73, 0xA097515989B11B73, 0xA097515989B11B74},
     {true, true, true, true}, 15.8},  // midpoint, random
    {function::sinh, false, 63, 0x3FE2E893712D0DE2, 0x0000000000000000,
     {0x4292740FB06CA4DE, 0x4292740FB06CA4DD, 0x4292740FB06CA4DD, 0x4292740FB06CA4DE},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::sinh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, small
    {function::sinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::sinh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, powers
    {function::sinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::sinh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 128.6},  // multiple, random
    {function::sinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::cosh, false, 63, 0x0000000000000800, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cosh, false, 63, 0x00000000000007FF, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::cosh, false, 63, 0x7FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0xC583AA8ECFAA825B, 0xC583AA8ECFAA825B, 0xC583AA8ECFAA825B, 0xC583AA8ECFAA825C},
     {true, true, true, true}, 7.3},  // midpoint, powers
    {function::cosh, false, 63, 0x0800000000000005, 0x0000000000000000,
     {0x8040055582D8FD92, 0x8040055582D8FD92, 0x8040055582D8FD92, 0x8040055582D8FD93},
     {true, true, true, true}, 5.2},  // midpoint, powers
    {function::cosh, false, 63, 0x529601B70966802D, 0x0000000000000000,
     {0x9B945AA11D7C3015, 0x9B945AA11D7C3014, 0x9B945AA11D7C3014, 0x9B945AA11D7C3015},
     {true, true, true, true}, 18.1},  // midpoint, random
    {function::cosh, false, 63, 0x0279E2F37062F88F, 0x0000000000000000,
     {0x800621A0A8E71D73, 0x800621A0A8E71D72, 0x800621A0A8E71D72, 0x800621A0A8E71D73},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::cosh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::cosh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::cosh, false, 63, 0x0000000100000000, 0x0000000000000000,
     {0x8000000000000001, 0x8000000000000001, 0x8000000000000001, 0x8000000000000002},
     {true, true, true, true}, 65.6},  // multiple, powers
    {function::cosh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::cosh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, random
    {function::cosh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 62.0},  // multiple, random
    {function::tanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 63, 0x4000000000000003, 0x0000000000000000,
     {0x3B26A7AEAD15E6CD, 0x3B26A7AEAD15E6CC, 0x3B26A7AEAD15E6CC, 0x3B26A7AEAD15E6CD},
     {true, true, true, true}, 7.9},  // midpoint, powers
    {function::tanh, false, 63, 0x007FFFFFFFFFFFF8, 0x0000000000000000,
     {0x007FFFD555666657, 0x007FFFD555666657, 0x007FFFD555666657, 0x007FFFD555666658},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::tanh, false, 63, 0xF670963A69CBCB1D, 0x0000000000000000,
     {0x7AAB4CE7D5B0FA1B, 0x7AAB4CE7D5B0FA1A, 0x7AAB4CE7D5B0FA1A, 0x7AAB4CE7D5B0FA1B},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::tanh, false, 63, 0x00000EFA4CDF605E, 0x0000000000000000,
     {0x00000EFA4CDF604D, 0x00000EFA4CDF604C, 0x00000EFA4CDF604C, 0x00000EFA4CDF604D},
     {true, true, true, true}, 14.9},  // midpoint, random
    {function::tanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::tanh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, small
    {function::tanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::tanh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, powers
    {function::tanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::tanh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 122.8},  // multiple, random
    {function::asinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 63, 0x4000000000000000, 0x0000000000000000,
     {0x3D98595D8A2C1329, 0x3D98595D8A2C1329, 0x3D98595D8A2C1329, 0x3D98595D8A2C132A},
     {true, true, true, true}, 6.0},  // midpoint, powers
    {function::asinh, false, 63, 0x7FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x70D0D985E7509B2B, 0x70D0D985E7509B2B, 0x70D0D985E7509B2B, 0x70D0D985E7509B2C},
     {true, true, true, true}, 5.3},  // midpoint, powers
    {function::asinh, false, 63, 0x43C7A88E5F54B583, 0x0000000000000000,
     {0x40F4B2E821BE51B5, 0x40F4B2E821BE51B4, 0x40F4B2E821BE51B4, 0x40F4B2E821BE51B5},
     {true, true, true, true}, 18.6},  // midpoint, random
    {function::asinh, false, 63, 0x13C8821B713C8C9F, 0x0000000000000000,
     {0x13B48F05EEA3C7EE, 0x13B48F05EEA3C7ED, 0x13B48F05EEA3C7ED, 0x13B48F05EEA3C7EE},
     {true, true, true, true}, 16.6},  // midpoint, random
    {function::asinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, small
    {function::asinh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, small
    {function::asinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, powers
    {function::asinh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, powers
    {function::asinh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 125.6},  // multiple, random
    {function::asinh, false, 63, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 123.8},  // multiple, random
    {function::acosh, false, 63, 0x8000000000000003, 0x0000000000000000,
     {0x00000001BB67AE86, 0x00000001BB67AE85, 0x00000001BB67AE85, 0x00000001BB67AE86},
     {true, true, true, true}, 5.7},  // midpoint, powers
    {function::acosh, false, 63, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xA892138CC021A4DD, 0xA892138CC021A4DD, 0xA892138CC021A4DD, 0xA892138CC021A4DE},
     {true, true, true, true}, 5.1},  // midpoint, powers
    {function::acosh, false, 63, 0xEAC0FA2E9AE33450, 0x0000000000000000,
     {0x9B9009CC3ADB0876, 0x9B9009CC3ADB0875, 0x9B9009CC3ADB0875, 0x9B9009CC3ADB0876},
     {true, true, true, true}, 18.5},  // midpoint, random
    {function::acosh, false, 63, 0xF3EA1570D6943BBC, 0x0000000000000000,
     {0xA15CC40AAE907317, 0xA15CC40AAE907316, 0xA15CC40AAE907316, 0xA15CC40AAE907317},
     {true, true, true, true}, 14.4},  // midpoint, random
    {function::acosh, false, 63, 0x8000000000000001, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 34.6},  // multiple, powers
    {function::acosh, false, 63, 0x8000000000000004, 0x0000000000000000,
     {0x0000000200000000, 0x00000001FFFFFFFF, 0x00000001FFFFFFFF, 0x0000000200000000},
     {true, true, true, true}, 31.6},  // multiple, powers
    {function::acosh, false, 63, 0xBEA13933B2C9A3E8, 0x0000000000000000,
     {0x79F4EAE4D8D8AA74, 0x79F4EAE4D8D8AA74, 0x79F4EAE4D8D8AA74, 0x79F4EAE4D8D8AA75},
     {true, true, true, true}, 14.0},  // multiple, random
    {function::acosh, false, 63, 0xF384BEAF612D3DDD, 0x0000000000000000,
     {0xA11E38E196A6CDCB, 0xA11E38E196A6CDCA, 0xA11E38E196A6CDCA, 0xA11E38E196A6CDCB},
     {true, true, true, true}, 13.6},  // multiple, random
    {function::atanh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 63, 0x0FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x1015891C9EAEF765, 0x1015891C9EAEF764, 0x1015891C9EAEF764, 0x1015891C9EAEF765},
     {true, true, true, true}, 11.5},  // midpoint, powers
    {function::atanh, false, 63, 0x2000000000000003, 0x0000000000000000,
     {0x20B15DF50228A352, 0x20B15DF50228A351, 0x20B15DF50228A351, 0x20B15DF50228A352},
     {true, true, true, true}, 7.0},  // midpoint, powers
    {function::atanh, false, 63, 0x149A0BD9431177C6, 0x0000000000000000,
     {0x14C84F32B7FE9F89, 0x14C84F32B7FE9F88, 0x14C84F32B7FE9F88, 0x14C84F32B7FE9F89},
     {true, true, true, true}, 15.9},  // midpoint, random
    {function::atanh, false, 63, 0x0003F9F2CD535125, 0x0000000000000000,
     {0x0003F9F2CDA72576, 0x0003F9F2CDA72576, 0x0003F9F2CDA72576, 0x0003F9F2CDA72577},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::atanh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::atanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, small
    {function::atanh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::atanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, powers
    {function::atanh, false, 63, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::atanh, false, 63, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.6},  // multiple, random
    {function::sqrt, false, 64, 0x000000000000067F, 0x0000000000000000,
     {0x00000028C7A75490, 0x00000028C7A75490, 0x00000028C7A75490, 0x00000028C7A75491},
     {true, true, true, true}, 9.8},  // midpoint, small
    {function::sqrt, false, 64, 0x00000000000004F4, 0x0000000000000000,
     {0x000000239BE69D00, 0x000000239BE69D00, 0x000000239BE69D00, 0x000000239BE69D01},
     {true, true, true, true}, 9.6},  // midpoint, small
    {function::sqrt, false, 64, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.8},  // midpoint, powers
    {function::sqrt, false, 64, 0xFFFFFFFFFFFFFFFB, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.4},  // midpoint, powers
    {function::sqrt, false, 64, 0x000000000000922D, 0x0000000000000000,
     {0x000000C171F0EFB1, 0x000000C171F0EFB1, 0x000000C171F0EFB1, 0x000000C171F0EFB2},
     {true, true, true, true}, 18.7},  // midpoint, random
    {function::sqrt, false, 64, 0xF72D2BD26D5B6FDA, 0x0000000000000000,
     {0xFB8CAEAACBAA5B23, 0xFB8CAEAACBAA5B23, 0xFB8CAEAACBAA5B23, 0xFB8CAEAACBAA5B24},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::sqrt, false, 64, 0x0000000000000256, 0x0000000000000000,
     {0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE58, 0x00000018743BDE59},
     {true, true, true, true}, 12.4},  // multiple, small
    {function::sqrt, false, 64, 0x00000000000000B6, 0x0000000000000000,
     {0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA1A},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::sqrt, false, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::sqrt, false, 64, 0x3FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::sqrt, false, 64, 0x0003EBD49085E5B1, 0x0000000000000000,
     {0x01FAEEB8A471038F, 0x01FAEEB8A471038E, 0x01FAEEB8A471038E, 0x01FAEEB8A471038F},
     {true, true, true, true}, 24.2},  // multiple, random
    {function::sqrt, false, 64, 0x57F7375F7EFD9FE0, 0x0000000000000000,
     {0x961064F8149D4404, 0x961064F8149D4404, 0x961064F8149D4404, 0x961064F8149D4405},
     {true, true, true, true}, 19.0},  // multiple, random
    {function::cbrt, false, 64, 0x000000000000023E, 0x0000000000000000,
     {0x000034C505B40021, 0x000034C505B40021, 0x000034C505B40021, 0x000034C505B40022},
     {true, true, true, true}, 11.6},  // midpoint, small
    {function::cbrt, false, 64, 0x0000000000000578, 0x0000000000000000,
     {0x000047084621F5C2, 0x000047084621F5C2, 0x000047084621F5C2, 0x000047084621F5C3},
     {true, true, true, true}, 11.4},  // midpoint, small
    {function::cbrt, false, 64, 0x0000000000FFFFF9, 0x0000000000000000,
     {0x0006597F9A7E86E2, 0x0006597F9A7E86E1, 0x0006597F9A7E86E1, 0x0006597F9A7E86E2},
     {true, true, true, true}, 10.1},  // midpoint, powers
    {function::cbrt, false, 64, 0x0000000FFFFFFFF9, 0x0000000000000000,
     {0x006597FA94E6E81D, 0x006597FA94E6E81D, 0x006597FA94E6E81D, 0x006597FA94E6E81E},
     {true, true, true, true}, 9.7},  // midpoint, powers
    {function::cbrt, false, 64, 0x0000000003323C97, 0x0000000000000000,
     {0x00095A6A819F4F0F, 0x00095A6A819F4F0F, 0x00095A6A819F4F0F, 0x00095A6A819F4F10},
     {true, true, true, true}, 18.3},  // midpoint, random
    {function::cbrt, false, 64, 0x7DA2A45D06AC79F2, 0x0000000000000000,
     {0xC9EDA63DCF09B99E, 0xC9EDA63DCF09B99D, 0xC9EDA63DCF09B99D, 0xC9EDA63DCF09B99E},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::cbrt, false, 64, 0x0000000000000195, 0x0000000000000000,
     {0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DE, 0x00002EFA793053DF},
     {true, true, true, true}, 12.3},  // multiple, small
    {function::cbrt, false, 64, 0x00000000000002DD, 0x0000000000000000,
     {0x00003940324CD4B8, 0x00003940324CD4B8, 0x00003940324CD4B8, 0x00003940324CD4B9},
     {true, true, true, true}, 11.0},  // multiple, small
    {function::cbrt, false, 64, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::cbrt, false, 64, 0xFFFFFFFFFFFFFFFA, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.0},  // multiple, powers
    {function::cbrt, false, 64, 0x041CFC9358F0C5B4, 0x0000000000000000,
     {0x409928BBF1EA6A6B, 0x409928BBF1EA6A6B, 0x409928BBF1EA6A6B, 0x409928BBF1EA6A6C},
     {true, true, true, true}, 20.8},  // multiple, random
    {function::cbrt, false, 64, 0x00000006F062BB52, 0x0000000000000000,
     {0x004CE65F77158DD7, 0x004CE65F77158DD6, 0x004CE65F77158DD6, 0x004CE65F77158DD7},
     {true, true, true, true}, 15.1},  // multiple, random
    {function::hypot, false, 64, 0x0000000000000001, 0x0000000000000001,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 3.5},  // midpoint, small
    {function::hypot, false, 64, 0x0000000000000002, 0x0000000000000001,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::hypot, false, 64, 0x0020000000000000, 0x8000000000000000,
     {0x800003FFFFF00000, 0x800003FFFFF00000, 0x800003FFFFF00000, 0x800003FFFFF00001},
     {true, true, true, true}, 21.7},  // midpoint, powers
    {function::hypot, false, 64, 0x0020000000000001, 0x8000000000000000,
     {0x800003FFFFF00001, 0x800003FFFFF00000, 0x800003FFFFF00000, 0x800003FFFFF00001},
     {true, true, true, true}, 10.0},  // midpoint, powers
    {function::hypot, false, 64, 0x000007D70EF18AD8, 0x0000000000F141AF,
     {0x000007D70EF18AE7, 0x000007D70EF18AE6, 0x000007D70EF18AE6, 0x000007D70EF18AE7},
     {true, true, true, true}, 16.5},  // midpoint, random
    {function::hypot, false, 64, 0x224EBDBFA5AD5204, 0x9EF0F8D4F3408C68,
     {0xA29A0FB628142A71, 0xA29A0FB628142A71, 0xA29A0FB628142A71, 0xA29A0FB628142A72},
     {true, true, true, true}, 16.2},  // midpoint, random
    {function::hypot, false, 64, 0x0000000000000001, 0x8000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 64.0},  // multiple, small
    {function::hypot, false, 64, 0x0000000000000002, 0x8000000000000000,
     {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000001},
     {true, true, true, true}, 62.0},  // multiple, small
    {function::hypot, false, 64, 0xFFFFFFFFFFFFFFF9, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFA},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 64, 0xFFFFFFFFFFFFFFFA, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFA, 0xFFFFFFFFFFFFFFFB},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::hypot, false, 64, 0xF61A6AEE83467858, 0x0000000000000001,
     {0xF61A6AEE83467858, 0xF61A6AEE83467858, 0xF61A6AEE83467858, 0xF61A6AEE83467859},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::hypot, false, 64, 0xF4AB72E2FB1D42C2, 0x0000000000000001,
     {0xF4AB72E2FB1D42C2, 0xF4AB72E2FB1D42C2, 0xF4AB72E2FB1D42C2, 0xF4AB72E2FB1D42C3},
     {true, true, true, true}, 64.9},  // multiple, random
    {function::sin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sin, false, 64, 0x8000000000000003, 0x0000000000000000,
     {0x7ABBA1D12C17BFA4, 0x7ABBA1D12C17BFA4, 0x7ABBA1D12C17BFA4, 0x7ABBA1D12C17BFA5},
     {true, true, true, true}, 5.7},  // midpoint, powers
    {function::sin, false, 64, 0x000FFFFFFFFFFFF8, 0x0000000000000000,
     {0x000FFFFFFD55554D, 0x000FFFFFFD55554D, 0x000FFFFFFD55554D, 0x000FFFFFFD55554E},
     {true, true, true, true}, 4.9},  // midpoint, powers
    {function::sin, false, 64, 0xCAA3E1A45C6182A1, 0x0000000000000000,
     {0xB621C210AF33C0D5, 0xB621C210AF33C0D4, 0xB621C210AF33C0D4, 0xB621C210AF33C0D5},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::sin, false, 64, 0xD33CED8C6447A614, 0x0000000000000000,
     {0xBC11EC8336EEB8EE, 0xBC11EC8336EEB8EE, 0xBC11EC8336EEB8EE, 0xBC11EC8336EEB8EF},
     {true, true, true, true}, 16.7},  // midpoint, random
    {function::sin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::sin, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, small
    {function::sin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::sin, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, powers
    {function::sin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::sin, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, random
    {function::cos, false, 64, 0x07FFFFFFFFFFFFFB, 0x0000000000000000,
     {0xFFE000AAA93E9589, 0xFFE000AAA93E9589, 0xFFE000AAA93E9589, 0xFFE000AAA93E958A},
     {true, true, true, true}, 8.8},  // midpoint, powers
    {function::cos, false, 64, 0x3FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0xF80AA4FBEF750BA9, 0xF80AA4FBEF750BA8, 0xF80AA4FBEF750BA8, 0xF80AA4FBEF750BA9},
     {true, true, true, true}, 7.8},  // midpoint, powers
    {function::cos, false, 64, 0x000000285C621EB6, 0x0000000000000000,
     {0xFFFFFFFFFFFFFCD1, 0xFFFFFFFFFFFFFCD1, 0xFFFFFFFFFFFFFCD1, 0xFFFFFFFFFFFFFCD2},
     {true, true, true, true}, 18.9},  // midpoint, random
    {function::cos, false, 64, 0x00000B10B8284B84, 0x0000000000000000,
     {0xFFFFFFFFFFC2C78A, 0xFFFFFFFFFFC2C78A, 0xFFFFFFFFFFC2C78A, 0xFFFFFFFFFFC2C78B},
     {true, true, true, true}, 17.5},  // midpoint, random
    {function::cos, false, 64, 0x0000000200000000, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.6},  // multiple, powers
    {function::cos, false, 64, 0x0000000400000000, 0x0000000000000000,
     {0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9},
     {true, true, true, true}, 60.6},  // multiple, powers
    {function::cos, false, 64, 0x67C1A7BDFE69EE4C, 0x0000000000000000,
     {0xEB4294396668D844, 0xEB4294396668D843, 0xEB4294396668D843, 0xEB4294396668D844},
     {true, true, true, true}, 20.2},  // multiple, random
    {function::cos, false, 64, 0x00019568480323D4, 0x0000000000000000,
     {0xFFFFFFFEBEFE70D6, 0xFFFFFFFEBEFE70D6, 0xFFFFFFFEBEFE70D6, 0xFFFFFFFEBEFE70D7},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::tan, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tan, false, 64, 0x3FFFFFFFFFFFFFFA, 0x0000000000000000,
     {0x415E1690F1315793, 0x415E1690F1315792, 0x415E1690F1315792, 0x415E1690F1315793},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::tan, false, 64, 0x1FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x202AEF5E2A2349BD, 0x202AEF5E2A2349BD, 0x202AEF5E2A2349BD, 0x202AEF5E2A2349BE},
     {true, true, true, true}, 8.2},  // midpoint, powers
    {function::tan, false, 64, 0xA443ACE59FE18C40, 0x0000000000000000,
     {0xBF437D5A52C2B2BE, 0xBF437D5A52C2B2BD, 0xBF437D5A52C2B2BD, 0xBF437D5A52C2B2BE},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::tan, false, 64, 0x9106A51ADF568979, 0x0000000000000000,
     {0xA2D454232CA24CF7, 0xA2D454232CA24CF7, 0xA2D454232CA24CF7, 0xA2D454232CA24CF8},
     {true, true, true, true}, 15.5},  // midpoint, random
    {function::tan, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::tan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::tan, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::tan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::tan, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::tan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::sinpi, false, 64, 0x00000000000007B6, 0x0000000000000000,
     {0x000000000000183A, 0x0000000000001839, 0x0000000000001839, 0x000000000000183A},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 64, 0x0000000000000745, 0x0000000000000000,
     {0x00000000000016D7, 0x00000000000016D6, 0x00000000000016D6, 0x00000000000016D7},
     {true, true, true, true}, 8.0},  // midpoint, small
    {function::sinpi, false, 64, 0x0000000001FFFFFC, 0x0000000000000000,
     {0x0000000006487EC9, 0x0000000006487EC8, 0x0000000006487EC8, 0x0000000006487EC9},
     {true, true, true, true}, 12.2},  // midpoint, powers
    {function::sinpi, false, 64, 0x00000000003FFFF8, 0x0000000000000000,
     {0x0000000000C90FC2, 0x0000000000C90FC1, 0x0000000000C90FC1, 0x0000000000C90FC2},
     {true, true, true, true}, 10.7},  // midpoint, powers
    {function::sinpi, false, 64, 0x000041758ACBBD08, 0x0000000000000000,
     {0x0000CDA55F1283C9, 0x0000CDA55F1283C8, 0x0000CDA55F1283C8, 0x0000CDA55F1283C9},
     {true, true, true, true}, 16.7},  // midpoint, random
    {function::sinpi, false, 64, 0x92D0D09552CC96A5, 0x0000000000000000,
     {0xF934AE4D5A540F00, 0xF934AE4D5A540EFF, 0xF934AE4D5A540EFF, 0xF934AE4D5A540F00},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::sinpi, false, 64, 0x0000000000000071, 0x0000000000000000,
     {0x0000000000000163, 0x0000000000000162, 0x0000000000000162, 0x0000000000000163},
     {true, true, true, true}, 15.0},  // multiple, small
    {function::sinpi, false, 64, 0x00000000000000E2, 0x0000000000000000,
     {0x00000000000002C6, 0x00000000000002C5, 0x00000000000002C5, 0x00000000000002C6},
     {true, true, true, true}, 14.0},  // multiple, small
    {function::sinpi, false, 64, 0x0000000000007FFB, 0x0000000000000000,
     {0x0000000000019210, 0x0000000000019210, 0x0000000000019210, 0x0000000000019211},
     {true, true, true, true}, 13.2},  // multiple, powers
    {function::sinpi, false, 64, 0x00000000000003F9, 0x0000000000000000,
     {0x0000000000000C7B, 0x0000000000000C7A, 0x0000000000000C7A, 0x0000000000000C7B},
     {true, true, true, true}, 11.8},  // multiple, powers
    {function::sinpi, false, 64, 0x70B3D1FB1FB1CCE3, 0x0000000000000000,
     {0xFB8090C81982CB58, 0xFB8090C81982CB57, 0xFB8090C81982CB57, 0xFB8090C81982CB58},
     {true, true, true, true}, 20.5},  // multiple, random
    {function::sinpi, false, 64, 0x81E6D3F771CDD4E7, 0x0000000000000000,
     {0xFFEE27A192F7A26F, 0xFFEE27A192F7A26F, 0xFFEE27A192F7A26F, 0xFFEE27A192F7A270},
     {true, true, true, true}, 20.0},  // multiple, random
    {function::cospi, false, 64, 0x1FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0xEC835E79946A314C, 0xEC835E79946A314B, 0xEC835E79946A314B, 0xEC835E79946A314C},
     {true, true, true, true}, 7.7},  // midpoint, powers
    {function::cospi, false, 64, 0x2000000000000000, 0x0000000000000000,
     {0xEC835E79946A3145, 0xEC835E79946A3145, 0xEC835E79946A3145, 0xEC835E79946A3146},
     {true, true, true, true}, 7.3},  // midpoint, powers
    {function::cospi, false, 64, 0x6313ACFD9298A51F, 0x0000000000000000,
     {0x58F8043EB3A9B1F0, 0x58F8043EB3A9B1EF, 0x58F8043EB3A9B1EF, 0x58F8043EB3A9B1F0},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::cospi, false, 64, 0x0007534CB13734B6, 0x0000000000000000,
     {0xFFFFFEF73125E2BF, 0xFFFFFEF73125E2BE, 0xFFFFFEF73125E2BE, 0xFFFFFEF73125E2BF},
     {true, true, true, true}, 15.3},  // midpoint, random
    {function::cospi, false, 64, 0x7FFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x0000000000000016, 0x0000000000000015, 0x0000000000000015, 0x0000000000000016},
     {true, true, true, true}, 6.8},  // multiple, powers
    {function::cospi, false, 64, 0x00FFFFFFFFFFFFF8, 0x0000000000000000,
     {0xFFFB10B4DC96DABC, 0xFFFB10B4DC96DABC, 0xFFFB10B4DC96DABC, 0xFFFB10B4DC96DABD},
     {true, true, true, true}, 6.2},  // multiple, powers
    {function::cospi, false, 64, 0x0007AF507614E6DB, 0x0000000000000000,
     {0xFFFFFEDC91651DA6, 0xFFFFFEDC91651DA5, 0xFFFFFEDC91651DA5, 0xFFFFFEDC91651DA6},
     {true, true, true, true}, 18.0},  // multiple, random
    {function::cospi, false, 64, 0x5D1F1FB6928FBDFF, 0x0000000000000000,
     {0x6A42333EFE45DD9C, 0x6A42333EFE45DD9B, 0x6A42333EFE45DD9B, 0x6A42333EFE45DD9C},
     {true, true, true, true}, 17.2},  // multiple, random
    {function::asin, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asin, false, 64, 0x8000000000000002, 0x0000000000000000,
     {0x860A91C16B9B2C25, 0x860A91C16B9B2C25, 0x860A91C16B9B2C25, 0x860A91C16B9B2C26},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::asin, false, 64, 0x4000000000000001, 0x0000000000000000,
     {0x40AFA7382E1F347A, 0x40AFA7382E1F347A, 0x40AFA7382E1F347A, 0x40AFA7382E1F347B},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::asin, false, 64, 0x000395A2364B8AC8, 0x0000000000000000,
     {0x000395A2365337D9, 0x000395A2365337D8, 0x000395A2365337D8, 0x000395A2365337D9},
     {true, true, true, true}, 17.8},  // midpoint, random
    {function::asin, false, 64, 0x00003E7107C7FCEC, 0x0000000000000000,
     {0x00003E7107C7FD8B, 0x00003E7107C7FD8A, 0x00003E7107C7FD8A, 0x00003E7107C7FD8B},
     {true, true, true, true}, 17.0},  // midpoint, random
    {function::asin, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::asin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::asin, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::asin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::asin, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::asin, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::acos, false, 64, 0xFFFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x00000003298B075B, 0x00000003298B075B, 0x00000003298B075B, 0x00000003298B075C},
     {true, true, true, true}, 2.3},  // midpoint, powers
    {function::acos, false, 64, 0xFFFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x000000027311C281, 0x000000027311C281, 0x000000027311C281, 0x000000027311C282},
     {true, true, true, true}, 1.5},  // midpoint, powers
    {function::acos, false, 64, 0x8F1CC92FCCE44373, 0x0000000000000000,
     {0xFA4280E0A3C0CCA6, 0xFA4280E0A3C0CCA6, 0xFA4280E0A3C0CCA6, 0xFA4280E0A3C0CCA7},
     {true, true, true, true}, 21.6},  // midpoint, random
    {function::acos, false, 64, 0xC8B0577149D10215, 0x0000000000000000,
     {0xAB788CC9D00E3EFF, 0xAB788CC9D00E3EFE, 0xAB788CC9D00E3EFE, 0xAB788CC9D00E3EFF},
     {true, true, true, true}, 15.4},  // midpoint, random
    {function::acos, false, 64, 0xFFFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x0000000200000000, 0x0000000200000000, 0x0000000200000000, 0x0000000200000001},
     {true, true, true, true}, 33.6},  // multiple, powers
    {function::acos, false, 64, 0xFFFFFFFFFFFFFFF9, 0x0000000000000000,
     {0x00000003BDDD422D, 0x00000003BDDD422D, 0x00000003BDDD422D, 0x00000003BDDD422E},
     {true, true, true, true}, 5.0},  // multiple, powers
    {function::acos, false, 64, 0xB9501637FEAA110A, 0x0000000000000000,
     {0xC2EA66B0FA9953D0, 0xC2EA66B0FA9953CF, 0xC2EA66B0FA9953CF, 0xC2EA66B0FA9953D0},
     {true, true, true, true}, 17.6},  // multiple, random
    {function::acos, false, 64, 0xB443047B327E7D65, 0x0000000000000000,
     {0xCA218B9A16A32D32, 0xCA218B9A16A32D32, 0xCA218B9A16A32D32, 0xCA218B9A16A32D33},
     {true, true, true, true}, 15.2},  // multiple, random
    {function::atan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan, false, 64, 0x7FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x76B19C1586ED3DA0, 0x76B19C1586ED3D9F, 0x76B19C1586ED3D9F, 0x76B19C1586ED3DA0},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::atan, false, 64, 0x8000000000000001, 0x0000000000000000,
     {0x76B19C1586ED3DA4, 0x76B19C1586ED3DA3, 0x76B19C1586ED3DA3, 0x76B19C1586ED3DA4},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::atan, false, 64, 0x02620A03DDEA3B6C, 0x0000000000000000,
     {0x02620581383CD45F, 0x02620581383CD45E, 0x02620581383CD45E, 0x02620581383CD45F},
     {true, true, true, true}, 18.6},  // midpoint, random
    {function::atan, false, 64, 0x783C042038813E09, 0x0000000000000000,
     {0x706803149A93AE50, 0x706803149A93AE50, 0x706803149A93AE50, 0x706803149A93AE51},
     {true, true, true, true}, 18.1},  // midpoint, random
    {function::atan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::atan, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, small
    {function::atan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::atan, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, powers
    {function::atan, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::atan, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, random
    {function::atan2, false, 64, 0x0000000000000001, 0x0000000000000001,
     {0xC90FDAA22168C235, 0xC90FDAA22168C234, 0xC90FDAA22168C234, 0xC90FDAA22168C235},
     {true, true, true, true}, 1.9},  // midpoint, small
    {function::atan2, false, 64, 0x0000000000000001, 0x8000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atan2, false, 64, 0x0FFFFFFFFFFFFFFB, 0x8000000000000000,
     {0x1FD5BA9AAC2F6DBD, 0x1FD5BA9AAC2F6DBC, 0x1FD5BA9AAC2F6DBC, 0x1FD5BA9AAC2F6DBD},
     {true, true, true, true}, 9.1},  // midpoint, powers
    {function::atan2, false, 64, 0x07FFFFFFFFFFFFF8, 0x8000000000000000,
     {0x0FFAADDB967EF4D3, 0x0FFAADDB967EF4D3, 0x0FFAADDB967EF4D3, 0x0FFAADDB967EF4D4},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::atan2, false, 64, 0x626595405AEC1CAD, 0x4590473F1E005A18,
     {0xF4959BC08AD7923B, 0xF4959BC08AD7923B, 0xF4959BC08AD7923B, 0xF4959BC08AD7923C},
     {true, true, true, true}, 15.6},  // midpoint, random
    {function::atan2, false, 64, 0x846327686B0C604D, 0x8F1DF26BABDC2F4E,
     {0xBF18CF289038E39C, 0xBF18CF289038E39C, 0xBF18CF289038E39C, 0xBF18CF289038E39D},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::atan2, false, 64, 0x0000000000000001, 0x8000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::atan2, false, 64, 0x0000000000000002, 0x8000000000000000,
     {0x0000000000000004, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 123.6},  // multiple, small
    {function::atan2, false, 64, 0x0000000000000001, 0x8000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::atan2, false, 64, 0x0000000000000002, 0x8000000000000000,
     {0x0000000000000004, 0x0000000000000003, 0x0000000000000003, 0x0000000000000004},
     {true, true, true, true}, 123.6},  // multiple, powers
    {function::atan2, false, 64, 0xFD889FD9101E506A, 0xE2D932747F0166E0,
     {0xD744A56485E2D30A, 0xD744A56485E2D309, 0xD744A56485E2D309, 0xD744A56485E2D30A},
     {true, true, true, true}, 17.2},  // multiple, random
    {function::atan2, false, 64, 0x00000000000002BA, 0x000000000A82CF35,
     {0x000042682306AACC, 0x000042682306AACC, 0x000042682306AACC, 0x000042682306AACD},
     {true, true, true, true}, 16.9},  // multiple, random
    {function::pow, false, 64, 0x0000000000000081, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFD8, 0xFFFFFFFFFFFFFFD8, 0xFFFFFFFFFFFFFFD8, 0xFFFFFFFFFFFFFFD9},
     {true, true, true, true}, 9.3},  // midpoint, small
    {function::pow, false, 64, 0x000000000000004A, 0x8000000000000000,
     {0x000000089A31FD1C, 0x000000089A31FD1B, 0x000000089A31FD1B, 0x000000089A31FD1C},
     {true, true, true, true}, 8.6},  // midpoint, small
    {function::pow, false, 64, 0xFFFFFFFFFFFFFFFD, 0x8000000000000000,
     {0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 63.8},  // midpoint, powers
    {function::pow, false, 64, 0xFFFFFFFFFFFFFFFB, 0x8000000000000000,
     {0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFE},
     {true, true, true, true}, 62.4},  // midpoint, powers
    {function::pow, false, 64, 0x22608654C4734D6D, 0x062E305DC44F2237,
     {0xF3E30FE1C7AD6D1A, 0xF3E30FE1C7AD6D1A, 0xF3E30FE1C7AD6D1A, 0xF3E30FE1C7AD6D1B},
     {true, true, true, true}, 17.4},  // midpoint, random
    {function::pow, false, 64, 0x2BB843D694AF34DC, 0x000000000000037C,
     {0xFFFFFFFFFFFFF9D7, 0xFFFFFFFFFFFFF9D7, 0xFFFFFFFFFFFFF9D7, 0xFFFFFFFFFFFFF9D8},
     {true, true, true, true}, 16.3},  // midpoint, random
    {function::pow, false, 64, 0x00000000000000D5, 0x0000000000000001,
     {0xFFFFFFFFFFFFFFD9, 0xFFFFFFFFFFFFFFD8, 0xFFFFFFFFFFFFFFD8, 0xFFFFFFFFFFFFFFD9},
     {true, true, true, true}, 12.9},  // multiple, small
    {function::pow, false, 64, 0x00000000000000B6, 0x8000000000000000,
     {0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA19, 0x0000000D7DA0FA1A},
     {true, true, true, true}, 11.5},  // multiple, small
    {function::pow, false, 64, 0xFFFFFFFFFFFFFFFE, 0x8000000000000000,
     {0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFF},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::pow, false, 64, 0x3FFFFFFFFFFFFFFF, 0x8000000000000000,
     {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFE, 0x7FFFFFFFFFFFFFFF},
     {true, true, true, true}, 64.0},  // multiple, powers
    {function::pow, false, 64, 0x0000000064CDCB10, 0x00005FDD455C54FF,
     {0xFFF758762A5C941E, 0xFFF758762A5C941E, 0xFFF758762A5C941E, 0xFFF758762A5C941F},
     {true, true, true, true}, 15.7},  // multiple, random
    {function::pow, false, 64, 0x0509FF430BB20206, 0x00015D2D6EE3F551,
     {0xFFFAA4804468832A, 0xFFFAA4804468832A, 0xFFFAA4804468832A, 0xFFFAA4804468832B},
     {true, true, true, true}, 14.9},  // multiple, random
    {function::expm1, false, 64, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x0000000000000800, 0x0000000000000800, 0x0000000000000801},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 64, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::expm1, false, 64, 0x0000000100000000, 0x0000000000000000,
     {0x0000000100000001, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 34.6},  // midpoint, powers
    {function::expm1, false, 64, 0x00000000FFFFFFFF, 0x0000000000000000,
     {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 32.3},  // midpoint, powers
    {function::expm1, false, 64, 0x000000010001EAE6, 0x0000000000000000,
     {0x000000010001EAE7, 0x000000010001EAE6, 0x000000010001EAE6, 0x000000010001EAE7},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::expm1, false, 64, 0x00000BF96BA50FB4, 0x0000000000000000,
     {0x00000BF96BECC0D7, 0x00000BF96BECC0D6, 0x00000BF96BECC0D6, 0x00000BF96BECC0D7},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::expm1, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, small
    {function::expm1, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::expm1, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, powers
    {function::expm1, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::expm1, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 65.0},  // multiple, random
    {function::expm1, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 63.0},  // multiple, random
    {function::log1p, false, 64, 0x0000000000000800, 0x0000000000000000,
     {0x0000000000000800, 0x00000000000007FF, 0x00000000000007FF, 0x0000000000000800},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 64, 0x00000000000007FF, 0x0000000000000000,
     {0x00000000000007FF, 0x00000000000007FE, 0x00000000000007FE, 0x00000000000007FF},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::log1p, false, 64, 0x0000000100000000, 0x0000000000000000,
     {0x0000000100000000, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x0000000100000000},
     {true, true, true, true}, 33.6},  // midpoint, powers
    {function::log1p, false, 64, 0x0000000100000001, 0x0000000000000000,
     {0x0000000100000000, 0x0000000100000000, 0x0000000100000000, 0x0000000100000001},
     {true, true, true, true}, 32.6},  // midpoint, powers
    {function::log1p, false, 64, 0x53865D79D3D1FBC2, 0x0000000000000000,
     {0x4849620F6B57241B, 0x4849620F6B57241B, 0x4849620F6B57241B, 0x4849620F6B57241C},
     {true, true, true, true}, 19.9},  // midpoint, random
    {function::log1p, false, 64, 0xAC38AC261D488B2E, 0x0000000000000000,
     {0x83B3D66807B6BD09, 0x83B3D66807B6BD09, 0x83B3D66807B6BD09, 0x83B3D66807B6BD0A},
     {true, true, true, true}, 17.2},  // midpoint, random
    {function::log1p, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.0},  // multiple, small
    {function::log1p, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, small
    {function::log1p, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.0},  // multiple, powers
    {function::log1p, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, powers
    {function::log1p, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 63.0},  // multiple, random
    {function::log1p, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 61.8},  // multiple, random
    {function::sinh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::sinh, false, 64, 0x3FFFFFFFFFFFFFFC, 0x0000000000000000,
     {0x40AB336742040795, 0x40AB336742040795, 0x40AB336742040795, 0x40AB336742040796},
     {true, true, true, true}, 6.4},  // midpoint, powers
    {function::sinh, false, 64, 0x3FFFFFFFFFFFFFFD, 0x0000000000000000,
     {0x40AB336742040797, 0x40AB336742040796, 0x40AB336742040796, 0x40AB336742040797},
     {true, true, true, true}, 5.7},  // midpoint, powers
    {function::sinh, false, 64, 0x597B20DC99B26B2B, 0x0000000000000000,
     {0x5B506E75D436B2FB, 0x5B506E75D436B2FA, 0x5B506E75D436B2FA, 0x5B506E75D436B2FB},
     {true, true, true, true}, 18.9},  // midpoint, random
    {function::sinh, false, 64, 0x152F801CD8B9992C, 0x0000000000000000,
     {0x1535B16E74C2DA1E, 0x1535B16E74C2DA1D, 0x1535B16E74C2DA1D, 0x1535B16E74C2DA1E},
     {true, true, true, true}, 18.0},  // midpoint, random
    {function::sinh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, small
    {function::sinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::sinh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, powers
    {function::sinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::sinh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 130.6},  // multiple, random
    {function::sinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::tanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::tanh, false, 64, 0x7FFFFFFFFFFFFFFF, 0x0000000000000000,
     {0x764D4F5D5A2BCD94, 0x764D4F5D5A2BCD93, 0x764D4F5D5A2BCD93, 0x764D4F5D5A2BCD94},
     {true, true, true, true}, 8.1},  // midpoint, powers
    {function::tanh, false, 64, 0xFFFFFFFFFFFFFFFC, 0x0000000000000000,
     {0xC2F7D5A8A79CA2AB, 0xC2F7D5A8A79CA2AA, 0xC2F7D5A8A79CA2AA, 0xC2F7D5A8A79CA2AB},
     {true, true, true, true}, 6.2},  // midpoint, powers
    {function::tanh, false, 64, 0x7D17786ED56E8E80, 0x0000000000000000,
     {0x7400B62ED4EBEC74, 0x7400B62ED4EBEC74, 0x7400B62ED4EBEC74, 0x7400B62ED4EBEC75},
     {true, true, true, true}, 16.0},  // midpoint, random
    {function::tanh, false, 64, 0x230B2C62346728F8, 0x0000000000000000,
     {0x22D38DE60219F3F2, 0x22D38DE60219F3F1, 0x22D38DE60219F3F1, 0x22D38DE60219F3F2},
     {true, true, true, true}, 15.0},  // midpoint, random
    {function::tanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::tanh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, small
    {function::tanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::tanh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, powers
    {function::tanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 126.6},  // multiple, random
    {function::tanh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 124.8},  // multiple, random
    {function::asinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::asinh, false, 64, 0x7FFFFFFFFFFFFFFB, 0x0000000000000000,
     {0x7B30B2BB1458264E, 0x7B30B2BB1458264E, 0x7B30B2BB1458264E, 0x7B30B2BB1458264F},
     {true, true, true, true}, 8.3},  // midpoint, powers
    {function::asinh, false, 64, 0x4000000000000006, 0x0000000000000000,
     {0x3F59F64733CC6DD7, 0x3F59F64733CC6DD7, 0x3F59F64733CC6DD7, 0x3F59F64733CC6DD8},
     {true, true, true, true}, 8.0},  // midpoint, powers
    {function::asinh, false, 64, 0x0C2674789FB2E943, 0x0000000000000000,
     {0x0C2549D289899E3A, 0x0C2549D289899E3A, 0x0C2549D289899E3A, 0x0C2549D289899E3B},
     {true, true, true, true}, 17.1},  // midpoint, random
    {function::asinh, false, 64, 0x51A25EB6947F4932, 0x0000000000000000,
     {0x504F7A3D4BDA380C, 0x504F7A3D4BDA380B, 0x504F7A3D4BDA380B, 0x504F7A3D4BDA380C},
     {true, true, true, true}, 14.9},  // midpoint, random
    {function::asinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, small
    {function::asinh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, small
    {function::asinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, powers
    {function::asinh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, powers
    {function::asinh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 127.6},  // multiple, random
    {function::asinh, false, 64, 0x0000000000000003, 0x0000000000000000,
     {0x0000000000000003, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 125.8},  // multiple, random
    {function::atanh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 1.0},  // midpoint, small
    {function::atanh, false, 64, 0x3FFFFFFFFFFFFFFE, 0x0000000000000000,
     {0x4162BBEA0451469A, 0x4162BBEA0451469A, 0x4162BBEA0451469A, 0x4162BBEA0451469B},
     {true, true, true, true}, 5.8},  // midpoint, powers
    {function::atanh, false, 64, 0x000FFFFFFFFFFFF8, 0x0000000000000000,
     {0x0010000005555551, 0x0010000005555550, 0x0010000005555550, 0x0010000005555551},
     {true, true, true, true}, 4.9},  // midpoint, powers
    {function::atanh, false, 64, 0xBA94B9B03B628489, 0x0000000000000000,
     {0xED1D7B3A65873F00, 0xED1D7B3A65873EFF, 0xED1D7B3A65873EFF, 0xED1D7B3A65873F00},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::atanh, false, 64, 0x7344333ECF61993C, 0x0000000000000000,
     {0x7C2AA32DAFD772CA, 0x7C2AA32DAFD772CA, 0x7C2AA32DAFD772CA, 0x7C2AA32DAFD772CB},
     {true, true, true, true}, 15.1},  // midpoint, random
    {function::atanh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, small
    {function::atanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, small
    {function::atanh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, powers
    {function::atanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, powers
    {function::atanh, false, 64, 0x0000000000000001, 0x0000000000000000,
     {0x0000000000000001, 0x0000000000000001, 0x0000000000000001, 0x0000000000000002},
     {true, true, true, true}, 129.6},  // multiple, random
    {function::atanh, false, 64, 0x0000000000000002, 0x0000000000000000,
     {0x0000000000000002, 0x0000000000000002, 0x0000000000000002, 0x0000000000000003},
     {true, true, true, true}, 126.6},  // multiple, random
};
// clang-format on

}  // namespace format_hard_cases
