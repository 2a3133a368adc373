#pragma once

// What the compiler and the target offer that the core adapts to, tested in one place: a 128-bit
// integer type and the format of long double, both known to the preprocessor, so that code that
// must not even mention a missing type can test the macros (other code tests the constants); and
// the attribute of a cold function.

#include <cfloat>

#ifdef __SIZEOF_INT128__
#define FIXEDPOINT_HAS_INT128 1
#else
#define FIXEDPOINT_HAS_INT128 0
#endif

// The x87 80-bit format: a 64-bit significand with an explicit leading bit, 15 exponent bits.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
#define FIXEDPOINT_LONG_DOUBLE_IS_X87 1
#else
#define FIXEDPOINT_LONG_DOUBLE_IS_X87 0
#endif

// A function that is seldom called, kept out of line so that its callers' common paths stay
// small (the wide attempts of the elementary functions), and one that is inlined wherever it is
// called, where the compiler's estimate of its size would keep it out of line (the steps of the
// one-limb attempts).
#if defined(__GNUC__) || defined(__clang__)
#define FIXEDPOINT_COLD [[gnu::cold, gnu::noinline]]
#define FIXEDPOINT_INLINE [[gnu::always_inline]] inline
#elif defined(_MSC_VER)
#define FIXEDPOINT_COLD __declspec(noinline)
#define FIXEDPOINT_INLINE __forceinline
#else
#define FIXEDPOINT_COLD
#define FIXEDPOINT_INLINE inline
#endif

namespace fixedpoint::detail {

inline constexpr bool has_int128 = FIXEDPOINT_HAS_INT128 == 1;

#if FIXEDPOINT_HAS_INT128
__extension__ using native_int128 = __int128;
__extension__ using native_uint128 = unsigned __int128;
#endif

// The layouts of long double that the conversions decode.
enum class long_double_format {
  binary64,      // long double is double (32-bit Arm, among others)
  x87_extended,  // x86 and x86-64
  binary128,     // aarch64, s390x and others with IEEE quadruple precision
};

inline constexpr long_double_format long_double_layout =
    FIXEDPOINT_LONG_DOUBLE_IS_X87 ? long_double_format::x87_extended
    : LDBL_MANT_DIG == 113        ? long_double_format::binary128
                                  : long_double_format::binary64;

static_assert(LDBL_MANT_DIG == 53 || LDBL_MANT_DIG == 113 || FIXEDPOINT_LONG_DOUBLE_IS_X87,
              "long double is neither double, the x87 format nor IEEE binary128");

}  // namespace fixedpoint::detail
