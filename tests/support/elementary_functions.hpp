#pragma once

// The elementary functions of long_fixed, listed once. The unit tables, the oracle tests, the
// case writer and its replay, the fuzzers and the perf rows take the functions from here: their
// names, their arity, their family, their domain, the C library's function beside them and the
// arguments the perf suite draws; their plain and checked forms from
// elementary_function_forms.hpp, made from the same lines. This header uses none of the
// project's code, so that the oracles can include it.
//
// One line a function, in its family's list:
//
//   X(family, name, arity, formats, domain, libm, perf_first, perf_second)
//
//   family       roots, circular, inverse_circular or exponential: which oracle
//                model decides it and which tests group it (the replay runs one test a family)
//   name         fixedpoint::name is the plain form and fixedpoint::checked_name the checked one;
//                the name is also the kind of its lines in the oracle case file and the name of
//                its oracle stream, so renaming a function changes its cases
//   arity        1, or 2 for f(a, b)
//   formats      every_format: fixedpoint::name exists for every fixed_point format whose values
//                embed in Q32.32 and for long_fixed, in every rounding mode too (name(x, mode));
//                long_fixed_alone: for long_fixed alone (and q32_32, forwarded to it), rounded to
//                nearest
//   domain       where the checked form can have a value: whole_line, non_negative, positive,
//                unit_interval, above_minus_one, at_least_one or open_unit_interval (of the
//                first argument;
//                pow's rules are its model's)
//   libm         the C library's function of the same meaning, which the fuzzers and the perf
//                suite compare with on long double and double: std::name where <cmath> has it,
//                else one written in namespace test_support::libm_equivalent below
//   perf_first   the arguments the perf suite times, for the first argument and the second
//   perf_second  (no_argument for a unary function of a family timed by elementary_benchmarks)
//
// To add a function f:
//   1. its header under fixed/include/fixed/elementary/, with fixedpoint::f and
//      fixedpoint::checked_f, included by fixed/elementary.hpp;
//   2. its oracle under tests/oracle/: its expected result in its family's model (the switch of
//      elementary_model.cpp or circular_model.cpp, which expected() dispatches to) and its
//      random arguments in its family's generator (elementary_inputs.cpp, circular_inputs.cpp);
//   3. one line below, in its family's list. The oracle tests (eight shards named after it, its
//      cases from the stream of its name), the case writer and the replay (a kind of its name),
//      the elementary hard-case search (the exponential family), the unit tables, the fuzzers'
//      agreement of the plain and checked forms and the perf rows then take it up.
// A new family is a new list here, joined into FIXEDPOINT_ELEMENTARY_FUNCTIONS, a value of
// function_family and its case in the switches on the family (the compiler names each one:
// expected(), random_arguments(), the perf suite's choice of file), and an OracleReplay test and
// an oracle test suite of its own.

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

// clang-format off
#define FIXEDPOINT_ROOT_FUNCTIONS(X)                                                                                 \
  X(roots, sqrt,  1, every_format,     non_negative, std::sqrt,  positive_binades(-16, 14), no_argument())           \
  X(roots, cbrt,  1, every_format,     whole_line,   std::cbrt,  signed_binades(-16, 14),   no_argument())           \
  X(roots, hypot, 2, every_format,     whole_line,   std::hypot, signed_binades(-16, 14),   signed_binades(-16, 14)) \
  X(roots, rsqrt, 1, every_format,     positive,     libm_equivalent::rsqrt, positive_binades(-16, 14), no_argument())

#define FIXEDPOINT_CIRCULAR_FUNCTIONS(X)                                                                              \
  X(circular, sin, 1, every_format,     whole_line, std::sin, signed_binades(-16, 14), no_argument())                 \
  X(circular, cos, 1, every_format,     whole_line, std::cos, signed_binades(-16, 14), no_argument())                 \
  X(circular, tan, 1, every_format,     whole_line, std::tan, signed_binades(-16, 14), no_argument())                 \
  X(circular, sinpi, 1, every_format,     whole_line, libm_equivalent::sinpi, signed_binades(-16, 14), no_argument()) \
  X(circular, cospi, 1, every_format,     whole_line, libm_equivalent::cospi, signed_binades(-16, 14), no_argument())

#define FIXEDPOINT_INVERSE_CIRCULAR_FUNCTIONS(X)                                                                     \
  X(inverse_circular, asin,  1, every_format,     unit_interval, std::asin,  unit_interval(),        no_argument())  \
  X(inverse_circular, acos,  1, every_format,     unit_interval, std::acos,  unit_interval(),        no_argument())  \
  X(inverse_circular, atan,  1, every_format,     whole_line,    std::atan,  signed_binades(-16, 14), no_argument()) \
  X(inverse_circular, atan2, 2, every_format,     whole_line,    std::atan2, signed_binades(-16, 14),                \
    signed_binades(-16, 14))

#define FIXEDPOINT_EXPONENTIAL_FUNCTIONS(X)                                                                         \
  X(exponential, exp,   1, every_format,     whole_line, std::exp,   uniform(-10.0, 10.0),     no_argument())       \
  X(exponential, exp2,  1, every_format,     whole_line, std::exp2,  uniform(-15.0, 14.9),     no_argument())       \
  X(exponential, log,   1, every_format,     positive,   std::log,   log_uniform(-16.0, 14.9), no_argument())       \
  X(exponential, log2,  1, every_format,     positive,   std::log2,  log_uniform(-16.0, 14.9), no_argument())       \
  X(exponential, log10, 1, every_format,     positive,   std::log10, log_uniform(-16.0, 14.9), no_argument())       \
  X(exponential, pow,   2, every_format,     whole_line, std::pow,   log_uniform(-4.0, 4.0),   uniform(-3.5, 3.5))  \
  X(exponential, exp10, 1, every_format,     whole_line, libm_equivalent::exp10, uniform(-4.5, 4.5), no_argument()) \
  X(exponential, expm1, 1, every_format,     whole_line, std::expm1, signed_binades(-16, 3),  no_argument())        \
  X(exponential, log1p, 1, every_format,     above_minus_one, std::log1p, signed_binades(-16, -1), no_argument())

// The hyperbolic functions, decided by the exponential family's bracketing model.
#define FIXEDPOINT_HYPERBOLIC_FUNCTIONS(X)                                                                     \
  X(exponential, sinh,  1, every_format,     whole_line, std::sinh,  signed_binades(-16, 3),  no_argument())   \
  X(exponential, cosh,  1, every_format,     whole_line, std::cosh,  signed_binades(-16, 3),  no_argument())   \
  X(exponential, tanh,  1, every_format,     whole_line, std::tanh,  signed_binades(-16, 3),  no_argument())   \
  X(exponential, asinh, 1, every_format,     whole_line, std::asinh, signed_binades(-16, 14), no_argument())   \
  X(exponential, acosh, 1, every_format,     at_least_one, std::acosh, positive_binades(0, 14), no_argument()) \
  X(exponential, atanh, 1, every_format,     open_unit_interval, std::atanh, signed_binades(-16, -1), no_argument())
// clang-format on

#define FIXEDPOINT_ELEMENTARY_FUNCTIONS(X) \
  FIXEDPOINT_ROOT_FUNCTIONS(X)             \
  FIXEDPOINT_CIRCULAR_FUNCTIONS(X)         \
  FIXEDPOINT_INVERSE_CIRCULAR_FUNCTIONS(X) \
  FIXEDPOINT_EXPONENTIAL_FUNCTIONS(X)      \
  FIXEDPOINT_HYPERBOLIC_FUNCTIONS(X)

// The enumerator of a line, for the enumerations made from the lists.
#define FIXEDPOINT_FUNCTION_ENUMERATOR(family, name, ...) name,

namespace test_support {

enum class elementary_function { FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FUNCTION_ENUMERATOR) };

// exponential: exp, exp2, the logarithms and pow, decided by the bracketing model.
enum class function_family { roots, circular, inverse_circular, exponential };

// Which formats and rounding modes a function has (the column formats of the list).
enum class function_formats { every_format, long_fixed_alone };

// above_minus_one: x > -1; at_least_one: x >= 1; open_unit_interval: -1 < x < 1.
enum class argument_domain {
  whole_line,
  non_negative,
  positive,
  unit_interval,
  above_minus_one,
  at_least_one,
  open_unit_interval
};

// How the perf suite (perf/elementary_arguments.cpp) draws one argument: values with 16 fraction
// bits (exact in Q16.16, double and long_fixed). uniform and log_uniform (2^u for a uniform u)
// over [low, high]; positive_binades and signed_binades (2^e times a 16-bit mantissa in [1, 2), e
// uniform over [low, high), with a random sign for the second); and the multiples of 2^-16 in
// [-1, 1].
struct perf_argument {
  enum class draw { none, uniform, log_uniform, positive_binades, signed_binades, unit_interval };
  draw kind = draw::none;
  double low = 0;
  double high = 0;
};
constexpr perf_argument no_argument() {
  return {};
}
constexpr perf_argument uniform(double low, double high) {
  return {perf_argument::draw::uniform, low, high};
}
constexpr perf_argument log_uniform(double low, double high) {
  return {perf_argument::draw::log_uniform, low, high};
}
constexpr perf_argument positive_binades(int low, int high) {
  return {perf_argument::draw::positive_binades, static_cast<double>(low),
          static_cast<double>(high)};
}
constexpr perf_argument signed_binades(int low, int high) {
  return {perf_argument::draw::signed_binades, static_cast<double>(low), static_cast<double>(high)};
}
constexpr perf_argument unit_interval() {
  return {perf_argument::draw::unit_interval, -1.0, 1.0};
}

struct elementary_descriptor {
  elementary_function function;
  std::string_view name;
  int arity;
  function_formats formats;
  function_family family;
  argument_domain domain;
  double (*libm_double)(double, double);
  long double (*libm_long_double)(long double, long double);
  std::array<perf_argument, 2> perf_arguments;

  constexpr bool is_binary() const { return arity == 2; }
  constexpr bool has_every_format() const { return formats == function_formats::every_format; }
};

// The C library's equivalents of the functions that <cmath> does not have.
namespace libm_equivalent {
template <class T>
T exp10(T x) {
  return std::pow(T{10}, x);
}
// sin(pi x) and cos(pi x), with x reduced modulo 2 first (exact in floating point), as a user
// without sinpi would.
template <class T>
T sinpi(T x) {
  return std::sin(std::acos(T{-1}) * std::fmod(x, T{2}));
}
template <class T>
T cospi(T x) {
  return std::cos(std::acos(T{-1}) * std::fmod(x, T{2}));
}
template <class T>
T rsqrt(T x) {
  return T{1} / std::sqrt(x);
}
}  // namespace libm_equivalent

namespace detail {

// f(a) or f(a, b) by the arity.
template <int Arity, class Function, class Argument>
constexpr auto call_with_arity(Function f, Argument a, Argument b) {
  static_assert(Arity == 1 || Arity == 2);
  if constexpr (Arity == 1) {
    static_cast<void>(b);
    return f(a);
  } else {
    return f(a, b);
  }
}

}  // namespace detail

#define FIXEDPOINT_FUNCTION_DESCRIPTOR(family_name, name, arity, formats_name, domain_name, libm, \
                                       first, second)                                             \
  elementary_descriptor{                                                                          \
      elementary_function::name,                                                                  \
      #name,                                                                                      \
      arity,                                                                                      \
      function_formats::formats_name,                                                             \
      function_family::family_name,                                                               \
      argument_domain::domain_name,                                                               \
      [](double a, double b) {                                                                    \
        return detail::call_with_arity<arity>([](auto... v) { return libm(v...); }, a, b);        \
      },                                                                                          \
      [](long double a, long double b) {                                                          \
        return detail::call_with_arity<arity>([](auto... v) { return libm(v...); }, a, b);        \
      },                                                                                          \
      {first, second}},

inline constexpr elementary_descriptor elementary_functions[] = {
    FIXEDPOINT_ELEMENTARY_FUNCTIONS(FIXEDPOINT_FUNCTION_DESCRIPTOR)};

#undef FIXEDPOINT_FUNCTION_DESCRIPTOR

constexpr const elementary_descriptor& descriptor(elementary_function f) {
  return elementary_functions[static_cast<std::size_t>(f)];
}
constexpr std::string_view name_of(elementary_function f) {
  return descriptor(f).name;
}
constexpr bool is_binary(elementary_function f) {
  return descriptor(f).is_binary();
}
constexpr bool has_every_format(elementary_function f) {
  return descriptor(f).has_every_format();
}

// The functions of one family, in the list's order.
template <function_family Family>
constexpr auto functions_of() {
  constexpr std::size_t count = [] {
    std::size_t n = 0;
    for (const elementary_descriptor& d : elementary_functions) n += d.family == Family ? 1 : 0;
    return n;
  }();
  std::array<elementary_function, count> members{};
  std::size_t next = 0;
  for (const elementary_descriptor& d : elementary_functions) {
    if (d.family == Family) members[next++] = d.function;
  }
  return members;
}

static_assert([] {
  for (std::size_t i = 0; i < std::size(elementary_functions); ++i) {
    if (static_cast<std::size_t>(elementary_functions[i].function) != i) return false;
  }
  return true;
}());

}  // namespace test_support
