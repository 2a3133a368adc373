// mul_add against native integer code of the same meaning (the exact a * b + c rounded once to
// nearest even, then saturated) on Q16.16 (in int64_t) and Q32.32 (in __int128, where the
// compiler has it); the exact accumulator's sum of Q32.32 values against the sum of their raw
// values in __int128, and its dot product against the naive sum of their products in double,
// which rounds every product and every sum. Each iteration runs over the 1024 prepared operands.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "bench/register_barrier.hpp"
#include "comparisons.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/exact_accumulator.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_mul_add.hpp"
#include "operands.hpp"
#include "operation_timing.hpp"

namespace perf {
namespace {

using fixedpoint::q16_16;
using fixedpoint::q32_32;

// Operands of magnitudes log-uniform over [2^-16, 2^16] (those of the long_fixed rows), scaled to
// Q16.16 by 2^-8 so that most of its products stay in range.
template <class Fixed>
struct fused_operands {
  using storage = typename Fixed::storage_type;
  operand_array<storage> raw[3]{};
  operand_array<Fixed> values[3]{};

  fused_operands() {
    for (int k = 0; k < 3; ++k) {
      const operand_array<std::int64_t> wide =
          log_uniform_raw_values(static_cast<std::uint64_t>(k + 11));
      for (std::size_t index = 0; index < operand_count; ++index) {
        raw[k][index] = sizeof(storage) == 8 ? static_cast<storage>(wide[index])
                                             : static_cast<storage>(wide[index] >> 24);
        values[k][index] = Fixed::from_raw(raw[k][index]);
      }
    }
  }
};

template <class Fixed>
const fused_operands<Fixed>& fused() {
  static const fused_operands<Fixed> set;
  return set;
}

template <class Number, class Operation>
void time_ternary(benchmark::State& state, const operand_array<Number> (&operands)[3],
                  Operation operation) {
  for (auto _ : state) {
    for (std::size_t index = 0; index < operand_count; ++index) {
      bench::consume(operation(operands[0][index], operands[1][index], operands[2][index]));
    }
  }
  count_operations(state);
}

// (a * b + c * 2^F) / 2^F to nearest, ties to even, in Wide, then clamped to S.
template <class S, int F, class Wide>
S native_mul_add(S a, S b, S c) {
  const Wide exact = Wide{a} * Wide{b} + Wide{c} * (Wide{1} << F);
  const Wide bias = (Wide{1} << (F - 1)) - 1 + ((exact >> F) & 1);
  const Wide rounded = (exact + bias) >> F;
  if (rounded > std::numeric_limits<S>::max()) return std::numeric_limits<S>::max();
  if (rounded < std::numeric_limits<S>::min()) return std::numeric_limits<S>::min();
  return static_cast<S>(rounded);
}

template <class Fixed, class Wide>
void add_mul_add_row(const std::string& format, const std::string& wide_label) {
  using S = typename Fixed::storage_type;
  const std::string name = format + "_mul_add";
  add_labelled_pair(
      format + " mul_add (to nearest even, saturated)", name, "fixed_point", "native",
      wide_label + ", to nearest even, clamped", 1.10,
      [](benchmark::State& state) {
        time_ternary(state, fused<Fixed>().values,
                     [](Fixed a, Fixed b, Fixed c) { return fixedpoint::mul_add(a, b, c).raw(); });
      },
      [](benchmark::State& state) {
        time_ternary(state, fused<Fixed>().raw, [](S a, S b, S c) {
          return native_mul_add<S, Fixed::fraction_bits, Wide>(a, b, c);
        });
      });
}

// The dot product of the first two operand arrays: the accumulator's, read once to nearest
// even, against the double sum of the products of the values converted to double.
void add_dot_product_row() {
  add_labelled_pair(
      "q32_32 exact dot product, per pair", "q32_32_exact_dot", "fixed_point", "double",
      "double products summed", 4.0,
      [](benchmark::State& state) {
        const auto& set = fused<q32_32>();
        for (auto _ : state) {
          fixedpoint::exact_accumulator<q32_32> sum;
          for (std::size_t index = 0; index < operand_count; ++index)
            sum.add_product(set.values[0][index], set.values[1][index]);
          bench::consume(sum.result().raw());
        }
        count_operations(state);
      },
      [](benchmark::State& state) {
        const auto& set = fused<q32_32>();
        for (auto _ : state) {
          double sum = 0;
          for (std::size_t index = 0; index < operand_count; ++index)
            sum += static_cast<double>(set.values[0][index]) *
                   static_cast<double>(set.values[1][index]);
          bench::consume(q32_32(sum).raw());
        }
        count_operations(state);
      });
}

#if FIXEDPOINT_HAS_INT128
// The sum of the first operand array: the accumulator's, read once, against the sum of the raw
// values in __int128, exact too for fewer than 2^64 of them.
void add_sum_row() {
  add_labelled_pair(
      "q32_32 exact sum, per value", "q32_32_exact_sum", "fixed_point", "native",
      "__int128 sum of the raw values", 2.0,
      [](benchmark::State& state) {
        const auto& set = fused<q32_32>();
        for (auto _ : state) {
          fixedpoint::exact_accumulator<q32_32> sum;
          for (std::size_t index = 0; index < operand_count; ++index) sum += set.values[0][index];
          bench::consume(sum.result().raw());
        }
        count_operations(state);
      },
      [](benchmark::State& state) {
        const auto& set = fused<q32_32>();
        for (auto _ : state) {
          fixedpoint::detail::native_int128 sum = 0;
          for (std::size_t index = 0; index < operand_count; ++index) sum += set.raw[0][index];
          const auto bound = [](std::int64_t b) { return fixedpoint::detail::native_int128{b}; };
          bench::consume(sum > bound(INT64_MAX)   ? INT64_MAX
                         : sum < bound(INT64_MIN) ? INT64_MIN
                                                  : static_cast<std::int64_t>(sum));
        }
        count_operations(state);
      });
}
#endif

void register_fused_benchmarks() {
  add_mul_add_row<q16_16, std::int64_t>("q16_16", "int64_t");
#if FIXEDPOINT_HAS_INT128
  add_mul_add_row<q32_32, fixedpoint::detail::native_int128>("q32_32", "__int128");
  add_sum_row();
#endif
  add_dot_product_row();
}

const bool registered = (register_fused_benchmarks(), true);

}  // namespace
}  // namespace perf
