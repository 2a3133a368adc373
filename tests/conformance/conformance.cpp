// The conformance program: every listed elementary function on every format of the spread, in
// each rounding mode the library offers, over the published inputs (conformance_inputs.hpp); the
// hash of each run's results against the committed one (conformance_hashes.txt, written by
// conformance_hash_writer after checking every result against the MPFR and GMP models). One line
// a run; exits 1 where a hash differs, a run has no committed hash or a committed run is not
// made here.
//
//   conformance [HASH_FILE]

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "conformance/conformance_run.hpp"
#include "conformance/hash_file.hpp"

#ifndef FIXEDPOINT_CONFORMANCE_HASHES
#define FIXEDPOINT_CONFORMANCE_HASHES "conformance_hashes.txt"
#endif

int main(int argc, char** argv) {
  const std::string path = argc > 1 ? argv[1] : FIXEDPOINT_CONFORMANCE_HASHES;
  const std::map<std::string, conformance::committed_run> committed =
      conformance::read_hash_file(path);
  if (committed.empty()) {
    std::fprintf(stderr, "conformance: no hashes in %s\n", path.c_str());
    return 1;
  }
  int runs = 0;
  int failures = 0;
  std::set<std::string> made;
  conformance::for_each_run([&]<class Fixed>(test_support::elementary_function f,
                                             fixedpoint::rounding mode,
                                             const conformance::run_name& name) {
    const std::uint64_t hash = conformance::run_hash<Fixed>(f, mode, [](auto&&...) {});
    const std::uint64_t inputs = conformance::input_count<Fixed>(f);
    const std::string key = name.text();
    made.insert(key);
    ++runs;
    const auto found = committed.find(key);
    const char* verdict = "ok";
    if (found == committed.end()) {
      verdict = "FAILED: no committed hash (run conformance_hash_writer)";
    } else if (found->second.hash != hash || found->second.inputs != inputs) {
      verdict = "FAILED: differs from the committed hash";
    }
    if (verdict[0] != 'o') ++failures;
    std::printf("%-6s %-12s %-16s %s %s\n", name.function.c_str(), name.format.c_str(),
                name.mode.c_str(), conformance::hash_line("", inputs, hash).c_str() + 1, verdict);
  });
  int not_made = 0;
  for (const auto& [key, run] : committed) {
    if (made.contains(key)) continue;
    ++not_made;
    std::printf("%s FAILED: committed but not made here\n", key.c_str());
  }
  std::printf("conformance: %d of %d runs agree with %s", runs - failures, runs, path.c_str());
  if (not_made != 0) std::printf("; %d committed runs not made", not_made);
  std::printf("\n");
  return failures == 0 && not_made == 0 ? 0 : 1;
}
