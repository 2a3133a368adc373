// The emulated timer against the monotonic clock: every reading is bracketed by two clock
// readings taken around it, and must lie between the span it is known to cover and the span
// of the bracket.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>

#include "timing/pit.hpp"
#include "timing/stopwatch.hpp"

namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

__extension__ typedef unsigned __int128 uint128;

// Whole counter steps of 0.8381 us in a span.
std::uint64_t steps_in(steady_clock::duration span) {
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(span).count();
  return static_cast<std::uint64_t>(static_cast<uint128>(ns) * 10000U / 8381U);
}

struct timer_reading {
  std::uint32_t ticks;
  std::uint16_t count;
};

// A counter value and a tick count taken at one instant: no tick between the two tick reads.
timer_reading read_timer() {
  std::uint32_t ticks = timing::read_tick_count();
  for (;;) {
    const std::uint16_t count = timing::read_pit_counter();
    const std::uint32_t ticks_after = timing::read_tick_count();
    if (ticks_after == ticks) return {ticks, count};
    ticks = ticks_after;
  }
}

std::uint64_t steps_since_wrap(std::uint16_t count) {
  return (65536U - count) % 65536U;
}

TEST(PitEmulation, CounterReadsZeroAtRestartAndCountsDown) {
  const auto before = steady_clock::now();
  timing::restart_pit_counter();
  const std::uint16_t count = timing::read_pit_counter();
  const auto after = steady_clock::now();
  EXPECT_LE(steps_since_wrap(count), steps_in(after - before));
}

TEST(PitEmulation, CounterAndTicksFollowTheClockFromRestart) {
  const auto before = steady_clock::now();
  timing::restart_pit_counter();
  const std::uint32_t ticks_at_restart = timing::read_tick_count();
  const auto slept_from = steady_clock::now();
  std::this_thread::sleep_for(60ms);  // longer than one tick of 54.9 ms
  const auto slept_to = steady_clock::now();
  const timer_reading reading = read_timer();
  const auto after = steady_clock::now();

  const std::uint32_t ticks = reading.ticks - ticks_at_restart;
  EXPECT_GE(ticks, 1U);
  const std::uint64_t steps = std::uint64_t{ticks} * 65536U + steps_since_wrap(reading.count);
  EXPECT_GE(steps, steps_in(slept_to - slept_from));
  EXPECT_LE(steps, steps_in(after - before));
}

TEST(PitEmulation, RestartKeepsTheTickCount) {
  const auto before = steady_clock::now();
  timing::restart_pit_counter();
  const std::uint32_t ticks_before = timing::read_tick_count();
  std::this_thread::sleep_for(60ms);
  timing::restart_pit_counter();
  const std::uint32_t ticks_after = timing::read_tick_count();
  const auto after = steady_clock::now();

  // The wraps between the two restarts are kept: at least one in 60 ms, no more than the
  // bracketing span holds.
  EXPECT_GE(ticks_after - ticks_before, 1U);
  EXPECT_LE(ticks_after - ticks_before, steps_in(after - before) / 65536U);
}

class SystemStopwatch : public ::testing::Test {
 protected:
  void SetUp() override { timing::count_correction = 0; }
  void TearDown() override { timing::count_correction = 0; }
};

TEST_F(SystemStopwatch, MeasuresASleep) {
  timing::stopwatch watch;
  const auto before = steady_clock::now();
  watch.start();
  const auto slept_from = steady_clock::now();
  std::this_thread::sleep_for(20ms);
  const auto slept_to = steady_clock::now();
  watch.stop();
  const auto after = steady_clock::now();

  const auto counts = static_cast<std::uint64_t>(std::llround(watch.time() * 1e6 / 0.8381));
  EXPECT_GE(counts, steps_in(slept_to - slept_from));
  EXPECT_LE(counts, steps_in(after - before));
}

TEST_F(SystemStopwatch, CalibrationOfEmptyMeasurementsGivesZero) {
  EXPECT_EQ(timing::calibrate(), 0U);
  timing::count_correction = 123;
  const timing::count_correction_setup setup;
  EXPECT_EQ(timing::count_correction, 0);
}

}  // namespace
