#pragma once

// The two ways a long_fixed operation ends the program. Each writes its fixed message straight
// to standard error and ends the process with status 3 at once: no buffered output is flushed,
// no exit handler runs and no static object is destroyed.

namespace fixedpoint {

// A floating value out of range for long_fixed (magnitude 2^32 or more, infinite, not a
// number). Writes "Floating point error: Domain." and "Abnormal program termination", each
// on a line of its own.
[[noreturn]] void floating_point_domain_error() noexcept;

// A division by zero. Writes "Divide error" and a carriage return and a line feed (14 bytes).
[[noreturn]] void divide_error() noexcept;

}  // namespace fixedpoint
