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
