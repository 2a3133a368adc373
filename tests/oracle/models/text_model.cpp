// The decimal text of long_fixed restated in GMP's exact integers: the value of a decimal text,
// its rounding to a multiple of 2^-32, the fixed-precision text and the shortest text that reads
// back, each by the definition rather than by the project's algorithms.

#include <cstdint>
#include <string>
#include <string_view>

#include "oracle/models/multiprecision.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

namespace {

// q = n / d rounded to the nearest integer, ties to the even one (d > 0).
void divide_to_nearest_even(integer& q, const integer& n, const integer& d) {
  integer r;
  mpz_fdiv_qr(q.get(), r.get(), n.get(), d.get());  // n = q d + r, 0 <= r < d
  mpz_mul_2exp(r.get(), r.get(), 1);
  const int against_half = mpz_cmp(r.get(), d.get());
  if (against_half > 0 || (against_half == 0 && mpz_odd_p(q.get()))) {
    mpz_add_ui(q.get(), q.get(), 1);
  }
}

void set_power_of_10(integer& p, unsigned long exponent) {
  mpz_ui_pow_ui(p.get(), 10, exponent);
}

}  // namespace

// Digits with a point before the last `places` of them, zeros put in front as needed: "12.345",
// "0.0012".
std::string with_point(const std::string& digits, int places) {
  const auto decimals = static_cast<std::size_t>(places);
  if (decimals == 0) return digits;
  if (digits.size() > decimals) {
    return digits.substr(0, digits.size() - decimals) + "." +
           digits.substr(digits.size() - decimals);
  }
  std::string text = "0.";
  text.append(decimals - digits.size(), '0');
  return text + digits;
}

namespace {

// The signed integer n written with `places` decimals: "-12.345" for n = -12345, places 3.
std::string decimal_text(const integer& n, int places) {
  integer magnitude;
  mpz_abs(magnitude.get(), n.get());
  std::string digits(mpz_sizeinbase(magnitude.get(), 10) + 2, '\0');
  mpz_get_str(digits.data(), 10, magnitude.get());
  digits.resize(digits.find('\0'));
  std::string text = mpz_sgn(n.get()) < 0 ? "-" : "";
  return text + with_point(digits, places);
}

// raw * 10^places (the value in units of 10^-places, times 2^32).
void scaled_value(integer& n, std::uint64_t raw, int places) {
  n.set_signed_pattern(raw);
  integer power;
  set_power_of_10(power, static_cast<unsigned long>(places));
  mpz_mul(n.get(), n.get(), power.get());
}

}  // namespace

text_reading reference_from_chars(std::string_view text) {
  // sign, digits, point, digits, exponent: the generated texts are complete numbers.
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
    exponent = std::stoll(std::string(text.substr(at + 1)));
  }
  // The value digits * 10^power, times 2^32, rounded once. Two shortcuts keep the powers of 10
  // small: with s significant digits the value lies in [10^(s - 1 + power), 10^(s + power)),
  // out of range from s + power > 11 on (10^11 > 2^31) and rounding to 0 below s + power < -12
  // (10^-13 < 2^-33).
  const long long power = exponent - fraction_digits;
  text_reading reading;
  const std::size_t first_significant = digits.find_first_not_of('0');
  if (first_significant == std::string::npos) return {true, 0};
  const auto significant = static_cast<long long>(digits.size() - first_significant);
  if (significant + power > 11) return reading;
  if (significant + power < -12) return {true, 0};
  integer n;
  mpz_set_str(n.get(), digits.c_str(), 10);
  mpz_mul_2exp(n.get(), n.get(), 32);
  integer rounded;
  integer scale;
  if (power >= 0) {
    set_power_of_10(scale, static_cast<unsigned long>(power));
    mpz_mul(rounded.get(), n.get(), scale.get());
  } else {
    set_power_of_10(scale, static_cast<unsigned long>(-power));
    divide_to_nearest_even(rounded, n, scale);
  }
  if (negative) mpz_neg(rounded.get(), rounded.get());

  integer lowest;
  lowest.set_signed_pattern(std::uint64_t{1} << 63);
  integer highest;
  highest.set_unsigned((std::uint64_t{1} << 63) - 1);
  reading.in_range =
      mpz_cmp(rounded.get(), lowest.get()) >= 0 && mpz_cmp(rounded.get(), highest.get()) <= 0;
  if (reading.in_range) reading.raw = rounded.low_64_bits();
  return reading;
}

std::string reference_fixed_text(std::uint64_t raw, int precision) {
  integer n;
  scaled_value(n, raw, precision);
  integer unit;
  mpz_ui_pow_ui(unit.get(), 2, 32);
  integer digits;
  divide_to_nearest_even(digits, n, unit);
  std::string text = decimal_text(digits, precision);
  // The sign of a negative value stays when its digits round to 0.
  if ((raw >> 63) != 0 && mpz_sgn(digits.get()) == 0) return "-" + text;
  return text;
}

std::string reference_shortest_text(std::uint64_t raw) {
  integer unit;
  mpz_ui_pow_ui(unit.get(), 2, 32);
  for (int places = 0;; ++places) {
    // The two decimals of `places` decimals nearest the value, floor and ceiling: any that
    // reads back lies within half a unit of the value, so is one of them.
    integer scaled;
    scaled_value(scaled, raw, places);  // value * 10^places * 2^32
    integer below;
    mpz_fdiv_q(below.get(), scaled.get(), unit.get());
    integer candidates[2];
    mpz_set(candidates[0].get(), below.get());
    mpz_add_ui(candidates[1].get(), below.get(), 1);
    const integer* best = nullptr;
    integer best_distance;
    for (const integer& candidate : candidates) {
      const std::string text = decimal_text(candidate, places);
      const text_reading read = reference_from_chars(text);
      if (!read.in_range || read.raw != raw) continue;
      integer distance;  // |candidate 2^32 - value 10^places 2^32|
      mpz_mul_2exp(distance.get(), candidate.get(), 32);
      mpz_sub(distance.get(), distance.get(), scaled.get());
      mpz_abs(distance.get(), distance.get());
      const int nearer = best == nullptr ? -1 : mpz_cmp(distance.get(), best_distance.get());
      if (nearer < 0 || (nearer == 0 && mpz_even_p(candidate.get()))) {
        best = &candidate;
        mpz_set(best_distance.get(), distance.get());
      }
    }
    if (best != nullptr) return decimal_text(*best, places);
  }
}

}  // namespace oracle
