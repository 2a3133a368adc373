#pragma once

// Lists of formats of the fixed-point template as types, for loops over formats outside
// GoogleTest (format_types.hpp makes the typed tests' lists from them): each storage type with
// F = 0, 1, the middle, the width - 1 and the width; each storage with every F from 0 to its
// width; and the name of a format, "int8_q4".

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "fixed/fixed_point.hpp"

namespace test_support {

template <class... T>
struct type_list {};

// The lists joined into one.
template <class... Lists>
struct joined;
template <class... T>
struct joined<type_list<T...>> {
  using type = type_list<T...>;
};
template <class... T, class... U, class... Rest>
struct joined<type_list<T...>, type_list<U...>, Rest...> : joined<type_list<T..., U...>, Rest...> {
};
template <class... Lists>
using joined_t = typename joined<Lists...>::type;

// f.template operator()<T>() for each T of the list, in its order.
template <class... T, class Function>
constexpr void for_each_type(type_list<T...>, Function&& f) {
  (f.template operator()<T>(), ...);
}

namespace detail {

// The storage's width in bits, as the template's int parameter.
template <class S>
inline constexpr int bits_of = static_cast<int>(sizeof(S)) * 8;

template <class S, int... F>
type_list<fixedpoint::fixed_point<S, F>...> formats_of(std::integer_sequence<int, F...>);

}  // namespace detail

template <class S>
using fraction_spread_of = type_list<fixedpoint::fixed_point<S, 0>, fixedpoint::fixed_point<S, 1>,
                                     fixedpoint::fixed_point<S, detail::bits_of<S> / 2>,
                                     fixedpoint::fixed_point<S, detail::bits_of<S> - 1>,
                                     fixedpoint::fixed_point<S, detail::bits_of<S>>>;

// The spread of every storage, 8 to 64 bits, signed and unsigned.
using format_spread = joined_t<fraction_spread_of<std::int8_t>, fraction_spread_of<std::uint8_t>,
                               fraction_spread_of<std::int16_t>, fraction_spread_of<std::uint16_t>,
                               fraction_spread_of<std::int32_t>, fraction_spread_of<std::uint32_t>,
                               fraction_spread_of<std::int64_t>, fraction_spread_of<std::uint64_t>>;

// Every format of a storage: F from 0 to the width.
template <class S>
using every_fraction_of =
    decltype(detail::formats_of<S>(std::make_integer_sequence<int, detail::bits_of<S> + 1>{}));

// "int8_q4", "uint32_q32".
template <class Fixed>
std::string format_name() {
  using storage = typename Fixed::storage_type;
  return std::string(std::is_signed_v<storage> ? "int" : "uint") +
         std::to_string(sizeof(storage) * 8) + "_q" + std::to_string(Fixed::fraction_bits);
}

}  // namespace test_support
