#pragma once

// The summary of a make prove run from the files of its shards: per job, the inputs tried of
// its count, the mismatches, how the inputs were decided, the time and the rate; the machine; and
// the hash of each finished job's results, which goes into a file of its own to be committed.

#include <filesystem>
#include <vector>

#include "prove/prove_job.hpp"
#include "prove/shard_log.hpp"

namespace prove {

// Writes the summary (Markdown) and the hashes of the finished jobs ("hash  job" a line).
// Returns the number of mismatches recorded.
std::uint64_t write_summary(const std::vector<job>& jobs, const log_contents& logs,
                            const std::filesystem::path& summary_file,
                            const std::filesystem::path& hash_file);

}  // namespace prove
