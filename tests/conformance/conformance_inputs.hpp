#pragma once

// The published inputs of the conformance program, the same on every platform: for a listed
// function on a format, every pattern where the format has at most 2^8 of them; elsewhere the
// format's edges (0, the least step either side, 1/2, 1 and -1 where the format holds them, the
// least and the greatest value) and then patterns drawn from a counter-based stream (SplitMix64
// of the seed, the function's and the format's names and the index): alternately any pattern
// and one in the function's domain ([-1, 1], or a pattern above 0). A binary function's inputs
// are input_count pairs drawn so.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "oracle/inputs/oracle_random.hpp"
#include "support/elementary_functions.hpp"
#include "support/format_lists.hpp"
#include "support/format_patterns.hpp"

namespace conformance {

inline constexpr std::uint64_t seed = 0x636F6E666F726D73ULL;
// The inputs of a function on a format with more than 2^8 patterns, or the pairs.
inline constexpr std::uint64_t drawn_input_count = 1024;

struct input_pair {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};

namespace detail {

template <class Fixed>
constexpr int width = static_cast<int>(sizeof(typename Fixed::storage_type)) * 8;

template <class Fixed>
constexpr std::uint64_t mask = width<Fixed> == 64 ? ~std::uint64_t{0}
                                                  : (std::uint64_t{1} << width<Fixed>)-1;

// The pattern of +2^k or -2^k (k may be negative), or 0 where the format has no such value.
template <class Fixed>
constexpr std::uint64_t power_pattern(bool negative, int k) {
  const int exponent = Fixed::fraction_bits + k;
  const bool is_signed = std::numeric_limits<typename Fixed::storage_type>::is_signed;
  if (exponent < 0 || (negative && !is_signed)) return 0;
  // +2^e needs e below the width less the sign bit; -2^e may reach the sign bit.
  const int limit = width<Fixed> - (is_signed && !negative ? 1 : 0);
  if (exponent >= limit) return 0;
  const std::uint64_t magnitude = std::uint64_t{1} << exponent;
  return (negative ? 0 - magnitude : magnitude) & mask<Fixed>;
}

template <class Fixed>
constexpr std::array<std::uint64_t, 9> edges() {
  using storage = typename Fixed::storage_type;
  return {0,
          1,
          mask<Fixed>,  // -1 step, or the greatest value of an unsigned storage
          power_pattern<Fixed>(false, -1),
          power_pattern<Fixed>(false, 0),
          power_pattern<Fixed>(true, 0),
          power_pattern<Fixed>(true, -1),
          test_support::pattern_of(Fixed::from_raw(std::numeric_limits<storage>::lowest())),
          test_support::pattern_of(Fixed::from_raw(std::numeric_limits<storage>::max()))};
}

template <class Fixed>
std::uint64_t in_domain(test_support::argument_domain domain, oracle::case_random& random) {
  using storage = typename Fixed::storage_type;
  const std::uint64_t any = random.next() & mask<Fixed>;
  switch (domain) {
    case test_support::argument_domain::whole_line:
    case test_support::argument_domain::above_minus_one:  // the other half gives the edges
      return any;
    case test_support::argument_domain::non_negative:
    case test_support::argument_domain::positive:
    case test_support::argument_domain::at_least_one: {
      const std::uint64_t magnitude = std::numeric_limits<storage>::is_signed ? any >> 1 : any;
      return magnitude == 0 ? 1 : magnitude;
    }
    case test_support::argument_domain::unit_interval:
    case test_support::argument_domain::open_unit_interval: {
      // A raw value in [-2^F, 2^F]; every value of a format without 1 is in [-1, 1].
      const std::uint64_t one_pattern = power_pattern<Fixed>(false, 0);
      if (one_pattern == 0) return any;
      const auto one = static_cast<std::int64_t>(one_pattern);
      const std::int64_t low = std::numeric_limits<storage>::is_signed ? -one : 0;
      return static_cast<std::uint64_t>(random.between(low, one)) & mask<Fixed>;
    }
  }
  return any;
}

}  // namespace detail

template <class Fixed>
constexpr std::uint64_t input_count(test_support::elementary_function f) {
  if (!test_support::is_binary(f) && detail::width<Fixed> == 8) return 256;
  return drawn_input_count;
}

template <class Fixed>
input_pair input_at(test_support::elementary_function f, std::uint64_t i) {
  const std::string stream =
      std::string(test_support::name_of(f)) + " " + test_support::format_name<Fixed>();
  oracle::case_random random(seed, oracle::name_hash(stream), i);
  if (test_support::is_binary(f)) {
    const std::uint64_t a = random.next() & detail::mask<Fixed>;
    return {a, random.next() & detail::mask<Fixed>};
  }
  if (detail::width<Fixed> == 8) return {i, 0};
  constexpr auto edges = detail::edges<Fixed>();
  if (i < edges.size()) return {edges[static_cast<std::size_t>(i)], 0};
  if (i % 2 == 0) return {random.next() & detail::mask<Fixed>, 0};
  return {detail::in_domain<Fixed>(test_support::descriptor(f).domain, random), 0};
}

}  // namespace conformance
