// The main of the replay builds: runs the fuzz target once on each file named on the command
// line and on each file in each directory named there (in name order, not recursing), so that a
// corpus is checked without libFuzzer. Arguments starting with '-' are ignored, which lets the
// replay take a fuzzer's command line. A mismatch ends the process through abort.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot read %s\n", path.c_str());
    return false;
  }
  const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
  std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
  // A copy of exactly the file's size, so that the sanitizers see any read past its end.
  LLVMFuzzerTestOneInput(input.data(), input.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t replayed = 0;
  std::size_t named = 0;
  bool all_read = true;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.starts_with("-")) continue;
    ++named;
    const std::filesystem::path path(argument);
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      std::vector<std::filesystem::path> files;
      for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
      }
      std::sort(files.begin(), files.end());
      for (const auto& file : files) {
        all_read = replay_file(file) && all_read;
        ++replayed;
      }
    } else {
      all_read = replay_file(path) && all_read;
      ++replayed;
    }
  }
  if (named == 0) {
    std::fprintf(stderr, "usage: %s FILE_OR_DIRECTORY...\n", argv[0]);
    return 2;
  }
  std::printf("%s: replayed %zu inputs\n", argv[0], replayed);
  return all_read ? 0 : 1;
}
