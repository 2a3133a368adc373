// to_bytes and from_bytes of fixed_point formats and of long_fixed: the bytes of explicit values
// against byte arrays written out here, in both orders (so that the test means the same on a
// big-endian host), the read back of every order, and the host's order as the bytes in memory.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <random>
#include <vector>

#include "fixed/fixed_point.hpp"
#include "fixed/fixed_point_bytes.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_bytes.hpp"

namespace {

using fixedpoint::fixed_point;
using fixedpoint::from_bytes;
using fixedpoint::long_fixed;
using fixedpoint::to_bytes;

template <std::size_t N>
std::vector<unsigned> as_numbers(const std::array<std::byte, N>& bytes) {
  std::vector<unsigned> numbers;
  for (const std::byte b : bytes) numbers.push_back(std::to_integer<unsigned>(b));
  return numbers;
}

template <class T>
bool same_value(T a, T b) {
  if constexpr (std::is_same_v<T, long_fixed>) {
    return fixedpoint::to_raw(a) == fixedpoint::to_raw(b);
  } else {
    return a.raw() == b.raw();
  }
}

// v's bytes are `little` least significant first, and the same reversed most significant first;
// both read back to v.
template <class T>
void expect_bytes(T v, std::initializer_list<unsigned> little) {
  const std::vector<unsigned> expected_little(little);
  const std::vector<unsigned> expected_big(expected_little.rbegin(), expected_little.rend());
  const auto in_little = to_bytes(v, std::endian::little);
  const auto in_big = to_bytes(v, std::endian::big);
  EXPECT_EQ(as_numbers(in_little), expected_little);
  EXPECT_EQ(as_numbers(in_big), expected_big);
  EXPECT_TRUE(same_value(from_bytes<T>(in_little, std::endian::little), v));
  EXPECT_TRUE(same_value(from_bytes<T>(in_big, std::endian::big), v));
}

TEST(Bytes, OfValuesInBothOrders) {
  expect_bytes(fixedpoint::q16_16::from_raw(0x12345678), {0x78, 0x56, 0x34, 0x12});
  expect_bytes(fixed_point<std::int8_t, 4>::from_raw(-2), {0xFE});
  expect_bytes(fixed_point<std::uint8_t, 8>::from_raw(0x81), {0x81});
  expect_bytes(fixed_point<std::int16_t, 0>::from_raw(-32768), {0x00, 0x80});
  expect_bytes(fixed_point<std::uint16_t, 15>::from_raw(0xBEEF), {0xEF, 0xBE});
  expect_bytes(fixed_point<std::int32_t, 31>::from_raw(-0x7F000001), {0xFF, 0xFF, 0xFF, 0x80});
  expect_bytes(fixedpoint::q48_16::from_raw(-65536), {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  expect_bytes(fixed_point<std::uint64_t, 64>::from_raw(0x0102030405060708),
               {8, 7, 6, 5, 4, 3, 2, 1});
  // long_fixed: the bytes of V = int_part * 2^32 + frac_part.
  expect_bytes(long_fixed(0x80000000U, 1), {0, 0, 0, 0x80, 1, 0, 0, 0});  // 1.5
  expect_bytes(long_fixed(0x89ABCDEFU, -0x01234568),
               {0xEF, 0xCD, 0xAB, 0x89, 0x98, 0xBA, 0xDC, 0xFE});
  expect_bytes(long_fixed::from_raw(-1), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
}

TEST(Bytes, OfLongFixedAreThoseOfQ32_32) {
  const std::int64_t raws[] = {0, 1, -1, INT64_MIN, INT64_MAX, 0x0123456789ABCDEF};
  for (const std::int64_t raw : raws) {
    for (const std::endian order : {std::endian::little, std::endian::big}) {
      EXPECT_EQ(to_bytes(long_fixed::from_raw(raw), order),
                to_bytes(fixedpoint::q32_32::from_raw(raw), order))
          << raw;
    }
  }
}

TEST(Bytes, AreUsableInConstantExpressions) {
  constexpr auto big = to_bytes(fixedpoint::q8_8::from_raw(0x0102), std::endian::big);
  static_assert(big[0] == std::byte{1} && big[1] == std::byte{2});
  static_assert(from_bytes<fixedpoint::q8_8>(big, std::endian::big).raw() == 0x0102);
  static_assert(fixedpoint::to_raw(from_bytes<long_fixed>(
                    to_bytes(long_fixed(5U, 7), std::endian::little), std::endian::little)) ==
                (std::int64_t{7} << 32) + 5);
}

// Random patterns of every storage read back in each order, and the host's order is the bytes
// of the value in memory (for long_fixed only where the words lie as the pattern: a
// little-endian host).
template <class T>
void expect_round_trips(std::mt19937_64& random) {
  for (int i = 0; i < 1000; ++i) {
    const std::uint64_t pattern = random();
    T v{};
    if constexpr (std::is_same_v<T, long_fixed>) {
      v = long_fixed::from_raw(static_cast<std::int64_t>(pattern));
    } else {
      v = T::from_raw(static_cast<typename T::storage_type>(pattern));
    }
    for (const std::endian order : {std::endian::little, std::endian::big}) {
      ASSERT_TRUE(same_value(from_bytes<T>(to_bytes(v, order), order), v)) << pattern;
    }
    const auto native = to_bytes(v, std::endian::native);
    if (!std::is_same_v<T, long_fixed> || std::endian::native == std::endian::little) {
      ASSERT_EQ(std::memcmp(native.data(), &v, sizeof v), 0) << pattern;
    }
  }
}

TEST(Bytes, RoundTripInEveryOrder) {
  std::mt19937_64 random(18);
  expect_round_trips<fixed_point<std::int8_t, 3>>(random);
  expect_round_trips<fixed_point<std::uint8_t, 8>>(random);
  expect_round_trips<fixed_point<std::int16_t, 16>>(random);
  expect_round_trips<fixed_point<std::uint16_t, 0>>(random);
  expect_round_trips<fixed_point<std::int32_t, 16>>(random);
  expect_round_trips<fixed_point<std::uint32_t, 31>>(random);
  expect_round_trips<fixed_point<std::int64_t, 63>>(random);
  expect_round_trips<fixed_point<std::uint64_t, 32>>(random);
  expect_round_trips<long_fixed>(random);
}

}  // namespace
