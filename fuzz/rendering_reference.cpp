// The rendering rule for times in exact rational arithmetic: |v| / 10^e as a ratio of two
// natural numbers, rounded and drawn digit by digit without error.

#include "rendering_reference.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "big_natural.hpp"

namespace fuzz_support {
namespace {

// The state of one rendering: the settings, the sign, and the texts accepted so far.
struct reference {
  int decimals = 6;
  bool keep_trailing_zeros = false;
  bool upper_case = false;
  std::string sign;
  std::vector<std::string> texts;
};

// |a - b| <= scale * 2^-56: too close for long double arithmetic to tell the two apart.
bool too_close(const big_natural& a, const big_natural& b, const big_natural& scale) {
  return compare(distance(a, b) << 56U, scale) <= 0;
}

std::uint64_t power_of_ten(int k) {
  std::uint64_t power = 1;
  for (int i = 0; i < k; ++i) power *= 10;
  return power;
}

void add_text(reference& r, std::uint64_t drawn, int exponent, bool fixed) {
  const std::string digits = std::to_string(drawn);
  std::string text = r.sign;
  if (fixed && exponent < 0) {
    text += "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text += digits;
  } else {
    const auto integer_digits = static_cast<std::size_t>(fixed ? exponent + 1 : 1);
    text += digits.substr(0, integer_digits);
    text += '.';
    text += digits.substr(integer_digits);
  }
  if (!r.keep_trailing_zeros) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (!fixed) {
    text += r.upper_case ? 'E' : 'e';
    text += exponent < 0 ? '-' : '+';
    const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2) text += '0';
    text += magnitude;
  }
  for (const std::string& known : r.texts) {
    if (known == text) return;
  }
  r.texts.push_back(text);
}

// The digits of the rounded mantissa numerator / denominator (in [1, 10) unless a decision
// was too close to call) for the given exponent and notation. On an exact tie the mantissa
// lands on a digit boundary, which long double arithmetic can miss by a hair, except where every
// step is exact: an addend of 0.5, no division by ten after it, and a single digit drawn (13.5
// at precision 0 becomes 14, then 1.4, which is not exact, and is written 13).
void draw_digits(reference& r, const big_natural& numerator, const big_natural& denominator,
                 int exponent, bool fixed, bool exact_steps) {
  const int count =
      fixed && exponent < 0 ? r.decimals + exponent + 1 : (fixed ? exponent + 1 : 1) + r.decimals;
  const auto scaled = divide_small(times_power_of_ten(numerator, count - 1), denominator, 52);
  const std::uint64_t drawn = scaled.quotient;
  std::vector<std::uint64_t> choices = {drawn};
  const big_natural tolerance_scale = denominator * drawn;
  const bool on_boundary = scaled.remainder.is_zero();
  if (on_boundary ? !(exact_steps && count == 1)
                  : compare(scaled.remainder << 56U, tolerance_scale) <= 0) {
    choices.push_back(drawn - 1);
  }
  big_natural rest_up = denominator;
  rest_up -= scaled.remainder;
  if (compare(rest_up << 56U, tolerance_scale) <= 0) choices.push_back(drawn + 1);
  // Only `count` digits with a leading digit that is not 0 can come out of a mantissa in
  // [1, 10).
  const std::uint64_t lowest = power_of_ten(count - 1);
  for (const std::uint64_t choice : choices) {
    if (choice >= lowest && choice < 10 * lowest) add_text(r, choice, exponent, fixed);
  }
}

void round_and_draw(reference& r, const big_natural& numerator, const big_natural& denominator,
                    int exponent) {
  const int lowest_fixed = -r.decimals > -4 ? -r.decimals : -4;
  const bool fixed = lowest_fixed <= exponent && exponent <= 6;
  const int last_place = fixed ? exponent + r.decimals : r.decimals;  // 0 to 12
  // m + 1 / (2 * 10^last_place)
  const std::uint64_t scale = 2 * power_of_ten(last_place);
  big_natural rounded = numerator * scale;
  rounded += denominator;
  const big_natural rounded_denominator = denominator * scale;
  const big_natural ten_times_denominator = rounded_denominator * 10U;
  const int against_ten = compare(rounded, ten_times_denominator);
  const bool close = too_close(rounded, ten_times_denominator, ten_times_denominator);
  const bool exact_addend = last_place == 0;
  if (against_ten < 0 || close) {
    draw_digits(r, rounded, rounded_denominator, exponent, fixed, exact_addend);
  }
  if (against_ten >= 0 || close) {
    draw_digits(r, rounded, ten_times_denominator, exponent + 1, fixed, false);
  }
}

void correct_exponent(reference& r, const big_natural& numerator, const big_natural& denominator,
                      int exponent) {
  // m is exactly 1 only for |v| = 10^e with 0 <= e <= 27, where long double arithmetic gets
  // exactly 1 as well.
  const int against_one = compare(numerator, denominator);
  const bool close = against_one != 0 && too_close(numerator, denominator, denominator);
  if (against_one >= 0 || close) round_and_draw(r, numerator, denominator, exponent);
  if (against_one < 0 || close) {
    correct_exponent(r, numerator * 10U, denominator, exponent - 1);
  }
}

}  // namespace

std::vector<std::string> rendering_rule_texts(long double v, const rendering_settings& settings) {
  reference r;
  r.decimals = settings.decimals;
  r.keep_trailing_zeros = settings.show_point;
  r.upper_case = settings.upper_case;
  if (v < 0) {
    r.sign = '-';
  } else if (settings.show_pos) {
    r.sign = '+';
  }
  if (v == 0) {
    std::string text = r.sign + "0";
    if (r.keep_trailing_zeros) {
      text += '.';
      text.append(static_cast<std::size_t>(r.decimals), '0');
    }
    return {text};
  }
  int frexp_exponent = 0;
  const long double fraction = std::frexp(std::fabs(v), &frexp_exponent);  // [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int binary_exponent = frexp_exponent - 1;
  const int exponent = binary_exponent * 2466 / 8192;
  // |v| / 10^exponent = significand * 2^(frexp_exponent - 64 - exponent) / 5^exponent.
  big_natural numerator(significand);
  big_natural denominator(1);
  if (exponent >= 0) {
    denominator = times_power_of_five(denominator, exponent);
  } else {
    numerator = times_power_of_five(numerator, -exponent);
  }
  const int two_power = frexp_exponent - 64 - exponent;
  if (two_power >= 0) {
    numerator <<= static_cast<unsigned>(two_power);
  } else {
    denominator <<= static_cast<unsigned>(-two_power);
  }
  correct_exponent(r, numerator, denominator, exponent);
  return r.texts;
}

}  // namespace fuzz_support
