// Compiled, not run, by the tests fixed_point_numbers_*: with NUMBERS_HELD it is well-formed;
// with NUMBERS_TOO_NARROW it names a constant that the format cannot hold and is ill-formed.

#include <cstdint>
#include <numbers>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_numbers.hpp"

#if defined(NUMBERS_HELD)
// 3.140625 and 1.7320556640625: in each storage the most fraction bits that hold the constant.
constexpr auto pi = std::numbers::pi_v<fixedpoint::fixed_point<std::uint8_t, 6>>;
constexpr auto sqrt3 = std::numbers::sqrt3_v<fixedpoint::fixed_point<std::int16_t, 14>>;
static_assert(pi.raw() == 201 && sqrt3.raw() == 28378);
#elif defined(NUMBERS_TOO_NARROW)
constexpr auto pi = std::numbers::pi_v<fixedpoint::q1_31>;
#endif

int main() {}
