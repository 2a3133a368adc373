// make prove: every listed elementary function over every input that can be counted, on the
// formats of prove_job.hpp, in every rounding mode that the library offers, checked against the
// long double enclosure and the MPFR and GMP models (chunk_check.hpp). Sharded and resumable:
//
//   prove [--shard I/N] [--threads T] [--state DIR] [--jobs REGEX] [--seconds S]
//         runs shard I of N (1 to N; 1/1 by default) on T threads (the cores by default), the
//         jobs whose names match REGEX, recording each finished chunk in DIR/shard-I-of-N.txt;
//         a restart skips the chunks recorded there. --seconds stops taking new chunks after S
//         seconds. Exits 1 on a mismatch.
//   prove --list [--jobs REGEX]
//         the jobs and their input counts.
//   prove --summary [--state DIR] --docs FILE --hashes FILE
//         the summary of every shard's file in DIR as Markdown into FILE, and the hashes of the
//         finished jobs into the other; exits 1 where a mismatch is recorded.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "oracle/inputs/oracle_random.hpp"
#include "prove/chunk_check.hpp"
#include "prove/proof_summary.hpp"
#include "prove/prove_job.hpp"
#include "prove/shard_log.hpp"

namespace {

struct options {
  int shard = 1;
  int shard_count = 1;
  int threads = static_cast<int>(std::thread::hardware_concurrency());
  std::filesystem::path state = "prove-state";
  std::string jobs = ".*";
  double seconds = 0;  // 0: no limit
  bool list = false;
  bool summary = false;
  std::filesystem::path docs;
  std::filesystem::path hashes;
};

[[noreturn]] void usage(const std::string& problem) {
  std::fprintf(stderr,
               "prove: %s\nusage: prove [--shard I/N] [--threads T] [--state DIR] "
               "[--jobs REGEX] [--seconds S]\n       prove --list [--jobs REGEX]\n"
               "       prove --summary [--state DIR] --docs FILE --hashes FILE\n",
               problem.c_str());
  std::exit(2);
}

options parse(int argc, char** argv) {
  options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) usage(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--shard") {
      const std::string v = value();
      if (std::sscanf(v.c_str(), "%d/%d", &o.shard, &o.shard_count) != 2 || o.shard_count < 1 ||
          o.shard < 1 || o.shard > o.shard_count) {
        usage("--shard takes I/N with 1 <= I <= N");
      }
    } else if (arg == "--threads") {
      o.threads = std::atoi(value().c_str());
      if (o.threads < 1) usage("--threads takes a positive count");
    } else if (arg == "--state") {
      o.state = value();
    } else if (arg == "--jobs") {
      o.jobs = value();
    } else if (arg == "--seconds") {
      o.seconds = std::atof(value().c_str());
    } else if (arg == "--list") {
      o.list = true;
    } else if (arg == "--summary") {
      o.summary = true;
    } else if (arg == "--docs") {
      o.docs = value();
    } else if (arg == "--hashes") {
      o.hashes = value();
    } else {
      usage("unknown argument " + std::string(arg));
    }
  }
  if (o.summary && (o.docs.empty() || o.hashes.empty()))
    usage("--summary needs --docs and --hashes");
  return o;
}

// One chunk of jobs that share their inputs (the modes of a function on a format), checked
// together so that each input is enclosed once; each job's chunk is recorded as if run alone.
struct work {
  std::vector<const prove::job*> jobs;
  std::uint64_t chunk = 0;
};

// The shard of a chunk, from its job's name and its index, so that adding a job moves no other
// job's chunks to another shard.
int shard_of(const prove::job& j, std::uint64_t chunk, int shard_count) {
  oracle::case_random mix(oracle::default_seed, oracle::name_hash(j.name), chunk);
  return static_cast<int>(mix.next() % static_cast<std::uint64_t>(shard_count)) + 1;
}

// The jobs in groups that share their inputs, in the order of their first jobs.
std::vector<std::vector<const prove::job*>> sharing_groups(const std::vector<prove::job>& jobs) {
  std::vector<std::vector<const prove::job*>> groups;
  for (const prove::job& j : jobs) {
    auto group = std::find_if(groups.rbegin(), groups.rend(),
                              [&](const auto& g) { return prove::share_inputs(*g.front(), j); });
    if (group == groups.rend()) {
      groups.push_back({&j});
    } else {
      group->push_back(&j);
    }
  }
  return groups;
}

int run(const options& o, const std::vector<prove::job>& jobs) {
  prove::shard_log log(o.state, o.shard, o.shard_count);
  std::vector<work> pending;
  std::size_t pending_chunks = 0;
  for (const std::vector<const prove::job*>& group : sharing_groups(jobs)) {
    for (std::uint64_t c = 0; c < prove::chunk_count(*group.front()); ++c) {
      work w{{}, c};
      for (const prove::job* j : group) {
        if (shard_of(*j, c, o.shard_count) != o.shard) continue;
        if (log.finished().contains({j->name, c})) continue;
        w.jobs.push_back(j);
      }
      pending_chunks += w.jobs.size();
      if (!w.jobs.empty()) pending.push_back(std::move(w));
    }
  }
  std::printf("prove: shard %d of %d, %zu chunks to run on %d threads (state in %s)\n", o.shard,
              o.shard_count, pending_chunks, o.threads, o.state.c_str());
  std::fflush(stdout);

  using clock = std::chrono::steady_clock;
  const clock::time_point start = clock::now();
  std::atomic<std::size_t> next{0};
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> mismatches{0};
  const auto worker = [&] {
    for (;;) {
      if (o.seconds > 0 &&
          std::chrono::duration<double>(clock::now() - start).count() >= o.seconds) {
        return;
      }
      const std::size_t index = next++;
      if (index >= pending.size()) return;
      const work& w = pending[index];
      const prove::job& lead = *w.jobs.front();
      const std::uint64_t first = w.chunk * prove::chunk_inputs;
      const std::uint64_t end = std::min(first + prove::chunk_inputs, lead.inputs.count);
      const clock::time_point chunk_start = clock::now();
      const std::vector<prove::chunk_result> results = prove::check_chunk(w.jobs, first, end);
      // Each job's chunk takes its share of the time.
      const double seconds = std::chrono::duration<double>(clock::now() - chunk_start).count() /
                             static_cast<double>(w.jobs.size());
      for (std::size_t k = 0; k < w.jobs.size(); ++k) {
        const prove::job& j = *w.jobs[k];
        const prove::chunk_result& r = results[k];
        log.record(j, w.chunk, r, seconds);
        mismatches += r.mismatch_count;
        const std::uint64_t finished = ++done;
        if (r.mismatch_count != 0 || finished % 64 == 0 || finished == pending_chunks) {
          std::printf("  %llu of %zu chunks; %s chunk %llu: %llu inputs, %llu mismatches\n",
                      static_cast<unsigned long long>(finished), pending_chunks, j.name.c_str(),
                      static_cast<unsigned long long>(w.chunk),
                      static_cast<unsigned long long>(r.tried),
                      static_cast<unsigned long long>(r.mismatch_count));
          std::fflush(stdout);
        }
      }
    }
  };
  std::vector<std::thread> threads;
  for (int t = 0; t < o.threads; ++t) threads.emplace_back(worker);
  for (std::thread& t : threads) t.join();
  const double wall = std::chrono::duration<double>(clock::now() - start).count();
  log.record_session(o.threads, done.load(), wall);
  std::printf("prove: %llu chunks in %.1f s, %llu mismatches%s\n",
              static_cast<unsigned long long>(done.load()), wall,
              static_cast<unsigned long long>(mismatches.load()),
              done.load() < pending_chunks ? " (stopped early: run again to go on)" : "");
  return mismatches.load() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const options o = parse(argc, argv);
    const std::regex selected(o.jobs);
    std::vector<prove::job> jobs;
    for (prove::job& j : prove::all_jobs()) {
      if (std::regex_search(j.name, selected)) jobs.push_back(std::move(j));
    }
    if (o.list) {
      for (const prove::job& j : jobs) {
        std::printf("%s\t%llu\n", j.name.c_str(), static_cast<unsigned long long>(j.inputs.count));
      }
      return 0;
    }
    if (o.summary) {
      const std::uint64_t mismatches =
          prove::write_summary(jobs, prove::read_logs(o.state), o.docs, o.hashes);
      std::printf("prove: summary in %s, hashes in %s, %llu mismatches\n", o.docs.c_str(),
                  o.hashes.c_str(), static_cast<unsigned long long>(mismatches));
      return mismatches == 0 ? 0 : 1;
    }
    return run(o, jobs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "prove: %s\n", e.what());
    return 2;
  }
}
