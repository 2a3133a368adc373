// The timed passes of one elementary function (elementary_kernels.hpp), compiled once per function
// of the list with PERF_ELEMENTARY_INDEX, its index there.

#include <cstddef>
#include <cstdint>

#include "bench/register_barrier.hpp"
#include "dependency_chain.hpp"
#include "double_conversions.hpp"
#include "elementary_kernels.hpp"
#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "support/elementary_function_forms.hpp"

#ifdef FIXEDPOINT_PERF_LIBFIXMATH
#include <libfixmath/fix16.h>
#endif

#ifndef PERF_ELEMENTARY_INDEX
#error "compiled once per elementary function, with PERF_ELEMENTARY_INDEX its index in the list"
#endif

namespace perf {
namespace {

using fixedpoint::long_fixed;
using test_support::elementary_function;

constexpr std::size_t index = PERF_ELEMENTARY_INDEX;
// The index becomes the enumerator of the same value, so the enumerators must follow the order of
// the list.
constexpr elementary_function function = static_cast<elementary_function>(index);
static_assert(index < std::size(test_support::elementary_functions));

std::int64_t long_fixed_call(std::int64_t a, std::int64_t b) noexcept {
  // As a constant, the function pointer is known at compile time, so the compiler can call its
  // target directly or inline it instead of timing an indirect call.
  constexpr auto plain = test_support::forms(function).plain;
  return fixedpoint::to_raw(plain(long_fixed::from_raw(a), long_fixed::from_raw(b)));
}

std::int64_t glibc_call(std::int64_t a, std::int64_t b) noexcept {
  // Both conversions belong to the timed call. A NaN or out-of-range result still becomes a
  // defined integer, since from_double saturates.
  constexpr auto libm = test_support::descriptor(function).libm_double;
  return from_double(libm(to_double(a), to_double(b)));
}

// libfixmath's function of the same meaning, or null.
constexpr std::int32_t (*libfixmath_function())(std::int32_t, std::int32_t) {
#ifdef FIXEDPOINT_PERF_LIBFIXMATH
  using enum elementary_function;
  // The using-declaration above makes labels such as sqrt name enumerators here, not the math
  // functions. Each lambda captures nothing and so converts to a plain function pointer; the unary
  // ones drop their second argument to share one signature.
  switch (function) {
    case sqrt:
      return [](std::int32_t a, std::int32_t) { return fix16_sqrt(a); };
    case sin:
      return [](std::int32_t a, std::int32_t) { return fix16_sin(a); };
    case cos:
      return [](std::int32_t a, std::int32_t) { return fix16_cos(a); };
    case tan:
      return [](std::int32_t a, std::int32_t) { return fix16_tan(a); };
    case asin:
      return [](std::int32_t a, std::int32_t) { return fix16_asin(a); };
    case acos:
      return [](std::int32_t a, std::int32_t) { return fix16_acos(a); };
    case atan:
      return [](std::int32_t a, std::int32_t) { return fix16_atan(a); };
    case atan2:
      return [](std::int32_t a, std::int32_t b) { return fix16_atan2(a, b); };
    case exp:
      return [](std::int32_t a, std::int32_t) { return fix16_exp(a); };
    case log:
      return [](std::int32_t a, std::int32_t) { return fix16_log(a); };
    case log2:
      return [](std::int32_t a, std::int32_t) { return fix16_log2(a); };
    default:
      break;
  }
#endif
  return nullptr;
}

constexpr auto libfixmath = libfixmath_function();
// Through a parameter: GCC warns of a comparison of a lambda's address with null.
constexpr bool has_libfixmath = [](auto f) { return f != nullptr; }(libfixmath);

template <class Value, auto call>
std::int64_t throughput(const Value* first, const Value* second, std::size_t count) noexcept {
  // No call uses an earlier result, which leaves the processor free to overlap them. The braces
  // widen a 32-bit result to 64 bits, so one consume type serves both formats.
  for (std::size_t i = 0; i < count; ++i) bench::consume(std::int64_t{call(first[i], second[i])});
  return 0;
}

template <class Value, auto call>
std::int64_t latency(const Value* first, const Value* second, std::size_t count) noexcept {
  const Value zero = hidden_zero<Value>();
  // Each pass starts a new chain: the first link ORs in 0 and the argument is first[0] itself.
  Value previous = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // With argument 0x18000, previous result 5 and zero 0, the link gives 0x18000 | (5 & 0) =
    // 0x18000. The cast brings the result back to the argument's type for the next link.
    previous = static_cast<Value>(call(chained(first[i], previous, zero), second[i]));
  }
  // Returning the last result keeps the whole chain needed, as every link feeds the next and the
  // caller keeps this value.
  return previous;
}

std::int32_t libfixmath_call(std::int32_t a, std::int32_t b) noexcept {
  // A named function can be a template argument of the passes whether or not the pointer is null.
  // The other branch only gives it a valid body; no pass is installed for it then.
  if constexpr (has_libfixmath) {
    return libfixmath(a, b);
  } else {
    static_cast<void>(b);
    return a;
  }
}

}  // namespace

template <>
elementary_kernels elementary_kernels_of<index>() noexcept {
  // The values are matched to the members by position. The first four share one type, so a changed
  // order would still compile and time the wrong pass under a name.
  elementary_kernels k{throughput<std::int64_t, long_fixed_call>,
                       latency<std::int64_t, long_fixed_call>,
                       throughput<std::int64_t, glibc_call>,
                       latency<std::int64_t, glibc_call>,
                       nullptr,
                       nullptr,
                       libfixmath};
  // Both passes are set together or both stay null, and register_elementary_passes skips a null
  // pass.
  if constexpr (has_libfixmath) {
    k.libfixmath_throughput = throughput<std::int32_t, libfixmath_call>;
    k.libfixmath_latency = latency<std::int32_t, libfixmath_call>;
  }
  return k;
}

}  // namespace perf
