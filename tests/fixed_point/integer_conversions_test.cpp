// Conversions of fixed_point from and to integers of several types, over the spread of formats,
// against exact integer arithmetic: to an integer in every mode, from one exact then fitted,
// each in its wrapped, saturated and checked forms and the constructor. Those between formats
// and with floating values are in conversions_test.cpp.

#include <gtest/gtest.h>

#include <cstdint>

#include "exact_oracle.hpp"
#include "exact_rescale.hpp"
#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "formats.hpp"
#include "mismatches.hpp"
#include "support/rounding_modes.hpp"

namespace {

using fixed_point_test::exact_rescale;
using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixed_point_test::forms_agree;
using fixed_point_test::mismatches;
using fixedpoint::rounding;

constexpr const auto& modes = test_support::rounding_modes;

template <class I>
struct with_integer {
  template <class T>
  void operator()() const {
    using S = typename T::storage_type;
    constexpr int F = T::fraction_bits;
    if constexpr (fixed_point_test::oracle_covers<S> && fixed_point_test::oracle_covers<I>) {
      mismatches report(format_name<T>());
      for (const S a : fixed_point_test::unary_operands<S, F>()) {
        const T v = T::from_raw(a);
        for (const rounding mode : modes) {
          report.check(forms_agree(exact_rescale<I, 0, S, F>(a, mode),
                                   fixedpoint::to_integer_wrap<I>(v, mode),
                                   fixedpoint::to_integer_sat<I>(v, mode),
                                   fixedpoint::checked_to_integer<I>(v, mode)),
                       "to integer", a, static_cast<int>(mode));
        }
      }
      for (const I n : fixed_point_test::operands<I, 0>()) {
        report.check(
            forms_agree(exact_rescale<S, F, I, 0>(n, rounding::toward_zero),
                        fixedpoint::from_integer_wrap<T>(n), fixedpoint::from_integer_sat<T>(n),
                        fixedpoint::checked_from_integer<T>(n)),
            "from integer", n, 0);
        report.check(T(n) == fixedpoint::from_integer_wrap<T>(n), "constructor", n, 0);
      }
    }
  }
};

TEST(FixedPointConversions, IntegersMatchExactIntegers) {
  for_each_format(with_integer<std::int8_t>{});
  for_each_format(with_integer<std::uint16_t>{});
  for_each_format(with_integer<std::int32_t>{});
  for_each_format(with_integer<std::int64_t>{});
  for_each_format(with_integer<std::uint64_t>{});
}

}  // namespace
