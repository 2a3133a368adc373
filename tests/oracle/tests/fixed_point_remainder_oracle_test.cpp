// The remainders of every format (fmod and %, remainder, remquo, the Euclidean division and
// remainder, % by an integer) against GMP's exact results, over the spread of formats: every
// pair of operands of the 8-bit formats, random ones of the wider formats (ties of the nearest
// quotient, quotients at the ends of the range and zero divisors among them).

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "fixed/fixed_point_remainder.hpp"
#include "fixed_point/formats.hpp"
#include "oracle/models/fixed_point_everyday_model.hpp"
#include "oracle/tests/everyday_oracle.hpp"

namespace {

using oracle::format_of;
using oracle::pattern_mismatch;
using oracle::pattern_of;
using oracle::plain_and_checked_mismatch;
namespace reference = oracle::everyday_reference;

template <class T>
std::string remquo_mismatch(T a, T b) {
  constexpr oracle::fixed_format f = format_of<T>();
  const reference::nearest_remainder_answer expected =
      reference::nearest_remainder(f, pattern_of(a), pattern_of(b));
  int quotient = INT_MIN;
  const T rest = remquo(a, b, &quotient);
  int checked_quotient = INT_MIN;
  const std::optional<T> checked = checked_remquo(a, b, &checked_quotient);
  std::string failure = plain_and_checked_mismatch(expected.rest, rest, checked);
  const auto low_bits = static_cast<int>(expected.quotient_low_bits);
  const int expected_quotient = expected.quotient_negative ? -low_bits : low_bits;
  if (failure.empty() && quotient != expected_quotient) {
    failure = "quotient bits " + std::to_string(quotient) + ", expected " +
              std::to_string(expected_quotient);
  }
  if (failure.empty() && checked && checked_quotient != expected_quotient) {
    failure = "checked quotient bits " + std::to_string(checked_quotient);
  }
  return failure;
}

// a % n for an integer n near the format's own integers, and for any 64-bit one.
template <class T>
std::string integer_remainder_mismatch(T a, oracle::case_random& random) {
  constexpr oracle::fixed_format f = format_of<T>();
  const std::int64_t n = random.coin() ? random.between(std::int64_t{-300}, std::int64_t{300})
                                       : static_cast<std::int64_t>(random.next());
  const std::uint64_t magnitude =
      n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  std::string failure =
      pattern_mismatch(reference::remainder_by_integer(f, pattern_of(a), n < 0, magnitude), a % n);
  T compound = a;
  compound %= n;
  if (failure.empty()) failure = pattern_mismatch(pattern_of(a % n), compound);
  // An unsigned divisor of the same magnitude gives the same remainder.
  if (failure.empty()) failure = pattern_mismatch(pattern_of(a % n), a % magnitude);
  return failure.empty() ? "" : "% " + std::to_string(n) + ": " + failure;
}

TEST(FixedPointRemainderOracle, EveryRemainderIsExact) {
  fixed_point_test::for_each_format([]<class T>() {
    constexpr oracle::fixed_format f = format_of<T>();
    oracle::for_each_everyday_pair<T>(
        "remainder",
        [&](oracle::case_random& random) { return oracle::random_division_patterns(f, random); },
        [&](T a, T b, oracle::case_random& random) {
          const std::uint64_t x = pattern_of(a);
          const std::uint64_t y = pattern_of(b);
          std::string failure;
          const oracle::bounded_answer truncated = reference::truncated_remainder(f, x, y);
          oracle::note(failure, "fmod",
                       plain_and_checked_mismatch(truncated, fmod(a, b), checked_fmod(a, b)));
          oracle::note(failure, "%", pattern_mismatch(truncated.saturated, a % b));
          T compound = a;
          compound %= b;
          oracle::note(failure, "%=", pattern_mismatch(truncated.saturated, compound));
          oracle::note(failure, "remainder",
                       plain_and_checked_mismatch(reference::nearest_remainder(f, x, y).rest,
                                                  remainder(a, b), checked_remainder(a, b)));
          oracle::note(failure, "remquo", remquo_mismatch(a, b));
          oracle::note(failure, "div_euclid",
                       plain_and_checked_mismatch(reference::euclidean_quotient(f, x, y),
                                                  div_euclid(a, b), checked_div_euclid(a, b)));
          oracle::note(failure, "rem_euclid",
                       plain_and_checked_mismatch(reference::euclidean_remainder(f, x, y),
                                                  rem_euclid(a, b), checked_rem_euclid(a, b)));
          oracle::note(failure, "integer divisor", integer_remainder_mismatch(a, random));
          return failure;
        });
  });
}

}  // namespace
