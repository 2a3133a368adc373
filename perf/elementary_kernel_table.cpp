// The table of every function's passes, one entry per function of the list: a function without a
// translation unit of its own (perf/CMakeLists.txt makes one per line of the list) fails to link.

#include <array>
#include <cstddef>
#include <utility>

#include "elementary_kernels.hpp"
#include "support/elementary_functions.hpp"

namespace perf {
namespace {

template <std::size_t... Index>
std::array<elementary_kernels, sizeof...(Index)> all_kernels(std::index_sequence<Index...>) {
  return {elementary_kernels_of<Index>()...};
}

}  // namespace

const elementary_kernels& kernels_of_function(std::size_t index) noexcept {
  static const auto table =
      all_kernels(std::make_index_sequence<std::size(test_support::elementary_functions)>());
  return table[index];
}

}  // namespace perf
