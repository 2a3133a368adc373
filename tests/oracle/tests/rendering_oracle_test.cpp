// The rendering of values on a stream with the benchmark's facet, under the default settings,
// against the rendering rule restated in MPFR with a 64-bit significand, the precision of the
// x87 format that the rule is written for, whatever the platform's long double.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/tests/oracle_report.hpp"
#include "rendering/time_rendering.hpp"

namespace {

// The stream's own text for one value, from a stream reused for every case.
class rendering_stream {
 public:
  rendering_stream() { bench::install_time_rendering(stream_); }

  template <class Floating>
  std::string render(Floating v) {
    stream_.str("");
    stream_ << v;
    return stream_.str();
  }

 private:
  std::ostringstream stream_;
};

template <class Floating, class Generate>
void run_rendering_oracle(oracle::oracle_run& run, Generate generate) {
  oracle::rendering_model model(64);
  rendering_stream stream;
  for (std::uint64_t index = run.first(); index < run.end(); ++index) {
    oracle::case_random random = run.random_for(index);
    const Floating v = generate(random);
    const std::string expected = model.render(v);
    const std::string got = stream.render(v);
    if (got != expected) {
      run.mismatch(index,
                   oracle::hex_float(v) + ": expected \"" + expected + "\", got \"" + got + "\"");
    }
  }
}

class DoubleRenderingOracle : public ::testing::TestWithParam<int> {};

TEST_P(DoubleRenderingOracle, FollowsTheRuleInMpfr) {
  oracle::oracle_run run("double rendering", GetParam());
  run_rendering_oracle<double>(run, oracle::random_double_for_rendering);
}

INSTANTIATE_TEST_SUITE_P(Shards, DoubleRenderingOracle, ::testing::Range(0, oracle::shard_count));

class LongDoubleRenderingOracle : public ::testing::TestWithParam<int> {};

TEST_P(LongDoubleRenderingOracle, FollowsTheRuleInMpfr) {
  oracle::oracle_run run("long double rendering", GetParam());
  run_rendering_oracle<long double>(run, oracle::random_long_double_for_rendering);
}

INSTANTIATE_TEST_SUITE_P(Shards, LongDoubleRenderingOracle,
                         ::testing::Range(0, oracle::shard_count));

}  // namespace
