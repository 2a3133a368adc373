#pragma once

// The models' direction (bounded_model.hpp) of one of the library's rounding modes.

#include "fixed/rounding.hpp"
#include "oracle/models/bounded_model.hpp"

namespace oracle {

constexpr direction direction_of(fixedpoint::rounding mode) {
  switch (mode) {
    case fixedpoint::rounding::to_nearest_even:
      return direction::nearest_even;
    case fixedpoint::rounding::toward_zero:
      return direction::toward_zero;
    case fixedpoint::rounding::toward_negative:
      return direction::down;
    case fixedpoint::rounding::toward_positive:
      return direction::up;
  }
  return direction::nearest_even;
}

}  // namespace oracle
