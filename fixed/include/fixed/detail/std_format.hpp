#pragma once

// <format> where the standard library has it, and FIXEDPOINT_HAS_STD_FORMAT 1 then, 0 otherwise.
// GCC 12's library has no <format>; LLVM's libc++ 16 has one without __cpp_lib_format, complete
// enough for a formatter of numbers, but leaves its contents out unless its format is enabled
// (-fexperimental-library), and defines _LIBCPP_HAS_NO_INCOMPLETE_FORMAT then.

#include <version>

#if __has_include(<format>)
#include <format>
#endif

#if defined(__cpp_lib_format)
#define FIXEDPOINT_HAS_STD_FORMAT 1
#elif defined(_LIBCPP_VERSION) && !defined(_LIBCPP_HAS_NO_INCOMPLETE_FORMAT) && __has_include(<format>)
#define FIXEDPOINT_HAS_STD_FORMAT 1
#else
#define FIXEDPOINT_HAS_STD_FORMAT 0
#endif
