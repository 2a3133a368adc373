#include "prove/chunk_check.hpp"

#include <cstdint>
#include <optional>

#include "oracle/models/elementary_format_model.hpp"
#include "oracle/tests/rounding_direction.hpp"
#include "prove/fast_reference.hpp"
#include "support/format_evaluation.hpp"
#include "support/result_hash.hpp"

namespace prove {

chunk_result check_chunk(const job& j, std::uint64_t first, std::uint64_t end) {
  const oracle::direction direction = oracle::direction_of(j.mode);
  chunk_result r;
  test_support::result_hash hash;
  for (std::uint64_t i = first; i < end; ++i) {
    const input_pair in = input_at(j, i);
    const test_support::format_outcome got = j.on_format->evaluate(in.a, in.b, j.mode);
    const std::uint64_t plain = got.plain;
    const bool has_value = got.checked.has_value();
    const std::uint64_t checked = has_value ? *got.checked : 0;
    hash.add_result(plain, has_value, checked);
    ++r.tried;

    std::optional<std::uint64_t> fast;
    if (const std::optional<enclosure> e = enclose(j.function, j.format, in.a, in.b)) {
      fast = rounded_pattern(*e, j.format, j.mode);
    }
    const bool agrees_with_fast = fast && has_value && plain == *fast && checked == *fast;
    if (agrees_with_fast && i % model_sample_interval != 0) {
      ++r.by_fast_reference;
      continue;
    }
    const oracle::format_expectation m =
        oracle::expected_on_format(j.function, j.format, direction, in.a, in.b);
    if (m.undecided) {
      ++r.undecided;
      continue;
    }
    if (fast && (!m.has_value || m.pattern != *fast)) {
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
      if (r.mismatches.size() < listed_mismatches) {
        r.mismatches.push_back({in.a, in.b, plain, has_value, checked, m.pattern, m.has_value});
      }
    }
  }
  r.hash = hash.value();
  return r;
}

}  // namespace prove
