// The conversion of a floating value into long_fixed, each floating step an MPFR operation
// rounded to nearest even at the precision that step names.

#include <cfloat>
#include <cstdint>

#include "oracle/models/multiprecision.hpp"
#include "oracle/models/oracle_models.hpp"

namespace oracle {

namespace {
constexpr mpfr_prec_t extended_precision = 64;
constexpr mpfr_prec_t double_precision = 53;
// Wide enough to hold any double or long double argument exactly.
constexpr mpfr_prec_t argument_precision = LDBL_MANT_DIG > 64 ? LDBL_MANT_DIG : 64;
}  // namespace

struct conversion_model::variables {
  binary_float argument{argument_precision};
  binary_float magnitude{extended_precision};
  binary_float fraction{extended_precision};
  binary_float product{extended_precision};
  binary_float exact_product{2 * extended_precision};  // d * (2^32 - 1) needs at most 96 bits
  binary_float product_as_double{double_precision};
  binary_float ceiling{extended_precision};

  conversion_result convert(bool round_product_to_double) {
    conversion_result result;
    // Step 1: a = |x|, held in the extended format.
    if (!mpfr_number_p(argument.get())) return result;
    mpfr_abs(magnitude.get(), argument.get(), MPFR_RNDN);
    if (mpfr_cmp_ui_2exp(magnitude.get(), 1, 32) >= 0) return result;
    result.converts = true;

    // Step 2: the integer word, the low 32 bits of a truncated (a is below 2^32 here).
    const auto integer_word =
        static_cast<std::uint32_t>(mpfr_get_uj(magnitude.get(), MPFR_RNDZ) & 0xFFFFFFFFU);
    // Step 3: d = a - u, u the integer word read as unsigned.
    mpfr_sub_ui(fraction.get(), magnitude.get(), integer_word, MPFR_RNDN);
    // Step 4: p = d * fraction_scale.
    mpfr_mul_ui(product.get(), fraction.get(), 4294967295UL, MPFR_RNDN);
    mpfr_mul_ui(exact_product.get(), fraction.get(), 4294967295UL, MPFR_RNDN);  // exact
    result.product_was_64_bit_tie = mpfr_min_prec(exact_product.get()) == extended_precision + 1;
    // Step 5, for a double only: p rounded to 53 bits.
    mpfr_srcptr rounded_product = product.get();
    if (round_product_to_double) {
      mpfr_set(product_as_double.get(), product.get(), MPFR_RNDN);
      result.product_was_53_bit_tie = mpfr_min_prec(product.get()) == double_precision + 1;
      rounded_product = product_as_double.get();
    }
    // Steps 6 and 7: the ceiling, truncated to an integer, and its low 32 bits.
    mpfr_ceil(ceiling.get(), rounded_product);
    const auto fraction_word =
        static_cast<std::uint32_t>(mpfr_get_uj(ceiling.get(), MPFR_RNDZ) & 0xFFFFFFFFU);
    result.bits = (std::uint64_t{integer_word} << 32) | fraction_word;
    // Step 8: negated when x < 0; -0.0 is not below 0.
    if (mpfr_sgn(argument.get()) < 0) result.bits = 0 - result.bits;
    return result;
  }
};

conversion_model::conversion_model() : variables_(std::make_unique<variables>()) {}
conversion_model::~conversion_model() = default;

conversion_result conversion_model::from_double(double x) {
  mpfr_set_d(variables_->argument.get(), x, MPFR_RNDN);  // exact
  return variables_->convert(true);
}

conversion_result conversion_model::from_long_double(long double x) {
  mpfr_set_ld(variables_->argument.get(), x, MPFR_RNDN);  // exact
  return variables_->convert(false);
}

}  // namespace oracle
