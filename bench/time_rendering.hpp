#pragma once
// The benchmark's rendering of floating values on a stream.
//
// In general notation (neither std::fixed nor std::scientific selected) a value is written with
// at most `precision` decimals and no trailing zeros, not with `precision` significant digits:
// 0.0549316 is written 0.054932, 2.0 is written 2, 0.00005123 is written 5.123e-05. A double is
// widened to long double first and all arithmetic is done in long double.
//
// Under std::fixed, std::scientific or std::hexfloat, and for NaN and infinity, the standard
// facet writes the value as usual.

#include <cstddef>
#include <ios>
#include <locale>
#include <ostream>

namespace bench {

class time_num_put : public std::num_put<char> {
 public:
  explicit time_num_put(std::size_t refs = 0) : std::num_put<char>(refs) {}

 protected:
  // The overloads for the other types stay the standard ones.
  using std::num_put<char>::do_put;

  iter_type do_put(iter_type out, std::ios_base& str, char_type fill, double v) const override;
  iter_type do_put(iter_type out, std::ios_base& str, char_type fill, long double v) const override;

 private:
  iter_type put_general(iter_type out, std::ios_base& str, char_type fill, long double v) const;
};

// Replaces the stream's number formatting facet by time_num_put, keeping the rest of its locale.
void install_time_rendering(std::ostream& stream);

}  // namespace bench
