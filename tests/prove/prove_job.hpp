#pragma once

// One job of make prove: a listed function on one format in one rounding mode over a set of
// inputs that can be counted, split into chunks of consecutive inputs that the shards and the
// threads share out. A job's inputs are numbered from 0; input_at gives the patterns of the i-th.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fixed/rounding.hpp"
#include "oracle/models/fixed_point_model.hpp"
#include "support/elementary_functions.hpp"
#include "support/format_evaluation.hpp"

namespace prove {

enum class input_kind {
  every_pattern,  // the i-th input is the pattern i
  pattern_range,  // the i-th is the raw value first_raw + i
  every_pair,     // (i >> width, i mod 2^width)
  sampled_pairs,  // two patterns drawn from the i-th value of a counter-based random stream
  sampled_range,  // first_raw + the i-th value of the stream modulo range_size
};

struct input_set {
  input_kind kind = input_kind::every_pattern;
  std::uint64_t count = 0;
  std::int64_t first_raw = 0;    // pattern_range, sampled_range
  std::string description;       // "every input", "[-1, 1]", "10^9 sampled pairs"
  std::uint64_t range_size = 0;  // sampled_range
};

// One mismatch: the library's forms against the expected result.
struct mismatch {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint64_t plain = 0;
  bool has_value = false;
  std::uint64_t checked = 0;
  std::uint64_t expected = 0;
  bool expected_has_value = false;
};

// The counts of one chunk. tried = by_fast_reference + by_model + undecided.
struct chunk_result {
  std::uint64_t tried = 0;
  std::uint64_t by_fast_reference = 0;  // decided by the long double enclosure
  std::uint64_t by_model = 0;           // decided by the MPFR or GMP model
  std::uint64_t undecided = 0;          // the model could not round: not checked
  std::uint64_t overruled = 0;          // the model's answer differed from the fast reference's
  std::uint64_t mismatch_count = 0;
  std::uint64_t hash = 0;            // of the library's results, in the order of the inputs
  std::vector<mismatch> mismatches;  // the first listed_mismatches of them
};

inline constexpr std::size_t listed_mismatches = 16;

struct job {
  std::string name;  // "sqrt int8_q4 toward_zero every input": unique, with no tab
  test_support::elementary_function function{};
  oracle::fixed_format format;
  std::string format_name;
  fixedpoint::rounding mode = fixedpoint::rounding::to_nearest_even;
  input_set inputs;
  const test_support::function_on_format* on_format = nullptr;  // the library's forms
  // Of the sampled inputs: the hash of the name without the mode, so that the modes draw the same
  // inputs and share their enclosures.
  std::uint64_t stream = 0;
};

// Inputs of one chunk, and one in how many of the inputs that the fast reference decides is
// checked by the model too.
inline constexpr std::uint64_t chunk_inputs = std::uint64_t{1} << 24;
inline constexpr std::uint64_t model_sample_interval = 4096;

constexpr std::uint64_t chunk_count(const job& j) {
  return (j.inputs.count + chunk_inputs - 1) / chunk_inputs;
}

struct input_pair {
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};
input_pair input_at(const job& j, std::uint64_t i);

// Every job: the functions of the list on every 8- and 16-bit format, Q16.16 and UQ0.32 over
// every input (every pair on the 8-bit formats, sampled pairs elsewhere), and on Q32.32 over the
// counted domains and samples of the sampled ones, in each mode where the library has the
// function and a model decides it.
std::vector<job> all_jobs();

}  // namespace prove
