// The constants of fixedpoint::numbers against MPFR's at 256 bits, each rounded to the nearest
// multiple of 2^-32.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "fixed/elementary/constants.hpp"
#include "oracle/models/multiprecision.hpp"

namespace {

using fixedpoint::long_fixed;

constexpr mpfr_prec_t precision = 256;

// c rounded to the nearest multiple of 2^-32, as a raw value; c well inside the range.
std::int64_t nearest_raw(const std::function<void(mpfr_ptr)>& constant) {
  oracle::binary_float c(precision);
  constant(c.get());
  mpfr_mul_2si(c.get(), c.get(), 32, MPFR_RNDN);
  mpfr_rint(c.get(), c.get(), MPFR_RNDN);
  return static_cast<std::int64_t>(mpfr_get_sj(c.get(), MPFR_RNDN));
}

void reciprocal(mpfr_ptr c, void (*of)(mpfr_ptr)) {
  of(c);
  mpfr_ui_div(c, 1, c, MPFR_RNDN);
}

TEST(Constants, AreTheNearestMultiplesOf2ToMinus32) {
  struct named_constant {
    const char* name;
    long_fixed value;
    std::function<void(mpfr_ptr)> reference;
  };
  const auto pi = [](mpfr_ptr c) { mpfr_const_pi(c, MPFR_RNDN); };
  const auto ln2 = [](mpfr_ptr c) { mpfr_const_log2(c, MPFR_RNDN); };
  const auto ln10 = [](mpfr_ptr c) {
    mpfr_set_ui(c, 10, MPFR_RNDN);
    mpfr_log(c, c, MPFR_RNDN);
  };
  const auto sqrt3 = [](mpfr_ptr c) { mpfr_sqrt_ui(c, 3, MPFR_RNDN); };
  const auto sqrtpi = [](mpfr_ptr c) {
    mpfr_const_pi(c, MPFR_RNDN);
    mpfr_sqrt(c, c, MPFR_RNDN);
  };
  const named_constant constants[] = {
      {"e", fixedpoint::numbers::e,
       [](mpfr_ptr c) {
         mpfr_set_ui(c, 1, MPFR_RNDN);
         mpfr_exp(c, c, MPFR_RNDN);
       }},
      {"log2e", fixedpoint::numbers::log2e, [&](mpfr_ptr c) { reciprocal(c, ln2); }},
      {"log10e", fixedpoint::numbers::log10e, [&](mpfr_ptr c) { reciprocal(c, ln10); }},
      {"pi", fixedpoint::numbers::pi, pi},
      {"inv_pi", fixedpoint::numbers::inv_pi, [&](mpfr_ptr c) { reciprocal(c, pi); }},
      {"inv_sqrtpi", fixedpoint::numbers::inv_sqrtpi, [&](mpfr_ptr c) { reciprocal(c, sqrtpi); }},
      {"ln2", fixedpoint::numbers::ln2, ln2},
      {"ln10", fixedpoint::numbers::ln10, ln10},
      {"sqrt2", fixedpoint::numbers::sqrt2, [](mpfr_ptr c) { mpfr_sqrt_ui(c, 2, MPFR_RNDN); }},
      {"sqrt3", fixedpoint::numbers::sqrt3, sqrt3},
      {"inv_sqrt3", fixedpoint::numbers::inv_sqrt3, [&](mpfr_ptr c) { reciprocal(c, sqrt3); }},
      {"egamma", fixedpoint::numbers::egamma, [](mpfr_ptr c) { mpfr_const_euler(c, MPFR_RNDN); }},
      {"phi", fixedpoint::numbers::phi,
       [](mpfr_ptr c) {
         mpfr_sqrt_ui(c, 5, MPFR_RNDN);
         mpfr_add_ui(c, c, 1, MPFR_RNDN);
         mpfr_div_2ui(c, c, 1, MPFR_RNDN);
       }},
  };
  for (const named_constant& c : constants)
    EXPECT_EQ(fixedpoint::to_raw(c.value), nearest_raw(c.reference)) << c.name;
}

}  // namespace
