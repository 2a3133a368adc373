#pragma once

// The exact decimal text of a value raw / 2^F, for raw a signed or unsigned integer of 8 to 64
// bits and 0 <= F <= 64, in the manner of <charconv>: every format's to_chars and from_chars is a
// thin use of this.
//
//   write_shortest<F>    the shortest text that reads back; never an exponent; of two as short
//                        the nearer, of two as near the one with an even last digit
//   write_fixed<F>       exactly `precision` decimals, rounded to nearest, ties to even; from F
//                        decimals on the text is exact
//   read_decimal<Format> [+|-] digits [. digits] [(e|E) [+|-] digits], any number of digits and
//                        any exponent, rounded once to the nearest multiple of 2^-F, ties to even
//
// The value is given and taken as a sign and a magnitude below 2^64 (the most negative value of a
// 64-bit format has the magnitude 2^63). Integer arithmetic only, no allocation, constexpr.
//
// Why the reading needs a bounded number of digits, for any format. Write the text's value as
// 0.d1 d2 d3 ... * 10^point, d1 the first digit that is not 0, and let M be the format's largest
// magnitude (in units of 2^-F):
// - The integer part of a value in range is at most floor(M / 2^F), which has integer_places
//   digits, and every value from 10^integer_places on exceeds M / 2^F: with point >
//   integer_places the value is out of range.
// - With point < -leading_zeros the value is below 10^-(leading_zeros + 1) <= 2^-(F + 1), less
//   than half a unit, and rounds to 0.
// - Otherwise let f be the decimals after the point. The rounding to a multiple of 2^-F needs only
//   floor(f 2^(F + 1)) (its last bit is the half) and whether f 2^(F + 1) is whole. Cut f after
//   decimal place P >= F + 1: f = g / 10^P + t with g whole and 0 <= t < 10^-P. Then
//   g 2^(F + 1) / 10^P = g / (5^P 2^(P - F - 1)) is a multiple of 1 / (5^P 2^(P - F - 1)), and
//   so is every integer, so the next integer above it is at least that far away, while
//   t 2^(F + 1) < 2^(F + 1) / 10^P = 1 / (5^P 2^(P - F - 1)) is less: floor(f 2^(F + 1)) =
//   floor(g 2^(F + 1) / 10^P), and f 2^(F + 1) is whole only when g 2^(F + 1) / 10^P is and
//   t = 0. So the digits up to place P decide, and those after only by whether one of them is not
//   0. P is F + 1 rounded up to whole groups of eight places (40 for F = 32, 72 for F = 64), and
//   with at most integer_places before the point, the first integer_places + P digits are kept.
// - floor(f 2^F) and the rest's place against one half come out of the groups of eight decimals,
//   from the last to the first: floor((a + floor(x)) / n) = floor((a + x) / n) for whole a, so
//   each step's floor is exact, and the numerator g 2^F + floor stays below 10^8 2^F + 2^F, its
//   quotient below 2^F: one 64-bit division up to F = 37, one 128-by-64-bit division beyond.

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "fixed/detail/division_128.hpp"
#include "fixed/detail/uint128.hpp"

namespace fixedpoint::detail {

// x / 2^places and x modulo 2^places for places from 0 to 64.
constexpr std::uint64_t shift_out(std::uint64_t x, int places) {
  return places >= 64 ? 0 : x >> places;
}
constexpr std::uint64_t low_bits(std::uint64_t x, int places) {
  return places >= 64 ? x : x & ((std::uint64_t{1} << places) - 1);
}

constexpr std::uint64_t power_of_5(int exponent) {
  std::uint64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 5;
  return power;
}

// The least k with 10^k >= 2^bits, for bits from 0 to 65.
constexpr int decimal_places_for_bits(int bits) {
  const uint128 unit = uint128{1} << bits;
  uint128 power{1};
  int k = 0;
  for (; power < unit; ++k) power = (power << 3) + (power << 1);
  return k;
}

// Eight bytes as a little-endian word, the first byte lowest, and back: one load or store where
// that is the native order, byte by byte in constant evaluation and elsewhere.
template <class Byte>
constexpr std::uint64_t load_eight(const Byte* bytes) {
  static_assert(sizeof(Byte) == 1);
  std::uint64_t word = 0;
  if (std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  for (int i = 0; i < 8; ++i) {
    word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return word;
}
constexpr void store_eight(std::uint8_t* bytes, std::uint64_t word) {
  if (std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
    std::memcpy(bytes, &word, sizeof word);
    return;
  }
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
}

// ---------------------------------------------------------------------------------------------
// Writing

// The digit pairs "00" to "99", for writing two digits at a time.
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

constexpr int decimal_length(std::uint64_t n) {
  int length = 1;
  while (n >= 100) {
    n /= 100;
    length += 2;
  }
  return n >= 10 ? length + 1 : length;
}

// Writes n as exactly `length` digits (leading zeros included) into the `length` characters that
// end just before `end`. n has at most `length` digits.
constexpr void write_digits(char* end, std::uint64_t n, int length) {
  for (; length >= 2; length -= 2) {
    const auto pair = static_cast<std::size_t>(n % 100) * 2;
    n /= 100;
    *--end = digit_pairs[pair + 1];
    *--end = digit_pairs[pair];
  }
  if (length == 1) *--end = static_cast<char>('0' + n);
}

inline constexpr std::uint64_t ten_to_the_19 = 10'000'000'000'000'000'000U;

// The same for an n below 10^20, which has up to 20 digits.
constexpr void write_digits(char* end, uint128 n, int length) {
  if (length <= 19) {
    write_digits(end, n.low, length);
    return;
  }
  const quotient_64 split = divide_128_by_64(n, ten_to_the_19);
  write_digits(end, split.remainder, 19);
  write_digits(end - 19, split.quotient, length - 19);
}

// n / 10^places; n has up to 20 digits (only for 64 fraction bits more than 19).
struct decimal_fraction {
  uint128 digits{};
  int places = 0;
};

// The shortest decimal n / 10^k that reads back to fraction / 2^F, for 1 <= fraction < 2^F; of
// two such, the nearer to fraction / 2^F, and of two as near, the one with an even last digit.
//
// A decimal reads back to fraction / 2^F when it lies within 2^-(F + 1) of it; it never lies at
// exactly 2^-(F + 1) from it, since the midpoints (2 fraction +- 1) / 2^(F + 1) have F + 1
// decimals and fraction / 2^F itself has at most F. For k decimals the condition
// |n / 10^k - fraction / 2^F| < 2^-(F + 1) is, multiplied by 2^(F + 1 - k) 5^k,
//   (2 fraction - 1) 5^k < n 2^(F + 1 - k) < (2 fraction + 1) 5^k.
// At K decimals, the least K with 10^K >= 2^F (10 for F = 32, 20 for F = 64), the interval is
// 10^K / 2^F > 1 steps wide and holds one to ten candidates; going down from there, the
// candidates at k - 1 decimals are those at k decimals that are multiples of 10. Below K decimals
// a step is wider than the interval, so at most one is left. The interval lies strictly between 0
// and 1, so some decimal is always needed. The bounds at K take 2^(F + 1) 5^K, below 2^64 up to
// F = 36 and below 2^112 for F = 64.
template <int F>
constexpr decimal_fraction shortest_fraction(std::uint64_t fraction) {
  static_assert(F >= 1 && F <= 64);
  constexpr int bound = decimal_places_for_bits(F);
  constexpr int shift = F + 1 - bound;
  constexpr std::uint64_t five = power_of_5(bound);
  constexpr bool fits_64 =
      F <= 62 && five <= shift_out(std::numeric_limits<std::uint64_t>::max(), F + 1);

  // The candidate nearest fraction / 2^F = fraction 5^K / 2^(F - K) in units of 10^-K, ties to
  // even; the interval is symmetric about it, so the nearest lies in it.
  const auto nearest = [fraction]() -> decimal_fraction {
    constexpr int scale = F - bound;
    if constexpr (scale == 0) {
      // bound is F here, named by F: Clang 16 takes a use of the local constants bound and
      // five in this branch for one that needs a capture.
      return {uint128{fraction * power_of_5(F)}, F};
    } else {
      const uint128 scaled = multiply_64(fraction, five);
      const uint128 half = uint128{1} << (scale - 1);
      const uint128 below = scaled >> scale;
      const uint128 rest = scaled - (below << scale);
      const bool up = rest > half || (rest == half && (below.low & 1) != 0);
      return {below + uint128{up ? 1U : 0U}, bound};
    }
  };

  std::uint64_t low = 0;
  std::uint64_t high = 0;
  int places = bound;
  if constexpr (fits_64) {
    low = (((2 * fraction - 1) * five) >> shift) + 1;
    high = ((2 * fraction + 1) * five) >> shift;
  } else {
    const uint128 twice = multiply_64(fraction, five) << 1;
    const uint128 wide_low = ((twice - uint128{five}) >> shift) + uint128{1};
    const uint128 wide_high = (twice + uint128{five}) >> shift;
    if constexpr (bound <= 19) {
      low = wide_low.low;
      high = wide_high.low;
    } else {
      // 20 places (F = 64): the bounds reach 10^20 > 2^64; one step down, below 10^19, the
      // candidates fit a word (both bounds are below 10 * 2^64, so the quotients fit).
      const std::uint64_t high_tens = divide_128_by_64(wide_high, 10).quotient;
      if (multiply_64(high_tens, 10) < wide_low) return nearest();
      low = divide_128_by_64(wide_low + uint128{9}, 10).quotient;
      high = high_tens;
      --places;
    }
  }
  while (places > 1 && high / 10 * 10 >= low) {
    low = (low + 9) / 10;
    high /= 10;
    --places;
  }
  if (places < bound) return {uint128{low}, places};
  return nearest();
}

// Writes sign, integer and, when it has any, '.' and the decimals. On success returns {end of
// the text, errc{}}; when the text does not fit in [first, last), returns {last,
// errc::value_too_large} and writes nothing.
constexpr std::to_chars_result write_number(char* first, char* last, bool negative,
                                            std::uint64_t integer, decimal_fraction decimals) {
  const int integer_length = decimal_length(integer);
  const int length =
      (negative ? 1 : 0) + integer_length + (decimals.places > 0 ? 1 + decimals.places : 0);
  if (last - first < length) return {last, std::errc::value_too_large};
  char* next = first;
  if (negative) *next++ = '-';
  next += integer_length;
  write_digits(next, integer, integer_length);
  if (decimals.places > 0) {
    *next++ = '.';
    next += decimals.places;
    write_digits(next, decimals.digits, decimals.places);
  }
  return {next, std::errc{}};
}

// The shortest decimal text that reads back to the value of sign and magnitude (in units of
// 2^-F): an optional '-', the integer part, and for a value that is not whole '.' and the
// decimals, the last one not 0. A negative sign is written only for a magnitude above 0.
template <int F>
constexpr std::to_chars_result write_shortest(char* first, char* last, bool negative,
                                              std::uint64_t magnitude) {
  const std::uint64_t integer = shift_out(magnitude, F);
  const std::uint64_t fraction = low_bits(magnitude, F);
  decimal_fraction decimals;
  if constexpr (F > 0) {
    if (fraction != 0) decimals = shortest_fraction<F>(fraction);
  }
  return write_number(first, last, negative && magnitude != 0, integer, decimals);
}

// The value in fixed notation with exactly `precision` decimals: an optional '-', the integer
// part, and for a precision above 0 '.' and the decimals. The exact value is rounded to nearest,
// ties to even; from F decimals on it is exact, padded with zeros. A negative precision is taken
// as 6, as std::to_chars takes it. A negative value that rounds to zero keeps its sign ("-0.00"),
// as std::to_chars writes a double. Returns as write_shortest does.
template <int F>
constexpr std::to_chars_result write_fixed(char* first, char* last, bool negative,
                                           std::uint64_t magnitude, int precision) {
  if (precision < 0) precision = 6;
  negative = negative && magnitude != 0;
  std::uint64_t integer = shift_out(magnitude, F);
  const int computed = precision < F ? precision : F;
  char decimals[F > 0 ? std::size_t{F} : 1] = {};
  bool up = false;
  if constexpr (F > 0) {
    // The decimals one by one: times 10, the digit is what passes the unit, and the rest is the
    // part not yet written. Up to F = 60 the rest times 10 fits a word; beyond, the rest stands
    // at the top of the word and the digit is the high word of the product.
    if constexpr (F <= 60) {
      constexpr std::uint64_t half = std::uint64_t{1} << (F - 1);
      std::uint64_t rest = low_bits(magnitude, F);
      for (int place = 0; place < computed; ++place) {
        rest *= 10;
        decimals[place] = static_cast<char>('0' + (rest >> F));
        rest = low_bits(rest, F);
      }
      const bool odd =
          computed > 0 ? ((decimals[computed - 1] - '0') & 1) != 0 : (integer & 1) != 0;
      up = rest > half || (rest == half && odd);
    } else {
      constexpr std::uint64_t half = std::uint64_t{1} << 63;
      std::uint64_t rest = low_bits(magnitude, F) << (64 - F);
      for (int place = 0; place < computed; ++place) {
        const uint128 product = multiply_64(rest, 10);
        decimals[place] = static_cast<char>('0' + product.high);
        rest = product.low;
      }
      const bool odd =
          computed > 0 ? ((decimals[computed - 1] - '0') & 1) != 0 : (integer & 1) != 0;
      up = rest > half || (rest == half && odd);
    }
  }
  if (up) {
    int place = computed - 1;
    while (place >= 0 && decimals[place] == '9') decimals[place--] = '0';
    if (place >= 0) {
      ++decimals[place];
    } else {
      ++integer;  // a fraction that rounds up leaves at most 2^63 - 1 before the point
    }
  }

  const int integer_length = decimal_length(integer);
  // In 64 bits: a precision near INT_MAX overflows a 32-bit ptrdiff_t.
  const std::uint64_t length = (negative ? 1U : 0U) + static_cast<std::uint64_t>(integer_length) +
                               (precision > 0 ? 1 + static_cast<std::uint64_t>(precision) : 0U);
  if (static_cast<std::uint64_t>(last - first) < length) {
    return {last, std::errc::value_too_large};
  }
  char* next = first;
  if (negative) *next++ = '-';
  next += integer_length;
  write_digits(next, integer, integer_length);
  if (precision > 0) {
    *next++ = '.';
    for (int place = 0; place < computed; ++place) *next++ = decimals[place];
    for (int place = computed; place < precision; ++place) *next++ = '0';
  }
  return {next, std::errc{}};
}

// ---------------------------------------------------------------------------------------------
// Reading

// A format for the reading: F fraction bits, and the largest magnitudes of a value in range, in
// units of 2^-F, above 0 and below (0 for an unsigned format). The constants are those of the
// argument at the head of this file.
template <int FractionBits, std::uint64_t LargestPositive, std::uint64_t LargestNegative>
struct decimal_format {
  static_assert(FractionBits >= 0 && FractionBits <= 64);
  static constexpr int fraction_bits = FractionBits;
  static constexpr std::uint64_t largest_positive = LargestPositive;
  static constexpr std::uint64_t largest_negative = LargestNegative;
  static constexpr int integer_places = decimal_length(shift_out(
      LargestPositive > LargestNegative ? LargestPositive : LargestNegative, FractionBits));
  static constexpr int leading_zeros = decimal_places_for_bits(FractionBits + 1) - 1;
  static constexpr int group_places = 8;
  static constexpr int fraction_groups = (FractionBits + 1 + group_places - 1) / group_places;
  static constexpr int fraction_places = group_places * fraction_groups;
  static constexpr int kept_digits = integer_places + fraction_places;
  // The integer digits that a word holds whatever they are: the quick reading takes no more.
  static constexpr int plain_integer_places = integer_places < 19 ? integer_places : 19;
};

// The format of raw values of the integer type Raw over 2^F.
template <class Raw, int F>
using decimal_format_of =
    decimal_format<F, static_cast<std::uint64_t>(std::numeric_limits<Raw>::max()),
                   std::is_signed_v<Raw> ? std::uint64_t{0} - static_cast<std::uint64_t>(
                                                                  std::numeric_limits<Raw>::min())
                                         : std::uint64_t{0}>;

inline constexpr std::int64_t exponent_saturation = 100'000'000'000'000'000;  // 10^17
inline constexpr std::uint64_t group_scale = 100'000'000;                     // 10^8

// What the reading keeps of a decimal text, however long: the value is 0.d1 d2 d3 ... * 10^point,
// d1 the first digit that is not 0; the first Kept digits from d1 on are kept, and of the others
// only whether one is not 0.
template <int Room, int Kept>
struct decimal_number {
  static constexpr int room = Room;
  static constexpr int capacity = Kept;
  // digit[Room + i] is d(i + 1); the room before it and the digits not kept are 0, so the
  // rounding reads every place it needs without a bounds test.
  std::uint8_t digit[static_cast<std::size_t>(Room + Kept)] = {};
  int kept = 0;                      // 0 when every digit is 0
  bool nonzero_beyond_kept = false;  // a digit after the kept ones is not 0
  bool any_digit = false;            // the text has a digit (else it is no number)
  bool negative = false;
  bool exponent_incomplete = false;  // an 'e' or 'E' without digits after it (and its sign)
  // At most the text's length plus 10^18 in magnitude, whatever the exponent's digits.
  std::int64_t point = 0;

  // Keeps a digit from the first one that is not 0 on.
  constexpr void keep(int character) {
    if (kept < Kept) {
      digit[Room + kept++] = static_cast<std::uint8_t>(character - '0');
    } else if (character != '0') {
      nonzero_beyond_kept = true;
    }
  }
  // Keeps eight digits, given as the bytes of a little-endian word, first digit lowest; there is
  // room for them (kept <= Kept - 8).
  constexpr void keep_eight(std::uint64_t digits) {
    store_eight(digit + Room + kept, digits);
    kept += 8;
  }
};

// The decimal_number that holds what a format's rounding reads.
template <class Format>
using decimal_number_for = decimal_number<Format::leading_zeros, Format::kept_digits>;

constexpr bool is_digit(int character) {
  return character >= '0' && character <= '9';
}

// The characters of [first, last) for scan_decimal. A source has peek(), the next character as
// an unsigned char or -1 at the end; advance(), which steps past it; and mark_number_end(), which
// scan_decimal calls where a complete number ends.
// A source may also read eight digits at once: eight_digits(digits) is true when the next eight
// characters are digits, and then sets digits to their values as the bytes of a little-endian
// word (the first lowest) and steps past them.
class char_range_source {
 public:
  constexpr char_range_source(const char* first, const char* last)
      : next_(first), last_(last), number_end_(first) {}
  constexpr int peek() const { return next_ == last_ ? -1 : static_cast<unsigned char>(*next_); }
  constexpr void advance() { ++next_; }
  constexpr bool eight_digits(std::uint64_t& digits) {
    if (last_ - next_ < 8) return false;
    const std::uint64_t word = load_eight(next_);
    // Every byte from '0' to '9': its high half 3, and still 3 after adding 6.
    constexpr std::uint64_t high_halves = 0xF0F0'F0F0'F0F0'F0F0U;
    constexpr std::uint64_t threes = 0x3333'3333'3333'3333U;
    if (((word & high_halves) | (((word + 0x0606'0606'0606'0606U) & high_halves) >> 4)) != threes) {
      return false;
    }
    digits = word - 0x3030'3030'3030'3030U;
    next_ += 8;
    return true;
  }
  constexpr void mark_number_end() { number_end_ = next_; }
  constexpr const char* number_end() const { return number_end_; }

 private:
  const char* next_;
  const char* last_;
  const char* number_end_;
};

// Keeps the digits from c on, c the source's next character, and returns how many there were.
template <class Source, class Number>
constexpr std::int64_t keep_digits(Source& in, Number& number, int& c) {
  std::int64_t count = 0;
  if constexpr (requires(std::uint64_t digits) { in.eight_digits(digits); }) {
    std::uint64_t digits = 0;
    while (number.kept <= Number::capacity - 8 && in.eight_digits(digits)) {
      number.keep_eight(digits);
      count += 8;
    }
    c = in.peek();
  }
  for (; is_digit(c); in.advance(), c = in.peek()) {
    number.keep(c);
    ++count;
  }
  number.any_digit = number.any_digit || count > 0;
  return count;
}

// Reads [+|-] digits [. digits] [(e|E) [+|-] digits] from the source as far as it matches. At
// least one digit is needed before or after the point (any_digit); an exponent marker not followed
// by digits leaves the number without it (exponent_incomplete), and the source past the marker.
template <class Number, class Source>
constexpr Number scan_decimal(Source& source) {
  Number number;
  // A local copy, which the optimiser can keep in registers; the source gets it back at the end.
  Source in = source;
  int c = in.peek();
  if (c == '-' || c == '+') {
    number.negative = c == '-';
    in.advance();
    c = in.peek();
  }
  // Leading zeros, then the digits from the first that is not 0, which count for the point.
  std::int64_t point = 0;
  for (; c == '0'; in.advance(), c = in.peek()) number.any_digit = true;
  point += keep_digits(in, number, c);
  if (c == '.') {
    in.advance();
    c = in.peek();
    if (point == 0) {
      for (; c == '0'; in.advance(), c = in.peek()) {
        number.any_digit = true;
        --point;
      }
    }
    keep_digits(in, number, c);
  }
  if (!number.any_digit) {
    source = in;
    return number;
  }
  in.mark_number_end();
  if (c == 'e' || c == 'E') {
    in.advance();
    c = in.peek();
    bool negative_exponent = false;
    if (c == '-' || c == '+') {
      negative_exponent = c == '-';
      in.advance();
      c = in.peek();
    }
    if (!is_digit(c)) {
      number.exponent_incomplete = true;
    } else {
      // Beyond 10^17 the exponent alone decides: no text is long enough to make up for it.
      std::int64_t exponent = 0;
      for (; is_digit(c); in.advance(), c = in.peek()) {
        if (exponent < exponent_saturation) exponent = exponent * 10 + (c - '0');
      }
      point += negative_exponent ? -exponent : exponent;
      in.mark_number_end();
    }
  }
  number.point = point;
  source = in;
  return number;
}

// The eight digits given as the bytes of a little-endian word, the first (the most significant)
// lowest, as a number: pairs, fours and eights of digits combined in the word's lanes.
constexpr std::uint64_t eight_digits_of_word(std::uint64_t word) {
  word = (word * (10 * 256 + 1)) >> 8;
  word = ((word & 0x00FF'00FF'00FF'00FFU) * (100 * 65536 + 1)) >> 16;
  return ((word & 0x0000'FFFF'0000'FFFFU) * (10000 * (std::uint64_t{1} << 32) + 1)) >> 32;
}

// The eight digits p[0] (the most significant) to p[7] as a number.
constexpr std::uint64_t eight_digits(const std::uint8_t* p) {
  return eight_digits_of_word(load_eight(p));
}

// floor(f 2^F) for the decimals f, and where the rest f 2^F - floor(f 2^F) lies against 1/2.
struct scaled_decimals {
  std::uint64_t floor = 0;
  int against_half = -1;  // -1 below, 0 at, 1 above
};

// The decimals f = 0.g0 g1 ... in groups of eight places (see the head of this file), from the
// last group to the first; `inexact` tells that digits after the groups are not all 0. The last
// step leaves f 2^F = floor + (rest + t) / 10^8 with 0 <= t < 1, t = 0 only when every earlier
// step divided and `inexact` is false: 2 rest against 10^8 (even) places it against one half,
// and t only matters at a tie.
template <int F>
constexpr scaled_decimals scale_decimals(const std::uint64_t* group, int groups, bool inexact) {
  std::uint64_t scaled = 0;
  std::uint64_t rest = 0;
  for (int g = groups - 1; g >= 0; --g) {
    inexact = inexact || rest != 0;
    if constexpr (F <= 37) {
      const std::uint64_t numerator = (group[g] << F) + scaled;
      scaled = numerator / group_scale;
      rest = numerator % group_scale;
    } else {
      const quotient_64 step =
          divide_128_by_64((uint128{group[g]} << F) + uint128{scaled}, group_scale);
      scaled = step.quotient;
      rest = step.remainder;
    }
  }
  const std::uint64_t twice = 2 * rest;
  return {scaled, twice < group_scale ? -1 : twice > group_scale || inexact ? 1 : 0};
}

// A value rounded to the format: in range or not, and then its two's-complement pattern.
struct decimal_reading {
  bool in_range = true;
  std::uint64_t bits = 0;
};

// The value of sign, integer part and decimals, rounded to nearest, ties to even, and whether it
// lies in the format's range.
template <class Format>
constexpr decimal_reading combine(bool negative, std::uint64_t integer, scaled_decimals decimals) {
  constexpr int F = Format::fraction_bits;
  const std::uint64_t largest = negative ? Format::largest_negative : Format::largest_positive;
  if (integer > shift_out(largest, F)) return {false, 0};
  const std::uint64_t whole = F >= 64 ? 0 : integer << (F % 64);
  if (decimals.floor > largest - whole) return {false, 0};
  std::uint64_t magnitude = whole + decimals.floor;
  if (decimals.against_half > 0 || (decimals.against_half == 0 && (magnitude & 1) != 0)) {
    if (magnitude == largest) return {false, 0};
    ++magnitude;
  }
  return {true, negative ? 0 - magnitude : magnitude};
}

// The number rounded to the format (see the head of this file for why the kept digits decide).
template <class Format>
constexpr decimal_reading round_decimal(const decimal_number_for<Format>& number) {
  constexpr int groups_kept = Format::fraction_groups;
  if (number.kept == 0 || number.point < -Format::leading_zeros) return {};  // 0, or below 2^-(F+1)
  if (number.point > Format::integer_places) return {false, 0};
  const int point = static_cast<int>(number.point);
  const std::uint8_t* const digit = number.digit + Format::leading_zeros;

  std::uint64_t integer = 0;
  for (int i = 0; i < point; ++i) {
    if constexpr (Format::integer_places >= 20) {
      // Twenty digits can pass 2^64, and then the value is out of range whatever the format.
      if (integer > (std::numeric_limits<std::uint64_t>::max() - digit[i]) / 10) {
        return {false, 0};
      }
    }
    integer = integer * 10 + digit[i];
  }

  // The decimals after the point in groups of eight, places 1 to fraction_places at most (the
  // digits not kept are 0).
  const int places = number.kept - point;
  const int groups = places <= 0 ? 0
                     : places >= Format::fraction_places
                         ? groups_kept
                         : (places + Format::group_places - 1) / Format::group_places;
  std::uint64_t group[static_cast<std::size_t>(groups_kept)] = {};
  for (int g = 0; g < groups; ++g)
    group[g] = eight_digits(digit + point + g * Format::group_places);
  bool inexact = number.nonzero_beyond_kept;
  for (int i = point + Format::fraction_places; i < number.kept; ++i) {
    inexact = inexact || digit[i] != 0;
  }
  return combine<Format>(number.negative, integer,
                         scale_decimals<Format::fraction_bits>(group, groups, inexact));
}

inline constexpr std::uint64_t powers_of_10[] = {1,      10,      100,      1000,     10000,
                                                 100000, 1000000, 10000000, 100000000};

// Up to eight digits from p on, as many as there are: their value followed by zeros to eight
// places, and in `count` how many there were.
constexpr std::uint64_t read_group(const char*& p, const char* last, int& count) {
  char_range_source in(p, last);
  std::uint64_t digits = 0;
  if (in.eight_digits(digits)) {
    p += 8;
    count = 8;
    return eight_digits_of_word(digits);
  }
  std::uint64_t value = 0;
  count = 0;
  for (; count < 8 && p != last && is_digit(*p); ++p, ++count) {
    value = value * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  return value * powers_of_10[8 - count];
}

// The common text quickly: [+|-], digits that a word holds, and perhaps '.' and up to 16 digits,
// and no exponent, with the value in range. Returns false, having stored nothing, for any other
// text, which scan_decimal and round_decimal then read.
template <class Format>
constexpr bool read_plain_decimal(const char* first, const char* last, std::uint64_t& bits,
                                  const char*& end) {
  const char* p = first;
  bool negative = false;
  if (p != last && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* const integer_first = p;
  std::uint64_t integer = 0;
  for (; p != last && is_digit(*p) && p - integer_first < Format::plain_integer_places; ++p) {
    integer = integer * 10 + static_cast<std::uint64_t>(*p - '0');
  }
  const bool integer_digits = p != integer_first;
  std::uint64_t group[2] = {};
  int groups = 0;
  if (p != last && *p == '.') {
    ++p;
    int count = 0;
    group[0] = read_group(p, last, count);
    groups = count > 0 ? 1 : 0;
    if (count == 8) {
      group[1] = read_group(p, last, count);
      groups = count > 0 ? 2 : 1;
      if (count == 8 && p != last && is_digit(*p)) return false;
    }
    if (groups == 0 && !integer_digits) return false;
  } else if (!integer_digits) {
    return false;
  }
  if (p != last && (is_digit(*p) || *p == 'e' || *p == 'E')) return false;
  const decimal_reading value = combine<Format>(
      negative, integer, scale_decimals<Format::fraction_bits>(group, groups, false));
  if (!value.in_range) return false;
  bits = value.bits;
  end = p;
  return true;
}

// Reads [+|-] digits [. digits] [(e|E) [+|-] digits] from the start of [first, last), at least
// one digit before or after the point, and stores in bits the pattern of the exact value rounded
// to the nearest multiple of 2^-F, ties to even. Returns as std::from_chars: {past the number,
// errc{}}; an exponent marker not followed by digits is not part of the number; without a digit,
// {first, errc::invalid_argument}; when the rounded value lies outside the format's range, {past
// the number, errc::result_out_of_range}. On an error bits is unchanged.
template <class Format>
constexpr std::from_chars_result read_decimal(const char* first, const char* last,
                                              std::uint64_t& bits) {
  const char* end = first;
  if (read_plain_decimal<Format>(first, last, bits, end)) return {end, std::errc{}};
  char_range_source in(first, last);
  const auto number = scan_decimal<decimal_number_for<Format>>(in);
  if (!number.any_digit) return {first, std::errc::invalid_argument};
  const decimal_reading value = round_decimal<Format>(number);
  if (!value.in_range) return {in.number_end(), std::errc::result_out_of_range};
  bits = value.bits;
  return {in.number_end(), std::errc{}};
}

// Makes a literal ill-formed: not constexpr, so a constant evaluation that reaches it fails.
inline void literal_is_not_a_value_in_range() {}

// The pattern of a literal's characters read by the format, digit separators left out. Only for
// constant evaluation: text that is not a value of the format in range makes it fail.
template <class Format, char... characters>
constexpr std::uint64_t literal_bits() {
  constexpr char source[] = {characters...};
  char text[sizeof source] = {};
  std::size_t length = 0;
  for (const char c : source) {
    if (c != '\'') text[length++] = c;
  }
  std::uint64_t bits = 0;
  const std::from_chars_result read = read_decimal<Format>(text, text + length, bits);
  if (read.ec != std::errc{} || read.ptr != text + length) literal_is_not_a_value_in_range();
  return bits;
}

// The shortest text of v (to_chars(first, last, v), found by argument-dependent lookup) as a
// string: the to_string of long_fixed and of every format. Capacity holds every value's text. Not
// constexpr, as std::to_string is not: Clang 14 cannot build a std::string of GCC 12's library in
// a constant evaluation.
template <std::size_t Capacity, class Number>
std::string shortest_string(Number v) {
  char text[Capacity] = {};
  const std::to_chars_result written = to_chars(text, text + Capacity, v);
  return std::string(text, written.ptr);
}

// Makes parse_fixed ill-formed: not constexpr, so the immediate invocation that reaches it is no
// constant expression.
inline void text_is_not_a_value_in_range() {}

// The whole text read by from_chars(first, last, v) (found by argument-dependent lookup) at
// compile time: the parse_fixed of long_fixed and of every format. A text that is not one number,
// or whose value is out of T's range, makes the call ill-formed.
template <class T>
consteval T parse_whole_text(std::string_view text) {
  T v{};
  const std::from_chars_result read = from_chars(text.data(), text.data() + text.size(), v);
  if (read.ec != std::errc{} || read.ptr != text.data() + text.size()) {
    text_is_not_a_value_in_range();
  }
  return v;
}

}  // namespace fixedpoint::detail
