#pragma once

// The file of committed hashes of the conformance program: a line per run,
//
//   function  format  mode  inputs  hash
//
// separated by spaces, the hash in 16 hexadecimal digits; lines starting with # are comments.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace conformance {

struct committed_run {
  std::uint64_t inputs = 0;
  std::uint64_t hash = 0;
};

// By "function format mode"; an unreadable file gives an empty map.
inline std::map<std::string, committed_run> read_hash_file(const std::string& path) {
  std::map<std::string, committed_run> runs;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string function, format, mode, hash;
    committed_run run;
    if (fields >> function >> format >> mode >> run.inputs >> hash) {
      run.hash = std::stoull(hash, nullptr, 16);
      runs[function + " " + format + " " + mode] = run;
    }
  }
  return runs;
}

inline std::string hash_line(const std::string& name, std::uint64_t inputs, std::uint64_t hash) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return name + " " + std::to_string(inputs) + " " + text;
}

}  // namespace conformance
