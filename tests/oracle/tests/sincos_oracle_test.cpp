// sincos against the circular model (MPFR at 320 bits): both of its results the correctly
// rounded sin x and cos x, plain and checked, over sin's and cos's arguments (near 0, near the
// multiples of pi/2, anywhere). One tenth of FIXEDPOINT_ORACLE_CASES: its kernels are sin's and
// cos's, which their own oracles check at the full count.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "fixed/elementary/trigonometric.hpp"
#include "fixed/elementary/trigonometric_variants.hpp"
#include "fixed/long_fixed.hpp"
#include "oracle/inputs/circular_hard_cases.hpp"
#include "oracle/inputs/elementary_inputs.hpp"
#include "oracle/models/circular_model.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using fixedpoint::long_fixed;
using oracle::circular_function;

class sincos_run : public oracle::oracle_report {
 public:
  sincos_run() : oracle_report("sincos"), cases_(settings().case_count / 10) {}
  ~sincos_run() {
    EXPECT_EQ(mismatches(), 0U) << name() << ": " << mismatches() << " mismatches in " << cases_
                                << " cases of " << describe(settings());
  }
  sincos_run(const sincos_run&) = delete;
  sincos_run& operator=(const sincos_run&) = delete;

  std::uint64_t cases() const { return cases_; }

 private:
  std::uint64_t cases_;
};

TEST(SincosOracle, IsTheCorrectlyRoundedSineAndCosine) {
  sincos_run run;
  for (std::uint64_t index = 0; index < run.cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::int64_t a =
        oracle::random_circular_arguments(
            index % 2 == 0 ? circular_function::sin : circular_function::cos, random)
            .a;
    const oracle::reference_result sine =
        oracle::circular_value(circular_function::sin, a, 0).rounded();
    const oracle::reference_result cosine =
        oracle::circular_value(circular_function::cos, a, 0).rounded();
    if (sine.undecided || cosine.undecided) {
      run.mismatch(index, "sincos(" + oracle::hex(static_cast<std::uint64_t>(a)) +
                              "): the oracle cannot round its value");
      continue;
    }
    const fixedpoint::sincos_result plain = fixedpoint::sincos(long_fixed::from_raw(a));
    const std::optional<fixedpoint::sincos_result> checked =
        fixedpoint::checked_sincos(long_fixed::from_raw(a));
    if (to_raw(plain.sin) != sine.raw || to_raw(plain.cos) != cosine.raw || !checked ||
        !(*checked == plain)) {
      run.mismatch(index, "sincos(" + oracle::hex(static_cast<std::uint64_t>(a)) + "): expected " +
                              oracle::hex(static_cast<std::uint64_t>(sine.raw)) + ", " +
                              oracle::hex(static_cast<std::uint64_t>(cosine.raw)) +
                              ", plain gives " +
                              oracle::hex(static_cast<std::uint64_t>(to_raw(plain.sin))) + ", " +
                              oracle::hex(static_cast<std::uint64_t>(to_raw(plain.cos))) +
                              (checked ? "" : ", checked no value"));
    }
  }
}

// At the arguments whose sine or cosine lies nearest a rounding boundary, where the one-limb
// attempt leaves that result to the four-limb one: both results still those of sin and cos, and
// the one near the boundary the oracle's.
TEST(SincosOracle, DecidesTheHardCasesAsSinAndCos) {
  for (const oracle::hard_case& c : oracle::circular_hard_cases) {
    if (c.function != circular_function::sin && c.function != circular_function::cos) continue;
    const long_fixed x = long_fixed::from_raw(c.a);
    const fixedpoint::sincos_result both = fixedpoint::sincos(x);
    EXPECT_EQ(both.sin, fixedpoint::sin(x)) << c.a;
    EXPECT_EQ(both.cos, fixedpoint::cos(x)) << c.a;
    const oracle::reference_result expected = oracle::circular_value(c.function, c.a, 0).rounded();
    EXPECT_EQ(to_raw(c.function == circular_function::sin ? both.sin : both.cos), expected.raw)
        << c.a;
  }
}

}  // namespace
