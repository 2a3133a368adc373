// The core's 128-bit value, products and division: against the compiler's 128-bit integer where
// it has one, and everywhere against the identities that define them (n = q * d + r with r < d;
// a product divided by a factor gives the other factor back).

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/uint128.hpp"
#include "support/edge_operands.hpp"

namespace {

using fixedpoint::detail::uint128;

constexpr int random_cases = 200000;

#if FIXEDPOINT_HAS_INT128
using fixedpoint::detail::native_int128;
using fixedpoint::detail::native_uint128;

native_uint128 native(uint128 v) {
  return (native_uint128{v.high} << 64) | v.low;
}

TEST(CoreUint128, ArithmeticAndShiftsMatchTheNativeType) {
  test_support::edge_operands operands(0x5eed'0128);
  for (int i = 0; i < random_cases; ++i) {
    const uint128 a{operands.next(), operands.next()};
    const uint128 b{operands.next(), operands.next()};
    const int places = static_cast<int>(operands.next() % 128);
    ASSERT_EQ(native(a + b), native(a) + native(b));
    ASSERT_EQ(native(a - b), native(a) - native(b));
    ASSERT_EQ(native(-a), 0 - native(a));
    ASSERT_EQ(native(a << places), native(a) << places);
    ASSERT_EQ(native(a >> places), native(a) >> places);
    ASSERT_EQ(a < b, native(a) < native(b));
    ASSERT_EQ(a == b, native(a) == native(b));
    int width = 0;
    for (native_uint128 rest = native(a); rest != 0; rest >>= 1) ++width;
    ASSERT_EQ(fixedpoint::detail::bit_width(a), width);
  }
}

TEST(CoreUint128, ProductsMatchTheNativeType) {
  test_support::edge_operands operands(0x5eed'0064);
  for (int i = 0; i < random_cases; ++i) {
    const std::uint64_t a = operands.next();
    const std::uint64_t b = operands.next();
    ASSERT_EQ(native(fixedpoint::detail::multiply_64(a, b)), native_uint128{a} * b);
    const auto sa = static_cast<std::int64_t>(a);
    const auto sb = static_cast<std::int64_t>(b);
    ASSERT_EQ(native(fixedpoint::detail::multiply_signed_64(sa, sb)),
              static_cast<native_uint128>(native_int128{sa} * sb));
  }
}
#endif

TEST(CoreUint128, ShiftsAtTheWordBoundaries) {
  const uint128 v{0x0123'4567'89AB'CDEFU, 0xFEDC'BA98'7654'3210U};
  struct shift_case {
    int places;
    uint128 left;
    uint128 right;
  };
  const shift_case cases[] = {
      {0, v, v},
      {1,
       {0x0246'8ACF'1357'9BDEU, 0xFDB9'7530'ECA8'6420U},
       {0x0091'A2B3'C4D5'E6F7U, 0x7F6E'5D4C'3B2A'1908U}},
      {63, {0x8000'0000'0000'0000U, 0x0091'A2B3'C4D5'E6F7U}, {0xFDB9'7530'ECA8'6420U, 0x1U}},
      {64, {0, v.low}, {v.high, 0}},
      {127, {0, 0x8000'0000'0000'0000U}, {1, 0}},
  };
  for (const shift_case& c : cases) {
    EXPECT_EQ(v << c.places, c.left) << c.places;
    EXPECT_EQ(v >> c.places, c.right) << c.places;
  }
}

// n = q * d + r and r < d, checked with the core's own product and sum; and a product divided by
// either factor gives the other, remainder 0, which ties the product to the division.
TEST(CoreDivision, QuotientAndRemainderSatisfyTheDefinition) {
  test_support::edge_operands operands(0x5eed'd1f);
  for (int i = 0; i < random_cases; ++i) {
    std::uint64_t d = operands.next();
    if (d == 0) d = 1;
    const uint128 n{operands.next(), operands.next() % d};  // n.high < d
    const auto [q, r] = fixedpoint::detail::divide_128_by_64(n, d);
    ASSERT_LT(r, d);
    const uint128 rest{r, 0};
    ASSERT_EQ(fixedpoint::detail::multiply_64(q, d) + rest, n)
        << std::hex << n.high << ' ' << n.low << " / " << d;
    const std::uint64_t a = operands.next();
    const uint128 product = fixedpoint::detail::multiply_64(a, d);
    const fixedpoint::detail::quotient_64 exact{a, 0};
    ASSERT_EQ(fixedpoint::detail::divide_128_by_64(product, d), exact);
  }
}

TEST(CoreDivision, ExtremeOperands) {
  using fixedpoint::detail::divide_128_by_64;
  using fixedpoint::detail::quotient_64;
  constexpr std::uint64_t all = ~std::uint64_t{0};
  static_assert(divide_128_by_64({all, all - 1}, all) == quotient_64{all, all - 1});
  static_assert(divide_128_by_64({all, 0}, 1) == quotient_64{all, 0});
  static_assert(divide_128_by_64({0, 1}, std::uint64_t{1} << 63) == quotient_64{2, 0});
  static_assert(divide_128_by_64({7, 0}, 2) == quotient_64{3, 1});
  EXPECT_EQ(divide_128_by_64({5, 0}, 3), (quotient_64{1, 2}));
}

}  // namespace
