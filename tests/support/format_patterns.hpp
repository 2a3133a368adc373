#pragma once

// A fixed_point's raw value as the bit pattern of its storage in the low bits of a 64-bit word,
// zero above them, and back: the form in which the models, the hashes and the files of results
// hold the values of every format alike.

#include <cstdint>
#include <type_traits>

namespace test_support {

template <class Fixed>
constexpr std::uint64_t pattern_of(Fixed v) {
  return static_cast<std::uint64_t>(
      static_cast<std::make_unsigned_t<typename Fixed::storage_type>>(v.raw()));
}

// The value of a pattern of the format (modular: the conversion to a signed storage wraps).
template <class Fixed>
constexpr Fixed from_pattern(std::uint64_t pattern) {
  return Fixed::from_raw(static_cast<typename Fixed::storage_type>(pattern));
}

}  // namespace test_support
