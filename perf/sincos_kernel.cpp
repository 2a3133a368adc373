// The timed passes of sincos (elementary_kernels.hpp): long_fixed's pair against glibc's sincos
// on the nearest double with both results converted back, in a translation unit of their own as
// every elementary function's are. A call's result is the two raw results' sum, so that the
// latency chain waits for both and the throughput form consumes both.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "bench/register_barrier.hpp"
#include "dependency_chain.hpp"
#include "double_conversions.hpp"
#include "elementary_kernels.hpp"
#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"

namespace perf {
namespace {

using fixedpoint::long_fixed;

std::int64_t long_fixed_call(std::int64_t a, std::int64_t) noexcept {
  const fixedpoint::sincos_result r = fixedpoint::sincos(long_fixed::from_raw(a));
  return fixedpoint::to_raw(r.sin) + fixedpoint::to_raw(r.cos);
}

std::int64_t glibc_call(std::int64_t a, std::int64_t) noexcept {
  double s = 0;
  double c = 0;
  ::sincos(to_double(a), &s, &c);
  return from_double(s) + from_double(c);
}

template <auto call>
std::int64_t throughput(const std::int64_t* first, const std::int64_t* second,
                        std::size_t count) noexcept {
  for (std::size_t i = 0; i < count; ++i) bench::consume(call(first[i], second[i]));
  return 0;
}

template <auto call>
std::int64_t latency(const std::int64_t* first, const std::int64_t* second,
                     std::size_t count) noexcept {
  const std::int64_t zero = hidden_zero<std::int64_t>();
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < count; ++i)
    previous = call(chained(first[i], previous, zero), second[i]);
  return previous;
}

}  // namespace

elementary_kernels sincos_kernels() noexcept {
  return {throughput<long_fixed_call>,
          latency<long_fixed_call>,
          throughput<glibc_call>,
          latency<glibc_call>,
          nullptr,
          nullptr,
          nullptr};
}

// The share of glibc's pairs, converted back, that differ from the correctly rounded pair.
double sincos_glibc_differing(const std::int64_t* arguments, std::size_t count) noexcept {
  std::size_t differing = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const fixedpoint::sincos_result ours = fixedpoint::sincos(long_fixed::from_raw(arguments[i]));
    double s = 0;
    double c = 0;
    ::sincos(to_double(arguments[i]), &s, &c);
    if (from_double(s) != fixedpoint::to_raw(ours.sin) ||
        from_double(c) != fixedpoint::to_raw(ours.cos))
      ++differing;
  }
  return static_cast<double>(differing) / static_cast<double>(count);
}

}  // namespace perf
