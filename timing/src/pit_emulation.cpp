// Channel 0 and the tick count, emulated on the monotonic clock: this machine has no timer ports
// and no BIOS data area. The counter steps once every 0.8381 us from the last restart, and the
// tick count is the tick count at that restart plus the number of wraps since, so both are
// functions of the clock alone and agree with each other at any instant. Each operation reads
// the clock exactly once.
//
// Like the one timer it stands for, the emulation has a single state for the whole process and
// is meant for use from one thread.

#include <chrono>
#include <cstdint>

#include "timing/pit.hpp"

namespace timing {

namespace {

constexpr std::uint64_t steps_per_wrap = 65536;
// One step is 0.8381 us: 10000 steps take 8381 ns.
constexpr std::uint64_t steps_per_unit = 10000;
constexpr std::uint64_t ns_per_unit = 8381;

struct emulated_timer {
  // Clock reading at the last restart; before the first one, the clock's own epoch.
  std::uint64_t restart_ns;
  std::uint32_t ticks_at_restart;
};

// Constant-initialised, so that it is ready for the calibration that runs before main.
constinit emulated_timer timer{0, 0};

std::uint64_t clock_ns() {
  const auto since_epoch = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
}

// Whole counter steps in a span of ns nanoseconds, floor(ns * 10000 / 8381), split so that the
// product cannot overflow.
std::uint64_t steps_in(std::uint64_t ns) {
  return ns / ns_per_unit * steps_per_unit + ns % ns_per_unit * steps_per_unit / ns_per_unit;
}

std::uint64_t steps_since_restart(std::uint64_t now_ns) {
  return steps_in(now_ns - timer.restart_ns);
}

std::uint32_t ticks_at(std::uint64_t steps) {
  return timer.ticks_at_restart + static_cast<std::uint32_t>(steps / steps_per_wrap);
}

}  // namespace

void restart_pit_counter() {
  const std::uint64_t now_ns = clock_ns();
  // The wraps made so far stay counted; the part of a tick since the last one is dropped.
  timer.ticks_at_restart = ticks_at(steps_since_restart(now_ns));
  timer.restart_ns = now_ns;
}

std::uint16_t read_pit_counter() {
  const std::uint64_t steps = steps_since_restart(clock_ns());
  // 65536 - steps made in the current wrap; 65536 itself reads as 0.
  return static_cast<std::uint16_t>(steps_per_wrap - steps % steps_per_wrap);
}

std::uint32_t read_tick_count() {
  return ticks_at(steps_since_restart(clock_ns()));
}

}  // namespace timing
