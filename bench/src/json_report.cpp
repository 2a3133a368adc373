#include "bench/json_report.hpp"

#include <cstddef>
#include <string>
#include <vector>

#include "bench/json_writer.hpp"
#include "bench/statistics.hpp"
#include "timing/stopwatch.hpp"

namespace bench {

namespace {

void write_machine(json_writer& json, const machine_description& machine) {
  json.begin_object();
  json.key("system");
  json.string(machine.system);
  json.key("release");
  json.string(machine.release);
  json.key("version");
  json.string(machine.version);
  json.key("architecture");
  json.string(machine.architecture);
  json.key("cpu_model");
  if (machine.cpu_model)
    json.string(*machine.cpu_model);
  else
    json.null();
  json.end_object();
}

void write_compiler(json_writer& json, const compiler_description& compiler) {
  json.begin_object();
  json.key("id");
  json.string(compiler.id);
  json.key("version");
  json.string(compiler.version);
  json.key("cplusplus");
  json.integer(compiler.cplusplus);
  json.key("build_type");
  json.string(compiler.build_type);
  json.end_object();
}

void write_comparison(json_writer& json, const comparison_times& comparison) {
  const std::vector<leg_summary> summaries = summarise(comparison);
  json.begin_object();
  json.key("title");
  json.string(comparison.title);
  json.key("limit");
  json.number(comparison.limit);
  json.key("step");
  json.number(comparison.step);
  json.key("legs");
  json.begin_array();
  for (std::size_t leg = 0; leg < comparison.legs.size(); ++leg) {
    const leg_times& times = comparison.legs[leg];
    const leg_summary& summary = summaries[leg];
    json.begin_object();
    json.key("type");
    json.string(times.type);
    json.key("passes");
    json.integer(times.passes);
    json.key("seconds");
    json.numbers(times.seconds);
    json.key("least");
    json.number(summary.least);
    json.key("median");
    json.number(summary.median);
    json.key("greatest");
    json.number(summary.greatest);
    if (summary.has_ratios) {
      json.key("ratios");
      json.begin_object();
      json.key("of");
      json.string(std::string(comparison.legs.front().type) + " / " + std::string(times.type));
      json.key("values");
      json.numbers(summary.ratios);
      json.key("median");
      json.number(summary.median_ratio);
      json.end_object();
    }
    json.end_object();
  }
  json.end_array();
  json.end_object();
}

}  // namespace

void write_json_report(std::ostream& out, const run_results& results, const run_context& context) {
  json_writer json(out);
  json.begin_object();
  json.key("program");
  json.string("fixed_vs_float");
  json.key("version");
  json.string(program_version());
  json.key("repetitions");
  json.integer(results.repetitions);
  json.key("warm_up");
  json.boolean(results.warm_up);
  json.key("stopwatch");
  json.begin_object();
  json.key("resolution_us");
  json.number(timing::us_per_count);
  json.key("count_correction");
  json.integer(context.count_correction);
  json.end_object();
  json.key("machine");
  write_machine(json, context.machine);
  json.key("compiler");
  write_compiler(json, context.compiler);
  json.key("comparisons");
  json.begin_array();
  for (const comparison_times& comparison : results.comparisons) write_comparison(json, comparison);
  json.end_array();
  json.end_object();
}

}  // namespace bench
