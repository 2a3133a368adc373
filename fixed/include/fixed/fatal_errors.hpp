#pragma once

// Forwards to the header's place in the benchmark's own layer; kept for one release.
#include "fixed/historical/fatal_errors.hpp"
