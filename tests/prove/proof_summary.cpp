#include "prove/proof_summary.hpp"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "support/result_hash.hpp"

namespace prove {

namespace {

struct job_totals {
  chunk_result counts;
  double seconds = 0;
  std::map<std::uint64_t, std::uint64_t> chunk_hashes;  // by chunk index
};

void add(chunk_result& total, const chunk_result& r) {
  total.tried += r.tried;
  total.by_fast_reference += r.by_fast_reference;
  total.by_model += r.by_model;
  total.undecided += r.undecided;
  total.overruled += r.overruled;
  total.mismatch_count += r.mismatch_count;
}

std::string cpu_model() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("model name")) {
      const auto colon = line.find(':');
      if (colon != std::string::npos) return line.substr(colon + 2);
    }
  }
  return "unknown";
}

std::string compiler() {
#if defined(__clang__)
  return "Clang " __clang_version__;
#elif defined(__GNUC__)
  return "GCC " __VERSION__;
#else
  return "unknown";
#endif
}

std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::string fixed(double v, int digits) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

}  // namespace

std::uint64_t write_summary(const std::vector<job>& jobs, const log_contents& logs,
                            const std::filesystem::path& summary_file,
                            const std::filesystem::path& hash_file) {
  std::map<std::string, job_totals> totals;
  std::map<chunk_key, bool> seen;
  for (const chunk_record& c : logs.chunks) {
    // A chunk run twice (a restart after its line was written) counts once.
    if (seen.contains(c.key)) continue;
    seen[c.key] = true;
    job_totals& t = totals[c.key.job];
    add(t.counts, c.result);
    t.seconds += c.seconds;
    t.chunk_hashes[c.key.chunk] = c.result.hash;
  }

  std::ostringstream table;
  std::ostringstream hashes;
  std::ostringstream not_started;
  chunk_result all;
  double all_seconds = 0;
  std::uint64_t all_inputs = 0;
  std::size_t finished_jobs = 0;
  double left_seconds = 0;  // of the jobs started and not finished, at their rates
  for (const job& j : jobs) {
    all_inputs += j.inputs.count;
    const auto found = totals.find(j.name);
    if (found == totals.end()) {
      not_started << "| " << j.name << " | " << j.inputs.count << " |\n";
      continue;
    }
    const job_totals& t = found->second;
    add(all, t.counts);
    all_seconds += t.seconds;
    const bool finished = t.chunk_hashes.size() == chunk_count(j);
    std::string hash = "unfinished";
    if (finished) {
      test_support::result_hash h;
      for (const auto& [chunk, chunk_hash] : t.chunk_hashes) h.add(chunk_hash);
      hash = hex(h.value());
      hashes << hash << "  " << j.name << "\n";
      ++finished_jobs;
    }
    const double rate = t.seconds > 0 ? static_cast<double>(t.counts.tried) / t.seconds : 0;
    if (!finished && rate > 0) {
      left_seconds += static_cast<double>(j.inputs.count - t.counts.tried) / rate;
    }
    table << "| " << j.name << " | " << t.counts.tried << " of " << j.inputs.count << " | "
          << t.counts.mismatch_count << " | " << t.counts.by_fast_reference << " | "
          << t.counts.by_model << " | " << t.counts.overruled << " | " << t.counts.undecided
          << " | " << fixed(t.seconds, 1) << " | " << fixed(rate / 1e6, 2) << " | `" << hash
          << "` |\n";
  }

  std::ostringstream sessions;
  for (const session_record& s : logs.sessions) {
    sessions << "| " << s.shard << " | " << s.threads << " | " << s.chunks << " | "
             << fixed(s.seconds, 1) << " |\n";
  }

  std::ofstream out(summary_file);
  out << "# The proof run\n\n"
      << "Written by `make prove` (tests/prove/, see [testing.md](testing.md#make-prove)) from "
         "the files of its shards; do not edit. Each listed elementary function is run on every "
         "input of each job below and its plain and checked results compared with a reference: "
         "first an enclosure of the exact value in long double (proven for the square root, "
         "the C library's long double function with a margin of 2^8 ulps for the others, "
         "sin(pi x) and cos(pi x) of the argument reduced exactly to [-1/2, 1/2]), "
         "which decides too where every value in it rounds beyond the same end of the range (the "
         "result saturates), and outside the domain the value that the library states there; and "
         "wherever that enclosure holds a rounding boundary, where the library disagrees with it, "
         "and on one input in "
      << model_sample_interval
      << " of those it decides, the MPFR or GMP model of the oracle tests. A mismatch is always "
         "the model's verdict. The hashes of the finished jobs' results are in "
         "`tests/prove/proof_hashes.txt`.\n\n"
      << "Counted, every input: the 8- and 16-bit formats (every pair of the 8-bit formats for "
         "the binary functions), Q16.16 and UQ0.32, and Q32.32's asin and acos over [-1, 1]. "
         "Sampled, the same inputs in every mode: the binary functions beyond 8 bits (10^9 "
         "pairs), and Q32.32's exp and exp2 (10^9 inputs of the domain where the result neither "
         "saturates nor rounds to 0), whose 1.9 * 10^12 inputs would take some 34 hours on 15 "
         "threads: above 2^22 the enclosure's margin is wider than a unit of Q32.32, and the 15% "
         "of the inputs there go to the model (tests/prove/counted_domains.hpp).\n\n"
      << "## Totals\n\n"
      << "| | |\n| --- | --- |\n"
      << "| jobs finished | " << finished_jobs << " of " << jobs.size() << " |\n"
      << "| inputs tried | " << all.tried << " of " << all_inputs << " |\n"
      << "| mismatches | " << all.mismatch_count << " |\n"
      << "| decided by the long double enclosure | " << all.by_fast_reference << " |\n"
      << "| decided by the model (fallback) | " << all.by_model << " |\n"
      << "| the model overruling the enclosure | " << all.overruled << " |\n"
      << "| undecided by the model (not checked) | " << all.undecided << " |\n"
      << "| time, summed over the threads | " << fixed(all_seconds, 1) << " s |\n"
      << "| left of the jobs started, at their rates | " << fixed(left_seconds, 0)
      << " thread-seconds, " << fixed(left_seconds / 3600 / std::thread::hardware_concurrency(), 2)
      << " h on this machine's threads |\n"
      << "| machine | " << cpu_model() << ", " << std::thread::hardware_concurrency()
      << " hardware threads |\n"
      << "| compiler | " << compiler() << " |\n\n"
      << "## Sessions\n\n"
      << "| shard | threads | chunks | wall time (s) |\n| --- | --- | --- | --- |\n"
      << sessions.str() << "\n"
      << "## Jobs\n\n"
      << "Rate: inputs per second per thread, in millions; by model counts the inputs outside "
         "the domain or beyond the range too.\n\n"
      << "| job | inputs tried | mismatches | by enclosure | by model | overruled | undecided "
         "| thread-seconds | rate | hash |\n"
      << "| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n"
      << table.str();
  if (!not_started.str().empty()) {
    out << "\n## Jobs not started\n\n| job | inputs |\n| --- | --- |\n" << not_started.str();
  }
  if (!logs.mismatch_lines.empty()) {
    out << "\n## Mismatches (the first of each chunk)\n\n"
        << "job: a b, the library's plain, checked, the expected value and whether the checked "
           "form has it\n\n```\n";
    for (const std::string& line : logs.mismatch_lines) out << line << "\n";
    out << "```\n";
  }
  std::ofstream(hash_file) << "# The hashes of the results of make prove's finished jobs, from the "
                              "summary of docs/proof.md: hash  job\n"
                           << hashes.str();
  return all.mismatch_count;
}

}  // namespace prove
