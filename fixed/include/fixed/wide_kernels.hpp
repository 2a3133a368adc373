#pragma once

// Forwards to the kernels' place in the benchmark's own layer; kept for one release.
#include "fixed/historical/wide_kernels.hpp"
#include "fixed/historical/words.hpp"
