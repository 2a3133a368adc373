// The rendering of a value under the stream's default settings (six decimals, general notation),
// each floating operation an MPFR operation rounded to nearest even at the model's precision (64
// bits for the texts that the facet writes on every platform):
//
// 0. The value is taken rounded to 64 bits, nearest even, in an unbounded exponent range: a
//    double is exact, a binary128 long double rounds as loading it into an x87 register would
//    (its values below the x87's range keeping 64 significant bits).
// 1. A negative value is a minus sign and its magnitude; zero (either sign) is the digit 0.
// 2. E is the binary exponent of |v| (|v| = f * 2^E, 1 <= f < 2), e = E * 2466 / 8192 truncated
//    toward zero, and m = |v| / 10^e, the power correctly rounded: multiplied by the rounded
//    10^-e when e is negative, so that the power applied is at least 1 (the project's choice;
//    dividing by a rounded 10^e, which is below 1 there, rounds differently now and then).
//    While m < 1: m *= 10 and e -= 1.
// 3. Fixed notation for -4 <= e <= 6: m += 0.5 * 10^-(e + 6); scientific otherwise:
//    m += 0.5 * 10^-6. Then if m >= 10: m /= 10 and e += 1.
// 4. Digits one at a time: the digit is the integer part of m, and m becomes (m - digit) * 10.
//    Fixed: e + 1 integer digits (0 when e < 0), a point, six decimals, the first -e - 1 of them
//    zeros when e < -1. Scientific: one digit, a point, six decimals. Trailing zeros go, then a
//    point left last. Scientific ends in e, the sign of e, and |e| in two digits or more.

#include <cstdlib>
#include <deque>
#include <string>

#include "oracle/models/multiprecision.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

namespace {
constexpr int decimals = 6;
constexpr int lowest_fixed_exponent = -4;
constexpr int highest_fixed_exponent = 6;
constexpr mpfr_prec_t argument_precision = 64;
}  // namespace

struct rendering_model::variables {
  explicit variables(int bits) : precision(bits), mantissa(bits), half_unit(bits), one_half(bits) {
    mpfr_set_d(one_half.get(), 0.5, MPFR_RNDN);
  }

  // 10^k correctly rounded to the model's precision, built on first use.
  mpfr_srcptr power_of_ten(int k) {
    const auto index = static_cast<std::size_t>(k);
    while (powers.size() <= index) {
      powers.emplace_back(precision);
      mpfr_ui_pow_ui(powers.back().get(), 10, powers.size() - 1, MPFR_RNDN);
    }
    return powers[index].get();
  }

  char next_digit() {
    const unsigned long digit = mpfr_get_ui(mantissa.get(), MPFR_RNDZ);  // the integer part
    mpfr_sub_ui(mantissa.get(), mantissa.get(), digit, MPFR_RNDN);
    mpfr_mul_ui(mantissa.get(), mantissa.get(), 10, MPFR_RNDN);
    // A digit of 10 or more would break the rule's bound on m; it shows as a character that is
    // not a digit, and so as a mismatch.
    return static_cast<char>('0' + static_cast<int>(digit));
  }

  std::string render() {
    if (mpfr_zero_p(argument.get())) return "0";
    std::string text = mpfr_sgn(argument.get()) < 0 ? "-" : "";
    // mpfr_get_exp gives the exponent of a mantissa in [1/2, 1).
    const long binary_exponent = mpfr_get_exp(argument.get()) - 1;
    int exponent = static_cast<int>(binary_exponent * 2466 / 8192);  // toward zero
    if (exponent >= 0) {
      mpfr_div(mantissa.get(), argument.get(), power_of_ten(exponent), MPFR_RNDN);
    } else {
      mpfr_mul(mantissa.get(), argument.get(), power_of_ten(-exponent), MPFR_RNDN);
    }
    mpfr_abs(mantissa.get(), mantissa.get(), MPFR_RNDN);
    while (mpfr_cmp_ui(mantissa.get(), 1) < 0) {
      mpfr_mul_ui(mantissa.get(), mantissa.get(), 10, MPFR_RNDN);
      --exponent;
    }
    const bool fixed = lowest_fixed_exponent <= exponent && exponent <= highest_fixed_exponent;
    const int last_decimal = fixed ? exponent + decimals : decimals;
    mpfr_div(half_unit.get(), one_half.get(), power_of_ten(last_decimal), MPFR_RNDN);
    mpfr_add(mantissa.get(), mantissa.get(), half_unit.get(), MPFR_RNDN);
    if (mpfr_cmp_ui(mantissa.get(), 10) >= 0) {
      mpfr_div_ui(mantissa.get(), mantissa.get(), 10, MPFR_RNDN);
      ++exponent;
    }

    if (fixed && exponent < 0) {
      text += "0.";
      const int leading_zeros = -exponent - 1;
      text.append(static_cast<std::size_t>(leading_zeros), '0');
      for (int place = leading_zeros; place < decimals; ++place) text += next_digit();
    } else {
      const int integer_digits = fixed ? exponent + 1 : 1;
      for (int place = 0; place < integer_digits; ++place) text += next_digit();
      text += '.';
      for (int place = 0; place < decimals; ++place) text += next_digit();
    }
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();

    if (!fixed) {
      text += exponent < 0 ? "e-" : "e+";
      const std::string digits = std::to_string(std::abs(exponent));
      if (digits.size() < 2) text += '0';
      text += digits;
    }
    return text;
  }

  int precision;
  binary_float argument{argument_precision};
  binary_float mantissa;
  binary_float half_unit;
  binary_float one_half;
  std::deque<binary_float> powers;  // a deque: its elements never move
};

rendering_model::rendering_model(int precision)
    : variables_(std::make_unique<variables>(precision)) {}
rendering_model::~rendering_model() = default;

std::string rendering_model::render(double v) {
  mpfr_set_d(variables_->argument.get(), v, MPFR_RNDN);  // exact
  return variables_->render();
}

std::string rendering_model::render(long double v) {
  mpfr_set_ld(variables_->argument.get(), v, MPFR_RNDN);  // exact unless wider than 64 bits
  return variables_->render();
}

}  // namespace oracle
