// The JSON report and the writer's strings, read back by a JSON parser (nlohmann/json).

#include "bench/json_report.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "bench/json_writer.hpp"

namespace {

using nlohmann::json;

TEST(JsonReadBack, StringsAndNumbers) {
  // Every byte value alone and a few sequences: the literal parses, and to the text itself
  // where that is well-formed UTF-8.
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    const json parsed = json::parse(bench::json_string(text));
    EXPECT_EQ(parsed.get<std::string>(), byte < 0x80 ? text : "\xef\xbf\xbd") << byte;
  }
  for (const std::string text : {"\xc2\xb5s \xe2\x80\x94 \xf0\x9f\x98\x80", "\"\\\"/\x1f"})
    EXPECT_EQ(json::parse(bench::json_string(text)).get<std::string>(), text);

  for (const double value :
       {0.0, 1.23456789, 5.028599999999999e-05, 0.1 + 0.2, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::denorm_min(), -1e-300})
    EXPECT_EQ(json::parse(bench::json_number(value)).get<double>(), value) << value;
  EXPECT_TRUE(json::parse(bench::json_number(std::numeric_limits<double>::infinity())).is_null());
}

bench::run_results made_up_results() {
  bench::run_results results{3, true, {}};
  results.comparisons = {
      {"Comparison with decimal positions",
       50000.0,
       1.23456789,
       {{"dbl_class", 40501, {40e-6, 38e-6, 39e-6}}, {"long_fixed", 40501, {20e-6, 0.0, 13e-6}}}},
      {"Comparison without decimal positions",
       50000.0,
       1.0,
       {{"dbl_class", 50000, {50e-6, 51e-6, 49e-6}}, {"long_fixed", 50000, {25e-6, 17e-6, 26e-6}}}},
  };
  return results;
}

TEST(JsonReport, EveryFigureOfTheRun) {
  const bench::run_context context{
      {"GCC", "12.2.0 \"quoted\"", 202002L, "Release"},
      {"Linux", "6.1", "#1 SMP", "x86_64", std::string("Model \xff name")},
      3};
  std::ostringstream out;
  bench::write_json_report(out, made_up_results(), context);
  const json report = json::parse(out.str());

  EXPECT_EQ(report["program"], "fixed_vs_float");
  EXPECT_EQ(report["version"], PROJECT_VERSION);
  EXPECT_EQ(report["repetitions"], 3);
  EXPECT_EQ(report["warm_up"], true);
  EXPECT_EQ(report["stopwatch"]["resolution_us"], 0.8381);
  EXPECT_EQ(report["stopwatch"]["count_correction"], 3);
  EXPECT_EQ(report["machine"], json({{"system", "Linux"},
                                     {"release", "6.1"},
                                     {"version", "#1 SMP"},
                                     {"architecture", "x86_64"},
                                     {"cpu_model", "Model \xef\xbf\xbd name"}}));
  EXPECT_EQ(report["compiler"], json({{"id", "GCC"},
                                      {"version", "12.2.0 \"quoted\""},
                                      {"cplusplus", 202002},
                                      {"build_type", "Release"}}));

  const json& comparisons = report["comparisons"];
  ASSERT_EQ(comparisons.size(), 2U);
  EXPECT_EQ(comparisons[0]["title"], "Comparison with decimal positions");
  EXPECT_EQ(comparisons[0]["limit"], 50000.0);
  EXPECT_EQ(comparisons[0]["step"], 1.23456789);
  const json& dbl = comparisons[0]["legs"][0];
  const json& lf = comparisons[0]["legs"][1];
  EXPECT_EQ(dbl["type"], "dbl_class");
  EXPECT_EQ(dbl["passes"], 40501);
  EXPECT_EQ(dbl["seconds"].get<std::vector<double>>(), (std::vector<double>{40e-6, 38e-6, 39e-6}));
  EXPECT_EQ(dbl["least"], 38e-6);
  EXPECT_EQ(dbl["median"], 39e-6);
  EXPECT_EQ(dbl["greatest"], 40e-6);
  EXPECT_FALSE(dbl.contains("ratios"));
  EXPECT_EQ(lf["type"], "long_fixed");
  EXPECT_EQ(lf["median"], 13e-6);
  EXPECT_EQ(lf["least"], 0.0);
  EXPECT_EQ(lf["ratios"]["of"], "dbl_class / long_fixed");
  // 38e-6 / 0 is infinite: null in JSON, and the greatest ratio for the median.
  const json& ratios = lf["ratios"]["values"];
  ASSERT_EQ(ratios.size(), 3U);
  EXPECT_EQ(ratios[0], 40e-6 / 20e-6);
  EXPECT_TRUE(ratios[1].is_null());
  EXPECT_EQ(ratios[2], 39e-6 / 13e-6);
  EXPECT_EQ(lf["ratios"]["median"], 39e-6 / 13e-6);
  EXPECT_EQ(comparisons[1]["legs"][1]["ratios"]["median"], 50e-6 / 25e-6);
}

TEST(JsonReport, MachineWithoutModel) {
  const bench::run_context context{{}, {"Linux", "", "", "s390x", std::nullopt}, 0};
  std::ostringstream out;
  bench::write_json_report(out, made_up_results(), context);
  EXPECT_TRUE(json::parse(out.str())["machine"]["cpu_model"].is_null());
}

}  // namespace
