#pragma once

// The rendering rule for times, worked out in exact rational arithmetic, as the reference of the
// time rendering fuzz target.
//
// The rule, for a value v, p decimals and general notation:
//   - E is the binary exponent of |v| (1 <= |v| / 2^E < 2), e = E * 2466 / 8192 truncated
//     toward zero, m = |v| / 10^e; while m < 1, m is multiplied by 10 and e lowered by one.
//   - Fixed notation for max(-4, -p) <= e <= 6, scientific otherwise. m is rounded by adding
//     half a unit of the last place kept, 0.5 * 10^-(e + p) in fixed and 0.5 * 10^-p in
//     scientific notation; then, if m >= 10, m is divided by 10 and e raised by one.
//   - Digits are drawn by truncation. Fixed: e + 1 integer digits, or for e < 0 a 0 and -e - 1
//     zeros after the point, then the rest of p decimals. Scientific: one digit and p decimals,
//     then e, its sign and at least two digits. Trailing zeros and then a point left last go,
//     unless the point is shown. A negative value gets a minus sign, a positive one a plus sign
//     under showpos; zero is the digit 0.
//
// The implementation carries the rule out in long double arithmetic, so where the exact quantity
// lies within a relative 2^-56 of a decision (m against 1 or 10, a digit boundary) the reference
// accepts the text of either side, and on an exact tie both neighbours unless every long double
// step there is exact; everywhere else there is one text.

#include <string>
#include <vector>

namespace fuzz_support {

struct rendering_settings {
  int decimals = 6;
  bool show_pos = false;
  bool show_point = false;
  bool upper_case = false;
};

// Every text the rule allows for a finite v: one, or two or three near a decision.
std::vector<std::string> rendering_rule_texts(long double v, const rendering_settings& settings);

}  // namespace fuzz_support
