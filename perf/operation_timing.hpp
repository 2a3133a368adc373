#pragma once

// The timing loops of the operation rows: each iteration runs an operation over the 1024
// prepared operands, every result consumed in a register (or, for a latency row, each the next
// operation's dependency), and counts them; and the registration
// of a pair of benchmarks, the project's and the native one, with their row of the table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "dependency_chain.hpp"
#include "fixed/long_fixed.hpp"
#include "operands.hpp"

namespace perf {

inline void count_operations(benchmark::State& state) {
  state.counters[operations_counter] = static_cast<double>(operand_count);
}

// Independent results, each consumed in a register.
template <class Number, class Operation>
void time_binary(benchmark::State& state, const operand_array<Number>& left,
                 const operand_array<Number>& right, Operation operation) {
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index) {
      bench::consume(operation(left[index], right[index]));
    }
  }
  count_operations(state);
}

// Each result the next operation's left operand's dependency (dependency_chain.hpp): the time of
// one operation after another rather than of overlapping ones.
template <class Number, class Operation>
void time_binary_chained(benchmark::State& state, const operand_array<Number>& left,
                         const operand_array<Number>& right, Operation operation) {
  const auto raw = [](const Number& n) {
    if constexpr (std::is_same_v<Number, std::int64_t>) {
      return n;
    } else {
      return fixedpoint::to_raw(n);
    }
  };
  const auto number = [](std::int64_t r) {
    if constexpr (std::is_same_v<Number, std::int64_t>) {
      return r;
    } else {
      return Number::from_raw(r);
    }
  };
  const std::int64_t zero = hidden_zero<std::int64_t>();
  std::int64_t previous = 0;
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index) {
      previous = raw(operation(number(chained(raw(left[index]), previous, zero)), right[index]));
    }
  }
  bench::consume(previous);
  count_operations(state);
}

template <class Number, class Operation>
void time_shift(benchmark::State& state, const operand_array<Number>& values,
                const operand_array<std::int16_t>& counts, Operation operation) {
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index) {
      bench::consume(operation(values[index], counts[index]));
    }
  }
  count_operations(state);
}

template <class Number, class Operation>
void time_unary(benchmark::State& state, const operand_array<Number>& values, Operation operation) {
  for (auto _ : state) {
    for (const Number& value : values) bench::consume(operation(value));
  }
  count_operations(state);
}

// Registers name/subject_label and name/native_label with the row for them.
template <class Subject, class Native>
void add_labelled_pair(const std::string& operation, const std::string& name,
                       const std::string& subject_label, const std::string& native_label,
                       const std::string& native, double target, Subject subject,
                       Native native_timing) {
  const std::string subject_name = name + "/" + subject_label;
  const std::string native_name = name + "/" + native_label;
  benchmark::RegisterBenchmark(subject_name.c_str(), subject);
  benchmark::RegisterBenchmark(native_name.c_str(), native_timing);
  add_comparison({operation, subject_name, native_name, native, target});
}

// Registers name/long_fixed and name/native with the row for them.
template <class Subject, class Native>
void add_pair(const std::string& operation, const std::string& name, const std::string& native,
              double target, Subject subject, Native native_timing) {
  add_labelled_pair(operation, name, "long_fixed", "native", native, target, subject,
                    native_timing);
}

}  // namespace perf
