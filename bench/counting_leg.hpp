#pragma once

// One timed leg of the benchmark, written once for every number type.

#include "bench/register_barrier.hpp"

namespace bench {

// Counts value from 0 up to limit in steps of step, subtracting every value that enters a pass
// from accumulator, all under the stopwatch. The reset and the clearing of value are inside the
// timed span. Every pass does one `<`, one `-=` and one `+=` on Number, and one more `<` ends the
// loop.
template <class Number, class Stopwatch>
void run_counting_leg(Stopwatch& watch, Number& value, Number& accumulator, const Number& limit,
                      const Number& step) {
  watch.start();
  watch.reset();
  value = Number(0.0);
  while (value < limit) {
    accumulator -= value;
    value += step;
    keep_in_register(accumulator);
    keep_in_register(value);
  }
  watch.stop();
}

}  // namespace bench
