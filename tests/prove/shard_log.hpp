#pragma once

// The files of a make prove run, one per shard in the state directory, which are both its
// progress and its results: a line per finished chunk with its counts and the hash of its
// results, a line per listed mismatch before it, and a line per session. A restarted shard reads
// every shard's file in the directory and runs only the chunks that have no line in any (a chunk
// is the same work whichever shard count gave it to a shard); the summary reads them all too.
//
//   chunk     job  chunk  tried  by_fast_reference  by_model  undecided  overruled  mismatches
//             hash  seconds
//   mismatch  job  a  b  plain  has_value  checked  expected  expected_has_value
//   session   shard  threads  chunks  seconds
//
// Fields are separated by tabs (a job's name has spaces); numbers other than counts and
// seconds are hexadecimal. A line is written whole and flushed at once, so that a run stopped at
// any moment leaves at worst a chunk without its line, which the next run does again.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "prove/prove_job.hpp"

namespace prove {

struct chunk_key {
  std::string job;
  std::uint64_t chunk = 0;
  friend auto operator<=>(const chunk_key&, const chunk_key&) = default;
};

struct chunk_record {
  chunk_key key;
  chunk_result result;  // without its mismatches, which are mismatch lines
  double seconds = 0;
};

struct session_record {
  std::string shard;
  int threads = 0;
  std::uint64_t chunks = 0;
  double seconds = 0;
};

struct log_contents {
  std::vector<chunk_record> chunks;
  std::vector<std::string> mismatch_lines;  // "job: a b ..." as written
  std::vector<session_record> sessions;
};

// The records of one file, or of every shard's file in a directory.
log_contents read_log(const std::filesystem::path& file);
log_contents read_logs(const std::filesystem::path& directory);

// The file of shard `shard` of `count` (1 to count) in the directory, open for appending.
class shard_log {
 public:
  shard_log(const std::filesystem::path& directory, int shard, int count);
  ~shard_log();
  shard_log(const shard_log&) = delete;
  shard_log& operator=(const shard_log&) = delete;

  // The chunks that the directory's files record as finished when this one was opened.
  const std::set<chunk_key>& finished() const { return finished_; }

  // Safe to call from several threads.
  void record(const job& j, std::uint64_t chunk, const chunk_result& r, double seconds);
  void record_session(int threads, std::uint64_t chunks, double seconds);

 private:
  void write(const std::string& lines);

  std::string shard_;
  std::FILE* file_ = nullptr;
  std::mutex mutex_;
  std::set<chunk_key> finished_;
};

}  // namespace prove
