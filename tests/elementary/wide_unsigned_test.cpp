// wide_unsigned: every operation against 128-bit integers on two limbs (where the compiler has
// them), the carries across limbs of wider numbers, and division's identity a = q d + r.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "fixed/detail/wide_unsigned.hpp"

namespace {

using fixedpoint::detail::add_in_place;
using fixedpoint::detail::bit_width;
using fixedpoint::detail::divide_u64;
using fixedpoint::detail::high_limbs;
using fixedpoint::detail::low_bits;
using fixedpoint::detail::multiply_full;
using fixedpoint::detail::multiply_high;
using fixedpoint::detail::multiply_low;
using fixedpoint::detail::multiply_u64;
using fixedpoint::detail::resize;
using fixedpoint::detail::shift_left;
using fixedpoint::detail::shift_right;
using fixedpoint::detail::subtract_in_place;
using fixedpoint::detail::wide_unsigned;

// The largest limb value, 2^64 - 1: adding 1 to it gives 0 and a carry, which makes it the limb
// that passes a carry on.
constexpr std::uint64_t all_ones = ~std::uint64_t{0};

// Limbs drawn so that runs of zeros and ones, where carries go wrong, are common.
std::uint64_t edgy_limb(std::mt19937_64& random) {
  // Four draws in five are patterns: zero, all ones, a single bit, or a run of 1 to 64 low ones.
  // The shifts stay below 64, so they are defined and neither shifted case gives zero.
  switch (random() % 5) {
    case 0:
      return 0;
    case 1:
      return all_ones;
    case 2:
      return std::uint64_t{1} << (random() % 64);
    case 3:
      return all_ones >> (random() % 64);
    default:
      return random();
  }
}

template <std::size_t L>
wide_unsigned<L> random_wide(std::mt19937_64& random) {
  wide_unsigned<L> w;
  for (auto& limb : w.limbs) limb = edgy_limb(random);
  return w;
}

// Each step works on the value the step before it left, so the order matters. The returned number
// is the carry or borrow out of the top limb: 0 while the limb holding 7 absorbs it, 1 when the
// whole number wraps.
TEST(WideUnsigned, CarriesRunThroughEveryLimb) {
  wide_unsigned<4> a;
  a.limbs = {all_ones, all_ones, all_ones, 7};
  EXPECT_EQ(add_in_place(a, wide_unsigned<4>::from_u64(1)), 0U);
  EXPECT_EQ(a, (wide_unsigned<4>{{0, 0, 0, 8}}));
  EXPECT_EQ(subtract_in_place(a, wide_unsigned<4>::from_u64(1)), 0U);
  EXPECT_EQ(a, (wide_unsigned<4>{{all_ones, all_ones, all_ones, 7}}));
  wide_unsigned<4> top{{all_ones, all_ones, all_ones, all_ones}};
  EXPECT_EQ(add_in_place(top, wide_unsigned<4>::from_u64(1)), 1U);
  EXPECT_TRUE(top.is_zero());
  EXPECT_EQ(subtract_in_place(top, wide_unsigned<4>::from_u64(1)), 1U);
  EXPECT_EQ(top, (wide_unsigned<4>{{all_ones, all_ones, all_ones, all_ones}}));
}

TEST(WideUnsigned, OrderIsByTheMostSignificantLimbFirst) {
  // 2^128 - 1 against 2^128: the low limbs alone would order the two the other way round.
  const wide_unsigned<3> small{{all_ones, all_ones, 0}};
  const wide_unsigned<3> large{{0, 0, 1}};
  EXPECT_LT(small, large);
  EXPECT_GT(large, small);
  EXPECT_EQ(small, small);
}

TEST(WideUnsigned, BitWidth) {
  EXPECT_EQ(bit_width(wide_unsigned<3>{}), 0U);
  EXPECT_EQ(bit_width(wide_unsigned<3>::from_u64(1)), 1U);
  // 2^n needs n + 1 bits, so 2^64 is the first value to reach into the second limb, while a full
  // lowest limb still has width 64.
  EXPECT_EQ(bit_width(wide_unsigned<3>::power_of_two(64)), 65U);
  EXPECT_EQ(bit_width(wide_unsigned<3>::power_of_two(191)), 192U);
  EXPECT_EQ(bit_width(wide_unsigned<3>{{all_ones, 0, 0}}), 64U);
}

TEST(WideUnsigned, ShiftsAcrossLimbsAndOutOfRange) {
  const wide_unsigned<3> one = wide_unsigned<3>::from_u64(1);
  // The range includes 0, 64 and 128, where bits move by whole limbs and the shift within a limb
  // is 0.
  for (unsigned n = 0; n < 192; ++n) {
    EXPECT_EQ(shift_left(one, n), wide_unsigned<3>::power_of_two(n)) << n;
    EXPECT_EQ(shift_right(wide_unsigned<3>::power_of_two(191), 191 - n),
              wide_unsigned<3>::power_of_two(n))
        << n;
  }
  // A count equal to the full width gives zero, unlike a built-in shift, for which such a count is
  // undefined.
  EXPECT_TRUE(shift_left(one, 192).is_zero());
  EXPECT_TRUE(shift_right(wide_unsigned<3>{{all_ones, all_ones, all_ones}}, 192).is_zero());
  // The lowest bit of the middle limb crosses into the top bit of the limb below, and its highest
  // bit moves to bit 62.
  EXPECT_EQ(shift_right(wide_unsigned<3>{{0, 0x8000000000000001U, 0}}, 1),
            (wide_unsigned<3>{{0x8000000000000000U, 0x4000000000000000U, 0}}));
  // 70 = 64 + 6: one whole limb stays and six ones of the next, 0x3F.
  EXPECT_EQ(low_bits(wide_unsigned<3>{{all_ones, all_ones, all_ones}}, 70),
            (wide_unsigned<3>{{all_ones, 0x3F, 0}}));
}

TEST(WideUnsigned, NarrowingAndWidening) {
  const wide_unsigned<3> a{{1, 2, 3}};
  // resize counts from the least significant limb, dropping or zero-filling at the top; high_limbs
  // keeps the most significant ones.
  EXPECT_EQ(resize<2>(a), (wide_unsigned<2>{{1, 2}}));
  EXPECT_EQ(resize<4>(a), (wide_unsigned<4>{{1, 2, 3, 0}}));
  EXPECT_EQ(high_limbs<2>(a), (wide_unsigned<2>{{2, 3}}));
}

TEST(WideUnsigned, TheLargestProducts) {
  const wide_unsigned<3> top{{all_ones, all_ones, all_ones}};
  // (2^192 - 1)^2 = 2^384 - 2^193 + 1.
  EXPECT_EQ(multiply_full(top, top),
            (wide_unsigned<6>{{1, 0, 0, all_ones - 1, all_ones, all_ones}}));
  // The low half is the product modulo 2^192, which is 1, and the high half is 2^192 - 2; together
  // they are the six limbs above.
  EXPECT_EQ(multiply_low(top, top), (wide_unsigned<3>{{1, 0, 0}}));
  EXPECT_EQ(multiply_high(top, top), (wide_unsigned<3>{{all_ones - 1, all_ones, all_ones}}));
  // (2^192 - 1)(2^64 - 1) = 2^256 - 2^192 - 2^64 + 1.
  EXPECT_EQ(multiply_u64(top, all_ones), (wide_unsigned<4>{{1, all_ones, all_ones, all_ones - 1}}));
}

#ifdef __SIZEOF_INT128__
__extension__ using u128 = unsigned __int128;

u128 to_u128(const wide_unsigned<2>& w) {
  return (static_cast<u128>(w.limbs[1]) << 64) | w.limbs[0];
}
wide_unsigned<2> from_u128(u128 v) {
  return wide_unsigned<2>{{static_cast<std::uint64_t>(v), static_cast<std::uint64_t>(v >> 64)}};
}

// Unsigned 128-bit arithmetic wraps modulo 2^128, as two limbs do, so results can be compared
// without special cases for overflow. The fixed seed makes a failure repeatable.
TEST(WideUnsigned, TwoLimbsAgreeWith128BitIntegers) {
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 200000; ++i) {
    const wide_unsigned<2> a = random_wide<2>(random);
    const wide_unsigned<2> b = random_wide<2>(random);
    const u128 x = to_u128(a), y = to_u128(b);
    EXPECT_EQ(to_u128(a + b), x + y);
    EXPECT_EQ(to_u128(a - b), x - y);
    wide_unsigned<2> sum = a;
    // A wrapped sum is smaller than either operand, so x + y < x is the expected carry; a
    // difference borrows exactly when y > x.
    EXPECT_EQ(add_in_place(sum, b), x + y < x ? 1U : 0U);
    wide_unsigned<2> difference = a;
    EXPECT_EQ(subtract_in_place(difference, b), y > x ? 1U : 0U);
    EXPECT_EQ(a < b, x < y);
    EXPECT_EQ(to_u128(multiply_low(a, b)), x * y);
    // The high half of the 256-bit product from four 64-by-64 products of u128.
    const u128 x0 = static_cast<std::uint64_t>(x), x1 = x >> 64;
    const u128 y0 = static_cast<std::uint64_t>(y), y1 = y >> 64;
    const u128 low_low = x0 * y0, low_high = x0 * y1, high_low = x1 * y0, high_high = x1 * y1;
    // Bits 64 to 127 of the product, with their carry above them. Three terms below 2^64 cannot
    // overflow u128, and the carry is at most 2. For x = y = 2^128 - 1 the sum is (2^64 - 2) + 1 +
    // 1 = 2^64, a carry of 1, and high becomes 2^128 - 2.
    const u128 middle = (low_low >> 64) + static_cast<std::uint64_t>(low_high) +
                        static_cast<std::uint64_t>(high_low);
    const u128 high = high_high + (low_high >> 64) + (high_low >> 64) + (middle >> 64);
    EXPECT_EQ(to_u128(multiply_high(a, b)), high);
    // Counts up to 129 go past the width; the conditionals below keep the built-in shift from
    // those counts, where it is undefined.
    const unsigned n = static_cast<unsigned>(random() % 130);
    EXPECT_EQ(to_u128(shift_left(a, n)), n >= 128 ? 0 : x << n) << n;
    EXPECT_EQ(to_u128(shift_right(a, n)), n >= 128 ? 0 : x >> n) << n;
    // Setting the lowest bit keeps d from being zero, which the built-in / and % below do not
    // allow.
    const std::uint64_t d = edgy_limb(random) | 1U;
    const auto division = divide_u64(a, d);
    EXPECT_EQ(to_u128(division.quotient), x / d) << d;
    EXPECT_EQ(division.remainder, static_cast<std::uint64_t>(x % d)) << d;
    const std::uint64_t m = edgy_limb(random);
    const auto product = multiply_u64(a, m);
    // The product has three limbs, but x * m keeps only 128 bits, so the top limb is dropped
    // before comparing.
    EXPECT_EQ(to_u128(resize<2>(product)), x * m);
    unsigned width = 0;
    for (u128 t = x; t != 0; t >>= 1) ++width;
    EXPECT_EQ(bit_width(a), width);
  }
  EXPECT_EQ(from_u128(1), wide_unsigned<2>::from_u64(1));
}
#endif

TEST(WideUnsigned, DivisionByA64BitNumberSatisfiesItsIdentity) {
  std::mt19937_64 random(7);
  for (int i = 0; i < 100000; ++i) {
    const wide_unsigned<5> a = random_wide<5>(random);
    // Setting a random bit keeps d nonzero yet allows even divisors, up to 2^63 alone when the
    // limb drawn is 0.
    const std::uint64_t d = edgy_limb(random) | (std::uint64_t{1} << (random() % 64));
    const auto division = divide_u64(a, d);
    // The identity alone would also accept a quotient one too small with a remainder d too large;
    // this bound leaves a single correct pair.
    ASSERT_LT(division.remainder, d);
    wide_unsigned<6> back = multiply_u64(division.quotient, d);
    add_in_place(back, wide_unsigned<6>::from_u64(division.remainder));
    ASSERT_EQ(back, resize<6>(a)) << d;
  }
  // Division by zero is defined here to give a zero quotient.
  EXPECT_TRUE(divide_u64(wide_unsigned<2>{{5, 5}}, 0).quotient.is_zero());
}

TEST(WideUnsigned, FullProductSatisfiesDivisionByEachLimbOfAFactor) {
  // a * b / b == a for one-limb b, through both the full product and multiply_u64.
  std::mt19937_64 random(11);
  for (int i = 0; i < 50000; ++i) {
    const wide_unsigned<4> a = random_wide<4>(random);
    const std::uint64_t b = edgy_limb(random) | 1U;
    // Four limbs times one need five, so nothing is cut off and the division below must be exact.
    const wide_unsigned<5> product = multiply_full(a, wide_unsigned<1>::from_u64(b));
    ASSERT_EQ(product, multiply_u64(a, b));
    const auto division = divide_u64(product, b);
    ASSERT_EQ(division.remainder, 0U);
    // The quotient equals a, which is below 2^256, so four limbs hold it.
    ASSERT_EQ(resize<4>(division.quotient), a);
  }
}

TEST(WideUnsigned, UsableInConstantExpressions) {
  constexpr wide_unsigned<3> top{{all_ones, all_ones, all_ones}};
  static_assert(multiply_high(top, top) == wide_unsigned<3>{{all_ones - 1, all_ones, all_ones}});
  // The product takes four limbs, and so does its quotient, hence top is widened before comparing.
  static_assert(divide_u64(multiply_u64(top, 12345), 12345).quotient == resize<4>(top));
  // 192 ones shifted right by 100 leave 92.
  static_assert(bit_width(shift_right(top, 100)) == 92);
  SUCCEED();
}

}  // namespace
