// Fuzz target: sqrt, cbrt, hypot, sin, cos, tan, asin, acos, atan and atan2 of any arguments.
// Each plain form agrees with its checked form (the same value, or no value where the plain
// form gives the README's saturation or domain value); sqrt and hypot are the nearest roots
// (an exact bracket in 128-bit integers); the roots, atan and asin rise and acos falls from
// each argument to the next; sin^2 + cos^2 is 1 within what the two roundings allow; and every
// result lies in its function's range.
//
// Input (little-endian; bytes past the end read as 0):
//   bytes 0-7    a, the first argument's raw value
//   bytes 8-15   b, the second argument's (hypot(a, b), atan2(a, b))

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fixed/detail/integer_bits.hpp"
#include "fixed/elementary.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_limits.hpp"
#include "fuzz_support.hpp"

namespace {

using fixedpoint::long_fixed;
using fuzz_support::hex;
using fuzz_support::report_mismatch;

__extension__ using int128 = __int128;

constexpr std::int64_t one = std::int64_t{1} << 32;
constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t half_pi = 6746518852;  // pi/2 * 2^32 = 6746518852.26, rounded
constexpr std::int64_t pi = 13493037705;      // pi * 2^32 = 13493037704.52

long_fixed raw(std::int64_t v) {
  return long_fixed::from_raw(v);
}

void expect(bool holds, const std::string& what) {
  if (!holds) report_mismatch(what);
}

// Where the checked form has a value, the plain form has the same (where it has none, the
// callers check the plain form's value).
void expect_agreement(const char* name, std::int64_t a, long_fixed plain,
                      std::optional<long_fixed> checked) {
  if (checked) {
    expect(to_raw(*checked) == to_raw(plain),
           std::string(name) + "(" + hex(static_cast<std::uint64_t>(a)) + "): checked " +
               hex(static_cast<std::uint64_t>(to_raw(*checked))) + ", plain " +
               hex(static_cast<std::uint64_t>(to_raw(plain))));
  }
}

__extension__ using uint128 = unsigned __int128;

// round(sqrt(n)) = r exactly when (r - 1/2)^2 < n < (r + 1/2)^2 for r > 0, which for integers
// is r^2 - r < n <= r^2 + r (never a tie), and when n = 0 for r = 0; r below 2^63.
bool is_nearest_root(uint128 n, std::int64_t root) {
  const auto r = static_cast<uint128>(root);
  if (r == 0) return n == 0;
  return r * r - r < n && n <= r * r + r;
}

void check_roots(std::int64_t a, std::int64_t b) {
  const long_fixed x = raw(a);
  const long_fixed s = fixedpoint::sqrt(x);
  expect_agreement("sqrt", a, s, fixedpoint::checked_sqrt(x));
  expect(fixedpoint::checked_sqrt(x).has_value() == (a >= 0),
         "checked_sqrt's domain at " + hex(static_cast<std::uint64_t>(a)));
  if (a < 0) {
    expect(to_raw(s) == 0, "sqrt of a negative is not 0");
  } else {
    expect(is_nearest_root(static_cast<uint128>(a) << 32, to_raw(s)),
           "sqrt(" + hex(static_cast<std::uint64_t>(a)) + ") is not the nearest root");
  }
  if (a != largest) {
    expect(to_raw(fixedpoint::sqrt(raw(a + 1))) >= to_raw(s),
           "sqrt falls after " + hex(static_cast<std::uint64_t>(a)));
    expect(to_raw(fixedpoint::cbrt(raw(a + 1))) >= to_raw(fixedpoint::cbrt(x)),
           "cbrt falls after " + hex(static_cast<std::uint64_t>(a)));
  }
  expect_agreement("cbrt", a, fixedpoint::cbrt(x), fixedpoint::checked_cbrt(x));

  const long_fixed h = fixedpoint::hypot(x, raw(b));
  const std::optional<long_fixed> checked_h = fixedpoint::checked_hypot(x, raw(b));
  expect_agreement("hypot", a, h, checked_h);
  const uint128 n =
      static_cast<uint128>(fixedpoint::detail::magnitude(a)) * fixedpoint::detail::magnitude(a) +
      static_cast<uint128>(fixedpoint::detail::magnitude(b)) *
          fixedpoint::detail::magnitude(b);  // at most 2^127
  if (checked_h) {
    expect(is_nearest_root(n, to_raw(h)), "hypot(" + hex(static_cast<std::uint64_t>(a)) + ", " +
                                              hex(static_cast<std::uint64_t>(b)) +
                                              ") is not the nearest root");
  } else {
    expect(to_raw(h) == largest, "hypot saturates to another value than max()");
    // Beyond the range: the root rounds to 2^63 or more, so n > (2^63 - 1/2)^2.
    expect(n > (uint128{1} << 126) - (uint128{1} << 63), "hypot saturates below 2^31");
  }
}

void check_circular(std::int64_t a, std::int64_t b) {
  const long_fixed x = raw(a);
  const std::int64_t s = to_raw(fixedpoint::sin(x));
  const std::int64_t c = to_raw(fixedpoint::cos(x));
  expect_agreement("sin", a, fixedpoint::sin(x), fixedpoint::checked_sin(x));
  expect_agreement("cos", a, fixedpoint::cos(x), fixedpoint::checked_cos(x));
  expect(s >= -one && s <= one && c >= -one && c <= one, "sin or cos beyond [-1, 1]");
  // s = S + e, c = C + f with |e|, |f| <= 1/2 and S^2 + C^2 = 2^64 in raw units squared:
  // |s^2 + c^2 - 2^64| <= |S| + |C| + 1/2 <= |s| + |c| + 3/2.
  const int128 deviation = int128{s} * s + int128{c} * c - (int128{1} << 64);
  const int128 allowed = int128{s < 0 ? -s : s} + (c < 0 ? -c : c) + 2;
  expect(deviation <= allowed && -deviation <= allowed,
         "sin^2 + cos^2 is not 1 within the roundings at " + hex(static_cast<std::uint64_t>(a)));

  const long_fixed t = fixedpoint::tan(x);
  const std::optional<long_fixed> checked_t = fixedpoint::checked_tan(x);
  expect_agreement("tan", a, t, checked_t);
  if (!checked_t) {
    expect(to_raw(t) == largest || to_raw(t) == lowest, "tan saturates to another value");
    // Only near a pole, where cos rounds to within about 2^-31 of 0.
    expect(c >= -2 && c <= 2,
           "tan saturates away from a pole at " + hex(static_cast<std::uint64_t>(a)));
  }

  const long_fixed at = fixedpoint::atan(x);
  expect_agreement("atan", a, at, fixedpoint::checked_atan(x));
  expect(to_raw(at) >= -half_pi && to_raw(at) <= half_pi, "atan beyond [-pi/2, pi/2]");
  if (a != largest) expect(to_raw(fixedpoint::atan(raw(a + 1))) >= to_raw(at), "atan falls");

  const long_fixed as = fixedpoint::asin(x);
  const long_fixed ac = fixedpoint::acos(x);
  const std::optional<long_fixed> checked_as = fixedpoint::checked_asin(x);
  const std::optional<long_fixed> checked_ac = fixedpoint::checked_acos(x);
  expect_agreement("asin", a, as, checked_as);
  expect_agreement("acos", a, ac, checked_ac);
  const bool inside = a >= -one && a <= one;
  expect(checked_as.has_value() == inside && checked_ac.has_value() == inside,
         "asin or acos: the domain");
  if (!inside) {
    expect(to_raw(as) == (a > 0 ? half_pi : -half_pi),
           "asin outside [-1, 1] is not asin of the end");
    expect(to_raw(ac) == (a > 0 ? 0 : pi), "acos outside [-1, 1] is not acos of the end");
  } else if (a < one) {
    expect(to_raw(fixedpoint::asin(raw(a + 1))) >= to_raw(as), "asin falls");
    expect(to_raw(fixedpoint::acos(raw(a + 1))) <= to_raw(ac), "acos rises");
  }

  const long_fixed angle = fixedpoint::atan2(x, raw(b));
  expect_agreement("atan2", a, angle, fixedpoint::checked_atan2(x, raw(b)));
  expect(to_raw(angle) >= -pi && to_raw(angle) <= pi, "atan2 beyond [-pi, pi]");
  expect((to_raw(angle) < 0) == (a < 0) || to_raw(angle) == 0, "atan2 has the wrong sign");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::input_bytes input(data, size);
  const auto a = input.next<std::int64_t>();
  const auto b = input.next<std::int64_t>();
  check_roots(a, b);
  check_circular(a, b);
  return 0;
}
