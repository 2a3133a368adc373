// Random decimal texts for the reading oracle of long_fixed: plain numbers of every length, the
// midpoints between neighbouring values and texts a digit away from them, texts near the ends of
// the range, written values, exponents that move the point, long texts and huge exponents; and
// the pieces they and the texts of any format (format_text_model.cpp) are made of.

#include "oracle/inputs/text_inputs.hpp"

#include <cstdint>
#include <string>
#include <utility>

#include "oracle/inputs/oracle_inputs.hpp"
#include "oracle/models/format_text_model.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

std::string random_digits(case_random& random, int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + random.below(10));
  return digits;
}

// Appends whole runs of 1 to 12 equal digits until there are enough. Half of the runs are 0 or 9,
// the digits that make sticky tails and long carries; the other half repeat a random digit. A
// count of 0 gives an empty string.
std::string random_run_digits(case_random& random, int count) {
  std::string digits;
  while (static_cast<int>(digits.size()) < count) {
    const char digit =
        random.coin() ? (random.coin() ? '0' : '9') : static_cast<char>('0' + random.below(10));
    digits.append(static_cast<std::size_t>(random.between(1, 12)), digit);
  }
  // The last run may overshoot by up to 11 digits, so the text is cut back to the exact count.
  digits.resize(static_cast<std::size_t>(count));
  return digits;
}

// Two of the four picks are minus, so half of the texts are negative, a quarter have a plus and a
// quarter have no sign.
std::string random_sign(case_random& random) {
  const std::uint64_t pick = random.below(4);
  return pick == 0 ? "-" : pick == 1 ? "+" : pick == 2 ? "-" : "";
}

// Zero counts as not negative, so it can come out as e0 or e+0. The magnitude is taken by
// negating, which holds for the exponents used here, none beyond 10^12.
std::string exponent_text(case_random& random, long long exponent) {
  std::string text = random.coin() ? "e" : "E";
  if (exponent < 0) {
    text += '-';
  } else if (random.coin()) {
    text += '+';
  }
  if (random.chance(1, 8)) text += "00";
  return text + std::to_string(exponent < 0 ? -exponent : exponent);
}

// The midpoint must have a decimal point and end in 5: zeros appended after the point leave the
// value alone, while after a whole number they would multiply it. From 0.5 the cases give 0.5,
// 0.4, 0.6, 0.500, 0.5001 and, cut short, "0.".
std::string near_midpoint(case_random& random, std::string midpoint) {
  std::string text = std::move(midpoint);
  switch (random.below(6)) {
    case 0:
      break;  // the tie itself
    case 1:
      text.back() = '4';  // the last digit of a midpoint is 5
      break;
    case 2:
      text.back() = '6';
      break;
    case 3:
      text.append(static_cast<std::size_t>(random.between(1, 80)), '0');
      break;
    case 4:
      // Just above the tie by a single digit up to 81 places further down, so a reader that stops
      // looking at digits too early takes it for the tie.
      text.append(static_cast<std::size_t>(random.between(0, 80)), '0');
      text += '1';
      break;
    default:
      text.pop_back();  // cut one digit short
      break;
  }
  return text;
}

// Splits the text into sign, digits and point position, then writes the digits with a new point
// and makes up the difference in the exponent. For -0.25 the digits are 025 and the point is at 1:
// a new point at 3 gives -025e-2, and one at 0 gives -0.025e1, both the same value.
std::string with_point_moved(case_random& random, const std::string& text) {
  std::string sign;
  std::string digits;
  std::size_t point = std::string::npos;
  for (const char c : text) {
    if (c == '-' || c == '+') {
      sign.push_back(c);
    } else if (c == '.') {
      point = digits.size();
    } else {
      digits.push_back(c);
    }
  }
  // A text without a point is a whole number, so its point stands after the last digit.
  if (point == std::string::npos) point = digits.size();
  const auto new_point = static_cast<std::size_t>(
      random.between(std::int64_t{0}, static_cast<std::int64_t>(digits.size())));
  const long long exponent = static_cast<long long>(point) - static_cast<long long>(new_point);
  std::string moved = sign;
  // Keeps a digit in front of the point when all the digits move behind it.
  if (new_point == 0) moved.push_back('0');
  moved.append(digits, 0, new_point);
  if (new_point < digits.size()) {
    moved.push_back('.');
    moved.append(digits, new_point, std::string::npos);
  }
  return moved + exponent_text(random, exponent);
}

// A quarter of the texts have the digit 0, whose value stays zero however large the exponent. The
// parameter least must not exceed 10^12, the upper end of the draw.
std::string huge_exponent_text(case_random& random, std::int64_t least) {
  std::string text = random.chance(1, 4) ? "0" : random_digits(random, random.between(1, 30));
  const long long magnitude = random.between(least, std::int64_t{1'000'000'000'000});
  return random_sign(random) + text + exponent_text(random, random.coin() ? magnitude : -magnitude);
}

std::string leading_zeros_text(case_random& random) {
  return random_sign(random) + std::string(static_cast<std::size_t>(random.between(1, 200)), '0') +
         random_digits(random, random.between(1, 6)) + "." +
         random_digits(random, random.between(0, 12));
}

namespace {

// Either part may be empty, so texts such as .5 and 12. appear beside the ordinary forms.
std::string plain_number(case_random& random) {
  std::string integer_digits = random_digits(random, random.between(0, 10));
  if (random.chance(1, 4)) {
    integer_digits =
        std::string(static_cast<std::size_t>(random.between(1, 5)), '0') + integer_digits;
  }
  std::string fraction_digits = random.coin() ? random_digits(random, random.between(0, 40))
                                              : random_run_digits(random, random.between(0, 40));
  // At least one digit is needed, or the text could be a lone sign or point.
  if (integer_digits.empty() && fraction_digits.empty()) integer_digits.push_back('0');
  std::string text = random_sign(random) + integer_digits;
  if (!fraction_digits.empty() || random.chance(1, 8)) {
    text += '.';
    text += fraction_digits;
  }
  if (random.chance(1, 4)) text += exponent_text(random, random.between(-45, 45));
  return text;
}

// The whole parts surround both ends of the range, which runs from -2^31 to 2^31 - 2^-32. Runs of
// nines after 2147483647 come close enough to 2^31 for the rounding to decide whether the value
// still fits.
std::string near_range_end(case_random& random) {
  static const char* const integer_parts[] = {"2147483647", "2147483648", "-2147483648",
                                              "-2147483649", "-2147483647"};
  std::string text = integer_parts[random.below(5)];
  const int places = random.between(0, 45);
  if (places > 0) {
    text += '.';
    text += random_run_digits(random, places);
  }
  return text;
}

}  // namespace

// One draw out of 20 picks the kind, so each step between two thresholds is 5 percent: 30 percent
// plain numbers, 20 percent around midpoints, 10 percent at the range ends, and so on. Changing
// one threshold also changes the share of the kind after it.
std::string random_decimal_text(case_random& random) {
  const std::uint64_t pick = random.below(20);
  if (pick < 6) return plain_number(random);
  if (pick < 10)
    return near_midpoint(random, midpoint_text(random_raw(random), long_fixed_text_format));
  if (pick < 12) return near_range_end(random);
  if (pick < 13) return reference_shortest_text(random_raw(random));
  if (pick < 14) return reference_fixed_text(random_raw(random), random.between(0, 34));
  if (pick < 16) {
    const std::string text =
        random.coin()
            ? near_midpoint(random, midpoint_text(random_raw(random), long_fixed_text_format))
            : plain_number(random);
    // with_point_moved takes every character but signs and points for a digit and adds an exponent
    // of its own, so a plain number that already has one is returned as it is.
    if (text.find_first_of("eE") != std::string::npos) return text;
    return with_point_moved(random, text);
  }
  if (pick < 17) {
    // Long: hundreds of digits before or after the point.
    const int count = random.between(50, 1200);
    std::string text = random_sign(random);
    if (random.coin()) {
      text += "0.";
      text.append(static_cast<std::size_t>(random.between(0, 12)), '0');
      text += random_run_digits(random, count);
    } else {
      text += random_digits(random, random.between(1, 10)) + "." + random_run_digits(random, count);
    }
    if (random.coin()) text += exponent_text(random, random.between(-20, 5));
    return text;
  }
  if (pick < 18) {
    return huge_exponent_text(random, 100);
  }
  if (pick < 19) {
    return leading_zeros_text(random);
  }
  // Near 2^-33 and the first few units.
  return random_sign(random) + "0.000000000" + random_run_digits(random, random.between(1, 40));
}

// Clearing k low bits leaves at most 32 - k decimals. With 30 cleared the fraction is a multiple
// of 0.25, and 0.25 is a tie at one decimal; with 32 or more the value is whole.
std::uint64_t random_raw_for_text(case_random& random) {
  const std::uint64_t raw = random_raw(random);
  if (random.coin()) return raw;
  const int cleared = random.between(1, 40);
  return raw & ~((std::uint64_t{1} << cleared) - 1);
}

// A raw value is a multiple of 2^-32 and so has at most 32 decimals; the precisions from 33 to 45
// ask for zeros beyond the exact expansion.
int random_precision(case_random& random) {
  return random.chance(1, 8) ? random.between(33, 45) : random.between(0, 32);
}

}  // namespace oracle
