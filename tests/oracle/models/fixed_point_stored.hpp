#pragma once

// The stored integer of a pattern of a fixed-point format as a GMP integer, and a GMP integer
// fitted into the format: for the models of the fixed-point template.

#include <cstdint>

#include "oracle/models/bounded_model.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "oracle/models/multiprecision.hpp"

namespace oracle::fixed_point_reference {

// n = the value of pattern v: its storage integer, V * 2^F.
void set_stored(integer& n, const fixed_format& f, std::uint64_t v);

// The integer as a stored value of format f: modulo 2^width, clamped, and whether the two differ.
bounded_answer fitted(const fixed_format& f, const integer& stored);

}  // namespace oracle::fixed_point_reference
