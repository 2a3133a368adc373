// The option table of the benchmark program: the options each argument list chooses, and for each
// wrong argument its message, the usage line after it, nothing on standard output and status 2.

#include "bench/options.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Spelled out here, not taken from bench::usage_line(), so the expectations below stand apart from
// the code they check. It carries no newline; each expectation adds its own.
const std::string usage =
    "usage: fixed_vs_float [--repeat N] [--json] [--types] [--help] [--version]";

// What one argument list produced. An empty status means the arguments ask for a run, so the
// program has not answered yet.
struct answer {
  std::optional<int> status;
  std::string output;
  std::string error;
};

// Parses the arguments and lets the program answer into two string streams in place of the
// standard ones, so no process is started and no leg is timed. The views must outlive the call,
// which string literals do.
answer answer_for(const std::vector<std::string_view>& arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> status =
      bench::answer_without_running(bench::parse_arguments(arguments), out, err);
  return {status, out.str(), err.str()};
}

TEST(Options, UsageLineNamesEveryOption) {
  EXPECT_EQ(bench::usage_line(), usage);
}

// The options expected of a valid argument list; repetitions is 0 where --repeat is absent, a
// value --repeat itself refuses.
struct chosen_case {
  std::vector<std::string_view> arguments;
  int repetitions;
  bool json;
  bool types;
};

TEST(Options, ChooseTheRunAndItsReport) {
  // The rows cover both spellings of a value, the two ends of the accepted range (1 and 100000),
  // leading zeros read as decimal (007 gives 7), and options in another order. A second --json
  // changes nothing, whereas a second --repeat is an error in the test below.
  const chosen_case cases[] = {
      {{}, 0, false, false},
      {{"--repeat", "31"}, 31, false, false},
      {{"--repeat=31"}, 31, false, false},
      {{"--repeat", "1"}, 1, false, false},
      {{"--repeat", "100000"}, 100000, false, false},
      {{"--repeat", "007"}, 7, false, false},
      {{"--json"}, 0, true, false},
      {{"--types"}, 0, false, true},
      {{"--types", "--json", "--repeat", "5"}, 5, true, true},
      {{"--json", "--json"}, 0, true, false},
  };
  for (const chosen_case& example : cases) {
    const bench::parsed_arguments parsed = bench::parse_arguments(example.arguments);
    const std::string shown = ::testing::PrintToString(example.arguments);
    EXPECT_EQ(parsed.error, "") << shown;
    EXPECT_EQ(parsed.chosen.repetitions, example.repetitions) << shown;
    EXPECT_EQ(parsed.chosen.json, example.json) << shown;
    EXPECT_EQ(parsed.chosen.types, example.types) << shown;
    EXPECT_FALSE(parsed.chosen.help) << shown;
    EXPECT_FALSE(parsed.chosen.version) << shown;
    // The same list must also leave the answering step silent: no status, and nothing on either
    // stream, which joining the two texts checks in one comparison.
    const answer reply = answer_for(example.arguments);
    EXPECT_FALSE(reply.status.has_value()) << shown;
    EXPECT_EQ(reply.output + reply.error, "") << shown;
  }
}

// The message is only the middle of the first error line; the loop adds the program's name before
// it and the usage line after it.
struct wrong_case {
  std::vector<std::string_view> arguments;
  const char* message;
};

TEST(Options, EachWrongArgumentIsNamedWithTheUsageAndStatusTwo) {
  // An unknown option is named without its value, so --bogus=3 is reported as --bogus. --repeat
  // takes the next argument as its count even when that begins with dashes, hence the row with
  // --json. The count of 23 digits is beyond 64 bits and must still get the message about the
  // limit, not the one about whole numbers.
  const wrong_case cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--bogus=3"}, "unknown option '--bogus'"},
      {{"-r"}, "unknown option '-r'"},
      {{"--"}, "unknown option '--'"},
      {{"--Repeat", "3"}, "unknown option '--Repeat'"},
      {{"repeat"}, "unexpected argument 'repeat'"},
      {{"-"}, "unexpected argument '-'"},
      {{"--json", "5"}, "unexpected argument '5'"},
      {{"--repeat"}, "--repeat needs a count of repetitions"},
      {{"--json", "--repeat"}, "--repeat needs a count of repetitions"},
      {{"--repeat", ""}, "the count of --repeat must be a positive whole number, not ''"},
      {{"--repeat="}, "the count of --repeat must be a positive whole number, not ''"},
      {{"--repeat", "0"}, "the count of --repeat must be a positive whole number, not '0'"},
      {{"--repeat", "000"}, "the count of --repeat must be a positive whole number, not '000'"},
      {{"--repeat", "-3"}, "the count of --repeat must be a positive whole number, not '-3'"},
      {{"--repeat", "+3"}, "the count of --repeat must be a positive whole number, not '+3'"},
      {{"--repeat", "3.5"}, "the count of --repeat must be a positive whole number, not '3.5'"},
      {{"--repeat", "1e3"}, "the count of --repeat must be a positive whole number, not '1e3'"},
      {{"--repeat", " 3"}, "the count of --repeat must be a positive whole number, not ' 3'"},
      {{"--repeat", "3x"}, "the count of --repeat must be a positive whole number, not '3x'"},
      {{"--repeat", "--json"},
       "the count of --repeat must be a positive whole number, not '--json'"},
      {{"--repeat", "100001"}, "the count of --repeat must be at most 100000, not '100001'"},
      {{"--repeat", "99999999999999999999999"},
       "the count of --repeat must be at most 100000, not '99999999999999999999999'"},
      {{"--repeat", "3", "--repeat", "4"}, "--repeat given twice"},
      {{"--json=yes"}, "--json takes no value"},
      {{"--help="}, "--help takes no value"},
      // Arguments are read up to the first wrong one, whatever comes after it.
      {{"--help", "--bogus"}, "unknown option '--bogus'"},
      {{"--bogus", "--repeat", "0"}, "unknown option '--bogus'"},
      // A byte that would break the line or the terminal is shown by its code.
      {{"--x\ny"}, "unknown option '--x\\x0ay'"},
      {{"caf\xc3\xa9"}, "unexpected argument 'caf\\xc3\\xa9'"},
  };
  for (const wrong_case& example : cases) {
    const std::string shown = ::testing::PrintToString(example.arguments);
    const answer reply = answer_for(example.arguments);
    // An optional is compared with a plain int: an empty one is unequal to it, so a wrong argument
    // that is let through fails here without being dereferenced.
    EXPECT_EQ(reply.status, bench::usage_error_status) << shown;
    EXPECT_EQ(reply.error, "fixed_vs_float: " + std::string(example.message) + "\n" + usage + "\n")
        << shown;
    EXPECT_EQ(reply.output, "") << shown;
  }
  // The loop compares with the constant by name and would pass whatever its value, so the number
  // itself is pinned once here.
  EXPECT_EQ(bench::usage_error_status, 2);
}

TEST(Options, HelpAndVersionAnswerWithoutRunning) {
  const answer help = answer_for({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.error, "");
  EXPECT_TRUE(help.output.starts_with(usage + "\n\n")) << help.output;
  // The newline and two spaces before the option and the space after it tie the match to the
  // option's own entry; the usage line alone, where options stand in brackets, cannot satisfy it.
  for (const char* option : {"--repeat N", "--json", "--types", "--help", "--version"})
    EXPECT_NE(help.output.find("\n  " + std::string(option) + " "), std::string::npos) << option;
  // The limit is looked for as digits, so the help text has to follow when max_repetitions
  // changes.
  EXPECT_NE(help.output.find(std::to_string(bench::max_repetitions)), std::string::npos);

  // --help before --version, in either order, and after the options of a run.
  EXPECT_EQ(answer_for({"--version", "--help"}).output, help.output);
  EXPECT_EQ(answer_for({"--repeat", "3", "--help"}).output, help.output);

  const answer version = answer_for({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.error, "");
  // PROJECT_VERSION has to be a string literal, since it is joined to its neighbours at compile
  // time.
  EXPECT_EQ(version.output, "fixed_vs_float " PROJECT_VERSION "\n");
  EXPECT_EQ(answer_for({"--json", "--version"}).output, version.output);
}

TEST(Options, ArgumentVectorSkipsTheProgramName) {
  // Laid out as main receives it: the program's name first and a null pointer last. The count of 4
  // leaves out the null.
  const char* const argv[] = {"fixed_vs_float", "--repeat", "9", "--types", nullptr};
  const bench::parsed_arguments parsed = bench::parse_arguments(4, argv);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.chosen.repetitions, 9);
  EXPECT_TRUE(parsed.chosen.types);
  // With a count of 1 only the name is in range. The array still holds --repeat 9 behind it, so a
  // result of 0 shows that the count, not the null pointer, ends the reading.
  EXPECT_EQ(bench::parse_arguments(1, argv).chosen.repetitions, 0);
}

}  // namespace
