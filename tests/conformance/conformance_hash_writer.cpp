// The writer of conformance_hashes.txt: the conformance program's runs, each result checked
// against the MPFR and GMP models (oracle/models/elementary_format_model.hpp) before its run's
// hash is written. A run without a model, or with a result the model rejects or cannot decide,
// is reported on standard error and not written; the writer then exits 1.
//
//   conformance_hash_writer > tests/conformance/conformance_hashes.txt

#include <cstdio>
#include <string>

#include "conformance/conformance_run.hpp"
#include "conformance/hash_file.hpp"
#include "oracle/models/elementary_format_model.hpp"
#include "oracle/tests/rounding_direction.hpp"

int main() {
  int refused = 0;
  std::printf(
      "# The hashes of the conformance program's runs (tests/conformance), written by\n"
      "# conformance_hash_writer after checking every result against the MPFR and GMP\n"
      "# models: function format mode inputs hash\n");
  conformance::for_each_run([&]<class Fixed>(test_support::elementary_function f,
                                             fixedpoint::rounding mode,
                                             const conformance::run_name& name) {
    const oracle::fixed_format format = oracle::format_of<Fixed>();
    const oracle::direction direction = oracle::direction_of(mode);
    if (!oracle::has_model(f, format, direction)) {
      std::fprintf(stderr, "%s: no model, not written\n", name.text().c_str());
      ++refused;
      return;
    }
    std::uint64_t wrong = 0;
    std::uint64_t undecided = 0;
    const std::uint64_t hash = conformance::run_hash<Fixed>(
        f, mode,
        [&](const conformance::input_pair& in, std::uint64_t plain, bool has_value,
            std::uint64_t checked) {
          const oracle::format_expectation e =
              oracle::expected_on_format(f, format, direction, in.a, in.b);
          if (e.undecided) {
            ++undecided;
          } else if (plain != e.pattern || has_value != e.has_value ||
                     checked != (has_value ? e.pattern : 0)) {
            ++wrong;
          }
        });
    if (wrong != 0 || undecided != 0) {
      std::fprintf(stderr, "%s: %llu results differ from the model, %llu undecided; not written\n",
                   name.text().c_str(), static_cast<unsigned long long>(wrong),
                   static_cast<unsigned long long>(undecided));
      ++refused;
      return;
    }
    std::printf(
        "%s\n",
        conformance::hash_line(name.text(), conformance::input_count<Fixed>(f), hash).c_str());
  });
  return refused == 0 ? 0 : 1;
}
