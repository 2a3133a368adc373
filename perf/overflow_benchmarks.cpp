// The saturating, checked and rounded arithmetic and the exact conversions against native code:
// each saturating and checked operation against the int64_t sequence of the same meaning
// (__builtin_*_overflow and a select, or a test and a select; for the division, whose meaning
// no int64_t operation has, the __int128 quotient of a * 2^32 by b, clamped); the rounded * and / against
// today's * and /; the conversions from and to double at the exact scale against
// std::llround(x * 2^32) and a multiplication by 2^-32. The operands are those of the operator
// rows (magnitudes from 2^-16 to 2^16), so nothing overflows: the rows time the tests, not the
// saturations. A checked result is consumed as its value or 0, a double as its bit pattern, on
// both sides.

#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "comparisons.hpp"
#include "fixed/detail/platform.hpp"
#include "fixed/long_fixed.hpp"
#include "fixed/long_fixed_exact_conversions.hpp"
#include "fixed/long_fixed_overflow.hpp"
#include "fixed/rounding.hpp"
#include "operands.hpp"
#include "operation_timing.hpp"

namespace perf {
namespace {

using fixedpoint::long_fixed;
using fixedpoint::rounding;

// Registers pairs of timed legs, one calling the fixedpoint library and one a baseline, each pair
// with a target ratio. The raw arrays are filled first, by the member initialisers in declaration
// order, and the constructor then wraps the same bits with from_raw, so long_fixed and int64_t
// legs read identical values at the same index. The add_*_pair helpers bind a callable to these
// shared arrays and pass two closures to add_pair. Nothing is timed during registration: the
// operands are built when a leg first asks for them.
struct operand_set {
  operand_array<std::int64_t> raw_left = log_uniform_raw_values(1);
  operand_array<std::int64_t> raw_right = log_uniform_raw_values(2);
  operand_array<long_fixed> left{};
  operand_array<long_fixed> right{};
  operand_array<std::int16_t> counts = shift_counts(3);
  operand_array<double> doubles = log_uniform_doubles(4);

  operand_set() {
    for (std::size_t index = 0; index < operand_count; ++index) {
      left[index] = long_fixed::from_raw(raw_left[index]);
      right[index] = long_fixed::from_raw(raw_right[index]);
    }
  }
};

// A local static is built once, on the first call. Legs call this while evaluating the arguments
// of time_binary, time_unary or time_shift, so even the first construction is over before the
// function that times begins.
const operand_set& operands() {
  static const operand_set set;
  return set;
}

constexpr std::int64_t lowest = INT64_MIN;
constexpr std::int64_t highest = INT64_MAX;

// An empty optional and one holding zero come out the same, which is enough for keeping a result
// alive but not for telling whether an operation failed.
long_fixed value_or_zero(const std::optional<long_fixed>& v) {
  return v.value_or(long_fixed{});
}
std::int64_t value_or_zero(const std::optional<std::int64_t>& v) {
  return v.value_or(0);
}

// The int64_t sequences of the same meaning, the bound formed before the select so that the
// select is a conditional move.
std::int64_t native_add_sat(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // The builtin stores the sum wrapped modulo 2^64 and returns whether it wrapped, so the signed
  // overflow is not undefined here.
  const bool overflow = __builtin_add_overflow(a, b, &sum);
  // A sum overflows only when both operands have the same sign, so the sign of a is enough to pick
  // the side. The shift gives -1 or 0: -1 ^ highest is lowest, 0 ^ highest is highest.
  const std::int64_t bound = (a >> 63) ^ highest;  // lowest for a negative a
  return overflow ? bound : sum;
}
std::optional<std::int64_t> native_checked_add(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  // On overflow sum holds the wrapped value, which is dropped.
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}
std::int64_t native_sub_sat(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  const bool overflow = __builtin_sub_overflow(a, b, &difference);
  // A difference overflows only when the signs differ, and the true result then has the sign of a.
  // For example, 0 - lowest is 2^63, one too large, and a = 0 selects highest.
  const std::int64_t bound = (a >> 63) ^ highest;
  return overflow ? bound : difference;
}
std::optional<std::int64_t> native_checked_sub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (__builtin_sub_overflow(a, b, &difference)) return std::nullopt;
  return difference;
}
std::int64_t native_mul_sat(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  const bool overflow = __builtin_mul_overflow(a, b, &product);
  const std::int64_t bound = ((a ^ b) >> 63) ^ highest;
  return overflow ? bound : product;
}
std::optional<std::int64_t> native_checked_mul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}
#if FIXEDPOINT_HAS_INT128
// The quotient a * 2^32 / b toward zero by the hardware's 128-bit division (__divti3), clamped:
// the same meaning as div_sat's, which an int64_t division alone does not have.
__extension__ using int128 = __int128;
std::int64_t native_div_sat(std::int64_t a, std::int64_t b) {
  // Division by zero is undefined for integers, so this test comes first. The result takes the
  // side of the dividend's sign, and 0 / 0 gives 0.
  if (b == 0) return a < 0 ? lowest : (a > 0 ? highest : 0);
  // Widening a before scaling keeps the product exact: its magnitude is at most 2^95. Raw 3 over
  // raw 2 gives 3 * 2^32 / 2 = 6442450944, which is 1.5 with 32 fraction bits.
  const int128 quotient = int128{a} * (int128{1} << 32) / b;
  // The limits are compared at 128 bits, before narrowing, since the cast would discard the high
  // bits that show the excess. With a = lowest and b = -1 the quotient is 2^95 and the result is
  // highest.
  return quotient < lowest ? lowest : (quotient > highest ? highest : static_cast<std::int64_t>(quotient));
}
std::optional<std::int64_t> native_checked_div(std::int64_t a, std::int64_t b) {
  // Unlike native_div_sat, a zero divisor has no result here, even for 0 / 0.
  if (b == 0) return std::nullopt;
  const int128 quotient = int128{a} * (int128{1} << 32) / b;
  // Both limits are themselves valid results, hence the strict comparisons.
  if (quotient < lowest || quotient > highest) return std::nullopt;
  return static_cast<std::int64_t>(quotient);
}
#endif
std::int64_t native_neg_sat(std::int64_t v) {
  // Negating lowest would be signed overflow, as 2^63 does not fit, so it is tested before the
  // minus is applied.
  return v == lowest ? highest : -v;
}
std::optional<std::int64_t> native_checked_neg(std::int64_t v) {
  if (v == lowest) return std::nullopt;
  return -v;
}
// Left by a count from 0 to 63.
std::int64_t native_shl_sat(std::int64_t v, std::int16_t n) {
  // The shift is done unsigned so that bits pushed out at the top are simply lost. A count outside
  // 0 to 63 would be undefined.
  const auto shifted = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) << n);
  // The sign is taken from v because shifted may have lost it.
  const std::int64_t bound = (v >> 63) ^ highest;
  // Shifting back restores v exactly when no significant bit or sign was lost. For v = 2^62 and n
  // = 1, shifted is lowest and shifts back to -2^62, so the result is highest; for v = -3 and n =
  // 2, -12 shifts back to -3 and is kept.
  return (shifted >> n) != v ? bound : shifted;
}
std::optional<std::int64_t> native_checked_shl(std::int64_t v, std::int16_t n) {
  const auto shifted = static_cast<std::int64_t>(static_cast<std::uint64_t>(v) << n);
  // The same round trip as in native_shl_sat, with a mismatch reported as an empty result.
  if ((shifted >> n) != v) return std::nullopt;
  return shifted;
}

// Both callables are captured by value, so the closures stay usable after this helper and its
// parameters are gone. Subject must accept two long_fixed and Native two int64_t.
template <class Subject, class Native>
void add_binary_pair(const std::string& operation, const std::string& name,
                     const std::string& native, double target, Subject subject, Native native_op) {
  add_pair(
      operation, name, native, target,
      [subject](benchmark::State& state) {
        time_binary(state, operands().left, operands().right, subject);
      },
      [native_op](benchmark::State& state) {
        time_binary(state, operands().raw_left, operands().raw_right, native_op);
      });
}

// Uses the left operands alone, as long_fixed for subject and as raw integers for native_op.
template <class Subject, class Native>
void add_unary_pair(const std::string& operation, const std::string& name,
                    const std::string& native, double target, Subject subject, Native native_op) {
  add_pair(
      operation, name, native, target,
      [subject](benchmark::State& state) { time_unary(state, operands().left, subject); },
      [native_op](benchmark::State& state) { time_unary(state, operands().raw_left, native_op); });
}

// The two legs share one array of counts, so value and count are paired alike on both sides.
template <class Subject, class Native>
void add_shift_pair(const std::string& operation, const std::string& name,
                    const std::string& native, double target, Subject subject, Native native_op) {
  add_pair(
      operation, name, native, target,
      [subject](benchmark::State& state) {
        time_shift(state, operands().left, operands().counts, subject);
      },
      [native_op](benchmark::State& state) {
        time_shift(state, operands().raw_left, operands().counts, native_op);
      });
}

// A rounded * or / against today's operator.
template <class Rounded, class Operator>
void add_rounded_pair(const std::string& operation, const std::string& name,
                      const std::string& native, Rounded rounded, Operator today) {
  // Both legs read the long_fixed arrays, so the ratio shows what the choice of rounding costs
  // over the plain operator, not the cost of the type.
  add_pair(
      operation, name, native, 1.2,
      [rounded](benchmark::State& state) {
        time_binary(state, operands().left, operands().right, rounded);
      },
      [today](benchmark::State& state) {
        time_binary(state, operands().left, operands().right, today);
      });
}

}  // namespace

// The operations are passed as lambdas, even where they only forward to a function: each has its
// own type, so the helpers are instantiated per operation and the call is direct, not through a
// function pointer.
void register_overflow_benchmarks() {
  const std::string builtin = "int64_t __builtin + select";
  add_binary_pair(
      "add_sat", "add_sat", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return fixedpoint::add_sat(a, b); },
      [](std::int64_t a, std::int64_t b) { return native_add_sat(a, b); });
  // The optional is unpacked inside the timed operation on both sides, so testing it counts
  // equally in each leg.
  add_binary_pair(
      "checked_add", "checked_add", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return value_or_zero(fixedpoint::checked_add(a, b)); },
      [](std::int64_t a, std::int64_t b) { return value_or_zero(native_checked_add(a, b)); });
  add_binary_pair(
      "sub_sat", "sub_sat", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return fixedpoint::sub_sat(a, b); },
      [](std::int64_t a, std::int64_t b) { return native_sub_sat(a, b); });
  add_binary_pair(
      "checked_sub", "checked_sub", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return value_or_zero(fixedpoint::checked_sub(a, b)); },
      [](std::int64_t a, std::int64_t b) { return value_or_zero(native_checked_sub(a, b)); });
  add_binary_pair(
      "mul_sat", "mul_sat", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return fixedpoint::mul_sat(a, b); },
      [](std::int64_t a, std::int64_t b) { return native_mul_sat(a, b); });
  add_binary_pair(
      "checked_mul", "checked_mul", builtin, 1.2,
      [](long_fixed a, long_fixed b) { return value_or_zero(fixedpoint::checked_mul(a, b)); },
      [](std::int64_t a, std::int64_t b) { return value_or_zero(native_checked_mul(a, b)); });
#if FIXEDPOINT_HAS_INT128
  // The baselines of the two division rows need the 128-bit type, so these rows are absent on
  // platforms that lack it.
  add_binary_pair(
      "div_sat", "div_sat", "__int128 / (hardware) + tests", 1.2,
      [](long_fixed a, long_fixed b) { return fixedpoint::div_sat(a, b); },
      [](std::int64_t a, std::int64_t b) { return native_div_sat(a, b); });
  add_binary_pair(
      "checked_div", "checked_div", "__int128 / (hardware) + tests", 1.2,
      [](long_fixed a, long_fixed b) { return value_or_zero(fixedpoint::checked_div(a, b)); },
      [](std::int64_t a, std::int64_t b) { return value_or_zero(native_checked_div(a, b)); });
#endif
  add_unary_pair(
      "neg_sat", "neg_sat", "int64_t test + select", 1.2,
      [](long_fixed v) { return fixedpoint::neg_sat(v); },
      [](std::int64_t v) { return native_neg_sat(v); });
  add_unary_pair(
      "checked_neg", "checked_neg", "int64_t test + select", 1.2,
      [](long_fixed v) { return value_or_zero(fixedpoint::checked_neg(v)); },
      [](std::int64_t v) { return value_or_zero(native_checked_neg(v)); });
  // The counts come from the shared shift_counts array and stay within the 0 to 63 that
  // native_shl_sat requires.
  add_shift_pair(
      "shl_sat, n in 0..31", "shl_sat", "int64_t shift test + select", 1.2,
      [](long_fixed v, std::int16_t n) { return fixedpoint::shl_sat(v, n); },
      [](std::int64_t v, std::int16_t n) { return native_shl_sat(v, n); });
  add_shift_pair(
      "checked_shl, n in 0..31", "checked_shl", "int64_t shift test + select", 1.2,
      [](long_fixed v, std::int16_t n) { return value_or_zero(fixedpoint::checked_shl(v, n)); },
      [](std::int64_t v, std::int16_t n) { return value_or_zero(native_checked_shl(v, n)); });

  // The mode is a constant inside the lambda, so the compiler can specialise for it. Rounding
  // toward minus infinity has no row, being what * already does: an exact product of -2.5 units
  // gives -3 with *, but -2 in each of the three modes timed here.
  add_rounded_pair(
      "mul_wrap, to nearest even", "mul_nearest", "*",
      [](long_fixed a, long_fixed b) { return fixedpoint::mul_wrap(a, b, rounding::to_nearest_even); },
      [](long_fixed a, long_fixed b) { return a * b; });
  add_rounded_pair(
      "mul_wrap, toward zero", "mul_toward_zero", "*",
      [](long_fixed a, long_fixed b) { return fixedpoint::mul_wrap(a, b, rounding::toward_zero); },
      [](long_fixed a, long_fixed b) { return a * b; });
  add_rounded_pair(
      "mul_wrap, toward +infinity", "mul_toward_positive", "*",
      [](long_fixed a, long_fixed b) { return fixedpoint::mul_wrap(a, b, rounding::toward_positive); },
      [](long_fixed a, long_fixed b) { return a * b; });
  // Here toward zero is the mode left out, as / already truncates. A quotient of -2.5 units gives
  // -2 with /, -2 to nearest even, -3 toward minus infinity and -2 toward plus infinity. These
  // rows need no 128-bit guard, as both legs call long_fixed operations.
  add_rounded_pair(
      "div_wrap, to nearest even", "div_nearest", "/",
      [](long_fixed a, long_fixed b) { return fixedpoint::div_wrap(a, b, rounding::to_nearest_even); },
      [](long_fixed a, long_fixed b) { return a / b; });
  add_rounded_pair(
      "div_wrap, toward -infinity", "div_toward_negative", "/",
      [](long_fixed a, long_fixed b) { return fixedpoint::div_wrap(a, b, rounding::toward_negative); },
      [](long_fixed a, long_fixed b) { return a / b; });
  add_rounded_pair(
      "div_wrap, toward +infinity", "div_toward_positive", "/",
      [](long_fixed a, long_fixed b) { return fixedpoint::div_wrap(a, b, rounding::toward_positive); },
      [](long_fixed a, long_fixed b) { return a / b; });

  // Calls add_pair directly because both legs take doubles, which add_unary_pair does not supply.
  add_pair(
      "from_floating(double)", "from_floating_double", "llround(x * 2^32)", 1.5,
      [](benchmark::State& state) {
        time_unary(state, operands().doubles, [](double x) { return fixedpoint::from_floating(x); });
      },
      [](benchmark::State& state) {
        // Scaling by a power of two changes just the exponent, so the rounding happens in llround,
        // which takes halves away from zero: 1.5 becomes 6442450944. Its result is unspecified for
        // a scaled value outside the range of long long.
        time_unary(state, operands().doubles,
                   [](double x) { return static_cast<std::int64_t>(std::llround(x * 0x1p32)); });
      });
  add_pair(
      "to_floating<double>", "to_floating_double", "double(V) * 2^-32", 1.5,
      [](benchmark::State& state) {
        // The bit pattern makes the result an integer, like the results of the other rows, without
        // changing the value or rounding it again.
        time_unary(state, operands().left,
                   [](long_fixed v) { return std::bit_cast<std::uint64_t>(fixedpoint::to_floating<double>(v)); });
      },
      [](benchmark::State& state) {
        // The conversion to double is where rounding can occur, for magnitudes above 2^53; the
        // multiplication by 2^-32 is then exact.
        time_unary(state, operands().raw_left,
                   [](std::int64_t v) { return std::bit_cast<std::uint64_t>(static_cast<double>(v) * 0x1p-32); });
      });
}

}  // namespace perf
