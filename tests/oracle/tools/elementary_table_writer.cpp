// Writes fixed/include/fixed/elementary/detail/tables.hpp: the elementary functions' wide
// constants and tables, each floor(c * 2^504) in eight 64-bit limbs, and their integer reciprocal
// numerators. Run by hand to change a table:
//
//   elementary_table_writer > fixed/include/fixed/elementary/detail/tables.hpp
//
// A test compares its output with the committed header byte for byte.
//
// Each c is one or two correctly rounded MPFR operations at 2400 bits, below 4 in size, so
// c * 2^504 is off by less than 2^(2 + 504 - 2398) = 2^-1892. The floor is exact unless
// c * 2^504 lies that close to an integer: the rational values (exp 0 = 1, ln 1 = 0) MPFR
// computes exactly, and for the irrational ones each floor is computed again at 3000 bits and the
// writer stops if the two differ.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "oracle/models/multiprecision.hpp"

namespace {

constexpr unsigned fraction_bits = 504;
constexpr int limb_count = 8;

// Sets its argument, initialised at some precision, to c rounded at that precision.
using value_at_precision = std::function<void(mpfr_ptr)>;

void floor_scaled(const value_at_precision& compute, mpfr_prec_t precision, oracle::integer& n) {
  oracle::binary_float c(precision);
  compute(c.get());
  mpfr_mul_2ui(c.get(), c.get(), fraction_bits, MPFR_RNDN);  // exact
  mpfr_get_z(n.get(), c.get(), MPFR_RNDD);
}

// "{{0x..., ...}}": floor(c * 2^504) in limbs, least significant first.
std::string limbs(const value_at_precision& compute) {
  oracle::integer n;
  oracle::integer check;
  floor_scaled(compute, 2400, n);
  floor_scaled(compute, 3000, check);
  if (mpz_cmp(n.get(), check.get()) != 0 || mpz_sgn(n.get()) < 0 ||
      mpz_sizeinbase(n.get(), 2) > 64 * limb_count) {
    std::fputs("elementary_table_writer: a floor is not settled at 2400 bits\n", stderr);
    std::exit(1);
  }
  std::string text = "{{";
  for (int i = 0; i < limb_count; ++i) {
    oracle::integer limb;
    mpz_fdiv_q_2exp(limb.get(), n.get(), 64 * static_cast<mp_bitcnt_t>(i));
    char word[24];
    std::snprintf(word, sizeof word, "%s0x%016" PRIX64, i == 0 ? "" : ", ", limb.low_64_bits());
    text += word;
  }
  return text + "}}";
}

// ceil(2^bits * span / (span + j)).
std::uint64_t reciprocal_numerator(unsigned bits, std::uint64_t span, std::uint64_t j) {
  return ((span << bits) + span + j - 1) / (span + j);
}

// c = exp(j / 2^shift).
value_at_precision exp_of_fraction(unsigned long j, unsigned shift) {
  return [=](mpfr_ptr c) {
    mpfr_set_ui(c, j, MPFR_RNDN);
    mpfr_div_2ui(c, c, shift, MPFR_RNDN);  // exact
    mpfr_exp(c, c, MPFR_RNDN);
  };
}

// c = ln(2^bits / numerator).
value_at_precision log_of_reciprocal(unsigned bits, std::uint64_t numerator) {
  return [=](mpfr_ptr c) {
    mpfr_set_uj(c, numerator, MPFR_RNDN);  // exact
    mpfr_ui_div(c, 1, c, MPFR_RNDN);
    mpfr_mul_2ui(c, c, bits, MPFR_RNDN);  // exact
    mpfr_log(c, c, MPFR_RNDN);
  };
}

void print_wide_table(const char* comment, const char* name, int size,
                      const std::function<value_at_precision(int)>& entry) {
  std::printf("\n// %s for j = 0 to %d.\n", comment, size - 1);
  std::printf("inline constexpr std::array<wide, %d> %s{{\n", size, name);
  for (int j = 0; j < size; ++j) std::printf("    wide{%s},\n", limbs(entry(j)).c_str());
  std::puts("}};");
}

void print_numerators(const char* type, const char* name, int size, unsigned bits,
                      std::uint64_t span) {
  std::printf("inline constexpr std::array<std::uint%s_t, %d> %s{{\n    ", type, size, name);
  for (int j = 0; j < size; ++j) {
    std::printf("%s%" PRIu64, j == 0 ? "" : ", ",
                reciprocal_numerator(bits, span, static_cast<std::uint64_t>(j)));
  }
  std::puts(",\n}};");
}

}  // namespace

int main() {
  std::printf(R"(#pragma once

// Written by tests/oracle/tools/elementary_table_writer.cpp (a test checks that its output is
// this file). Every wide value is floor(c * 2^504) in eight limbs, least significant first, so
// that its L most significant limbs are floor(c * 2^(64 L - 8)), the working format of exp, log
// and pow at L limbs (8 integer bits, 64 L - 8 fraction bits), and floor(c * 2^f) for any f up
// to 504 is the entry shifted right by 504 - f (the circular functions' formats).

#include <array>
#include <cstdint>

#include "fixed/detail/wide_unsigned.hpp"

namespace fixedpoint::detail::elementary::tables {

inline constexpr unsigned fraction_bits = %u;
using wide = wide_unsigned<%d>;

)",
              fraction_bits, limb_count);

  struct constant {
    const char* name;
    const char* text;
    value_at_precision compute;
  };
  const constant constants[] = {
      {"ln_2", "ln 2", [](mpfr_ptr c) { mpfr_const_log2(c, MPFR_RNDN); }},
      {"log2_e", "log2 e = 1 / ln 2",
       [](mpfr_ptr c) {
         mpfr_const_log2(c, MPFR_RNDN);
         mpfr_ui_div(c, 1, c, MPFR_RNDN);
       }},
      {"log10_e", "log10 e = 1 / ln 10",
       [](mpfr_ptr c) {
         mpfr_set_ui(c, 10, MPFR_RNDN);
         mpfr_log(c, c, MPFR_RNDN);
         mpfr_ui_div(c, 1, c, MPFR_RNDN);
       }},
      {"ln_10", "ln 10",
       [](mpfr_ptr c) {
         mpfr_set_ui(c, 10, MPFR_RNDN);
         mpfr_log(c, c, MPFR_RNDN);
       }},
      {"pi", "pi", [](mpfr_ptr c) { mpfr_const_pi(c, MPFR_RNDN); }},
      {"two_over_pi", "2 / pi",
       [](mpfr_ptr c) {
         mpfr_const_pi(c, MPFR_RNDN);
         mpfr_ui_div(c, 2, c, MPFR_RNDN);
       }},
  };
  for (const constant& k : constants) {
    std::printf("// %s\ninline constexpr wide %s{%s};\n", k.text, k.name, limbs(k.compute).c_str());
  }

  print_wide_table("exp(j / 64)", "exp_of_64ths", 48,
                   [](int j) { return exp_of_fraction(static_cast<unsigned long>(j), 6); });
  std::puts(R"(
// R_j = ceil(2^16 * 64 / (64 + j)) for j = 0 to 63: for m in [1 + j/64, 1 + (j + 1)/64),
// m * R_j / 2^16 lies in [1, 1 + 2^-5.99).)");
  print_numerators("32", "reciprocal_numerators", 64, 16, 64);
  print_wide_table("ln(2^16 / R_j)", "log_of_reciprocals", 64, [](int j) {
    return log_of_reciprocal(16, reciprocal_numerator(16, 64, static_cast<std::uint64_t>(j)));
  });
  print_wide_table("exp(j / 4096)", "exp_of_4096ths", 64,
                   [](int j) { return exp_of_fraction(static_cast<unsigned long>(j), 12); });
  std::puts(R"(
// S_j = ceil(2^32 * 4096 / (4096 + j)) for j = 0 to 64: for z in [1 + j/4096, 1 + (j + 1)/4096),
// z * S_j / 2^32 lies in [1, 1 + 2^-11.99).)");
  print_numerators("64", "fine_reciprocal_numerators", 65, 32, 4096);
  print_wide_table("ln(2^32 / S_j)", "log_of_fine_reciprocals", 65, [](int j) {
    return log_of_reciprocal(32, reciprocal_numerator(32, 4096, static_cast<std::uint64_t>(j)));
  });
  print_wide_table("atan(j / 32)", "arctangents_of_32nds", 33, [](int j) -> value_at_precision {
    return [j](mpfr_ptr c) {
      mpfr_set_si(c, j, MPFR_RNDN);
      mpfr_div_2ui(c, c, 5, MPFR_RNDN);  // exact
      mpfr_atan(c, c, MPFR_RNDN);
    };
  });
  std::puts("\n}  // namespace fixedpoint::detail::elementary::tables");
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
