#include "bench/options.hpp"

#include <charconv>
#include <cstdint>
#include <system_error>
#include <vector>

#include "bench/build_info.hpp"

namespace bench {

namespace {

constexpr std::string_view program_name = "fixed_vs_float";

struct option_row {
  std::string_view name;
  std::string_view value_name;  // empty for an option that takes no value
  std::string_view help;        // its lines, each indented in the help text
};

constexpr option_row option_table[] = {
    {"--repeat", "N",
     "one untimed warm-up of each leg, then N repetitions (1 to\n"
     "100000) with the legs alternating: the seven lines give each\n"
     "leg's median, the lines after them its least and greatest\n"
     "time and the median ratio of dbl_class's time to its own"},
    {"--json", "",
     "the results as one JSON document instead of text: every\n"
     "repetition's times, the medians and ratios, the stopwatch,\n"
     "the machine and the compiler; without --repeat, of the\n"
     "plain program's single run"},
    {"--types", "",
     "the same loop also for float and for int64_t (counting in\n"
     "units of 2^-32, as long_fixed does)"},
    {"--help", "", "this text"},
    {"--version", "", "the program's version"},
};

// The argument between single quotes, with any byte that is not printable ASCII as \xNN, so
// that the message stays on one line.
std::string quoted(std::string_view argument) {
  constexpr std::string_view hex = "0123456789abcdef";
  std::string text = "'";
  for (const char c : argument) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      text += c;
    } else {
      text += "\\x";
      text += hex[byte >> 4U];
      text += hex[byte & 0xFU];
    }
  }
  return text + "'";
}

std::string message(std::string_view text) {
  return std::string(program_name) + ": " + std::string(text);
}

// The count of --repeat, or the message that says what is wrong with it.
std::string read_count(std::string_view text, int& count) {
  const bool digits_only =
      !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  if (!digits_only)
    return message("the count of --repeat must be a positive whole number, not " + quoted(text));
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc{} && value == 0)
    return message("the count of --repeat must be a positive whole number, not " + quoted(text));
  if (error != std::errc{} || end != text.data() + text.size() || value > max_repetitions)
    return message("the count of --repeat must be at most " + std::to_string(max_repetitions) +
                   ", not " + quoted(text));
  count = static_cast<int>(value);
  return {};
}

}  // namespace

parsed_arguments parse_arguments(std::span<const std::string_view> arguments) {
  parsed_arguments parsed;
  options& chosen = parsed.chosen;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!argument.starts_with("-") || argument == "-") {
      parsed.error = message("unexpected argument " + quoted(argument));
      return parsed;
    }
    const std::size_t equals =
        argument.starts_with("--") ? argument.find('=') : std::string_view::npos;
    const std::string_view name = argument.substr(0, equals);
    const bool has_value = equals != std::string_view::npos;

    if (name == "--repeat") {
      if (chosen.repetitions != 0) {
        parsed.error = message("--repeat given twice");
        return parsed;
      }
      std::string_view count;
      if (has_value) {
        count = argument.substr(equals + 1);
      } else if (i + 1 < arguments.size()) {
        count = arguments[++i];
      } else {
        parsed.error = message("--repeat needs a count of repetitions");
        return parsed;
      }
      parsed.error = read_count(count, chosen.repetitions);
      if (!parsed.error.empty()) return parsed;
      continue;
    }

    bool* flag = nullptr;
    if (name == "--json") flag = &chosen.json;
    if (name == "--types") flag = &chosen.types;
    if (name == "--help") flag = &chosen.help;
    if (name == "--version") flag = &chosen.version;
    if (flag == nullptr) {
      parsed.error = message("unknown option " + quoted(name));
      return parsed;
    }
    if (has_value) {
      parsed.error = message(std::string(name) + " takes no value");
      return parsed;
    }
    *flag = true;
  }
  return parsed;
}

parsed_arguments parse_arguments(int argc, const char* const* argv) {
  std::vector<std::string_view> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parse_arguments(arguments);
}

std::string usage_line() {
  std::string line = "usage: " + std::string(program_name);
  for (const option_row& option : option_table) {
    line += " [";
    line += option.name;
    if (!option.value_name.empty()) {
      line += ' ';
      line += option.value_name;
    }
    line += "]";
  }
  return line;
}

void write_help(std::ostream& out) {
  out << usage_line() << "\n\n"
      << "Times one counting loop with dbl_class (a double) and with long_fixed\n"
         "(32.32 fixed point), first with a step that has decimal places, then with\n"
         "a whole-number step, and writes the four times in seconds. Without options:\n"
         "one run of each leg.\n\n";
  constexpr std::size_t indent = 14;
  for (const option_row& option : option_table) {
    std::string heading = "  " + std::string(option.name);
    if (!option.value_name.empty()) {
      heading += ' ';
      heading += option.value_name;
    }
    heading.resize(indent, ' ');
    std::string_view help = option.help;
    for (bool first = true; !help.empty(); first = false) {
      const std::size_t end = help.find('\n');
      out << (first ? heading : std::string(indent, ' ')) << help.substr(0, end) << '\n';
      help = end == std::string_view::npos ? std::string_view() : help.substr(end + 1);
    }
  }
}

std::optional<int> answer_without_running(const parsed_arguments& parsed, std::ostream& out,
                                          std::ostream& err) {
  if (!parsed.error.empty()) {
    err << parsed.error << '\n' << usage_line() << '\n';
    return usage_error_status;
  }
  if (parsed.chosen.help) {
    write_help(out);
    return 0;
  }
  if (parsed.chosen.version) {
    out << program_name << ' ' << program_version() << '\n';
    return 0;
  }
  return std::nullopt;
}

}  // namespace bench
