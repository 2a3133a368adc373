// The mathematical constants against MPFR's at 256 bits, each rounded to the nearest multiple of
// 2^-F: fixedpoint::numbers and std::numbers' for long_fixed, and std::numbers' for a spread of
// fixed_point formats, each present exactly where the format holds the rounded constant.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <type_traits>

#include "fixed/elementary/constants.hpp"
#include "fixed/fixed_point_numbers.hpp"
#include "fixed/long_fixed_numbers.hpp"
#include "oracle/models/multiprecision.hpp"
#include "support/format_types.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::long_fixed;
namespace wide = fixedpoint::detail::constants;

// The constants are below 4, so at F = 64 a scaled one has at most 66 bits before the point. That
// leaves about 190 bits of fraction, and the roundings made on the way to a constant stay far
// below the bit that decides the final rounding.
constexpr mpfr_prec_t precision = 256;

using reference = std::function<void(mpfr_ptr)>;

// c * 2^F rounded to the nearest integer; c positive.
void nearest_scaled(const reference& constant, int fraction_bits, oracle::integer& scaled) {
  oracle::binary_float c(precision);
  constant(c.get());
  // Scaling by a power of two changes only the exponent, so this step is exact and the conversion
  // to an integer is the one that rounds to the format: pi at F = 4 is 50.27 and becomes 50.
  mpfr_mul_2si(c.get(), c.get(), fraction_bits, MPFR_RNDN);
  mpfr_get_z(scaled.get(), c.get(), MPFR_RNDN);
}

// c holds first the value to invert and then the result; MPFR allows an operand to be its own
// destination. The logarithms of e come this way too, as log2(e) = 1 / ln 2 and log10(e) = 1 / ln
// 10.
void reciprocal(mpfr_ptr c, const reference& of) {
  of(c);
  mpfr_ui_div(c, 1, c, MPFR_RNDN);
}

// These have names because the table uses them directly or through reciprocal. An entry such as
// pi's copies the function object while the table is initialised, so they must stay defined above
// it.
const reference pi = [](mpfr_ptr c) { mpfr_const_pi(c, MPFR_RNDN); };
const reference ln2 = [](mpfr_ptr c) { mpfr_const_log2(c, MPFR_RNDN); };
const reference ln10 = [](mpfr_ptr c) {
  mpfr_set_ui(c, 10, MPFR_RNDN);
  mpfr_log(c, c, MPFR_RNDN);
};
const reference sqrt3 = [](mpfr_ptr c) { mpfr_sqrt_ui(c, 3, MPFR_RNDN); };
const reference sqrtpi = [](mpfr_ptr c) {
  mpfr_const_pi(c, MPFR_RNDN);
  mpfr_sqrt(c, c, MPFR_RNDN);
};

// The constants in the order of std::numbers, with MPFR's value of each.
const struct {
  // Printed in failure messages only; a constant is matched to its reference by position.
  const char* name;
  // Writes the constant into c at whatever precision the caller gave c.
  reference value;
} references[] = {
    {"e",
     [](mpfr_ptr c) {
       mpfr_set_ui(c, 1, MPFR_RNDN);
       mpfr_exp(c, c, MPFR_RNDN);
     }},
    {"log2e", [](mpfr_ptr c) { reciprocal(c, ln2); }},
    {"log10e", [](mpfr_ptr c) { reciprocal(c, ln10); }},
    {"pi", pi},
    {"inv_pi", [](mpfr_ptr c) { reciprocal(c, pi); }},
    {"inv_sqrtpi", [](mpfr_ptr c) { reciprocal(c, sqrtpi); }},
    {"ln2", ln2},
    {"ln10", ln10},
    {"sqrt2", [](mpfr_ptr c) { mpfr_sqrt_ui(c, 2, MPFR_RNDN); }},
    {"sqrt3", sqrt3},
    {"inv_sqrt3", [](mpfr_ptr c) { reciprocal(c, sqrt3); }},
    {"egamma", [](mpfr_ptr c) { mpfr_const_euler(c, MPFR_RNDN); }},
    {"phi",
     [](mpfr_ptr c) {
       // (sqrt(5) + 1) / 2, built up in place; the halving is exact, so the root and the sum are
       // the steps that round.
       mpfr_sqrt_ui(c, 5, MPFR_RNDN);
       mpfr_add_ui(c, c, 1, MPFR_RNDN);
       mpfr_div_2ui(c, c, 1, MPFR_RNDN);
     }},
};
// The loops run to this count and not to the size of the table, so a new constant needs an entry
// in the table, one at the same position in each array below, and a larger count here.
constexpr int constant_count = 13;

TEST(Constants, LongFixedOnesAreTheNearestMultiplesOf2ToMinus32) {
  namespace n = fixedpoint::numbers;
  namespace s = std::numbers;
  // Index i must name the same constant here, in standard and in references.
  const long_fixed own[constant_count] = {n::e,          n::log2e,  n::log10e, n::pi,    n::inv_pi,
                                          n::inv_sqrtpi, n::ln2,    n::ln10,   n::sqrt2, n::sqrt3,
                                          n::inv_sqrt3,  n::egamma, n::phi};
  const long_fixed standard[constant_count] = {
      s::e_v<long_fixed>,     s::log2e_v<long_fixed>,     s::log10e_v<long_fixed>,
      s::pi_v<long_fixed>,    s::inv_pi_v<long_fixed>,    s::inv_sqrtpi_v<long_fixed>,
      s::ln2_v<long_fixed>,   s::ln10_v<long_fixed>,      s::sqrt2_v<long_fixed>,
      s::sqrt3_v<long_fixed>, s::inv_sqrt3_v<long_fixed>, s::egamma_v<long_fixed>,
      s::phi_v<long_fixed>};
  for (int i = 0; i < constant_count; ++i) {
    oracle::integer expected;
    // Nearest differs from truncated here: pi * 2^32 is 0x3243F6A88.85A3... in hexadecimal, so the
    // expected raw value is 0x3243F6A89.
    nearest_scaled(references[i].value, 32, expected);
    oracle::integer raw;
    raw.set_signed_pattern(static_cast<std::uint64_t>(fixedpoint::to_raw(own[i])));
    EXPECT_EQ(mpz_cmp(raw.get(), expected.get()), 0) << references[i].name;
    // The standard constants are compared with the library's own, which the check above ties to
    // MPFR.
    EXPECT_EQ(fixedpoint::to_raw(standard[i]), fixedpoint::to_raw(own[i])) << references[i].name;
  }
}

// The raw value of std::numbers' constant of T, where T holds it.
template <class T, const fixedpoint::detail::uint128& Wide, class Constant>
std::optional<std::uint64_t> held(Constant constant) {
  // The constant arrives as a generic lambda so that std::numbers' template is instantiated for T
  // only inside this branch. Naming it directly for T in the array would instantiate it for
  // formats that cannot hold it too.
  if constexpr (wide::holds<typename T::storage_type, T::fraction_bits>(Wide)) {
    return static_cast<std::uint64_t>(constant.template operator()<T>().raw());
  } else {
    return std::nullopt;
  }
}

template <class T>
void expect_nearest_constants() {
  namespace s = std::numbers;
  // Each row must pair a wide constant with the lambda of the same one, in the order of
  // references.
  const std::optional<std::uint64_t> constants[constant_count] = {
      held<T, wide::e>([]<class U> { return s::e_v<U>; }),
      held<T, wide::log2e>([]<class U> { return s::log2e_v<U>; }),
      held<T, wide::log10e>([]<class U> { return s::log10e_v<U>; }),
      held<T, wide::pi>([]<class U> { return s::pi_v<U>; }),
      held<T, wide::inv_pi>([]<class U> { return s::inv_pi_v<U>; }),
      held<T, wide::inv_sqrtpi>([]<class U> { return s::inv_sqrtpi_v<U>; }),
      held<T, wide::ln2>([]<class U> { return s::ln2_v<U>; }),
      held<T, wide::ln10>([]<class U> { return s::ln10_v<U>; }),
      held<T, wide::sqrt2>([]<class U> { return s::sqrt2_v<U>; }),
      held<T, wide::sqrt3>([]<class U> { return s::sqrt3_v<U>; }),
      held<T, wide::inv_sqrt3>([]<class U> { return s::inv_sqrt3_v<U>; }),
      held<T, wide::egamma>([]<class U> { return s::egamma_v<U>; }),
      held<T, wide::phi>([]<class U> { return s::phi_v<U>; }),
  };
  using storage = typename T::storage_type;
  const std::string format = test_support::format_type_names::GetName<T>(0);
  // The constants are positive, so the upper end of the storage alone decides whether one fits.
  oracle::integer largest(static_cast<std::uint64_t>(std::numeric_limits<storage>::max()));
  for (int i = 0; i < constant_count; ++i) {
    oracle::integer expected;
    nearest_scaled(references[i].value, T::fraction_bits, expected);
    // Decided on the rounded value, not the exact one. For int8_t, whose largest is 127, pi at F =
    // 5 is 100.53, rounds to 101 and fits; at F = 6 it rounds to 201 and does not.
    const bool fits = mpz_cmp(expected.get(), largest.get()) <= 0;
    // Must be fatal, since the optional is dereferenced below. It returns from this format's check
    // only, and the formats after it still run.
    ASSERT_EQ(constants[i].has_value(), fits) << format << " " << references[i].name;
    if (fits) {
      // A value that fits its storage has at most 64 bits, so the low 64 are all of it.
      EXPECT_EQ(*constants[i], expected.low_64_bits()) << format << " " << references[i].name;
    }
  }
}

template <class... T>
void expect_nearest_constants_of() {
  (expect_nearest_constants<T>(), ...);
}

// Each storage with F where the largest constants stop fitting, and a few below.
TEST(Constants, FixedPointOnesAreTheNearestAndPresentWhereTheyFit) {
  // The 64-bit unsigned formats show the steps: at F = 62 the limit is about 4 and every constant
  // fits, at F = 63 it is about 2 and e, pi and ln10 drop out, and at F = 64 only those below 1
  // remain.
  expect_nearest_constants_of<
      fixed_point<std::int8_t, 0>, fixed_point<std::int8_t, 4>, fixed_point<std::int8_t, 5>,
      fixed_point<std::int8_t, 6>, fixed_point<std::int8_t, 7>, fixed_point<std::uint8_t, 6>,
      fixed_point<std::uint8_t, 7>, fixed_point<std::uint8_t, 8>, fixed_point<std::int16_t, 13>,
      fixed_point<std::int16_t, 14>, fixed_point<std::uint16_t, 14>, fixed_point<std::uint16_t, 15>,
      fixed_point<std::uint16_t, 16>, fixed_point<std::int32_t, 16>, fixed_point<std::int32_t, 29>,
      fixed_point<std::int32_t, 30>, fixed_point<std::uint32_t, 31>, fixed_point<std::uint32_t, 32>,
      fixed_point<std::int64_t, 32>, fixed_point<std::int64_t, 61>, fixed_point<std::int64_t, 62>,
      fixed_point<std::int64_t, 63>, fixed_point<std::uint64_t, 62>, fixed_point<std::uint64_t, 63>,
      fixed_point<std::uint64_t, 64>>();
}

}  // namespace
