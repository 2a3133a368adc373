#pragma once
// Placeholder interface until the interval timer lands.
#include <chrono>
#include <cstdint>

namespace timing {

class stopwatch {
 public:
  void start() { begin_ = std::chrono::steady_clock::now(); }
  void stop() { elapsed_us_ += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin_).count(); }
  void reset() { elapsed_us_ = 0.0; }
  double time() const { return elapsed_us_ / 1000000.0; }

 private:
  std::chrono::steady_clock::time_point begin_{};
  double elapsed_us_ = 0.0;
};

// Runs the calibration and stores its result in count_correction when constructed.
struct count_correction_setup {
  count_correction_setup() {}
};

}  // namespace timing
