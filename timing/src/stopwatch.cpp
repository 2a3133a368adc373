#include "timing/stopwatch.hpp"
