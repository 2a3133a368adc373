// The policy wrappers on Q32.32 against native code of the same meaning: saturating<q32_32>'s +
// against __builtin_add_overflow and a select of the bound, and checked<q32_32>'s a * b + c
// (the product rounded to nearest even, each step's overflow kept) against the same in
// __int128 and __builtin_add_overflow with the flags joined. Each iteration runs over the 1024
// prepared operands.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <limits>

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/checked.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/saturating.hpp"
#include "operands.hpp"
#include "operation_timing.hpp"

namespace perf {
namespace {

using fixedpoint::q32_32;

struct policy_operands {
  operand_array<std::int64_t> raw[3]{};
  operand_array<q32_32> values[3]{};

  policy_operands() {
    for (std::size_t k = 0; k < 3; ++k) {
      raw[k] = log_uniform_raw_values(21 + k);
      for (std::size_t index = 0; index < operand_count; ++index)
        values[k][index] = q32_32::from_raw(raw[k][index]);
    }
  }
};

const policy_operands& policy_set() {
  static const policy_operands set;
  return set;
}

std::int64_t native_add_sat(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? INT64_MIN : INT64_MAX;
  return sum;
}

void add_saturating_row() {
  add_labelled_pair(
      "q32_32 saturating<> +", "q32_32_saturating_add", "fixed_point", "native",
      "__builtin_add_overflow + select", 1.10,
      [](benchmark::State& state) {
        time_binary(state, policy_set().values[0], policy_set().values[1], [](q32_32 a, q32_32 b) {
          return (fixedpoint::saturating<q32_32>(a) + b).value().raw();
        });
      },
      [](benchmark::State& state) {
        time_binary(state, policy_set().raw[0], policy_set().raw[1], native_add_sat);
      });
}

#if FIXEDPOINT_HAS_INT128
using int128 = fixedpoint::detail::native_int128;

// a * b / 2^32 to nearest even, + c, or 0 where either step passes the range.
std::int64_t native_checked_mul_add(std::int64_t a, std::int64_t b, std::int64_t c) {
  const int128 product = int128{a} * int128{b};
  const int128 rounded = (product + (int128{1} << 31) - 1 + ((product >> 32) & 1)) >> 32;
  bool fault = rounded < INT64_MIN || rounded > INT64_MAX;
  std::int64_t sum = 0;
  fault |= __builtin_add_overflow(static_cast<std::int64_t>(rounded), c, &sum);
  return fault ? 0 : sum;
}

void add_checked_row() {
  add_labelled_pair(
      "q32_32 checked<> a * b + c", "q32_32_checked_mul_add", "fixed_point", "native",
      "__int128 *, + with overflow tests", 1.10,
      [](benchmark::State& state) {
        const policy_operands& set = policy_set();
        for (auto _ : state) {
          for (std::size_t index = 0; index < operand_count; ++index) {
            const auto r =
                fixedpoint::checked<q32_32>(set.values[0][index]) * set.values[1][index] +
                set.values[2][index];
            bench::consume(r.value_or(q32_32{}).raw());
          }
        }
        count_operations(state);
      },
      [](benchmark::State& state) {
        const policy_operands& set = policy_set();
        for (auto _ : state) {
          for (std::size_t index = 0; index < operand_count; ++index) {
            bench::consume(
                native_checked_mul_add(set.raw[0][index], set.raw[1][index], set.raw[2][index]));
          }
        }
        count_operations(state);
      });
}
#endif

void register_policy_benchmarks() {
  add_saturating_row();
#if FIXEDPOINT_HAS_INT128
  add_checked_row();
#endif
}

const bool registered = (register_policy_benchmarks(), true);

}  // namespace
}  // namespace perf
