#pragma once

// The check of one chunk of a job: the library's plain and checked forms on each input, hashed in
// the order of the inputs, against the fast reference where it decides and agrees, and against
// the model everywhere else and on a sample of the inputs that the fast reference decides.

#include <cstdint>

#include "prove/prove_job.hpp"

namespace prove {

// Inputs first to end (excluded) of the job.
chunk_result check_chunk(const job& j, std::uint64_t first, std::uint64_t end);

}  // namespace prove
