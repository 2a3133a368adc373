// long_fixed's operators against the native integer operations that compute the same thing:
// int64_t for the additive ones, the comparisons, negation and shifts; the __int128 product and
// quotient for multiplication and division. The shifts are timed twice against int64_t: against
// its plain shift, and against int64_t code of their own meaning (a right shift toward zero, a
// signed count, 0 from 64 on), which shows the cost of the implementation apart from that of the
// definition. Each iteration runs over the 1024 prepared operands.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <limits>
#include <string>

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/long_fixed.hpp"
#include "operands.hpp"
#include "operation_timing.hpp"

namespace perf {
namespace {

using fixedpoint::long_fixed;

struct operand_set {
  operand_array<std::int64_t> raw_left = log_uniform_raw_values(1);
  operand_array<std::int64_t> raw_right = log_uniform_raw_values(2);
  operand_array<long_fixed> left{};
  operand_array<long_fixed> right{};
  operand_array<std::int16_t> counts = shift_counts(3);

  operand_set() {
    for (std::size_t index = 0; index < operand_count; ++index) {
      left[index] = long_fixed::from_raw(raw_left[index]);
      right[index] = long_fixed::from_raw(raw_right[index]);
    }
  }
};

const operand_set& operands() {
  static const operand_set set;
  return set;
}

// An accumulator that every operand goes into, as in the benchmark's legs: `+=` and `-=`.
template <class Number, class Operation>
void time_accumulation(benchmark::State& state, const operand_array<Number>& values,
                       Operation operation) {
  Number accumulator = values[0];
  for (auto _ : state) {
    for (const Number& value : values) {
      operation(accumulator, value);
      bench::keep_in_register(accumulator);
    }
  }
  bench::consume(accumulator);
  count_operations(state);
}

// Registers name/same_meaning and one more row for the long_fixed benchmark that add_pair
// registered under name.
template <class Native>
void add_same_meaning(const std::string& operation, const std::string& name,
                      const std::string& native, double target, Native native_timing) {
  const std::string native_name = name + "/same_meaning";
  benchmark::RegisterBenchmark(native_name.c_str(), native_timing);
  add_comparison({operation, name + "/long_fixed", native_name, native, target});
}

// A comparison operator of long_fixed and the same comparison on int64_t.
template <class Comparison>
void add_comparison_pair(const std::string& operation, const std::string& name,
                         Comparison compare) {
  add_pair(
      operation, name, "int64_t", 1.10,
      [compare](benchmark::State& state) {
        time_binary(state, operands().left, operands().right,
                    [compare](const long_fixed& a, const long_fixed& b) { return compare(a, b); });
      },
      [compare](benchmark::State& state) {
        time_binary(state, operands().raw_left, operands().raw_right,
                    [compare](std::int64_t a, std::int64_t b) { return int{compare(a, b)}; });
      });
}

// The plain int64_t shifts differ from long_fixed's in what they compute: their rows are for
// reference, and the rows of the same meaning carry the target.
constexpr double for_reference = std::numeric_limits<double>::infinity();

std::int64_t wrapping_left_shift(std::int64_t value, std::int16_t count) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(value) << count);
}

// long_fixed's shift on a plain int64_t, written as one would for that meaning: left by a count
// of 0 or more, modulo 2^64; right by the count's magnitude when it is negative, truncated toward
// zero (a negative value is first biased by 2^n - 1, through the mask of its sign); 0 for a
// magnitude of 64 or more.
std::int64_t shift_by_signed_count(std::int64_t value, int count) {
  if (count >= 64 || count <= -64) return 0;
  const auto bits = static_cast<std::uint64_t>(value);
  if (count >= 0) return static_cast<std::int64_t>(bits << count);
  const int distance = -count;
  const std::uint64_t low_bits = (std::uint64_t{1} << distance) - 1;
  const std::uint64_t bias = static_cast<std::uint64_t>(value >> 63) & low_bits;
  return static_cast<std::int64_t>(bits + bias) >> distance;
}

#if FIXEDPOINT_HAS_INT128
__extension__ using int128 = __int128;

// The product rounded toward minus infinity, as long_fixed's *: the 128-bit product shifted.
std::int64_t native_product(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>((int128{a} * int128{b}) >> 32);
}

// The quotient truncated toward zero, as long_fixed's /, by the hardware division.
std::int64_t native_quotient(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(int128{a} * (int128{1} << 32) / int128{b});
}
#endif

}  // namespace

void register_operator_benchmarks() {
  add_pair(
      "+=", "add_assign", "int64_t", 1.10,
      [](benchmark::State& state) {
        time_accumulation(state, operands().left,
                          [](long_fixed& sum, const long_fixed& value) { sum += value; });
      },
      [](benchmark::State& state) {
        time_accumulation(state, operands().raw_left,
                          [](std::int64_t& sum, std::int64_t value) { sum += value; });
      });
  add_pair(
      "-=", "subtract_assign", "int64_t", 1.10,
      [](benchmark::State& state) {
        time_accumulation(state, operands().left,
                          [](long_fixed& sum, const long_fixed& value) { sum -= value; });
      },
      [](benchmark::State& state) {
        time_accumulation(state, operands().raw_left,
                          [](std::int64_t& sum, std::int64_t value) { sum -= value; });
      });

  add_comparison_pair("<", "less", [](const auto& a, const auto& b) { return a < b; });
  add_comparison_pair("<=", "less_equal", [](const auto& a, const auto& b) { return a <= b; });
  add_comparison_pair(">", "greater", [](const auto& a, const auto& b) { return a > b; });
  add_comparison_pair(">=", "greater_equal", [](const auto& a, const auto& b) { return a >= b; });
  add_comparison_pair("==", "equal", [](const auto& a, const auto& b) { return a == b; });
  add_comparison_pair("!=", "not_equal", [](const auto& a, const auto& b) { return a != b; });

  add_pair(
      "unary -", "negate", "int64_t", 1.10,
      [](benchmark::State& state) {
        time_unary(state, operands().left, [](const long_fixed& v) { return -v; });
      },
      [](benchmark::State& state) {
        time_unary(state, operands().raw_left, [](std::int64_t v) {
          return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v));
        });
      });

  add_pair(
      "<< n, n in 0..31", "shift_left", "int64_t", for_reference,
      [](benchmark::State& state) {
        time_shift(state, operands().left, operands().counts,
                   [](const long_fixed& v, const std::int16_t& n) { return v << n; });
      },
      [](benchmark::State& state) {
        time_shift(state, operands().raw_left, operands().counts,
                   [](std::int64_t v, std::int16_t n) { return wrapping_left_shift(v, n); });
      });
  add_same_meaning("<< n, n in 0..31", "shift_left", "int64_t, same meaning", 1.10,
                   [](benchmark::State& state) {
                     time_shift(state, operands().raw_left, operands().counts,
                                [](std::int64_t v, std::int16_t n) {
                                  return shift_by_signed_count(v, n);
                                });
                   });
  add_pair(
      ">> n, n in 0..31", "shift_right", "int64_t", for_reference,
      [](benchmark::State& state) {
        time_shift(state, operands().left, operands().counts,
                   [](const long_fixed& v, const std::int16_t& n) { return v >> n; });
      },
      [](benchmark::State& state) {
        time_shift(state, operands().raw_left, operands().counts,
                   [](std::int64_t v, std::int16_t n) { return v >> n; });
      });
  add_same_meaning(">> n, n in 0..31", "shift_right", "int64_t, same meaning", 1.10,
                   [](benchmark::State& state) {
                     time_shift(state, operands().raw_left, operands().counts,
                                [](std::int64_t v, std::int16_t n) {
                                  return shift_by_signed_count(v, -n);
                                });
                   });

  // By a count the compiler sees, as in `v << 5`: the direction and range tests fold away.
  add_pair(
      "<< 5", "shift_left_constant", "int64_t", for_reference,
      [](benchmark::State& state) {
        time_unary(state, operands().left, [](const long_fixed& v) { return v << 5; });
      },
      [](benchmark::State& state) {
        time_unary(state, operands().raw_left,
                   [](std::int64_t v) { return wrapping_left_shift(v, 5); });
      });
  add_same_meaning("<< 5", "shift_left_constant", "int64_t, same meaning", 1.10,
                   [](benchmark::State& state) {
                     time_unary(state, operands().raw_left,
                                [](std::int64_t v) { return shift_by_signed_count(v, 5); });
                   });
  add_pair(
      ">> 5", "shift_right_constant", "int64_t", for_reference,
      [](benchmark::State& state) {
        time_unary(state, operands().left, [](const long_fixed& v) { return v >> 5; });
      },
      [](benchmark::State& state) {
        time_unary(state, operands().raw_left, [](std::int64_t v) { return v >> 5; });
      });
  add_same_meaning(">> 5", "shift_right_constant", "int64_t, same meaning", 1.10,
                   [](benchmark::State& state) {
                     time_unary(state, operands().raw_left,
                                [](std::int64_t v) { return shift_by_signed_count(v, -5); });
                   });

#if FIXEDPOINT_HAS_INT128
  add_pair(
      "*", "multiply", "__int128 >> 32", 1.3,
      [](benchmark::State& state) {
        time_binary(state, operands().left, operands().right,
                    [](const long_fixed& a, const long_fixed& b) { return a * b; });
      },
      [](benchmark::State& state) {
        time_binary(state, operands().raw_left, operands().raw_right,
                    [](std::int64_t a, std::int64_t b) { return native_product(a, b); });
      });
  add_pair(
      "/", "divide", "__int128 / (hardware)", 3.0,
      [](benchmark::State& state) {
        time_binary(state, operands().left, operands().right,
                    [](const long_fixed& a, const long_fixed& b) { return a / b; });
      },
      [](benchmark::State& state) {
        time_binary(state, operands().raw_left, operands().raw_right,
                    [](std::int64_t a, std::int64_t b) { return native_quotient(a, b); });
      });
  // The same two with each operation waiting for the one before, for reference.
  add_pair(
      "*, latency", "multiply_latency", "__int128 >> 32", for_reference,
      [](benchmark::State& state) {
        time_binary_chained(state, operands().left, operands().right,
                            [](const long_fixed& a, const long_fixed& b) { return a * b; });
      },
      [](benchmark::State& state) {
        time_binary_chained(state, operands().raw_left, operands().raw_right,
                            [](std::int64_t a, std::int64_t b) { return native_product(a, b); });
      });
  add_pair(
      "/, latency", "divide_latency", "__int128 / (hardware)", for_reference,
      [](benchmark::State& state) {
        time_binary_chained(state, operands().left, operands().right,
                            [](const long_fixed& a, const long_fixed& b) { return a / b; });
      },
      [](benchmark::State& state) {
        time_binary_chained(state, operands().raw_left, operands().raw_right,
                            [](std::int64_t a, std::int64_t b) { return native_quotient(a, b); });
      });
#endif
}

}  // namespace perf
