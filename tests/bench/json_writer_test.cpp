// The JSON writer: string literals byte for byte (escapes, UTF-8 kept, malformed UTF-8 replaced),
// numbers in their shortest round-trip form, and the layout of nested objects and arrays.

#include "bench/json_writer.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct string_case {
  std::string text;
  const char* literal;
};

TEST(JsonWriter, StringLiterals) {
  const string_case cases[] = {
      {"", R"("")"},
      {"AMD EPYC 7B13", R"("AMD EPYC 7B13")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {"C:\\dos", R"("C:\\dos")"},
      {"/", R"("/")"},
      {"a\nb\tc\rd", R"("a\nb\tc\rd")"},
      {std::string("\0\x01\x1f\x7f", 4), R"("\u0000\u0001\u001f\u007f")"},
      {"\b\f", R"("\u0008\u000c")"},
      // Well-formed UTF-8 of two, three and four bytes is kept as it is.
      {"\xc2\xb5s \xe2\x80\x94 \xf0\x9f\x98\x80", "\"\xc2\xb5s \xe2\x80\x94 \xf0\x9f\x98\x80\""},
      {"\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf", "\"\xed\x9f\xbf\xee\x80\x80\xf4\x8f\xbf\xbf\""},
      // Each byte that starts no well-formed sequence becomes U+FFFD; the next byte starts anew.
      {"\x80", R"("\ufffd")"},
      {"a\xff"
       "b",
       R"("a\ufffdb")"},
      {"\xc3", R"("\ufffd")"},                                // truncated
      {"\xc3(", R"("\ufffd(")"},                              // no continuation byte
      {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // overlong '/'
      {"\xe0\x80\xaf", R"("\ufffd\ufffd\ufffd")"},            // overlong, three bytes
      {"\xf0\x80\x80\xaf", R"("\ufffd\ufffd\ufffd\ufffd")"},  // overlong, four bytes
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate, U+D800
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // beyond U+10FFFF
      {"\xf5\x80", R"("\ufffd\ufffd")"},
  };
  for (const string_case& example : cases)
    EXPECT_EQ(bench::json_string(example.text), example.literal)
        << ::testing::PrintToString(example.text);
}

struct number_case {
  double value;
  const char* text;
};

TEST(JsonWriter, Numbers) {
  const number_case cases[] = {
      {0.0, "0"},
      {50000.0, "50000"},
      {1.23456789, "1.23456789"},
      {0.8381, "0.8381"},
      {5.028599999999999e-05, "5.028599999999999e-05"},
      {-2.5, "-2.5"},
      {1e300, "1e+300"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {std::numeric_limits<double>::infinity(), "null"},
      {-std::numeric_limits<double>::infinity(), "null"},
      {std::numeric_limits<double>::quiet_NaN(), "null"},
  };
  for (const number_case& example : cases)
    EXPECT_EQ(bench::json_number(example.value), example.text) << example.value;
}

TEST(JsonWriter, NestedLayout) {
  std::ostringstream out;
  bench::json_writer json(out);
  json.begin_object();
  json.key("name");
  json.string("x");
  json.key("empty object");
  json.begin_object();
  json.end_object();
  json.key("list");
  json.begin_array();
  json.integer(-9007199254740993);
  json.boolean(true);
  json.null();
  json.begin_object();
  json.key("b");
  json.boolean(false);
  json.end_object();
  json.end_array();
  json.key("numbers");
  json.numbers(std::vector<double>{1.5, 2.0, std::numeric_limits<double>::infinity()});
  json.key("none");
  json.numbers(std::vector<double>{});
  json.end_object();
  EXPECT_EQ(out.str(),
            "{\n"
            "  \"name\": \"x\",\n"
            "  \"empty object\": {},\n"
            "  \"list\": [\n"
            "    -9007199254740993,\n"
            "    true,\n"
            "    null,\n"
            "    {\n"
            "      \"b\": false\n"
            "    }\n"
            "  ],\n"
            "  \"numbers\": [1.5, 2, null],\n"
            "  \"none\": []\n"
            "}\n");
}

}  // namespace
