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
};
// clang-format on

}  // namespace format_hard_cases
