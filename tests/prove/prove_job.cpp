/*
 * Builds the list of jobs from formats, functions, rounding modes and input sets, and turns an
 * input's number back into bit patterns. all_jobs asks input_sets which ranges or samples a
 * function gets on a format and makes one job of each; input_at later reads the fields stored
 * there. Nothing is kept between calls, so chunks can run in any order, on any thread, or again
 * after a restart, and meet the same inputs.
 */
#include "prove/prove_job.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "fixed/fixed_point.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/models/elementary_format_model.hpp"
#include "oracle/tests/rounding_direction.hpp"
#include "prove/counted_domains.hpp"
#include "support/format_evaluation.hpp"
#include "support/format_lists.hpp"
#include "support/rounding_modes.hpp"

namespace prove {

input_pair input_at(const job& j, std::uint64_t i) {
  const std::uint64_t mask = j.format.mask();
  switch (j.inputs.kind) {
    case input_kind::every_pattern:
      return {i & mask, 0};
    case input_kind::pattern_range:
      // Unsigned addition wraps, so a range may start below zero: first_raw -2 with i = 3 gives
      // the pattern 1.
      return {(static_cast<std::uint64_t>(j.inputs.first_raw) + i) & mask, 0};
    case input_kind::every_pair:
      // On an 8-bit format i = 0x1234 gives a = 0x12 and b = 0x34.
      return {(i >> j.format.width) & mask, i & mask};
    case input_kind::sampled_pairs: {
      oracle::case_random random(oracle::default_seed, j.stream, i);
      const std::uint64_t a = random.next() & mask;
      return {a, random.next() & mask};
    }
    case input_kind::sampled_range: {
      oracle::case_random random(oracle::default_seed, j.stream, i);
      // range_size must not be zero here; input_sets fills it for this kind. Offsets can repeat,
      // as each i draws independently.
      const std::uint64_t offset = random.next() % j.inputs.range_size;
      return {(static_cast<std::uint64_t>(j.inputs.first_raw) + offset) & mask, 0};
    }
  }
  return {};
}

namespace {

// The formats proven: every 8- and 16-bit one, Q16.16, UQ0.32 and Q32.32. The test suite's build
// of the program (FIXEDPOINT_PROVE_EVERY_NARROW_FORMAT off), whose test runs a few small jobs,
// holds the spread of the 8- and 16-bit formats alone: their evaluation tables are already
// compiled for the other tests, while the other 32 formats would cost a tenth of the build.
#ifdef FIXEDPOINT_PROVE_EVERY_NARROW_FORMAT
template <class S>
using proven_fractions_of = test_support::every_fraction_of<S>;
#else
template <class S>
using proven_fractions_of = test_support::fraction_spread_of<S>;
#endif
using proven_formats = test_support::joined_t<
    proven_fractions_of<std::int8_t>, proven_fractions_of<std::uint8_t>,
    proven_fractions_of<std::int16_t>, proven_fractions_of<std::uint16_t>,
    test_support::type_list<fixedpoint::q16_16, fixedpoint::uq0_32, fixedpoint::q32_32>>;

// The input sets of a function on a format: none where the inputs cannot be counted.
std::vector<input_set> input_sets(test_support::elementary_function f,
                                  const oracle::fixed_format& format) {
  if (test_support::is_binary(f)) {
    // 256 patterns for each operand make 65536 pairs.
    if (format.width == 8)
      return {{input_kind::every_pair, std::uint64_t{1} << 16, 0, "every pair"}};
    return {{input_kind::sampled_pairs, sampled_pair_count, 0, "10^9 sampled pairs"}};
  }
  if (format.width <= 32) {
    // At width 32 this is 2^32 inputs, or 256 chunks of 2^24.
    return {{input_kind::every_pattern, std::uint64_t{1} << format.width, 0, "every input"}};
  }
  std::vector<input_set> sets;
  // An empty result means no job for this function on this format.
  if (format.fraction_bits != 32 || !format.is_signed) return sets;
  const auto raw_range = [](const counted_domain& d) {
    // Rounding inwards keeps both ends inside the domain, and the size counts both: [-1, 1] gives
    // first = -2^32 and a size of 2^33 + 1. The scaled ends must fit a signed 64-bit raw value.
    const auto first = static_cast<std::int64_t>(std::ceil(std::ldexp(d.low, 32)));
    const auto last = static_cast<std::int64_t>(std::floor(std::ldexp(d.high, 32)));
    return std::pair{first, static_cast<std::uint64_t>(last - first) + 1};
  };
  for (const counted_domain& d : q32_32_counted_domains) {
    if (d.function != f) continue;
    const auto [first, size] = raw_range(d);
    sets.push_back({input_kind::pattern_range, size, first, d.text});
  }
  for (const counted_domain& d : q32_32_sampled_domains) {
    if (d.function != f) continue;
    const auto [first, size] = raw_range(d);
    // The count is the number of draws, which sets the chunks; the size of the domain goes last,
    // as the modulus for input_at.
    sets.push_back({input_kind::sampled_range, sampled_input_count, first,
                    "10^9 sampled inputs of " + std::string(d.text), size});
  }
  return sets;
}

}  // namespace

std::vector<job> all_jobs() {
  std::vector<job> jobs;
  test_support::for_each_type(proven_formats{}, [&]<class Fixed>() {
    const oracle::fixed_format format = oracle::format_of<Fixed>();
    for (const test_support::elementary_descriptor& d : test_support::elementary_functions) {
      const test_support::function_on_format& on_format =
          test_support::function_on<Fixed>(d.function);
      // The index serves both the modes and their names, so the two lists must keep the same
      // order.
      for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
        const fixedpoint::rounding mode = test_support::rounding_modes[m];
        if (!on_format.offers(mode) ||
            !oracle::has_model(d.function, format, oracle::direction_of(mode))) {
          continue;
        }
        for (const input_set& inputs : input_sets(d.function, format)) {
          const std::string format_name = test_support::format_name<Fixed>();
          // The log and the choice of shard both key on this name: changing any part of its text
          // makes recorded chunks count as not done. The job keeps only the address of on_format,
          // which must outlive it.
          jobs.push_back({std::string(d.name) + " " + format_name + " " +
                              test_support::rounding_mode_names[m] + " " + inputs.description,
                          d.function, format, format_name, mode, inputs, &on_format});
          jobs.back().stream =
              oracle::name_hash(std::string(d.name) + " " + format_name + " " + inputs.description);
        }
      }
    }
  });
  return jobs;
}

}  // namespace prove
