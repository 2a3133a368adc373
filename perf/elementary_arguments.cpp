/*
 * Draws repeatable arguments from a seed, stores them in two number formats and registers the
 * benchmarks that time passes over them. draw_stream fills a stream by calling draw_argument with
 * one generator, then derives the 32-bit values from the 64-bit ones. register_elementary_passes
 * puts both forms into closures that share ownership of the stream. When such a closure runs,
 * time_pass hands its vectors to time_slices, which gives the pass one slice per iteration.
 */
#include "elementary_arguments.hpp"

#include <cmath>
#include <utility>

#include "comparisons.hpp"
#include "operands.hpp"

namespace perf {

using draw = test_support::perf_argument::draw;

std::int64_t draw_argument(std::mt19937_64& random, const test_support::perf_argument& how) {
  switch (how.kind) {
    case draw::uniform:
    case draw::log_uniform: {
      // A double over [low, high], or 2^u for u over it, rounded to a multiple of 2^-16.
      std::uniform_real_distribution<double> uniform(how.low, how.high);
      const double x = how.kind == draw::log_uniform ? std::exp2(uniform(random)) : uniform(random);
      // The low 16 bits end up zero, so the later cut to Q16.16 loses nothing: x = 1.5 rounds to
      // 98304, and the shift makes that 6442450944, which is 1.5 * 2^32.
      const std::int64_t raw = static_cast<std::int64_t>(std::llround(x * 65536.0)) << 16;
      // A power below 2^-17 rounds to zero; one step of 2^-16 replaces it, so that a log-uniform
      // argument stays positive.
      return how.kind == draw::log_uniform && raw == 0 ? std::int64_t{1} << 16 : raw;
    }
    case draw::unit_interval: {
      const auto n = static_cast<std::int64_t>(random() % ((std::uint64_t{1} << 17) + 1)) -
                     (std::int64_t{1} << 16);
      return n << 16;  // n / 2^16 in [-1, 1]
    }
    case draw::positive_binades:
    case draw::signed_binades: {
      // 2^e for e uniform over [low, high), times a 16-bit mantissa in [1, 2).
      const auto low = static_cast<int>(how.low);
      // The span must not be zero, since the next line divides by it.
      const auto span = static_cast<std::uint64_t>(static_cast<int>(how.high) - low);
      const int exponent = static_cast<int>(random() % span) + low;
      const std::int64_t mantissa =
          (std::int64_t{1} << 16) | static_cast<std::int64_t>(random() & 0xFFFF);
      // Exponent 0 with mantissa 65536 gives 2^32, the raw 1.0. The 17-bit mantissa fits below the
      // sign bit for exponents up to 30.
      const std::int64_t raw = exponent >= -16 ? (mantissa << (exponent + 16)) : 0;  // by 2^32
      return how.kind == draw::signed_binades && (random() & 1) != 0 ? -raw : raw;
    }
    case draw::none:
      break;
  }
  return 0;
}

std::shared_ptr<const argument_stream> draw_stream(const test_support::elementary_descriptor& d,
                                                   std::uint64_t seed) {
  std::mt19937_64 random(seed);
  auto s = std::make_shared<argument_stream>();
  s->first.resize(stream_length);
  for (std::int64_t& raw : s->first) raw = draw_argument(random, d.perf_arguments[0]);
  if (d.is_binary()) {
    s->second.resize(stream_length);
    for (std::int64_t& raw : s->second) raw = draw_argument(random, d.perf_arguments[1]);
  } else {
    // The copy lets a pass read second[i] without asking whether its function is unary.
    s->second = s->first;
  }
  for (const std::int64_t raw : s->first)
    s->first_fix16.push_back(static_cast<std::int32_t>(raw >> 16));
  for (const std::int64_t raw : s->second)
    s->second_fix16.push_back(static_cast<std::int32_t>(raw >> 16));
  return s;
}

namespace {

template <class Value, class Pass>
void time_slices(benchmark::State& state, const std::vector<Value>& first,
                 const std::vector<Value>& second, Pass pass) {
  std::size_t offset = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pass(first.data() + offset, second.data() + offset, operand_count));
    offset += operand_count;
    // Starts again when a whole slice no longer fits. The vectors must hold at least operand_count
    // values, because the first pass runs before this check.
    if (offset + operand_count > first.size()) offset = 0;
  }
  state.counters[operations_counter] = static_cast<double>(operand_count);
}

}  // namespace

void time_pass(benchmark::State& state, const std::vector<std::int64_t>& first,
               const std::vector<std::int64_t>& second, elementary_kernels::raw_pass pass) {
  time_slices(state, first, second, pass);
}

void time_pass(benchmark::State& state, const std::vector<std::int32_t>& first,
               const std::vector<std::int32_t>& second, elementary_kernels::fix16_pass pass) {
  time_slices(state, first, second, pass);
}

void register_elementary_passes(const std::string& prefix, const elementary_kernels& kernels,
                                std::shared_ptr<const argument_stream> stream,
                                elementary_comparison& row) {
  const auto add = [&](std::string& name, const char* suffix, auto pass, const auto& first,
                       const auto& second) {
    if (pass == nullptr) return;
    name = prefix + suffix;
    // The benchmark runs after this function has returned, and first and second are references
    // into the stream; the captured shared_ptr, though not used in the body, keeps those vectors
    // alive.
    benchmark::RegisterBenchmark(name.c_str(),
                                 [stream, pass, &first, &second](benchmark::State& state) {
                                   time_pass(state, first, second, pass);
                                 });
  };
  const argument_stream& s = *stream;
  add(row.subject_name, "long_fixed", kernels.long_fixed_throughput, s.first, s.second);
  add(row.glibc_name, "glibc", kernels.glibc_throughput, s.first, s.second);
  add(row.libfixmath_name, "libfixmath", kernels.libfixmath_throughput, s.first_fix16,
      s.second_fix16);
  add(row.subject_latency_name, "long_fixed_latency", kernels.long_fixed_latency, s.first,
      s.second);
  add(row.glibc_latency_name, "glibc_latency", kernels.glibc_latency, s.first, s.second);
  add(row.libfixmath_latency_name, "libfixmath_latency", kernels.libfixmath_latency, s.first_fix16,
      s.second_fix16);
}

}  // namespace perf
