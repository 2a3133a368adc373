// The decimal text of the 32- and 64-bit fixed-point formats against GMP's exact arithmetic:
// every fixed-precision text is the exact value rounded as stated, every shortest text is the one
// the definition picks (no text with fewer decimals reads back, and of those as short the
// nearest, then the even), and every random decimal text reads as its exact value rounded once,
// or out of range with the value unchanged. Each format runs FIXEDPOINT_ORACLE_CASES / 250 cases
// of each kind (4000 by default).

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <system_error>

#include "oracle/tests/format_text_adapter.hpp"
#include "oracle/models/format_text_model.hpp"
#include "oracle/inputs/oracle_random.hpp"
#include "oracle/tests/oracle_report.hpp"

namespace {

using oracle::hex;

template <class Adapter>
class FormatTextOracle : public ::testing::Test {};

// Every storage width of 32 and 64 bits, signed and unsigned, with F = 0, 1, half the width,
// the width - 1 and the width, and 48.16.
using formats = ::testing::Types<
    text_adapter<std::int32_t, 0>, text_adapter<std::int32_t, 1>, text_adapter<std::int32_t, 16>,
    text_adapter<std::int32_t, 31>, text_adapter<std::int32_t, 32>, text_adapter<std::uint32_t, 0>,
    text_adapter<std::uint32_t, 1>, text_adapter<std::uint32_t, 16>,
    text_adapter<std::uint32_t, 31>, text_adapter<std::uint32_t, 32>, text_adapter<std::int64_t, 0>,
    text_adapter<std::int64_t, 1>, text_adapter<std::int64_t, 16>, text_adapter<std::int64_t, 32>,
    text_adapter<std::int64_t, 63>, text_adapter<std::int64_t, 64>, text_adapter<std::uint64_t, 0>,
    text_adapter<std::uint64_t, 1>, text_adapter<std::uint64_t, 32>,
    text_adapter<std::uint64_t, 63>, text_adapter<std::uint64_t, 64>>;
TYPED_TEST_SUITE(FormatTextOracle, formats);

// The cases of one format and one kind, drawn as the other oracles draw theirs.
class format_run {
 public:
  format_run(const std::string& kind, const oracle::text_format& format)
      : name_(kind + ", " + oracle::describe(format)),
        settings_(oracle::settings_from_environment()),
        stream_(oracle::name_hash(name_)) {}
  ~format_run() {
    EXPECT_EQ(mismatches_, 0U) << name_ << ": " << mismatches_ << " mismatches, "
                               << oracle::describe(settings_);
  }
  format_run(const format_run&) = delete;
  format_run& operator=(const format_run&) = delete;

  std::uint64_t cases() const { return settings_.case_count / 250; }
  oracle::case_random random_for(std::uint64_t index) const {
    return oracle::case_random(settings_.seed, stream_, index);
  }
  void mismatch(std::uint64_t index, const std::string& what) {
    if (++mismatches_ <= 10) {
      ADD_FAILURE() << name_ << ", case " << index << " of " << oracle::describe(settings_) << ":\n"
                    << what;
    }
  }

 private:
  std::string name_;
  oracle::oracle_settings settings_;
  std::uint64_t stream_;
  std::uint64_t mismatches_ = 0;
};

TYPED_TEST(FormatTextOracle, FixedTextIsTheExactValueRoundedToNearestEven) {
  const oracle::text_format format = TypeParam::format();
  format_run run("fixed text", format);
  for (std::uint64_t index = 0; index < run.cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t bits = oracle::random_format_raw(random, format);
    const int precision = random.between(0, format.fraction_bits + 3);
    const std::string expected = oracle::reference_fixed_text(bits, format, precision);
    const std::string got = TypeParam::fixed(bits, precision);
    if (got != expected) {
      run.mismatch(index, hex(bits) + " with precision " + std::to_string(precision) +
                              ": expected " + expected + ", got " + got);
    }
  }
}

TYPED_TEST(FormatTextOracle, ShortestTextIsTheShortestThatReadsBackThenTheNearest) {
  const oracle::text_format format = TypeParam::format();
  format_run run("shortest text", format);
  for (std::uint64_t index = 0; index < run.cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::uint64_t bits = oracle::random_format_raw(random, format);
    const std::string expected = oracle::reference_shortest_text(bits, format);
    const std::string got = TypeParam::shortest(bits);
    if (got != expected) run.mismatch(index, hex(bits) + ": expected " + expected + ", got " + got);
  }
}

TYPED_TEST(FormatTextOracle, FromCharsIsTheExactValueRoundedOnceOrOutOfRange) {
  const oracle::text_format format = TypeParam::format();
  format_run run("from_chars", format);
  for (std::uint64_t index = 0; index < run.cases(); ++index) {
    oracle::case_random random = run.random_for(index);
    const std::string text = oracle::random_format_text(random, format);
    const oracle::format_reading expected = oracle::reference_from_chars(text, format);
    const text_read got = TypeParam::read(text);
    const bool whole_text = got.consumed == text.size();
    const bool as_expected =
        whole_text &&
        (expected.in_range ? got.ec == std::errc{} && got.bits == expected.bits
                           : got.ec == std::errc::result_out_of_range && got.unchanged);
    if (!as_expected) {
      run.mismatch(index,
                   "\"" + text + "\": expected " +
                       (expected.in_range ? hex(expected.bits) : std::string("out of range")) +
                       "; got error " + std::to_string(static_cast<int>(got.ec)) + ", " +
                       hex(got.bits) + ", read " + std::to_string(got.consumed) + " of " +
                       std::to_string(text.size()) + " characters");
    }
  }
}

}  // namespace
