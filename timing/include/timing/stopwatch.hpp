#pragma once

// The stopwatch: an accumulating interval timer with a resolution of one timer step, 0.8381 us.
// A span is the whole ticks between start and stop times 65536 plus the counter steps made
// within the current tick. The arithmetic here is written against a Platform that provides
// restart_pit_counter, read_pit_counter and read_tick_count as static functions; `stopwatch` and
// `calibrate` use the machine's own timer.

#include <cstdint>

#include "timing/pit.hpp"

namespace timing {

// Microseconds per counter step.
inline constexpr double us_per_count = 0.8381;
// Microseconds per second, a single-precision constant.
inline constexpr float seconds_divisor = 1000000.0F;

// Added by every `stop` to the steps it reads from the counter; 0 at load, set once at start-up
// from the result of `calibrate`.
extern constinit std::uint16_t count_correction;

template <class Platform>
class basic_stopwatch {
 public:
  basic_stopwatch() = default;

  // Opens a measurement: restarts the counter and records the tick count. Does nothing while a
  // measurement is already open.
  void start() {
    if (running != 0) return;
    Platform::restart_pit_counter();
    start_ticks = Platform::read_tick_count();
    start_count = 0;
    running = 1;
    has_started = true;
  }

  // Adds the span from the start point of the last `start` to now and closes the measurement.
  // A second stop without a new start adds the span from that same start point again.
  void stop() {
    // A stopwatch that was never started has no start point, so its stop adds nothing.
    if (!has_started) return;

    // Where the timer interrupt advances the tick count by itself, a tick that falls between
    // latching the counter and reading the tick count pairs a count from before a wrap with the
    // tick count after it (or the reverse) and puts the span one whole tick, about 55 ms, off.
    // So the counter is latched between two tick-count reads, and latched again until both
    // reads agree; the second read of one attempt is the first of the next. Reading the tick
    // count is cheap, latching the counter is not, and the usual case latches once.
    std::uint32_t ticks = Platform::read_tick_count();
    std::uint16_t count = 0;
    for (;;) {
      count = Platform::read_pit_counter();
      const std::uint32_t ticks_after = Platform::read_tick_count();
      if (ticks_after == ticks) break;
      ticks = ticks_after;
    }

    const std::uint32_t elapsed_ticks = ticks - start_ticks;
    // Steps since the last wrap, or since start before the first (65536 - count, 0 for count
    // 0), plus count_correction, modulo 65536.
    const auto part = static_cast<std::uint16_t>(count_correction - count);
    // Only the low 16 bits of the tick difference are kept.
    const std::uint32_t total = ((elapsed_ticks & 0xFFFFU) << 16U) | std::uint32_t{part};
    // In extended precision, as all of the system's floating arithmetic, rounded once to double.
    elapsed_us = static_cast<double>(static_cast<long double>(elapsed_us) +
                                     static_cast<long double>(total) *
                                         static_cast<long double>(us_per_count));
    running = 0;
  }

  // Clears the total. An open measurement stays open and keeps its start point.
  void reset() { elapsed_us = 0.0; }

  // The accumulated total in seconds; an open measurement is not included.
  double time() const {
    return static_cast<double>(static_cast<long double>(elapsed_us) /
                               static_cast<long double>(seconds_divisor));
  }

 private:
  std::int16_t running = 0;
  // Set by `start`; given a value here only so that copies of a new stopwatch are well defined.
  std::uint32_t start_ticks = 0;
  // The reload value that `start` has just written; nothing reads it.
  std::uint16_t start_count = 0;
  double elapsed_us = 0.0;
  bool has_started = false;
};

namespace detail {

// Truncates toward zero through a 64-bit integer and keeps the low 32 bits. The sums that
// calibration forms stay far below 2^63; a value outside the 64-bit range would convert to the
// x87's integer indefinite, whose low 32 bits are 0, and gives 0 here.
inline std::uint32_t low_32_bits_of_truncation(long double value) {
  constexpr long double two_to_63 = 9223372036854775808.0L;
  if (!(value >= -two_to_63 && value < two_to_63)) return 0;
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
}

}  // namespace detail

// Times 100 empty measurements without correction and returns their average in whole seconds,
// rounded, from a sum that is truncated after every addition: 0 unless some of them last a
// second or more. Leaves count_correction at 0.
template <class Platform>
std::uint32_t basic_calibrate() {
  count_correction = 0;
  std::uint32_t sum = 0;
  basic_stopwatch<Platform> watch;
  for (int measurement = 0; measurement < 100; ++measurement) {
    watch.start();
    watch.stop();
    sum = detail::low_32_bits_of_truncation(static_cast<long double>(sum) +
                                            static_cast<long double>(watch.time()));
    watch.reset();
  }
  return (sum + 5U) / 100U;
}

using stopwatch = basic_stopwatch<system_pit>;

std::uint32_t calibrate();

// Constructed once at start-up, after the benchmark's loop constants: runs `calibrate` and
// stores the low 16 bits of its result in count_correction.
struct count_correction_setup {
  count_correction_setup();
};

}  // namespace timing
