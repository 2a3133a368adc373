/*
 * Fills operand arrays with pseudo-random numbers. Each call seeds its own generator from the
 * argument, so calls share no state and may come in any order. The raw values are derived from the
 * doubles of the same seed, so equal indices hold the same number in both forms, up to rounding.
 */
#include "operands.hpp"

#include <cmath>
#include <random>

namespace perf {
namespace {

template <class Floating>
operand_array<Floating> log_uniform(std::uint64_t seed, Floating lowest_log2,
                                    Floating highest_log2) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<Floating> exponent(lowest_log2, highest_log2);
  std::bernoulli_distribution negative(0.5);
  operand_array<Floating> values{};
  for (auto& value : values) {
    // Drawing the exponent uniformly gives [1, 2) the same share of values as [1024, 2048).
    value = std::exp2(exponent(generator));
    if (negative(generator)) value = -value;
  }
  return values;
}

}  // namespace

operand_array<double> log_uniform_doubles(std::uint64_t seed) {
  return log_uniform<double>(seed, -16.0, 16.0);
}

operand_array<long double> log_uniform_long_doubles(std::uint64_t seed) {
  return log_uniform<long double>(seed, -16.0L, 16.0L);
}

operand_array<std::int64_t> log_uniform_raw_values(std::uint64_t seed) {
  const operand_array<double> values = log_uniform_doubles(seed);
  operand_array<std::int64_t> raw{};
  for (std::size_t index = 0; index < operand_count; ++index) {
    // 1.5 becomes 6442450944; ldexp only moves the exponent, and the largest magnitude, 2^48, fits
    // easily in 64 bits.
    raw[index] = static_cast<std::int64_t>(std::round(std::ldexp(values[index], 32)));
  }
  return raw;
}

operand_array<std::int16_t> shift_counts(std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<int> count(0, 31);
  operand_array<std::int16_t> counts{};
  for (auto& c : counts) c = static_cast<std::int16_t>(count(generator));
  return counts;
}

operand_array<double> log_uniform_times(std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_real_distribution<double> exponent(-6.0, 2.0);
  operand_array<double> times{};
  for (auto& time : times) time = std::pow(10.0, exponent(generator));
  return times;
}

}  // namespace perf
