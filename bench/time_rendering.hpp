#pragma once
// Placeholder until the time rendering lands.
#include <ostream>

namespace bench {

inline void install_time_rendering(std::ostream&) {}

}  // namespace bench
