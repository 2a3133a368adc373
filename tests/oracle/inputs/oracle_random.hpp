#pragma once

// Seeds, case counts and the random stream of the oracle tests.
//
// Every case draws from its own stream, derived from the seed, the oracle's name and the case's
// index, so a case is the same whichever shard runs it and however many cases run: the seed and
// the index printed with a mismatch reproduce it. FIXEDPOINT_ORACLE_SEED overrides the seed and
// FIXEDPOINT_ORACLE_CASES the number of cases of each oracle (decimal, or hexadecimal after 0x).

#include <cstdint>
#include <string>
#include <string_view>

namespace oracle {

inline constexpr std::uint64_t default_seed = 0x6C6F6E675F666978ULL;
inline constexpr std::uint64_t default_case_count = 1'000'000;

struct oracle_settings {
  std::uint64_t seed = default_seed;
  std::uint64_t case_count = default_case_count;
};

// The settings, from the environment where it sets them. A variable that is not a number is
// reported on standard error and ignored.
oracle_settings settings_from_environment();

// "seed 0x..., N cases (FIXEDPOINT_ORACLE_SEED=0x... FIXEDPOINT_ORACLE_CASES=N to repeat)".
std::string describe(const oracle_settings& settings);

// The cases [first, end) of one shard out of shard_count.
struct case_range {
  std::uint64_t first = 0;
  std::uint64_t end = 0;
};
constexpr case_range shard_cases(std::uint64_t case_count, int shard, int shard_count) {
  const auto share = [&](int k) {
    // case_count * k / shard_count without overflow for any 64-bit count.
    const auto count = static_cast<std::uint64_t>(shard_count);
    const auto index = static_cast<std::uint64_t>(k);
    return case_count / count * index + case_count % count * index / count;
  };
  return {share(shard), share(shard + 1)};
}

// A 64-bit hash of a name, to give each oracle its own streams.
constexpr std::uint64_t name_hash(std::string_view name) {
  std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ULL;
  }
  return hash;
}

// SplitMix64: a counter through a strong mixing function. Cheap to start anywhere, which is what
// one stream per case needs.
class case_random {
 public:
  case_random(std::uint64_t seed, std::uint64_t stream, std::uint64_t index)
      : state_(mix(mix(seed ^ stream) + index)) {}

  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    return mix(state_);
  }
  // Uniform in [0, bound) for bound > 0 (the bias of the modulo is below 2^-40 for the bounds
  // used here, far too small to matter for test inputs).
  std::uint64_t below(std::uint64_t bound) { return next() % bound; }
  // Uniform in [low, high].
  std::int64_t between(std::int64_t low, std::int64_t high) {
    const auto span = static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low) + 1;
    const std::uint64_t offset = span == 0 ? next() : below(span);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(low) + offset);
  }
  int between(int low, int high) {
    return static_cast<int>(between(std::int64_t{low}, std::int64_t{high}));
  }
  // The low count bits of a random word, count from 0 to 64.
  std::uint64_t bits(int count) {
    if (count <= 0) return 0;
    return count >= 64 ? next() : next() >> (64 - count);
  }
  // A number of exactly width bits (its top bit set), width from 0 (the number 0) to 64.
  std::uint64_t of_width(int width) {
    if (width <= 0) return 0;
    return bits(width) | (std::uint64_t{1} << (width - 1));
  }
  bool coin() { return (next() >> 63) != 0; }
  // True with probability numerator / denominator.
  bool chance(std::uint64_t numerator, std::uint64_t denominator) {
    return below(denominator) < numerator;
  }

 private:
  static constexpr std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  std::uint64_t state_;
};

}  // namespace oracle
