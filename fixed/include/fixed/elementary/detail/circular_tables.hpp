#pragma once

// The constants of the circular functions at L limbs, in the format of wide_fraction<L> (two
// integer bits, 64 L - 2 fraction bits), each the exact value truncated: pi/2 (at L limbs, and at
// L + 1 limbs for the reduction), 2/pi to 64 bits, atan(j/32) for j = 0 to 32, all from the
// tables that the MPFR writer makes (tables.hpp, 504 fraction bits, shifted down here: the floor
// of a floor is the floor), and the series coefficients, by exact division.

#include <array>
#include <cstddef>
#include <cstdint>

#include "fixed/detail/wide_unsigned.hpp"
#include "fixed/elementary/detail/circular_fraction.hpp"
#include "fixed/elementary/detail/precision_ladder.hpp"
#include "fixed/elementary/detail/tables.hpp"

namespace fixedpoint::detail::elementary {

// floor(c * 2^FractionBits) in L limbs from a table's floor(c * 2^504), for FractionBits <= 504.
template <std::size_t L, unsigned FractionBits>
constexpr wide_unsigned<L> table_entry_at(const tables::wide& entry) noexcept {
  static_assert(FractionBits <= tables::fraction_bits);
  return resize<L>(shift_right(entry, tables::fraction_bits - FractionBits));
}

// floor(pi/2 * 2^(64 L - 2)): within 1 unit of pi/2.
template <std::size_t L>
inline constexpr wide_fraction<L> half_pi{
    table_entry_at<L, wide_fraction<L>::fraction_bits - 1>(tables::pi)};

// floor(2/pi * 2^64), for the estimate of the quadrant.
inline constexpr std::uint64_t two_over_pi_64 = table_entry_at<1, 64>(tables::two_over_pi).limbs[0];

// floor(atan(j/32) * 2^(64 L - 2)) for j = 0 to 32.
template <std::size_t L>
constexpr std::array<wide_fraction<L>, 33> make_arctangents_of_32nds() noexcept {
  std::array<wide_fraction<L>, 33> table{};
  for (std::size_t j = 0; j < table.size(); ++j)
    table[j].bits =
        table_entry_at<L, wide_fraction<L>::fraction_bits>(tables::arctangents_of_32nds[j]);
  return table;
}
template <std::size_t L>
inline constexpr auto arctangents_of_32nds = make_arctangents_of_32nds<L>();

// The number of series terms at L limbs (see the kernels' error bounds), and their coefficients:
// 1/(2i+1)! and 1/(2i)! for the sine and cosine, 1/(2i+1) for the arctangent, each truncated.
template <std::size_t L>
inline constexpr std::size_t circular_terms = L == 1 ? 9 : 6 * L + 4;
template <std::size_t L>
inline constexpr std::size_t arctangent_terms = 6 * L - 2;

// Entries First, First + 2, ... of a table of Count = 2 N + 2 entries, as the N + 1 coefficients.
template <std::size_t L, std::size_t N, std::size_t First, std::size_t Count>
constexpr std::array<wide_fraction<L>, N + 1> every_other(
    const std::array<wide_unsigned<L>, Count>& table) noexcept {
  std::array<wide_fraction<L>, N + 1> c{};
  for (std::size_t i = 0; i <= N; ++i) c[i].bits = table[First + 2 * i];
  return c;
}

template <std::size_t L>
inline constexpr auto circular_factorials =
    make_inverse_factorials<L, 2 * circular_terms<L> + 2, wide_fraction<L>::fraction_bits>();
template <std::size_t L>
inline constexpr auto inverse_odd_factorials =
    every_other<L, circular_terms<L>, 1>(circular_factorials<L>);
template <std::size_t L>
inline constexpr auto inverse_even_factorials =
    every_other<L, circular_terms<L>, 0>(circular_factorials<L>);
template <std::size_t L>
inline constexpr auto inverse_odd_numbers_table = every_other<L, arctangent_terms<L>, 1>(
    make_reciprocals<L, 2 * arctangent_terms<L> + 2, wide_fraction<L>::fraction_bits>());

}  // namespace fixedpoint::detail::elementary
