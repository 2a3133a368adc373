#pragma once

// The runs of the conformance program: every listed function on every format of the spread, in
// each rounding mode that the library offers there, over the published inputs; the hash of each
// run's results (support/result_hash.hpp), and each result to a check where the caller has one.

#include <cstdint>
#include <string>

#include "conformance/conformance_inputs.hpp"
#include "support/format_evaluation.hpp"
#include "support/format_lists.hpp"
#include "support/format_patterns.hpp"
#include "support/result_hash.hpp"
#include "support/rounding_modes.hpp"

namespace conformance {

// The key of a run in the file of hashes: "sqrt int8_q4 to_nearest_even".
struct run_name {
  std::string function;
  std::string format;
  std::string mode;

  std::string text() const { return function + " " + format + " " + mode; }
};

// The hash of f on Fixed in the mode over its inputs; check(input, plain, has_value, checked)
// sees each result, as patterns.
template <class Fixed, class Check>
std::uint64_t run_hash(test_support::elementary_function f, fixedpoint::rounding mode,
                       Check&& check) {
  const test_support::function_on_format& on_format = test_support::function_on<Fixed>(f);
  test_support::result_hash hash;
  const std::uint64_t count = input_count<Fixed>(f);
  for (std::uint64_t i = 0; i < count; ++i) {
    const input_pair in = input_at<Fixed>(f, i);
    const test_support::format_outcome got = on_format.evaluate(in.a, in.b, mode);
    const bool has_value = got.checked.has_value();
    const std::uint64_t checked = has_value ? *got.checked : 0;
    hash.add_result(got.plain, has_value, checked);
    check(in, got.plain, has_value, checked);
  }
  return hash.value();
}

// visit.template operator()<Fixed>(f, mode, name) for every run, in the order of the formats,
// the list and the modes.
template <class Visit>
void for_each_run(Visit&& visit) {
  test_support::for_each_type(test_support::format_spread{}, [&]<class Fixed>() {
    for (const test_support::elementary_descriptor& d : test_support::elementary_functions) {
      const test_support::function_on_format& on_format =
          test_support::function_on<Fixed>(d.function);
      for (std::size_t m = 0; m < test_support::rounding_modes.size(); ++m) {
        if (!on_format.offers(test_support::rounding_modes[m])) continue;
        visit.template operator()<Fixed>(
            d.function, test_support::rounding_modes[m],
            run_name{std::string(d.name), test_support::format_name<Fixed>(),
                     test_support::rounding_mode_names[m]});
      }
    }
  });
}

}  // namespace conformance
