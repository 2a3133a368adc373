#pragma once

// The formats of the fixed-point template that typed tests run over (format_lists.hpp): each
// storage type with F = 0, 1, the middle, the width - 1 and the width, the 8- and 16-bit
// storages alone or every storage; and the names of the formats for the names of the tests.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/format_lists.hpp"

namespace test_support {

namespace detail {

template <class... Lists>
struct testing_types_of;
template <class... T>
struct testing_types_of<type_list<T...>> {
  using type = ::testing::Types<T...>;
};

}  // namespace detail

// The spread of the storages of 8 and 16 bits, signed and unsigned.
using narrow_format_types = typename detail::testing_types_of<
    joined_t<fraction_spread_of<std::int8_t>, fraction_spread_of<std::uint8_t>,
             fraction_spread_of<std::int16_t>, fraction_spread_of<std::uint16_t>>>::type;

// The spread of every storage, 8 to 64 bits, signed and unsigned.
using format_types = typename detail::testing_types_of<format_spread>::type;

// "int8_q4" and so on, for the names of typed tests.
struct format_type_names {
  template <class Fixed>
  static std::string GetName(int) {
    return format_name<Fixed>();
  }
};

}  // namespace test_support
