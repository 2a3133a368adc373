#include "bench/time_rendering.hpp"
