// Placeholder until the exact conversion lands.
#include "fixed/fatal_errors.hpp"
#include "fixed/long_fixed.hpp"

namespace fixedpoint {

long_fixed::long_fixed(double value) : long_fixed(static_cast<long double>(value)) {}
long_fixed::long_fixed(long double value) {
  if (!(value > -4294967296.0L && value < 4294967296.0L)) floating_point_domain_error();
  set_bits(*this, static_cast<std::uint64_t>(static_cast<std::int64_t>(value * 4294967296.0L)));
}

}  // namespace fixedpoint
