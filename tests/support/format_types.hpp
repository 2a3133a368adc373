#pragma once

// The formats of the fixed-point template that typed tests run over: each storage type with
// F = 0, 1, the middle, the width - 1 and the width, the 8- and 16-bit storages alone or every
// storage; and the names of the formats for the names of the tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "fixed/fixed_point.hpp"

namespace test_support {

namespace detail {

template <class... T>
struct type_list {};

// The storage's width in bits, as the template's int parameter.
template <class S>
inline constexpr int bits_of = static_cast<int>(sizeof(S)) * 8;

template <class S>
using fraction_spread_of =
    type_list<fixedpoint::fixed_point<S, 0>, fixedpoint::fixed_point<S, 1>,
              fixedpoint::fixed_point<S, bits_of<S> / 2>,
              fixedpoint::fixed_point<S, bits_of<S> - 1>, fixedpoint::fixed_point<S, bits_of<S>>>;

template <class... Lists>
struct testing_types_of;
template <class... T>
struct testing_types_of<type_list<T...>> {
  using type = ::testing::Types<T...>;
};
template <class... T, class... U, class... Rest>
struct testing_types_of<type_list<T...>, type_list<U...>, Rest...>
    : testing_types_of<type_list<T..., U...>, Rest...> {};

}  // namespace detail

// The spread of the storages of 8 and 16 bits, signed and unsigned.
using narrow_format_types = typename detail::testing_types_of<
    detail::fraction_spread_of<std::int8_t>, detail::fraction_spread_of<std::uint8_t>,
    detail::fraction_spread_of<std::int16_t>, detail::fraction_spread_of<std::uint16_t>>::type;

// The spread of every storage, 8 to 64 bits, signed and unsigned.
using format_types = typename detail::testing_types_of<
    detail::fraction_spread_of<std::int8_t>, detail::fraction_spread_of<std::uint8_t>,
    detail::fraction_spread_of<std::int16_t>, detail::fraction_spread_of<std::uint16_t>,
    detail::fraction_spread_of<std::int32_t>, detail::fraction_spread_of<std::uint32_t>,
    detail::fraction_spread_of<std::int64_t>, detail::fraction_spread_of<std::uint64_t>>::type;

// "int8_q4" and so on, for the names of typed tests.
struct format_type_names {
  template <class Fixed>
  static std::string GetName(int) {
    using storage = typename Fixed::storage_type;
    return std::string(std::is_signed_v<storage> ? "int" : "uint") +
           std::to_string(sizeof(storage) * 8) + "_q" + std::to_string(Fixed::fraction_bits);
  }
};

}  // namespace test_support
