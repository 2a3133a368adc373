#pragma once

// The spread of formats that the tests run over: every storage type, each with F = 0, 1, the
// middle, the width - 1 and the width; and the operands of each, all of them for the 8-bit
// formats (and the 16-bit ones where one operand is enough) and the edges of the range with
// random patterns for the others.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "fixed/fixed_point.hpp"
#include "support/edge_operands.hpp"

namespace fixed_point_test {

template <class S>
inline constexpr int width = static_cast<int>(sizeof(S)) * 8;

template <class S>
inline constexpr std::array<int, 5> fraction_spread = {0, 1, width<S> / 2, width<S> - 1, width<S>};

template <class S, class Visitor, std::size_t... I>
void for_each_fraction(Visitor& visit, std::index_sequence<I...>) {
  (visit.template operator()<fixedpoint::fixed_point<S, fraction_spread<S>[I]>>(), ...);
}

// visit.template operator()<T>() for each format T of the spread.
template <class Visitor>
void for_each_format(Visitor&& visit) {
  const auto all = std::make_index_sequence<5>{};
  for_each_fraction<std::int8_t>(visit, all);
  for_each_fraction<std::uint8_t>(visit, all);
  for_each_fraction<std::int16_t>(visit, all);
  for_each_fraction<std::uint16_t>(visit, all);
  for_each_fraction<std::int32_t>(visit, all);
  for_each_fraction<std::uint32_t>(visit, all);
  for_each_fraction<std::int64_t>(visit, all);
  for_each_fraction<std::uint64_t>(visit, all);
}

// Raw values of S: every one for 8 bits; otherwise the ends of the range, the neighbours of 0,
// of 1 and of one half in the format, and edge-class random patterns.
template <class S, int F>
std::vector<S> operands() {
  std::vector<S> values;
  if constexpr (sizeof(S) == 1) {
    for (int v = std::numeric_limits<S>::lowest(); v <= std::numeric_limits<S>::max(); ++v) {
      values.push_back(static_cast<S>(v));
    }
    return values;
  } else {
    using U = std::make_unsigned_t<S>;
    // The shifts under if constexpr, not a conditional, whose untaken side Clang warns of.
    std::uint64_t one = 0;
    std::uint64_t half = 0;
    if constexpr (F < width<S>) one = std::uint64_t{1} << F;
    if constexpr (F > 0) half = std::uint64_t{1} << (F - 1);
    for (const std::uint64_t centre :
         {std::uint64_t{0}, one, 0 - one, half, 0 - half,
          static_cast<std::uint64_t>(std::numeric_limits<S>::max()),
          static_cast<std::uint64_t>(std::numeric_limits<S>::lowest())}) {
      for (const std::uint64_t offset : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}}) {
        values.push_back(static_cast<S>(static_cast<U>(centre + offset)));
      }
    }
    test_support::edge_operands random(0x5EED0000U + sizeof(S) * 100 + F);
    for (int i = 0; i < 60; ++i) values.push_back(static_cast<S>(static_cast<U>(random.next())));
    return values;
  }
}

// For the unary operations: every raw value of the 16-bit formats too.
template <class S, int F>
std::vector<S> unary_operands() {
  if constexpr (sizeof(S) == 2) {
    std::vector<S> values;
    for (int v = std::numeric_limits<S>::lowest(); v <= std::numeric_limits<S>::max(); ++v) {
      values.push_back(static_cast<S>(v));
    }
    return values;
  } else {
    return operands<S, F>();
  }
}

}  // namespace fixed_point_test
