// The fixed-point template's operators on Q16.16 and Q32.32 against native integer code of the
// same meaning (the same rounding, the same wrap, the same outcome of a zero divisor and of any
// shift count), and Q16.16's * / sqrt and decimal text against libfixmath's fix16 functions (the
// text with five decimals, libfixmath's most; read back from the texts libfixmath writes). Each
// iteration runs over the 1024 prepared operands.
//
// The rows register themselves when the program starts, so they come first in the table.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numeric>
#include <string>
#include <type_traits>

#ifdef FIXEDPOINT_PERF_LIBFIXMATH
#include <libfixmath/fix16.h>
#endif

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_chars.hpp"
#include "fixed/fixed_point_interpolation.hpp"
#include "fixed/fixed_point_remainder.hpp"
#include "fixed/fixed_point_rounding_to_integer.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "operands.hpp"
#include "operation_timing.hpp"

namespace perf {
namespace {

using fixedpoint::q16_16;
using fixedpoint::q32_32;

// Q16.16 operands of magnitudes log-uniform over [2^-9, 2^7], so that most products and
// quotients stay in range; Q32.32 ones over [2^-16, 2^16], as the long_fixed rows have them.
operand_array<std::int32_t> q16_16_raw_values(std::uint64_t seed) {
  const operand_array<double> values = log_uniform_doubles(seed);
  operand_array<std::int32_t> raw{};
  for (std::size_t index = 0; index < operand_count; ++index) {
    const double magnitude = std::sqrt(std::fabs(values[index])) / 2;
    raw[index] = static_cast<std::int32_t>(
        std::lround(std::ldexp(std::copysign(magnitude, values[index]), 16)));
  }
  return raw;
}

template <class Fixed>
struct operand_set {
  using storage = typename Fixed::storage_type;
  operand_array<storage> raw_left{};
  operand_array<storage> raw_right{};
  operand_array<Fixed> left{};
  operand_array<Fixed> right{};
  operand_array<std::int16_t> counts = shift_counts(3);

  operand_set() {
    if constexpr (std::is_same_v<storage, std::int32_t>) {
      raw_left = q16_16_raw_values(1);
      raw_right = q16_16_raw_values(2);
    } else {
      raw_left = log_uniform_raw_values(1);
      raw_right = log_uniform_raw_values(2);
    }
    for (std::size_t index = 0; index < operand_count; ++index) {
      left[index] = Fixed::from_raw(raw_left[index]);
      right[index] = Fixed::from_raw(raw_right[index]);
    }
  }
};

template <class Fixed>
const operand_set<Fixed>& operands() {
  static const operand_set<Fixed> set;
  return set;
}

// The native code of the operators' meaning, on the storage integer S with F fraction bits and
// a product type Wide of twice its width.
template <class S, int F, class Wide>
struct native {
  using unsigned_storage = std::make_unsigned_t<S>;
  static constexpr int width = std::numeric_limits<unsigned_storage>::digits;

  static S add(S a, S b) {
    return static_cast<S>(static_cast<unsigned_storage>(a) + static_cast<unsigned_storage>(b));
  }
  static S subtract(S a, S b) {
    return static_cast<S>(static_cast<unsigned_storage>(a) - static_cast<unsigned_storage>(b));
  }
  // The product rounded to nearest, ties to even: the bias one half less one unit, plus the
  // last kept bit, then the cut toward minus infinity.
  static S multiply(S a, S b) {
    const Wide product = Wide{a} * Wide{b};
    const Wide bias = (Wide{1} << (F - 1)) - 1 + ((product >> F) & 1);
    return static_cast<S>((product + bias) >> F);
  }
  // The quotient rounded to nearest, ties to even; a zero divisor gives the bound of the
  // dividend's sign, 0 for 0 / 0.
  static S divide(S a, S b) {
    if (b == 0) {
      return a > 0 ? std::numeric_limits<S>::max() : a < 0 ? std::numeric_limits<S>::min() : S{0};
    }
    const Wide dividend = Wide{a} * (Wide{1} << F);
    Wide quotient = dividend / b;
    const Wide rest = dividend % b;
    const Wide twice_rest = rest < 0 ? -2 * rest : 2 * rest;
    const Wide divisor = b < 0 ? -Wide{b} : Wide{b};
    if (twice_rest > divisor || (twice_rest == divisor && (quotient & 1) != 0)) {
      quotient += (dividend < 0) != (b < 0) ? -1 : 1;
    }
    return static_cast<S>(quotient);
  }
  // v * 2^n modulo 2^W, floor(v / 2^n) for a negative n; 0 (or -1 unit) beyond the width.
  static S shift_left(S v, int n) {
    if (n >= width) return 0;
    if (n <= -width) return v < 0 ? S{-1} : S{0};
    if (n >= 0) return static_cast<S>(static_cast<unsigned_storage>(v) << n);
    return static_cast<S>(v >> -n);
  }
  static S shift_right(S v, int n) {
    if (n >= width) return v < 0 ? S{-1} : S{0};
    if (n <= -width) return 0;
    if (n >= 0) return static_cast<S>(v >> n);
    return static_cast<S>(static_cast<unsigned_storage>(v) << -n);
  }
};

#if defined(__SIZEOF_INT128__)
__extension__ using int128 = __int128;
#else
using int128 = void;  // no native code of twice 64 bits: the Q32.32 * and / rows are left out
#endif

// Registers name/fixed_point and name/native_name with the row for them.
template <class Subject, class Native>
void add_row(const std::string& operation, const std::string& name, const std::string& native_label,
             double target, Subject subject, Native native_timing,
             const std::string& native_name = "native") {
  add_labelled_pair(operation, name, "fixed_point", native_name, native_label, target, subject,
                    native_timing);
}

template <class Fixed, class FixedOperation, class NativeOperation>
void add_binary_row(const std::string& format, const std::string& operation,
                    const std::string& name, const std::string& native_label, double target,
                    FixedOperation fixed_operation, NativeOperation native_operation,
                    const std::string& native_name = "native") {
  add_row(
      format + " " + operation, format + "_" + name, native_label, target,
      [fixed_operation](benchmark::State& state) {
        time_binary(state, operands<Fixed>().left, operands<Fixed>().right, fixed_operation);
      },
      [native_operation](benchmark::State& state) {
        time_binary(state, operands<Fixed>().raw_left, operands<Fixed>().raw_right,
                    native_operation);
      },
      native_name);
}

template <class Fixed, class FixedOperation, class NativeOperation>
void add_shift_row(const std::string& format, const std::string& operation, const std::string& name,
                   const std::string& native_label, FixedOperation fixed_operation,
                   NativeOperation native_operation) {
  add_row(
      format + " " + operation, format + "_" + name, native_label, 1.10,
      [fixed_operation](benchmark::State& state) {
        time_shift(state, operands<Fixed>().left, operands<Fixed>().counts, fixed_operation);
      },
      [native_operation](benchmark::State& state) {
        time_shift(state, operands<Fixed>().raw_left, operands<Fixed>().counts, native_operation);
      });
}

// + - * / << >> and the comparisons of one format against the same on its storage integer.
template <class Fixed, class Wide>
void add_operator_rows(const std::string& format, const std::string& storage_label,
                       const std::string& wide_label) {
  using S = typename Fixed::storage_type;
  using code = native<S, Fixed::fraction_bits, Wide>;
  add_binary_row<Fixed>(
      format, "+", "add", storage_label, 1.10, [](Fixed a, Fixed b) { return (a + b).raw(); },
      [](S a, S b) { return code::add(a, b); });
  add_binary_row<Fixed>(
      format, "-", "subtract", storage_label, 1.10, [](Fixed a, Fixed b) { return (a - b).raw(); },
      [](S a, S b) { return code::subtract(a, b); });
  if constexpr (!std::is_void_v<Wide>) {
    add_binary_row<Fixed>(
        format, "* (to nearest even)", "multiply", wide_label + ", to nearest even", 1.10,
        [](Fixed a, Fixed b) { return (a * b).raw(); },
        [](S a, S b) { return code::multiply(a, b); });
    add_binary_row<Fixed>(
        format, "/ (to nearest even)", "divide", wide_label + " /, to nearest even", 1.10,
        [](Fixed a, Fixed b) { return (a / b).raw(); },
        [](S a, S b) { return code::divide(a, b); });
  }
  add_shift_row<Fixed>(
      format, "<< n, n in 0..31", "shift_left", storage_label + ", any count",
      [](Fixed v, std::int16_t n) { return (v << n).raw(); },
      [](S v, std::int16_t n) { return code::shift_left(v, n); });
  add_shift_row<Fixed>(
      format, ">> n, n in 0..31", "shift_right", storage_label + ", any count",
      [](Fixed v, std::int16_t n) { return (v >> n).raw(); },
      [](S v, std::int16_t n) { return code::shift_right(v, n); });
  const auto comparison = [&](const std::string& operation, const std::string& name, auto compare) {
    add_binary_row<Fixed>(
        format, operation, name, storage_label, 1.10,
        [compare](Fixed a, Fixed b) { return int{compare(a, b)}; },
        [compare](S a, S b) { return int{compare(a, b)}; });
  };
  comparison("<", "less", [](auto a, auto b) { return a < b; });
  comparison("<=", "less_equal", [](auto a, auto b) { return a <= b; });
  comparison(">", "greater", [](auto a, auto b) { return a > b; });
  comparison(">=", "greater_equal", [](auto a, auto b) { return a >= b; });
  comparison("==", "equal", [](auto a, auto b) { return a == b; });
  comparison("!=", "not_equal", [](auto a, auto b) { return a != b; });
}

// floor, ceil, % and midpoint of one format against the same on its storage integer: a mask, a
// mask after a bias with the saturation at the top, the integer % with its zero divisor and its
// lowest() % -1 made defined as fmod's, and std::midpoint.
template <class Fixed>
void add_everyday_rows(const std::string& format, const std::string& storage_label) {
  using S = typename Fixed::storage_type;
  constexpr S below_one = static_cast<S>((S{1} << Fixed::fraction_bits) - 1);
  constexpr S largest_floor = std::numeric_limits<S>::max() & static_cast<S>(~below_one);
  const auto add_unary_row = [&](const std::string& operation, const std::string& name,
                                 const std::string& native_label, auto fixed_operation,
                                 auto native_operation) {
    add_row(
        format + " " + operation, format + "_" + name, storage_label + native_label, 1.10,
        [fixed_operation](benchmark::State& state) {
          time_unary(state, operands<Fixed>().left, fixed_operation);
        },
        [native_operation](benchmark::State& state) {
          time_unary(state, operands<Fixed>().raw_left, native_operation);
        });
  };
  add_unary_row(
      "floor", "floor", " & mask", [](Fixed v) { return floor(v).raw(); },
      [](S v) { return static_cast<S>(v & static_cast<S>(~below_one)); });
  add_unary_row(
      "ceil", "ceil", " + bias & mask, saturated", [](Fixed v) { return ceil(v).raw(); },
      [](S v) {
        if (v > largest_floor) return std::numeric_limits<S>::max();
        return static_cast<S>((v + below_one) & static_cast<S>(~below_one));
      });
  add_binary_row<Fixed>(
      format, "% (fmod)", "remainder", storage_label + " %", 1.10,
      [](Fixed a, Fixed b) { return (a % b).raw(); },
      [](S a, S b) { return b == 0    ? a
                            : b == -1 ? S{0}
                                      : static_cast<S>(a % b); });
  add_binary_row<Fixed>(
      format, "midpoint", "midpoint", "std::midpoint on " + storage_label, 1.10,
      [](Fixed a, Fixed b) { return midpoint(a, b).raw(); },
      [](S a, S b) { return std::midpoint(a, b); });
}

#ifdef FIXEDPOINT_PERF_LIBFIXMATH
// A row of the fixed_point benchmark registered under name against libfixmath's function, timed
// as name/libfixmath.
template <class Timing>
void add_libfixmath_row(const std::string& operation, const std::string& name,
                        const std::string& function, Timing timing) {
  const std::string peer_name = name + "/libfixmath";
  benchmark::RegisterBenchmark(peer_name.c_str(), timing);
  add_comparison(
      {"q16_16 " + operation, name + "/fixed_point", peer_name, "libfixmath " + function, 1.0});
}

// Q16.16 square roots: the magnitudes of the left operands.
const operand_array<q16_16>& q16_16_roots_operands() {
  static const operand_array<q16_16> values = [] {
    operand_array<q16_16> magnitudes{};
    for (std::size_t index = 0; index < operand_count; ++index) {
      const std::int32_t raw = operands<q16_16>().raw_left[index];
      magnitudes[index] = q16_16::from_raw(raw < 0 ? -raw : raw);
    }
    return magnitudes;
  }();
  return values;
}

// The texts fix16_to_str writes with five decimals for the left operands, each ended by a 0 byte
// for fix16_from_str, and where each one starts.
struct q16_16_texts {
  std::string characters;
  std::array<std::size_t, operand_count + 1> starts{};

  q16_16_texts() {
    for (std::size_t index = 0; index < operand_count; ++index) {
      std::array<char, 16> text{};
      fix16_to_str(operands<q16_16>().raw_left[index], text.data(), 5);
      characters.append(text.data(), std::strlen(text.data()) + 1);
      starts[index + 1] = characters.size();
    }
  }
};

const q16_16_texts& texts() {
  static const q16_16_texts set;
  return set;
}

template <class Reading>
void time_q16_16_reading(benchmark::State& state, Reading read) {
  const q16_16_texts& set = texts();
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index) {
      // The 0 byte is not part of the number.
      bench::consume(read(set.characters.data() + set.starts[index],
                          set.characters.data() + set.starts[index + 1] - 1));
    }
  }
  count_operations(state);
}

void add_libfixmath_text_rows() {
  benchmark::RegisterBenchmark("q16_16_to_chars/fixed_point", [](benchmark::State& state) {
    time_unary(state, operands<q16_16>().left, [](q16_16 v) {
      std::array<char, 16> text{};
      return static_cast<std::int64_t>(
          fixedpoint::to_chars(text.data(), text.data() + text.size(), v, 5).ptr - text.data());
    });
  });
  add_libfixmath_row("to_chars, 5 decimals, against fix16_to_str", "q16_16_to_chars",
                     "fix16_to_str", [](benchmark::State& state) {
                       time_unary(state, operands<q16_16>().left, [](q16_16 v) {
                         std::array<char, 16> text{};
                         fix16_to_str(v.raw(), text.data(), 5);
                         return static_cast<std::int64_t>(text[0]);
                       });
                     });
  benchmark::RegisterBenchmark("q16_16_from_chars/fixed_point", [](benchmark::State& state) {
    time_q16_16_reading(state, [](const char* first, const char* last) {
      q16_16 v;
      fixedpoint::from_chars(first, last, v);
      return static_cast<std::int64_t>(v.raw());
    });
  });
  add_libfixmath_row("from_chars against fix16_from_str", "q16_16_from_chars", "fix16_from_str",
                     [](benchmark::State& state) {
                       time_q16_16_reading(state, [](const char* first, const char*) {
                         return static_cast<std::int64_t>(fix16_from_str(first));
                       });
                     });
}

void add_libfixmath_rows() {
  add_libfixmath_text_rows();
  benchmark::RegisterBenchmark("q16_16_sqrt/fixed_point", [](benchmark::State& state) {
    time_unary(state, q16_16_roots_operands(), [](q16_16 v) { return fixedpoint::sqrt(v).raw(); });
  });
  add_libfixmath_row(
      "sqrt against fix16_sqrt", "q16_16_sqrt", "fix16_sqrt", [](benchmark::State& state) {
        time_unary(state, q16_16_roots_operands(), [](q16_16 v) { return fix16_sqrt(v.raw()); });
      });
  add_libfixmath_row("* against fix16_mul", "q16_16_multiply", "fix16_mul",
                     [](benchmark::State& state) {
                       time_binary(state, operands<q16_16>().raw_left, operands<q16_16>().raw_right,
                                   [](fix16_t a, fix16_t b) { return fix16_mul(a, b); });
                     });
  add_libfixmath_row("/ against fix16_div", "q16_16_divide", "fix16_div",
                     [](benchmark::State& state) {
                       time_binary(state, operands<q16_16>().raw_left, operands<q16_16>().raw_right,
                                   [](fix16_t a, fix16_t b) { return fix16_div(a, b); });
                     });
}
#endif

void register_fixed_point_benchmarks() {
  add_operator_rows<q16_16, std::int64_t>("q16_16", "int32_t", "int64_t");
  add_operator_rows<q32_32, int128>("q32_32", "int64_t", "__int128");
  add_everyday_rows<q16_16>("q16_16", "int32_t");
  add_everyday_rows<q32_32>("q32_32", "int64_t");
#ifdef FIXEDPOINT_PERF_LIBFIXMATH
  add_libfixmath_rows();
#endif
}

// The registration at the program's start (the table lists its rows first).
const bool registered = (register_fixed_point_benchmarks(), true);

}  // namespace
}  // namespace perf
