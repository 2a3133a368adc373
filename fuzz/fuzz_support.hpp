#pragma once

// What the fuzz targets share: reading fixed-width fields from the fuzzer's bytes, hexadecimal
// text for the reports, and the end of the process on a mismatch.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace fuzz_support {

// The input as consecutive little-endian fields; the bytes past its end read as 0, so that
// every input, however short, is one complete case.
class input_bytes {
 public:
  input_bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <class Value>
  Value next() {
    static_assert(std::is_trivially_copyable_v<Value>);
    unsigned char bytes[sizeof(Value)] = {};
    const std::size_t available = offset_ < size_ ? size_ - offset_ : 0;
    const std::size_t taken = available < sizeof(Value) ? available : sizeof(Value);
    if (taken > 0) std::memcpy(bytes, data_ + offset_, taken);
    offset_ += sizeof(Value);
    Value value;
    std::memcpy(&value, bytes, sizeof(Value));
    return value;
  }

  // The next count bytes into the start of an object, the rest of it left as it is.
  void next_into(void* object, std::size_t count) {
    const std::size_t available = offset_ < size_ ? size_ - offset_ : 0;
    const std::size_t taken = available < count ? available : count;
    if (taken > 0) std::memcpy(object, data_ + offset_, taken);
    offset_ += count;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t offset_ = 0;
};

// The fields of an x87 extended value: the 64-bit significand with its explicit integer bit,
// and the 15-bit biased exponent.
struct x87_fields {
  std::uint64_t significand = 0;
  int exponent_field = 0;
  bool integer_bit = false;
};

inline x87_fields fields_of(long double x) {
  static_assert(sizeof(long double) >= 10, "the x87 extended format");
  x87_fields fields;
  std::uint16_t sign_and_exponent = 0;
  std::memcpy(&fields.significand, &x, sizeof fields.significand);
  std::memcpy(&sign_and_exponent,
              reinterpret_cast<const unsigned char*>(&x) + sizeof fields.significand,
              sizeof sign_and_exponent);
  fields.exponent_field = sign_and_exponent & 0x7FFF;
  fields.integer_bit = (fields.significand >> 63) != 0;
  return fields;
}

inline std::string hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

// Writes the case and ends the process through abort, which libFuzzer records as a crash and
// which makes the replay fail.
[[noreturn]] inline void report_mismatch(const std::string& what) {
  std::fprintf(stderr, "\nMISMATCH: %s\n", what.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace fuzz_support
