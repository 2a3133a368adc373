// The tables of legs. Every leg's loop is compiled here, once; under GCC without the scalar
// replacement of aggregates (see CMakeLists.txt).

#include "bench/legs.hpp"

#include <cstdint>

#include "bench/counting_leg.hpp"
#include "bench/dbl_class.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/long_fixed.hpp"

namespace bench {

namespace {

template <class Number>
Number converted(double value) {
  return Number(value);
}

std::int64_t raw_long_fixed(double value) {
  return fixedpoint::to_raw(fixedpoint::long_fixed(value));
}

// Not inlined, so that the driver's loop over the table cannot fold a leg into itself.
template <class Number, Number (*convert)(double)>
[[gnu::noinline]] double timed_leg(timing::stopwatch& watch, const comparison& constants) {
  // A fresh accumulator for every run: the native integer's would overflow across runs.
  Number value{};
  Number accumulator{};
  run_counting_leg(watch, value, accumulator, convert(constants.limit), convert(constants.step));
  return watch.time();
}

// Behind the leg's own barrier, the count loop's value is rounded to Number as the leg's is: where
// the x87 would keep a float or double in extended precision, both store it at every pass.
template <class Number, Number (*convert)(double)>
std::int64_t passes_of(const comparison& constants) {
  const Number limit = convert(constants.limit);
  const Number step = convert(constants.step);
  std::int64_t passes = 0;
  for (Number value = convert(0.0); value < limit; keep_in_register(value)) {
    ++passes;
    value += step;
  }
  return passes;
}

template <class Number, Number (*convert)(double) = converted<Number>>
constexpr leg_type leg_of(std::string_view name) {
  return {name, timed_leg<Number, convert>, passes_of<Number, convert>};
}

constexpr leg_type program_leg_table[] = {
    leg_of<dbl_class>("dbl_class"),
    leg_of<fixedpoint::long_fixed>("long_fixed"),
};

// One row per type. The 16.16 format is the unsigned one: the signed one ends below 32768, short
// of the bound 50000, and its loop would never end.
constexpr leg_type further_leg_table[] = {
    leg_of<float>("float"),
    leg_of<std::int64_t, raw_long_fixed>("int64_t"),
    leg_of<fixedpoint::fixed_point<std::uint32_t, 16>>("UQ16.16"),
    leg_of<fixedpoint::q32_32>("Q32.32"),
};

}  // namespace

std::span<const leg_type> program_legs() noexcept {
  return program_leg_table;
}

std::span<const leg_type> further_legs() noexcept {
  return further_leg_table;
}

}  // namespace bench
