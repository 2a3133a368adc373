#pragma once

// The check of one chunk of a job: the library's plain and checked forms on each input, hashed in
// the order of the inputs, against the fast reference where it decides and agrees, and against
// the model everywhere else and on a sample of the inputs that the fast reference decides.

#include <cstdint>
#include <span>
#include <vector>

#include "prove/prove_job.hpp"

namespace prove {

// Whether two jobs have the same inputs and function, so that one enclosure of each input serves
// both: they differ in the rounding mode alone.
bool share_inputs(const job& a, const job& b);

// Inputs first to end (excluded) of each of the jobs, which share their inputs: the same chunk of
// each, and its result in the jobs' order, as if each were checked alone.
std::vector<chunk_result> check_chunk(std::span<const job* const> jobs, std::uint64_t first,
                                      std::uint64_t end);

}  // namespace prove
