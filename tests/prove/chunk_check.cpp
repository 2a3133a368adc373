/*
 * Checks a run of inputs for several jobs that differ only in rounding mode. Each input is
 * enclosed once, and every job then rounds that enclosure in its own mode and compares it with the
 * library's result. The slower model is asked where the enclosure decides nothing, where it
 * disagrees with the library, and on a regular sample; its answer, where it has one, is final.
 */
#include "prove/chunk_check.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "oracle/models/elementary_format_model.hpp"
#include "oracle/tests/rounding_direction.hpp"
#include "prove/fast_reference.hpp"
#include "support/format_evaluation.hpp"
#include "support/result_hash.hpp"

namespace prove {

namespace {

// One input of one job, whose enclosure (if any) is e.
void check_input(const job& j, std::uint64_t i, const input_pair& in,
                 const std::optional<enclosure>& e, chunk_result& r,
                 test_support::result_hash& hash) {
  const test_support::format_outcome got = j.on_format->evaluate(in.a, in.b, j.mode);
  const std::uint64_t plain = got.plain;
  const bool has_value = got.checked.has_value();
  // An empty checked result is hashed and compared as 0, with has_value telling it from a real 0.
  const std::uint64_t checked = has_value ? *got.checked : 0;
  hash.add_result(plain, has_value, checked);
  ++r.tried;

  const std::optional<format_result> fast = e ? rounded_result(*e, j.format, j.mode) : std::nullopt;
  const bool agrees_with_fast = fast && plain == fast->pattern && has_value == fast->has_value &&
                                checked == (has_value ? fast->pattern : 0);
  // The sample goes by the input's own index, not its place in the chunk, so the split into chunks
  // does not change which inputs are sampled.
  if (agrees_with_fast && i % model_sample_interval != 0) {
    ++r.by_fast_reference;
    return;
  }
  const oracle::format_expectation m =
      oracle::expected_on_format(j.function, j.format, oracle::direction_of(j.mode), in.a, in.b);
  // An undecided input counts as tried but neither as a match nor as a mismatch.
  if (m.undecided) {
    ++r.undecided;
    return;
  }
  // An overruled input counts under by_model too, so by_fast_reference, by_model and undecided add
  // up to tried.
  if (fast && (m.has_value != fast->has_value || m.pattern != fast->pattern)) {
    ++r.overruled;
    ++r.by_model;
  } else if (fast) {
    ++r.by_fast_reference;
  } else {
    ++r.by_model;
  }
  const bool right =
      plain == m.pattern && has_value == m.has_value && checked == (has_value ? m.pattern : 0);
  if (!right) {
    ++r.mismatch_count;
    // Only the list is capped; mismatch_count goes on counting.
    if (r.mismatches.size() < listed_mismatches) {
      r.mismatches.push_back({in.a, in.b, plain, has_value, checked, m.pattern, m.has_value});
    }
  }
}

}  // namespace

bool share_inputs(const job& a, const job& b) {
  return a.function == b.function && a.format.width == b.format.width &&
         a.format.is_signed == b.format.is_signed &&
         a.format.fraction_bits == b.format.fraction_bits && a.inputs.kind == b.inputs.kind &&
         a.inputs.count == b.inputs.count && a.inputs.first_raw == b.inputs.first_raw &&
         a.inputs.range_size == b.inputs.range_size && a.stream == b.stream;
}

std::vector<chunk_result> check_chunk(std::span<const job* const> jobs, std::uint64_t first,
                                      std::uint64_t end) {
  std::vector<chunk_result> results(jobs.size());
  std::vector<test_support::result_hash> hashes(jobs.size());
  // Must come before front(), which needs a job.
  if (jobs.empty()) return results;
  const job& lead = *jobs.front();
  for (std::uint64_t i = first; i < end; ++i) {
    const input_pair in = input_at(lead, i);
    const std::optional<enclosure> e = enclose(lead.function, lead.format, in.a, in.b);
    // The jobs are the inner loop, so each hash still takes its results in input order.
    for (std::size_t k = 0; k < jobs.size(); ++k) {
      check_input(*jobs[k], i, in, e, results[k], hashes[k]);
    }
  }
  for (std::size_t k = 0; k < jobs.size(); ++k) results[k].hash = hashes[k].value();
  return results;
}

}  // namespace prove
