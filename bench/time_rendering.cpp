#include "bench/time_rendering.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace bench {
namespace {

using long_double_limits = std::numeric_limits<long double>;
static_assert(long_double_limits::radix == 2, "the power table scales by powers of two");

// The stream precision counts decimals: those after the point in fixed notation and those after
// the first digit in scientific notation. Precision 0 means no decimals at all, as it does under
// std::fixed; a negative precision means the default. More decimals than most_decimals are not
// drawn: no long double holds that many significant digits, and the text stays in a local buffer.
constexpr int default_decimals = 6;
constexpr int most_decimals = 40;

// Fixed notation is used for decimal exponents from -4 to 6. With fewer than four decimals the
// lower end rises to -precision, so that the first significant digit is always among the
// decimals written.
constexpr int lowest_fixed_exponent = -4;
constexpr int highest_fixed_exponent = 6;

// The decimal exponent estimated from a binary one: log10(2) is taken as 2466 / 8192 and the
// product truncated toward zero.
constexpr int estimated_decimal_exponent(int binary_exponent) {
  return binary_exponent * 2466 / 8192;
}

// Binary exponents of the least subnormal and of the largest finite long double.
constexpr int least_binary_exponent = long_double_limits::min_exponent - long_double_limits::digits;
constexpr int greatest_binary_exponent = long_double_limits::max_exponent - 1;

constexpr int largest_power = std::max(-estimated_decimal_exponent(least_binary_exponent),
                                       estimated_decimal_exponent(greatest_binary_exponent));
static_assert(largest_power >= highest_fixed_exponent + most_decimals);

bool bit_at(const std::vector<std::uint32_t>& words, std::size_t bit) {
  return ((words[bit / 32] >> (bit % 32)) & 1U) != 0;
}

bool any_bit_below(const std::vector<std::uint32_t>& words, std::size_t bit) {
  const std::size_t whole_words = bit / 32;
  for (std::size_t index = 0; index < whole_words; ++index) {
    if (words[index] != 0) return true;
  }
  const std::size_t rest = bit % 32;
  return rest != 0 && (words[whole_words] & ((std::uint32_t{1} << rest) - 1U)) != 0;
}

// The long double nearest to a multiword integer (least significant word first, the last word
// not zero), halves to even.
long double nearest_long_double(const std::vector<std::uint32_t>& words) {
  constexpr std::size_t kept_bits = long_double_limits::digits;
  const std::size_t bit_count =
      32 * (words.size() - 1) + static_cast<std::size_t>(std::bit_width(words.back()));
  const std::size_t dropped_bits = bit_count > kept_bits ? bit_count - kept_bits : 0;
  bool round_up = false;
  if (dropped_bits > 0) {
    const bool half_or_more = bit_at(words, dropped_bits - 1);
    round_up =
        half_or_more && (any_bit_below(words, dropped_bits - 1) || bit_at(words, dropped_bits));
  }
  // Every partial value has at most kept_bits bits, so the sums are exact, and so is the last
  // step up: at most to 2^kept_bits, a power of two.
  long double head = 0.0L;
  for (std::size_t bit = bit_count; bit-- > dropped_bits;) {
    head = head * 2.0L + (bit_at(words, bit) ? 1.0L : 0.0L);
  }
  if (round_up) head += 1.0L;
  return std::ldexp(head, static_cast<int>(dropped_bits));
}

void multiply_by_five(std::vector<std::uint32_t>& words) {
  std::uint64_t carry = 0;
  for (auto& word : words) {
    const std::uint64_t product = std::uint64_t{word} * 5U + carry;
    word = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) words.push_back(static_cast<std::uint32_t>(carry));
}

// Correctly rounded values of 5^k for 0 <= k <= largest_power, from exact integer powers.
// 10^k is 5^k scaled by 2^k, which ldexp applies exactly; keeping the factor 2^k apart keeps the
// table in range even where 10^k itself would overflow or be subnormal, and wherever 10^k is a
// normal long double the scaled entry is its correctly rounded value.
class powers_of_five {
 public:
  powers_of_five() {
    std::vector<std::uint32_t> exact{1};
    for (auto& power : rounded_) {
      power = nearest_long_double(exact);
      multiply_by_five(exact);
    }
  }

  long double operator[](int k) const { return rounded_[static_cast<std::size_t>(k)]; }

 private:
  std::array<long double, largest_power + 1> rounded_{};
};

// Built on first use, once; every later call only reads it.
const powers_of_five& rounded_powers_of_five() {
  static const powers_of_five table;
  return table;
}

long double ten_to(int k) {
  return std::ldexp(rounded_powers_of_five()[k], k);
}

// magnitude / 10^e. For a negative e this multiplies by 10^-e rather than dividing by 10^e, so
// that either way the power applied is at least 1 (and exact while 5^|e| fits the significand:
// up to 10^27 in the 64-bit significand of the x87 format).
long double divided_by_power_of_ten(long double magnitude, int e) {
  if (e >= 0) return std::ldexp(magnitude / rounded_powers_of_five()[e], -e);
  return std::ldexp(magnitude * rounded_powers_of_five()[-e], -e);
}

struct rendering_options {
  int decimals = default_decimals;
  bool plus_sign = false;
  bool keep_trailing_zeros = false;
  bool upper_case = false;
  char point = '.';
};

rendering_options options_of(const std::ios_base& str) {
  const std::ios_base::fmtflags flags = str.flags();
  rendering_options options;
  const std::streamsize precision = str.precision();
  if (precision >= 0)
    options.decimals = static_cast<int>(std::min<std::streamsize>(precision, most_decimals));
  options.plus_sign = (flags & std::ios_base::showpos) != 0;
  options.keep_trailing_zeros = (flags & std::ios_base::showpoint) != 0;
  options.upper_case = (flags & std::ios_base::uppercase) != 0;
  options.point = std::use_facet<std::numpunct<char>>(str.getloc()).decimal_point();
  return options;
}

class text_buffer {
 public:
  void push(char c) { chars_[length_++] = c; }
  void pop() { --length_; }
  char back() const { return chars_[length_ - 1]; }
  char operator[](std::size_t index) const { return chars_[index]; }
  std::size_t size() const { return length_; }

 private:
  // Sign, eight integer digits, point, decimals, and an exponent of up to four digits.
  std::array<char, 1 + 8 + 1 + most_decimals + 6> chars_{};
  std::size_t length_ = 0;
};

// The integer part of m is the digit, and m keeps the rest scaled by ten. Once m is normalised it
// stays in [0, 10); the bounds only guard the conversion.
char next_digit(long double& m) {
  int digit = 0;
  if (m >= 9.0L) {
    digit = 9;
  } else if (m > 0.0L) {
    digit = static_cast<int>(m);
  }
  m = (m - static_cast<long double>(digit)) * 10.0L;
  return static_cast<char>('0' + digit);
}

void push_exponent(text_buffer& text, int exponent, bool upper_case) {
  text.push(upper_case ? 'E' : 'e');
  text.push(exponent < 0 ? '-' : '+');
  int magnitude = exponent < 0 ? -exponent : exponent;
  std::array<char, 8> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (count < 2) digits[count++] = '0';
  while (count > 0) text.push(digits[--count]);
}

// A finite value in general notation. Returns the length of the sign (0 or 1) at its start.
std::size_t render_general(long double value, const rendering_options& options, text_buffer& text) {
  // -0.0 does not compare below zero and is written as 0.
  if (value < 0.0L) {
    text.push('-');
  } else if (options.plus_sign) {
    text.push('+');
  }
  const std::size_t sign_length = text.size();

  // Zero goes through fixed notation with mantissa 0 and exponent 0, which writes the single
  // digit 0 (and the zero decimals when they are kept).
  long double mantissa = 0.0L;
  int exponent = 0;
  bool fixed = true;
  if (value != 0.0L) {
    const long double magnitude = std::fabs(value);
    exponent = estimated_decimal_exponent(std::ilogb(magnitude));
    mantissa = divided_by_power_of_ten(magnitude, exponent);
    // The estimate can be one too high for negative binary exponents, and for a few (2^-877
    // among the doubles) two too high: correct until the leading digit is not 0. For positive
    // binary exponents the mantissa can still lie between 10 and 20; the rounding step below
    // brings it down.
    while (mantissa < 1.0L) {
      mantissa *= 10.0L;
      --exponent;
    }
    const int lowest_fixed = std::max(lowest_fixed_exponent, -options.decimals);
    fixed = lowest_fixed <= exponent && exponent <= highest_fixed_exponent;
    // Half a unit of the last decimal, on the mantissa's scale.
    const int last_decimal = fixed ? exponent + options.decimals : options.decimals;
    mantissa += 0.5L / ten_to(last_decimal);
    if (mantissa >= 10.0L) {
      mantissa /= 10.0L;
      ++exponent;
    }
  }

  if (fixed && exponent < 0) {
    text.push('0');
    text.push(options.point);
    const int leading_zeros = -exponent - 1;
    for (int place = 0; place < leading_zeros; ++place) text.push('0');
    for (int place = leading_zeros; place < options.decimals; ++place) {
      text.push(next_digit(mantissa));
    }
  } else {
    const int integer_digits = fixed ? exponent + 1 : 1;
    for (int place = 0; place < integer_digits; ++place) text.push(next_digit(mantissa));
    text.push(options.point);
    for (int place = 0; place < options.decimals; ++place) text.push(next_digit(mantissa));
  }

  // The point is always there, so this stops at it at the latest.
  if (!options.keep_trailing_zeros) {
    while (text.back() == '0') text.pop();
    if (text.back() == options.point) text.pop();
  }
  if (!fixed) push_exponent(text, exponent, options.upper_case);
  return sign_length;
}

}  // namespace

time_num_put::iter_type time_num_put::do_put(iter_type out, std::ios_base& str, char_type fill,
                                             double v) const {
  if ((str.flags() & std::ios_base::floatfield) != 0 || !std::isfinite(v)) {
    return std::num_put<char>::do_put(out, str, fill, v);
  }
  return put_general(out, str, fill, static_cast<long double>(v));
}

time_num_put::iter_type time_num_put::do_put(iter_type out, std::ios_base& str, char_type fill,
                                             long double v) const {
  if ((str.flags() & std::ios_base::floatfield) != 0 || !std::isfinite(v)) {
    return std::num_put<char>::do_put(out, str, fill, v);
  }
  return put_general(out, str, fill, v);
}

time_num_put::iter_type time_num_put::put_general(iter_type out, std::ios_base& str, char_type fill,
                                                  long double v) const {
  text_buffer text;
  const std::size_t sign_length = render_general(v, options_of(str), text);

  // Padding as the standard facet does it: after the text for left, between the sign and the
  // digits for internal, before the text otherwise; the width applies to this one insertion.
  const std::streamsize width = str.width();
  str.width(0);
  const std::size_t length = text.size();
  const std::size_t padding = width > 0 && static_cast<std::size_t>(width) > length
                                  ? static_cast<std::size_t>(width) - length
                                  : 0;
  const std::ios_base::fmtflags adjust = str.flags() & std::ios_base::adjustfield;
  std::size_t pad_at = 0;
  if (adjust == std::ios_base::left) {
    pad_at = length;
  } else if (adjust == std::ios_base::internal) {
    pad_at = sign_length;
  }
  for (std::size_t index = 0; index < pad_at; ++index) *out++ = text[index];
  for (std::size_t count = 0; count < padding; ++count) *out++ = fill;
  for (std::size_t index = pad_at; index < length; ++index) *out++ = text[index];
  return out;
}

void install_time_rendering(std::ostream& stream) {
  // The locale takes ownership of the facet (reference count 0).
  stream.imbue(std::locale(stream.getloc(), new time_num_put));
}

}  // namespace bench
