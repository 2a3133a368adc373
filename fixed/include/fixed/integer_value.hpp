#pragma once

// The integer types that the conversions and the mixed operations take: every standard signed
// and unsigned integer type, bool and the character types aside.

#include <concepts>

namespace fixedpoint {

template <class T>
concept integer_value = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                        !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                        !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

}  // namespace fixedpoint
