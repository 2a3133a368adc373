#pragma once

// std::hash of a fixed_point: the hash of its raw value, so equal values hash equally.

#include <cstddef>
#include <functional>

#include "fixed/fixed_point.hpp"

template <class S, int F>
struct std::hash<fixedpoint::fixed_point<S, F>> {
  std::size_t operator()(fixedpoint::fixed_point<S, F> v) const noexcept {
    return std::hash<S>{}(v.raw());
  }
};
