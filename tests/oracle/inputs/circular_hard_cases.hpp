#pragma once

// The arguments of the circular functions whose results were found nearest a rounding boundary
// (a halfway point between two multiples of 2^-32) by circular_hard_case_search, 2^27 arguments
// of each function from the oracles' default seed, with the base-2 logarithm of the exact
// distance from the boundary in units of 2^-32 as MPFR measured it. Those below about 2^-26 lie
// within the fast path's error bound of the boundary, so the slow path decides them.
// circular_oracle_test.cpp measures each distance again and checks the functions on them.

#include <cstdint>

#include "oracle/models/circular_model.hpp"

namespace oracle {

struct hard_case {
  circular_function function;
  std::int64_t a;
  std::int64_t b;  // atan2's x; 0 for the others
  double distance_log2;
};

inline constexpr hard_case circular_hard_cases[] = {
    {circular_function::sin, 1278106335741611535, 0, -29.27},
    {circular_function::sin, -8000585307634255490, 0, -29.14},
    {circular_function::sin, -2558525316323590995, 0, -28.11},
    {circular_function::sin, -6188991588781837814, 0, -26.54},
    {circular_function::cos, 65536, 0, -36.58},
    {circular_function::cos, 196608, 0, -30.25},
    {circular_function::cos, 327680, 0, -27.30},
    {circular_function::cos, 4831459229634138327, 0, -26.77},
    {circular_function::tan, 6450031887724984228, 0, -25.43},
    {circular_function::tan, 7394796229823575694, 0, -26.75},
    {circular_function::tan, 2754682149962350993, 0, -25.61},
    {circular_function::tan, -5577140216960751455, 0, -25.34},
    {circular_function::asin, -1243474424, 0, -27.48},
    {circular_function::asin, 3676308817, 0, -27.21},
    {circular_function::asin, 4221072006, 0, -26.55},
    {circular_function::asin, -964219562, 0, -25.67},
    {circular_function::acos, -1362416145, 0, -27.01},
    {circular_function::acos, -1654672959, 0, -26.77},
    {circular_function::acos, 2851734969, 0, -25.91},
    {circular_function::acos, 4106470868, 0, -25.89},
    {circular_function::atan, 16522185, 0, -27.99},
    {circular_function::atan, 31099356, 0, -28.98},
    {circular_function::atan, 61780557, 0, -26.74},
    {circular_function::atan, 1170403717619566209, 0, -26.29},
    {circular_function::atan2, -2516570885568822537, 6297332831069292257, -29.12},
    {circular_function::atan2, -5195674611041379069, 3992108774235447182, -28.77},
    {circular_function::atan2, 4184557002934156990, 8200176285684664451, -27.67},
    {circular_function::atan2, -8277006976086701544, 2981052029136549961, -27.54},
};

}  // namespace oracle
