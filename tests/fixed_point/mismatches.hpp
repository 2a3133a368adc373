#pragma once

// A format's name for the messages, and a reporter of mismatches that shows the first few with
// their operands and counts the rest: the exhaustive tables check millions of cases.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

namespace fixed_point_test {

template <class T>
std::string format_name() {
  using S = typename T::storage_type;
  return std::string(std::is_signed_v<S> ? "int" : "uint") + std::to_string(sizeof(S) * 8) + "/" +
         std::to_string(T::fraction_bits);
}

// Reports the first few mismatches of a format, with its operands, and counts the rest.
class mismatches {
 public:
  explicit mismatches(std::string format) : format_(std::move(format)) {}
  ~mismatches() { EXPECT_EQ(count_, 0) << format_ << ": " << count_ << " mismatches"; }
  mismatches(const mismatches&) = delete;
  mismatches& operator=(const mismatches&) = delete;

  template <class A, class B>
  void check(bool ok, const char* what, A a, B b) {
    if (ok) return;
    if (++count_ <= 5) {
      ADD_FAILURE() << format_ << " " << what << " a=" << shown(a) << " b=" << shown(b);
    }
  }

 private:
  template <class T>
  static auto shown(T v) {
    if constexpr (std::is_signed_v<T>) {
      return static_cast<long long>(v);
    } else {
      return static_cast<unsigned long long>(v);
    }
  }

  std::string format_;
  int count_ = 0;
};

}  // namespace fixed_point_test
