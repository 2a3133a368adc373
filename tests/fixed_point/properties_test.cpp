// The compile-time properties of fixed_point: a value is its storage integer and nothing else,
// which conversions are implicit, what the mixed operations give in type, std::numeric_limits
// and std::hash; and the operators in constant expressions.

#include <gtest/gtest.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <unordered_set>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_hash.hpp"
#include "fixed/fixed_point_limits.hpp"
#include "formats.hpp"
#include "mismatches.hpp"

namespace {

using fixed_point_test::for_each_format;
using fixed_point_test::format_name;
using fixedpoint::fixed_point;
using fixedpoint::q16_16;
using fixedpoint::q1_31;
using fixedpoint::q32_32;
using fixedpoint::q48_16;
using fixedpoint::q8_8;
using fixedpoint::uq0_32;

// The layout of every format of the spread.
TEST(FixedPointProperties, AValueIsItsStorage) {
  // The lambda has no parameter to deduce T from, so for_each_format must pass each format as an
  // explicit template argument. The static_asserts are checked when the body is instantiated for a
  // format, so a broken one stops the build; only the hash is compared at run time.
  for_each_format([]<class T>() {
    using S = typename T::storage_type;
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(std::is_standard_layout_v<T>);
    // Equal size and alignment leave no room for a second member or padding, so an array of values
    // is laid out like an array of its storage integers.
    static_assert(sizeof(T) == sizeof(S) && alignof(T) == alignof(S));
    static_assert(std::is_nothrow_default_constructible_v<T>);
    static_assert(T{}.raw() == 0);
    static_assert(T::from_raw(std::numeric_limits<S>::max()).raw() ==
                  std::numeric_limits<S>::max());
    // Without a specialization, std::numeric_limits falls back to its primary template, where
    // max() and lowest() quietly return T{}, here zero, instead of failing to compile.
    static_assert(std::numeric_limits<T>::is_specialized);
    static_assert(std::numeric_limits<T>::is_signed == std::is_signed_v<S>);
    static_assert(std::numeric_limits<T>::lowest().raw() == std::numeric_limits<S>::lowest());
    static_assert(std::numeric_limits<T>::max().raw() == std::numeric_limits<S>::max());
    // The step is one raw unit over the whole range, unlike a floating type's: 1/65536 for q16_16.
    static_assert(std::numeric_limits<T>::epsilon().raw() == 1);
    // Fraction bits count as digits and the sign bit does not, so q16_16 has 31.
    static_assert(std::numeric_limits<T>::digits == std::numeric_limits<S>::digits);
    // S{5} is five raw units, not the number 5, which some formats of the spread could not hold.
    EXPECT_EQ(std::hash<T>{}(T::from_raw(S{5})), std::hash<S>{}(S{5})) << format_name<T>();
  });
}

TEST(FixedPointProperties, TheAliases) {
  // In a signed alias the first number includes the sign bit: q8_8 has 16 bits, 8 of them
  // fraction, and runs from -128 to 127.99609375.
  static_assert(std::is_same_v<q8_8, fixed_point<std::int16_t, 8>>);
  static_assert(std::is_same_v<q16_16, fixed_point<std::int32_t, 16>>);
  static_assert(std::is_same_v<q1_31, fixed_point<std::int32_t, 31>>);
  static_assert(std::is_same_v<uq0_32, fixed_point<std::uint32_t, 32>>);
  static_assert(std::is_same_v<q32_32, fixed_point<std::int64_t, 32>>);
  static_assert(std::is_same_v<q48_16, fixed_point<std::int64_t, 16>>);
  static_assert(std::is_same_v<q16_16::storage_type, std::int32_t> && q16_16::fraction_bits == 16);
  // round_error() is one half where the format has it.
  static_assert(std::numeric_limits<q16_16>::round_error().raw() == 0x8000);
  static_assert(std::numeric_limits<q1_31>::round_error().raw() == 0x40000000);
  static_assert(std::numeric_limits<uq0_32>::round_error().raw() == 0x80000000U);
  // One half would be raw 2^31, one more than int32_t holds, so the result is 0.
  static_assert(std::numeric_limits<fixed_point<std::int32_t, 32>>::round_error().raw() == 0);
  // With no fraction bits one half lies between two raw values, so this is 0 as well.
  static_assert(std::numeric_limits<fixed_point<std::int32_t, 0>>::round_error().raw() == 0);
}

// Implicit exactly where the target holds every value of the source.
TEST(FixedPointProperties, WhichConversionsAreImplicit) {
  // From integers: int16_t into q16_16 (16 integer bits with the sign) but not int32_t.
  static_assert(std::is_convertible_v<std::int16_t, q16_16>);
  static_assert(std::is_convertible_v<std::uint8_t, q16_16>);
  // 65535 is above 32767, the largest integer in q16_16, while every uint8_t fits.
  static_assert(!std::is_convertible_v<std::uint16_t, q16_16>);
  static_assert(!std::is_convertible_v<int, q16_16>);
  static_assert(std::is_constructible_v<q16_16, int>);
  static_assert(std::is_convertible_v<int, q32_32>);
  // unsigned reaches 2^32 - 1 but the integers of q32_32 stop at 2^31 - 1; q48_16, with 47 integer
  // bits besides the sign, takes them all.
  static_assert(!std::is_convertible_v<unsigned, q32_32>);
  static_assert(std::is_convertible_v<unsigned, q48_16>);
  static_assert(!std::is_convertible_v<std::int64_t, q48_16>);
  static_assert(std::is_convertible_v<std::int64_t, fixed_point<std::int64_t, 0>>);
  static_assert(!std::is_convertible_v<std::int8_t, uq0_32>);  // no integer bits, no sign
  static_assert(!std::is_convertible_v<std::int8_t, fixed_point<std::uint64_t, 0>>);
  // bool is refused even explicitly, although 0 and 1 would both fit, so range alone does not
  // decide which types are accepted.
  static_assert(!std::is_convertible_v<bool, q16_16> && !std::is_constructible_v<q16_16, bool>);
  static_assert(!std::is_constructible_v<q16_16, char>);
  // From floating values: explicit only, and so is the conversion out.
  static_assert(std::is_constructible_v<q16_16, double> && !std::is_convertible_v<double, q16_16>);
  static_assert(std::is_constructible_v<q16_16, float> && !std::is_convertible_v<float, q16_16>);
  static_assert(std::is_constructible_v<q16_16, long double> &&
                !std::is_convertible_v<long double, q16_16>);
  static_assert(std::is_constructible_v<double, q16_16> && !std::is_convertible_v<q16_16, double>);
  // The explicit conversion to double does not open a way to int: direct initialization of an int
  // does not consider an explicit conversion function to another arithmetic type.
  static_assert(!std::is_convertible_v<q16_16, int> && !std::is_constructible_v<int, q16_16>);
  // Between formats.
  static_assert(std::is_convertible_v<q8_8, q16_16>);
  static_assert(std::is_convertible_v<q16_16, q32_32>);
  static_assert(std::is_convertible_v<q16_16, q48_16>);
  // Equal width is not enough: 2^40 fits q48_16 but not q32_32, which gave those bits to the
  // fraction.
  static_assert(!std::is_convertible_v<q48_16, q32_32> && std::is_constructible_v<q32_32, q48_16>);
  static_assert(!std::is_convertible_v<q32_32, q16_16>);
  static_assert(std::is_convertible_v<uq0_32, q32_32>);
  static_assert(!std::is_convertible_v<q1_31, uq0_32>);  // the sign
  // Raw values only gain 24 low zero bits here, so nothing is lost.
  static_assert(std::is_convertible_v<fixed_point<std::uint8_t, 8>, uq0_32>);
}

// Mixed operations with every integer type compile, without ambiguity, and keep the format.
template <class I>
constexpr bool mixes_with() {
  // Both operands are zero and the static_asserts below run this body at compile time, so x /= n
  // must itself be a constant expression. It is one only while 0 / 0 is defined as 0 before any
  // built-in division is reached.
  q16_16 x{};
  const I n{};
  static_assert(std::is_same_v<decltype(x + n), q16_16> && std::is_same_v<decltype(n + x), q16_16>);
  static_assert(std::is_same_v<decltype(x - n), q16_16> && std::is_same_v<decltype(n - x), q16_16>);
  static_assert(std::is_same_v<decltype(x * n), q16_16> && std::is_same_v<decltype(n * x), q16_16>);
  static_assert(std::is_same_v<decltype(x / n), q16_16> && std::is_same_v<decltype(n / x), q16_16>);
  static_assert(std::is_same_v<decltype(x << n), q16_16> &&
                std::is_same_v<decltype(x >> n), q16_16>);
  static_assert(std::is_same_v<decltype(x == n), bool> && std::is_same_v<decltype(n < x), bool>);
  static_assert(std::is_same_v<decltype(x <=> n), std::strong_ordering>);
  x += n;
  x -= n;
  x *= n;
  x /= n;
  x <<= n;
  x >>= n;
  return true;
}
// The built-in types are named one by one because long and long long are distinct even at equal
// width; overloads for the fixed-width aliases alone would leave one of them out.
static_assert(mixes_with<signed char>() && mixes_with<unsigned char>());
static_assert(mixes_with<short>() && mixes_with<unsigned short>());
static_assert(mixes_with<int>() && mixes_with<unsigned>());
static_assert(mixes_with<long>() && mixes_with<unsigned long>());
static_assert(mixes_with<long long>() && mixes_with<unsigned long long>());
static_assert(mixes_with<std::size_t>() && mixes_with<std::ptrdiff_t>());

// A requires-expression turns an ill-formed a + b into false only if overload resolution rejects
// it. An operator that accepted the types and failed inside its body would still satisfy the
// concept.
template <class A, class B>
concept adds = requires(A a, B b) {
  a + b;
};
static_assert(!adds<q16_16, double> && !adds<q16_16, bool>);
template <class A, class B>
concept compares = requires(A a, B b) {
  a == b;
};
static_assert(!compares<q32_32, double> && !compares<q16_16, float>);  // x == 0.6 is an error
template <class A, class B>
concept multiplies = requires(A a, B b) {
  a* b;
};
static_assert(!multiplies<q32_32, double>);  // x * 1e10 too
static_assert(adds<q16_16, q8_8>);           // q8_8 converts to q16_16
static_assert(!adds<q16_16, uq0_32>);        // neither holds the other

// The operators in constant expressions.
static_assert(q16_16(1.5) * q16_16(2.25) == q16_16(3.375));
// 65536 / 3 is 21845.33, which rounds to raw 21845, or 0x5555.
static_assert(q16_16(1) / q16_16(3) == q16_16::from_raw(0x5555));
static_assert(q16_16(-7) / 2 == q16_16(-3.5));
// Shifts act on the raw value, so -3, raw -196608, becomes raw -98304 and keeps its half.
static_assert((q16_16(3) << 2) == 12 && (q16_16(-3) >> 1) == q16_16(-1.5));
static_assert(-q8_8::from_raw(-0x8000) == q8_8::from_raw(-0x8000));  // wraps as int16_t would
static_assert(q8_8::from_raw(0x7FFF) + q8_8::from_raw(1) == q8_8::from_raw(-0x8000));
static_assert(uq0_32::from_raw(0) - uq0_32::from_raw(1) == uq0_32::from_raw(0xFFFFFFFFU));
static_assert(q16_16(0.6) == q16_16(0.6) && q16_16(0.6) != q16_16(0.59));
static_assert((q16_16(2) <=> 2) == 0 && q16_16(2.5) > 2U && 3 > q16_16(2.5));
// The quotient takes the bound on the dividend's side, even in a constant expression, where a
// built-in integer division by zero would not compile.
static_assert(q32_32(5) / q32_32(0) == std::numeric_limits<q32_32>::max());

// The set finds the second q16_16(1) only if equal values share a hash and compare equal, so three
// insertions leave two elements.
TEST(FixedPointProperties, HashesEqualValuesEqually) {
  std::unordered_set<q16_16> seen{q16_16(1), q16_16(0.5), q16_16(1)};
  EXPECT_EQ(seen.size(), 2U);
  EXPECT_TRUE(seen.contains(q16_16(0.5)));
}

}  // namespace
