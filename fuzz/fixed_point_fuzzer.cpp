// Fuzz target: the fixed-point template on Q16.16, Q48.16, Q32.32 and unsigned Q0.32. Every
// operator and every saturating, checked, overflowing and wrapping form of + - negation * / and
// the shifts, the conversions to another of these formats and to integers, from integers and
// doubles, and the square root, each against an exact reference in sign and magnitude below
// 2^128 (fixed_point_reference.hpp): in unsigned __int128 and in the portable wide_natural, which
// must agree with each other, or in wide_natural alone where there is no 128-bit integer. The
// forms of one operation thereby agree with each other too.
//
// Input (little-endian; bytes past the end read as 0):
//   byte  0      the format (low two bits: Q16.16, Q48.16, Q32.32, unsigned Q0.32)
//   byte  1      the rounding mode (low two bits, in the order of fixedpoint::rounding)
//   bytes 2-9    a, the first operand's raw pattern (its low bits, as many as the storage has)
//   bytes 10-17  b, the second operand's raw pattern; its whole word is also the int64_t
//                converted from
//   bytes 18-21  a signed 32-bit shift count
//   bytes 22-29  a double's bit pattern
//   byte  30     the format converted to (low two bits, as byte 0)

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_arithmetic.hpp"
#include "fixed/fixed_point_conversions.hpp"
#include "fixed/fixed_point_sqrt.hpp"
#include "fixed/rounding.hpp"
#include "fixed_point_reference.hpp"
#include "fuzz_support.hpp"
#include "wide_natural.hpp"

namespace {

using fixedpoint::rounding;
using fuzz_support::answer;
using fuzz_support::hex;
using fuzz_support::report_mismatch;

#if defined(__SIZEOF_INT128__)
__extension__ using native_natural = unsigned __int128;
#endif
using portable = fuzz_support::exact_reference<fuzz_support::wide_natural>;

// The reference's answer from each model, which must agree.
template <class Compute>
answer exact([[maybe_unused]] const std::string& what, Compute compute) {
  const answer portable_answer = compute(portable{});
#if defined(__SIZEOF_INT128__)
  const answer native_answer = compute(fuzz_support::exact_reference<native_natural>{});
  if (native_answer != portable_answer) {
    report_mismatch(what + ": the references disagree, wrapped " + hex(native_answer.wrapped) +
                    " against " + hex(portable_answer.wrapped) + ", saturated " +
                    hex(native_answer.saturated) + " against " + hex(portable_answer.saturated));
  }
#endif
  return portable_answer;
}

template <class Fixed>
constexpr fuzz_support::format format_of() {
  using S = typename Fixed::storage_type;
  return {static_cast<int>(sizeof(S)) * 8, std::is_signed_v<S>, Fixed::fraction_bits};
}

template <class Fixed>
std::uint64_t pattern_of(Fixed v) {
  return static_cast<std::uint64_t>(
      static_cast<std::make_unsigned_t<typename Fixed::storage_type>>(v.raw()));
}

template <class Fixed>
Fixed from_pattern(std::uint64_t pattern) {
  return Fixed::from_raw(static_cast<typename Fixed::storage_type>(pattern));
}

// Each form given against the answer: the wrapped ones (operator, _wrap, the overflowing one's
// value) its wrapped result, the saturated one its saturated result, the checked one its wrapped
// result or nothing on an overflow, the overflowing one's flag the overflow.
template <class Fixed>
void check_forms(const std::string& what, const answer& expected,
                 std::initializer_list<Fixed> wrapped, std::optional<Fixed> saturated,
                 std::optional<std::optional<Fixed>> checked,
                 std::optional<fixedpoint::overflowing_result<Fixed>> overflowing) {
  const auto fail = [&](const std::string& form, const std::string& got) {
    report_mismatch(what + ": " + form + " gives " + got + "; expected wrapped " +
                    hex(expected.wrapped) + ", saturated " + hex(expected.saturated) +
                    (expected.overflow ? " (overflow)" : ""));
  };
  for (const Fixed v : wrapped) {
    if (pattern_of(v) != expected.wrapped) fail("a wrapping form", hex(pattern_of(v)));
  }
  if (saturated && pattern_of(*saturated) != expected.saturated) {
    fail("the saturating form", hex(pattern_of(*saturated)));
  }
  if (checked && (checked->has_value() == expected.overflow ||
                  (checked->has_value() && pattern_of(**checked) != expected.wrapped))) {
    fail("the checked form", *checked ? hex(pattern_of(**checked)) : std::string("nothing"));
  }
  if (overflowing && (pattern_of(overflowing->value) != expected.wrapped ||
                      overflowing->overflow != expected.overflow)) {
    fail("the overflowing form",
         hex(pattern_of(overflowing->value)) + (overflowing->overflow ? " flagged" : " unflagged"));
  }
}

// A zero divisor gives in every form with a value the bound of the dividend's sign (0 / 0 is 0).
answer with_zero_divisor_rule(answer a, std::uint64_t divisor) {
  if (divisor == 0) a.wrapped = a.saturated;
  return a;
}

template <class Fixed, class I>
void check_to_integer(const std::string& what, Fixed v, rounding mode) {
  using As = fixedpoint::fixed_point<I, 0>;
  constexpr fuzz_support::format to = format_of<As>();
  const answer expected = exact(what, [&](auto reference) {
    return reference.conversion(format_of<Fixed>(), to, pattern_of(v), mode);
  });
  const std::optional<I> checked = fixedpoint::checked_to_integer<I>(v, mode);
  check_forms<As>(what, expected, {As::from_raw(fixedpoint::to_integer_wrap<I>(v, mode))},
                  As::from_raw(fixedpoint::to_integer_sat<I>(v, mode)),
                  checked ? std::optional<As>(As::from_raw(*checked)) : std::nullopt, std::nullopt);
}

template <class Fixed, class To>
void check_conversion(Fixed v, rounding mode) {
  const answer expected = exact("conversion", [&](auto reference) {
    return reference.conversion(format_of<Fixed>(), format_of<To>(), pattern_of(v), mode);
  });
  std::initializer_list<To> wrapped = {fixedpoint::fixed_point_cast<To>(v, mode)};
  if (mode == rounding::to_nearest_even) {
    check_forms<To>("conversion (the constructor)", expected, {To(v)}, std::nullopt, std::nullopt,
                    std::nullopt);
  }
  check_forms<To>("conversion to " + std::to_string(To::fraction_bits) + " fraction bits of " +
                      hex(pattern_of(v)),
                  expected, wrapped, fixedpoint::fixed_point_cast_sat<To>(v, mode),
                  fixedpoint::checked_fixed_point_cast<To>(v, mode), std::nullopt);
}

using q16_16 = fixedpoint::q16_16;
using q48_16 = fixedpoint::q48_16;
using q32_32 = fixedpoint::q32_32;
using uq0_32 = fixedpoint::uq0_32;

template <class Fixed>
void check_format(fuzz_support::input_bytes& input, rounding mode, int target) {
  constexpr fuzz_support::format f = format_of<Fixed>();
  const std::uint64_t a = input.next<std::uint64_t>() & f.mask();
  const auto b_word = input.next<std::uint64_t>();
  const std::uint64_t b = b_word & f.mask();
  const auto count = input.next<std::int32_t>();
  const double x = std::bit_cast<double>(input.next<std::uint64_t>());
  const Fixed u = from_pattern<Fixed>(a);
  const Fixed v = from_pattern<Fixed>(b);
  const std::string operands = hex(a) + ", " + hex(b) + " (" + std::to_string(f.width) + "-bit, " +
                               std::to_string(f.fraction_bits) + " fraction bits), mode " +
                               std::to_string(static_cast<int>(mode));

  check_forms<Fixed>("sum of " + operands,
                     exact("sum", [&](auto r) { return r.sum(f, a, b, false); }),
                     {u + v, fixedpoint::add_wrap(u, v)}, fixedpoint::add_sat(u, v),
                     fixedpoint::checked_add(u, v), fixedpoint::overflowing_add(u, v));
  check_forms<Fixed>("difference of " + operands,
                     exact("difference", [&](auto r) { return r.sum(f, a, b, true); }),
                     {u - v, fixedpoint::sub_wrap(u, v)}, fixedpoint::sub_sat(u, v),
                     fixedpoint::checked_sub(u, v), fixedpoint::overflowing_sub(u, v));
  check_forms<Fixed>("negation of " + operands,
                     exact("negation", [&](auto r) { return r.negation(f, a); }),
                     {-u, fixedpoint::neg_wrap(u)}, fixedpoint::neg_sat(u),
                     fixedpoint::checked_neg(u), fixedpoint::overflowing_neg(u));

  const answer product = exact("product", [&](auto r) { return r.product(f, a, b, mode); });
  check_forms<Fixed>("product of " + operands, product, {fixedpoint::mul_wrap(u, v, mode)},
                     fixedpoint::mul_sat(u, v, mode), fixedpoint::checked_mul(u, v, mode),
                     fixedpoint::overflowing_mul(u, v, mode));
  const answer quotient = with_zero_divisor_rule(
      exact("quotient", [&](auto r) { return r.quotient(f, a, b, mode); }), b);
  check_forms<Fixed>("quotient of " + operands, quotient, {fixedpoint::div_wrap(u, v, mode)},
                     fixedpoint::div_sat(u, v, mode), fixedpoint::checked_div(u, v, mode),
                     fixedpoint::overflowing_div(u, v, mode));
  if (mode == rounding::to_nearest_even) {
    check_forms<Fixed>("operator * of " + operands, product, {u * v}, std::nullopt, std::nullopt,
                       std::nullopt);
    check_forms<Fixed>("operator / of " + operands, quotient, {u / v}, std::nullopt, std::nullopt,
                       std::nullopt);
  }

  const std::string shift = operands + ", count " + std::to_string(count);
  const answer left = exact("left shift", [&](auto r) { return r.shift(f, a, count, mode); });
  const answer right =
      exact("right shift", [&](auto r) { return r.shift(f, a, -long{count}, mode); });
  check_forms<Fixed>("left shift of " + shift, left, {fixedpoint::shl_wrap(u, count, mode)},
                     fixedpoint::shl_sat(u, count, mode), fixedpoint::checked_shl(u, count, mode),
                     fixedpoint::overflowing_shl(u, count, mode));
  check_forms<Fixed>("right shift of " + shift, right, {fixedpoint::shr_wrap(u, count, mode)},
                     fixedpoint::shr_sat(u, count, mode), fixedpoint::checked_shr(u, count, mode),
                     fixedpoint::overflowing_shr(u, count, mode));
  if (mode == rounding::toward_negative) {
    check_forms<Fixed>("operator << of " + shift, left, {u << count}, std::nullopt, std::nullopt,
                       std::nullopt);
    check_forms<Fixed>("operator >> of " + shift, right, {u >> count}, std::nullopt, std::nullopt,
                       std::nullopt);
  }

  const int order = (a == b) ? 0
                    : f.is_negative(a) != f.is_negative(b)
                        ? (f.is_negative(a) ? -1 : 1)
                        : (a < b ? -1 : 1);  // the same sign: the patterns are in order
  if ((u < v) != (order < 0) || (u == v) != (order == 0) || ((u <=> v) > 0) != (order > 0)) {
    report_mismatch("comparison of " + operands);
  }

  switch (target) {
    case 0:
      check_conversion<Fixed, q16_16>(u, mode);
      break;
    case 1:
      check_conversion<Fixed, q48_16>(u, mode);
      break;
    case 2:
      check_conversion<Fixed, q32_32>(u, mode);
      break;
    default:
      check_conversion<Fixed, uq0_32>(u, mode);
      break;
  }
  check_to_integer<Fixed, std::int32_t>("to int32_t of " + operands, u, mode);
  check_to_integer<Fixed, std::int64_t>("to int64_t of " + operands, u, mode);
  check_to_integer<Fixed, std::uint64_t>("to uint64_t of " + operands, u, mode);

  // From b's whole word read as an int64_t, exact, then fitted.
  const auto n = static_cast<std::int64_t>(b_word);
  const answer from_n = exact("from an integer", [&](auto r) {
    const auto magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return r.scaled(f, n < 0, magnitude, f.fraction_bits, mode);
  });
  check_forms<Fixed>("from the integer " + std::to_string(n), from_n,
                     {Fixed(n), fixedpoint::from_integer_wrap<Fixed>(n)},
                     fixedpoint::from_integer_sat<Fixed>(n),
                     fixedpoint::checked_from_integer<Fixed>(n), std::nullopt);

  // From x at the exact scale: beyond the range it saturates (NaN gives 0), as the constructor.
  const answer from_x = exact("from a double", [&](auto r) { return r.from_double(f, x, mode); });
  const std::string double_text = "from the double " + hex(std::bit_cast<std::uint64_t>(x));
  check_forms<Fixed>(double_text, from_x, {}, fixedpoint::from_floating<Fixed>(x, mode),
                     fixedpoint::checked_from_floating<Fixed>(x, mode), std::nullopt);
  if (mode == rounding::to_nearest_even) {
    check_forms<Fixed>(double_text + " (the constructor)", from_x, {}, Fixed(x), std::nullopt,
                       std::nullopt);
  }
  if constexpr (std::numeric_limits<long double>::digits >= 64) {
    // Exact in a significand of 64 bits.
    const long double value = std::ldexp(static_cast<long double>(u.raw()), -f.fraction_bits);
    if (fixedpoint::to_floating<long double>(u) != value) {
      report_mismatch("to long double of " + operands);
    }
  }

  // The root of V * 2^F, rounded; 0 for a negative value (nothing from the checked form), max()
  // where beyond the range.
  const answer root = exact("square root", [&](auto r) { return r.square_root(f, a, mode); });
  check_forms<Fixed>("square root of " + operands, root, {}, fixedpoint::sqrt(u, mode),
                     fixedpoint::checked_sqrt(u, mode), std::nullopt);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_support::input_bytes input(data, size);
  const auto format = input.next<std::uint8_t>() & 3;
  const auto mode = static_cast<rounding>(input.next<std::uint8_t>() & 3);
  fuzz_support::input_bytes operands(data + (size < 2 ? size : 2), size < 2 ? 0 : size - 2);
  fuzz_support::input_bytes tail(data + (size < 30 ? size : 30), size < 30 ? 0 : size - 30);
  const int target = tail.next<std::uint8_t>() & 3;
  switch (format) {
    case 0:
      check_format<q16_16>(operands, mode, target);
      break;
    case 1:
      check_format<q48_16>(operands, mode, target);
      break;
    case 2:
      check_format<q32_32>(operands, mode, target);
      break;
    default:
      check_format<uq0_32>(operands, mode, target);
      break;
  }
  return 0;
}
