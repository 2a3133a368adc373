// The decimal text of any format raw / 2^F in GMP's exact arithmetic (see format_text_model.hpp).

#include "oracle/models/format_text_model.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/inputs/text_inputs.hpp"
#include "oracle/models/multiprecision.hpp"
#include "oracle/models/oracle_models.hpp"
#include "oracle/models/quotient_rounding.hpp"

namespace oracle {

namespace {

// The exponent must not be negative: the cast would turn it into a huge power. Callers with a
// negative decimal power pass its magnitude and divide.
void set_power(integer& p, unsigned long base, long long exponent) {
  mpz_ui_pow_ui(p.get(), base, static_cast<unsigned long>(exponent));
}

// The raw value of a pattern in the format.
void set_raw(integer& n, std::uint64_t bits, const text_format& format) {
  // A signed pattern comes sign-extended to 64 bits, so it is read as a 64-bit number whatever the
  // format's width.
  if (format.is_signed) {
    n.set_signed_pattern(bits);
  } else {
    n.set_unsigned(bits);
  }
}

// The least and the largest raw value of the format.
void set_range(integer& lowest, integer& highest, const text_format& format) {
  // Both branches leave `highest` one too large, and the subtraction they share at the end
  // corrects it. For width 8 that gives -128 to 127 signed and 0 to 255 unsigned.
  if (format.is_signed) {
    mpz_set_si(lowest.get(), -1);
    mpz_mul_2exp(lowest.get(), lowest.get(), static_cast<mp_bitcnt_t>(format.width - 1));
    mpz_neg(highest.get(), lowest.get());
  } else {
    mpz_set_ui(lowest.get(), 0);
    mpz_set_ui(highest.get(), 1);
    mpz_mul_2exp(highest.get(), highest.get(), static_cast<mp_bitcnt_t>(format.width));
  }
  mpz_sub_ui(highest.get(), highest.get(), 1);
}

// Digits with a point before the last `places` of them, zeros put in front as needed: "12.345",
// "0.0012".
std::string with_point(const std::string& digits, int places) {
  const auto decimals = static_cast<std::size_t>(places);
  if (decimals == 0) return digits;
  if (digits.size() > decimals) {
    return digits.substr(0, digits.size() - decimals) + "." +
           digits.substr(digits.size() - decimals);
  }
  // Too few digits for an integer part: "12" with 4 places becomes "0." + "00" + "12". With
  // exactly `places` digits no zeros are added.
  std::string text = "0.";
  text.append(decimals - digits.size(), '0');
  return text + digits;
}

// The signed integer n written with `places` decimals: "-12.345" for n = -12345, places 3.
std::string decimal_text(const integer& n, int places) {
  // The sign is taken off first and put back in front of the finished text, so the padding zeros
  // come after it: n = -5 with 3 places gives "-0.005". A zero never gets a '-', which
  // reference_fixed_text has to make up for.
  integer magnitude;
  mpz_abs(magnitude.get(), n.get());
  // mpz_sizeinbase can be one too large in base 10, and GMP asks for two more characters for a
  // sign and the terminator. The string is therefore cut at the terminator afterwards.
  std::string digits(mpz_sizeinbase(magnitude.get(), 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, magnitude.get());
  digits.resize(digits.find('\0'));
  std::string text = mpz_sgn(n.get()) < 0 ? "-" : "";
  return text + with_point(digits, places);
}

// raw * 10^places (the value in units of 10^-places, times 2^F).
void scaled_value(integer& n, std::uint64_t bits, const text_format& format, int places) {
  set_raw(n, bits, format);
  integer power;
  set_power(power, 10, places);
  mpz_mul(n.get(), n.get(), power.get());
}

}  // namespace

std::string describe(const text_format& format) {
  return std::string(format.is_signed ? "int" : "uint") + std::to_string(format.width) + "_t / 2^" +
         std::to_string(format.fraction_bits);
}

// Expects a complete, well-formed text and reports no syntax errors: the digit loop just ends at
// the first character that is neither a digit nor a point. When the value is out of range, `bits`
// stays 0.
format_reading reference_from_chars(std::string_view text, const text_format& format) {
  std::size_t at = 0;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  std::string digits;
  long long fraction_digits = 0;
  bool after_point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.') {
      after_point = true;
    } else if (c >= '0' && c <= '9') {
      digits += c;
      if (after_point) ++fraction_digits;
    } else {
      break;
    }
  }
  long long exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // std::stoll reads the exponent's own '+' or '-'. The exponent has to fit in a long long.
    exponent = std::stoll(std::string(text.substr(at + 1)));
  }
  // The value digits * 10^power, times 2^F, rounded once. With s significant digits the value
  // lies in [10^(s - 1 + power), 10^(s + power)): out of range from s + power > 21 on
  // (10^20 > 2^64) and rounding to 0 below s + power < -21 (10^-22 < 2^-65).
  const long long power = exponent - fraction_digits;
  format_reading reading;
  const std::size_t first_significant = digits.find_first_not_of('0');
  // With no digit other than 0 the value is 0 whatever the exponent or sign, so "-0e999" reads as
  // the pattern 0.
  if (first_significant == std::string::npos) return {true, 0};
  const auto significant = static_cast<long long>(digits.size() - first_significant);
  // Besides settling the result, the two early exits keep the powers of ten below small: a huge
  // exponent would otherwise ask GMP for a number of that many digits. "1e21" has s + power = 22
  // and leaves here.
  if (significant + power > 21) return reading;
  if (significant + power < -21) return {true, 0};
  integer n;
  mpz_set_str(n.get(), digits.c_str(), 10);
  mpz_mul_2exp(n.get(), n.get(), static_cast<mp_bitcnt_t>(format.fraction_bits));
  integer rounded;
  integer scale;
  if (power >= 0) {
    set_power(scale, 10, power);
    // With power >= 0 the value is an integer and its multiple by 2^F is exact, so only the other
    // branch rounds.
    mpz_mul(rounded.get(), n.get(), scale.get());
  } else {
    set_power(scale, 10, -power);
    // The magnitude is rounded and the sign applied afterwards, which changes nothing because ties
    // to even is symmetric about 0. With F = 0, "0.5" is 5 / 10 and gives 0, while "1.5" gives 2.
    round_quotient(rounded.get(), n.get(), scale.get(), direction::nearest_even);
  }
  if (negative) mpz_neg(rounded.get(), rounded.get());
  integer lowest;
  integer highest;
  set_range(lowest, highest, format);
  // The range is checked after rounding, so a text slightly beyond an end can still be read. For
  // int8_t with F = 0, "127.4" gives 127 and "-128.5" gives -128, but "127.5" rounds to 128 and is
  // out of range.
  reading.in_range =
      mpz_cmp(rounded.get(), lowest.get()) >= 0 && mpz_cmp(rounded.get(), highest.get()) <= 0;
  if (reading.in_range) reading.bits = rounded.low_64_bits();
  return reading;
}

std::string reference_fixed_text(std::uint64_t bits, const text_format& format, int precision) {
  integer n;
  scaled_value(n, bits, format, precision);
  integer unit;
  set_power(unit, 2, format.fraction_bits);
  integer digits;
  // The quotient is the value in units of the last decimal. With F = 16, raw 98304 is 1.5, and at
  // precision 0 the tie goes to the even 2.
  round_quotient(digits.get(), n.get(), unit.get(), direction::nearest_even);
  std::string text = decimal_text(digits, precision);
  integer raw;
  set_raw(raw, bits, format);
  // decimal_text sees only the rounded 0 and writes no sign, so the sign comes from the raw value:
  // raw -1 with F = 16 and precision 2 gives "-0.00".
  if (mpz_sgn(raw.get()) < 0 && mpz_sgn(digits.get()) == 0) return "-" + text;
  return text;
}

std::string reference_shortest_text(std::uint64_t bits, const text_format& format) {
  integer unit;
  set_power(unit, 2, format.fraction_bits);
  // The loop needs no bound: raw / 2^F = raw * 5^F / 10^F, so with F places at the latest the
  // floor is the value itself and reads back.
  for (int places = 0;; ++places) {
    // The two decimals of `places` decimals nearest the value, floor and ceiling: any that
    // reads back lies within half a unit of the value, so is one of them.
    integer scaled;
    scaled_value(scaled, bits, format, places);  // value * 10^places * 2^F
    integer below;
    // Floor, not truncation, so that below <= value < below + 1 holds for negative values too.
    mpz_fdiv_q(below.get(), scaled.get(), unit.get());
    integer candidates[2];
    mpz_set(candidates[0].get(), below.get());
    mpz_add_ui(candidates[1].get(), below.get(), 1);
    const integer* best = nullptr;
    integer best_distance;
    for (const integer& candidate : candidates) {
      const std::string text = decimal_text(candidate, places);
      const format_reading read = reference_from_chars(text, format);
      // This also drops a candidate that lies past the end of the range. For raw 1 with F = 16, 4
      // places offer "0.0000" and "0.0001", which read back as 0 and 7, so the search goes on to 5
      // places.
      if (!read.in_range || read.bits != bits) continue;
      integer distance;  // |candidate 2^F - value 10^places 2^F|
      mpz_mul(distance.get(), candidate.get(), unit.get());
      mpz_sub(distance.get(), distance.get(), scaled.get());
      mpz_abs(distance.get(), distance.get());
      const int nearer = best == nullptr ? -1 : mpz_cmp(distance.get(), best_distance.get());
      // The first candidate that reads back is taken, the second only if it is nearer, or as near
      // and even. For raw 1 with F = 16 and 5 places, scaled is 100000: candidate 1 is 34464 away
      // and candidate 2 is 31072 away, so the text is "0.00002".
      if (nearer < 0 || (nearer == 0 && mpz_even_p(candidate.get()))) {
        best = &candidate;
        mpz_set(best_distance.get(), distance.get());
      }
    }
    if (best != nullptr) return decimal_text(*best, places);
  }
}

// (2 raw + 1) 5^(F+1) / 10^(F+1).
std::string midpoint_text(std::uint64_t bits, const text_format& format) {
  integer n;
  set_raw(n, bits, format);
  // The midpoint is (2 raw + 1) / 2^(F+1), and a factor 5^(F+1) turns the denominator into a power
  // of ten. Raw 1 with F = 1 gives 3 * 25 = 75 with 2 places, "0.75".
  mpz_mul_2exp(n.get(), n.get(), 1);
  mpz_add_ui(n.get(), n.get(), 1);
  integer five_power;
  set_power(five_power, 5, format.fraction_bits + 1);
  mpz_mul(n.get(), n.get(), five_power.get());
  return decimal_text(n, format.fraction_bits + 1);
}

namespace {

// The pattern of a raw value given as a magnitude and a sign, in the format's width.
std::uint64_t to_pattern(std::uint64_t magnitude, bool negative, const text_format& format) {
  // The unsigned subtraction wraps modulo 2^64 and so yields the two's-complement pattern.
  const std::uint64_t value = negative ? 0 - magnitude : magnitude;
  if (format.width == 64) return value;
  const int unused = 64 - format.width;
  if (!format.is_signed) return (value << unused) >> unused;
  // Moving the value to the top and back drops the bits above the width and, by the signed shift,
  // copies the sign bit into them. In a signed width of 8 a magnitude of 200 becomes the pattern
  // of -56.
  return static_cast<std::uint64_t>(static_cast<std::int64_t>(value << unused) >> unused);
}

// The number of decimal digits of the format's largest integer part, plus one.
int integer_digits_bound(const text_format& format) {
  const int bits = format.width - format.fraction_bits - (format.is_signed ? 1 : 0);
  // 3 / 10 stands for log10(2). A signed width of 32 with F = 16 has 15 integer bits, so 4 + 2 = 6
  // digits, one more than 32767 has; the extra digit lets texts fall out of range. With F equal to
  // the width, `bits` can be -1 and the result is still 2.
  return bits * 3 / 10 + 2;
}

std::string plain_number(case_random& random, const text_format& format) {
  std::string integer_digits =
      random_digits(random, random.between(0, integer_digits_bound(format)));
  if (random.chance(1, 4)) {
    integer_digits =
        std::string(static_cast<std::size_t>(random.between(1, 5)), '0') + integer_digits;
  }
  // A value of the format needs at most F decimals, so the 8 more give texts that must be rounded.
  const int places = format.fraction_bits + 8;
  std::string fraction_digits = random.coin()
                                    ? random_digits(random, random.between(0, places))
                                    : random_run_digits(random, random.between(0, places));
  // Either part may be empty, as in ".5" or "5.", but a text without any digit would not be a
  // number.
  if (integer_digits.empty() && fraction_digits.empty()) integer_digits.push_back('0');
  std::string text = random_sign(random) + integer_digits;
  if (!fraction_digits.empty() || random.chance(1, 8)) {
    text += '.';
    text += fraction_digits;
  }
  if (random.chance(1, 4)) text += exponent_text(random, random.between(-30, 30));
  return text;
}

// The largest and the least value, or one unit beyond, written exactly, then changed a little.
std::string near_range_end(case_random& random, const text_format& format) {
  integer lowest;
  integer highest;
  set_range(lowest, highest, format);
  integer end;
  mpz_set(end.get(), random.coin() ? highest.get() : lowest.get());
  // Both steps may happen and cancel out, so `end` is the raw end itself or one unit to either
  // side, which may be outside the range.
  if (random.coin()) mpz_add_ui(end.get(), end.get(), 1);
  if (random.coin()) mpz_sub_ui(end.get(), end.get(), 1);
  integer five_power;
  set_power(five_power, 5, format.fraction_bits);
  // raw * 5^F with F decimals is raw / 2^F exactly: for int8_t with F = 1 the largest raw value
  // gives 127 * 5 = 635, "63.5".
  mpz_mul(end.get(), end.get(), five_power.get());
  std::string text = decimal_text(end, format.fraction_bits);
  if (random.coin()) {
    // With F = 0 there is no point yet, and the added digits would otherwise multiply the integer
    // instead of extending its fraction.
    if (text.find('.') == std::string::npos) text += '.';
    text += random_run_digits(random, random.between(1, 30));
  } else if (const std::size_t point = text.find('.');
             random.coin() && point != std::string::npos && text.size() - point > 2) {
    // Fewer decimals, at least one left.
    const auto cut = static_cast<std::size_t>(random.between(1, 3));
    // The cut is limited so that one decimal remains: "31.75" loses at most one digit and becomes
    // "31.7".
    text.resize(text.size() - std::min(cut, text.size() - point - 2));
  }
  return text;
}

}  // namespace

std::uint64_t random_format_raw(case_random& random, const text_format& format) {
  const int magnitude_bits = format.width - (format.is_signed ? 1 : 0);
  const std::uint64_t pick = random.below(8);
  std::uint64_t magnitude = 0;
  bool negative = format.is_signed && random.coin();
  if (pick < 2) {
    // Uniform over the patterns: to_pattern cuts the 64 random bits to the width, so the sign
    // drawn above is not used here.
    return to_pattern(random.next(), false, format);
  } else if (pick < 5) {
    magnitude = random.of_width(random.between(0, magnitude_bits));
  } else if (pick < 7) {
    magnitude = random.of_width(random.between(0, magnitude_bits));
    const int cleared = random.between(1, format.fraction_bits > 0 ? format.fraction_bits : 1);
    // Clearing low bits gives values with few fraction bits or none, whose texts are short. F can
    // be 64, and a shift by 64 would be undefined, hence the separate case.
    magnitude = cleared >= 64 ? 0 : magnitude & ~((std::uint64_t{1} << cleared) - 1);
  } else {
    // The ends of the range and their neighbours.
    const std::uint64_t largest =
        magnitude_bits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << magnitude_bits) - 1;
    // The least signed value has a magnitude one larger than the largest: in int8_t a draw of 0
    // gives 127, or 127 + 1 = 128 and so -128 when negative.
    magnitude = largest - random.below(3) + (negative ? 1 : 0);
  }
  return to_pattern(magnitude, negative, format);
}

std::string random_format_text(case_random& random, const text_format& format) {
  // The bounds below are cumulative, so a kind's share of the 20 picks is its bound less the one
  // before: 6 for plain numbers, 4 for midpoints, 2 for the ends of the range, and so on.
  const std::uint64_t pick = random.below(20);
  if (pick < 6) return plain_number(random, format);
  if (pick < 10)
    return near_midpoint(random, midpoint_text(random_format_raw(random, format), format));
  if (pick < 12) return near_range_end(random, format);
  if (pick < 13) return reference_shortest_text(random_format_raw(random, format), format);
  if (pick < 14) {
    // Fewer than F places can round the value; from F places on the text is exact and ends in
    // extra zeros.
    return reference_fixed_text(random_format_raw(random, format), format,
                                random.between(0, format.fraction_bits + 2));
  }
  if (pick < 16) {
    const std::string text =
        random.coin()
            ? near_midpoint(random, midpoint_text(random_format_raw(random, format), format))
            : plain_number(random, format);
    // plain_number may have written an exponent already, and a text takes only one, so such a text
    // is returned as it is.
    if (text.find_first_of("eE") != std::string::npos) return text;
    return with_point_moved(random, text);
  }
  if (pick < 17) {
    // Long: hundreds of digits after the point.
    const int count = random.between(50, 600);
    std::string text = random_sign(random);
    if (random.coin()) {
      text += "0.";
      text.append(static_cast<std::size_t>(random.between(0, 22)), '0');
      text += random_run_digits(random, count);
    } else {
      text += random_digits(random, random.between(1, integer_digits_bound(format))) + "." +
              random_run_digits(random, count);
    }
    if (random.coin()) text += exponent_text(random, random.between(-25, 5));
    return text;
  }
  if (pick < 18) {
    return huge_exponent_text(random, 22);
  }
  if (pick < 19) {
    return leading_zeros_text(random);
  }
  // Near the smallest units: zeros, then digits about where 2^-(F+1) lies.
  const int zeros = format.fraction_bits * 3 / 10 + random.between(-2, 1);
  return random_sign(random) + "0." +
         std::string(static_cast<std::size_t>(zeros > 0 ? zeros : 0), '0') +
         random_run_digits(random, random.between(1, 40));
}

}  // namespace oracle
