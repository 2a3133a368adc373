#pragma once

// The conversions around every glibc function that the elementary rows time, the same on every
// path and inline, as a user would write them: a raw long_fixed value to the nearest double (exact
// for the arguments timed, which have at most 48 significant bits), and a double to the nearest
// raw value, ties to even, saturated to the range (NaN to the largest). The rounding adds and
// takes away 2^52 with the value's sign, which leaves an integer below 2^52 in magnitude; a
// double from 2^52 on is one already, where double arithmetic is in double precision
// (FLT_EVAL_METHOD 0: SSE2, Arm, Z; not the x87, where the suite is not built). No call to the C
// library's rounding functions, which are calls through the PLT.

#include <cmath>
#include <cstdint>

namespace perf {

inline double to_double(std::int64_t raw) noexcept {
  return static_cast<double>(raw) * 0x1p-32;
}

inline std::int64_t from_double(double y) noexcept {
  const double scaled = y * 0x1p32;
  if (!(scaled < 0x1p63)) return INT64_MAX;
  if (!(scaled >= -0x1p63)) return INT64_MIN;
  const double shift = std::copysign(0x1p52, scaled);
  const double rounded = std::fabs(scaled) < 0x1p52 ? (scaled + shift) - shift : scaled;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace perf
