#pragma once

// The floating types that the exact conversions take.

#include <concepts>

namespace fixedpoint {

// float, double and long double.
template <class T>
concept standard_floating =
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, long double>;

}  // namespace fixedpoint
