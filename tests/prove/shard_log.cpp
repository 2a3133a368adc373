/*
 * Writes a shard's progress as tab-separated lines and reads such files back. Opening a shard_log
 * first collects the finished chunks from the whole directory, then opens its own file for
 * appending; workers then pass results to record, which formats them and hands them to write under
 * a lock. record and read_into share one field order, so a change to either needs the same change
 * in the other.
 */
#include "prove/shard_log.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace prove {

namespace {

// An empty line gives no fields, and a tab at the very end adds no empty one.
std::vector<std::string> fields_of(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

// Throws where the text does not start with a number or the number overflows, which ends the
// reading of the logs.
std::uint64_t number(const std::string& text, int base) {
  return std::stoull(text, nullptr, base);
}

// Sixteen padded digits and the terminator fill the 17 bytes: 255 becomes 00000000000000ff.
std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::string shard_name(int shard, int count) {
  return std::to_string(shard) + "-of-" + std::to_string(count);
}

// Appends to what contents already holds, so that several files add up; a file that cannot be
// opened adds nothing.
void read_into(log_contents& contents, const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.empty()) continue;
    // The tag and the ten fields that record writes; a line cut before its last field has fewer
    // and is passed over.
    if (f[0] == "chunk" && f.size() == 11) {
      chunk_record c;
      c.key = {f[1], number(f[2], 10)};
      c.result.tried = number(f[3], 10);
      c.result.by_fast_reference = number(f[4], 10);
      c.result.by_model = number(f[5], 10);
      c.result.undecided = number(f[6], 10);
      c.result.overruled = number(f[7], 10);
      c.result.mismatch_count = number(f[8], 10);
      c.result.hash = number(f[9], 16);
      c.seconds = std::stod(f[10]);
      contents.chunks.push_back(c);
    } else if (f[0] == "mismatch" && f.size() >= 2) {
      std::string text = f[1] + ":";
      for (std::size_t i = 2; i < f.size(); ++i) text += " " + f[i];
      contents.mismatch_lines.push_back(text);
    } else if (f[0] == "session" && f.size() == 5) {
      contents.sessions.push_back(
          {f[1], static_cast<int>(number(f[2], 10)), number(f[3], 10), std::stod(f[4])});
    }
    // Anything else is the torn end of a stopped run.
  }
}

}  // namespace

log_contents read_log(const std::filesystem::path& file) {
  log_contents contents;
  read_into(contents, file);
  return contents;
}

log_contents read_logs(const std::filesystem::path& directory) {
  log_contents contents;
  // A missing directory reads as an empty log, not as an error.
  if (!std::filesystem::is_directory(directory)) return contents;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    if (entry.path().filename().string().starts_with("shard-")) files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting by name makes the order of the records
  // repeatable, though shard-10 comes before shard-2.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) read_into(contents, file);
  return contents;
}

shard_log::shard_log(const std::filesystem::path& directory, int shard, int count)
    : shard_(shard_name(shard, count)) {
  std::filesystem::create_directories(directory);
  const std::filesystem::path file = directory / ("shard-" + shard_ + ".txt");
  // A chunk is the same work in whichever shard it ran: the files of other shard counts count too.
  for (const chunk_record& c : read_logs(directory).chunks) finished_.insert(c.key);
  file_ = std::fopen(file.c_str(), "a");
  // Throwing here means that the destructor does not run, so it never closes a null file.
  if (file_ == nullptr) throw std::runtime_error("cannot open " + file.string());
}

shard_log::~shard_log() {
  std::fclose(file_);
}

// The lock spans the whole string, so a chunk's mismatch lines stay next to its chunk line when
// several workers record at once.
void shard_log::write(const std::string& lines) {
  const std::lock_guard lock(mutex_);
  std::fputs(lines.c_str(), file_);
  std::fflush(file_);
}

// The chunk line goes last because it alone marks the chunk as finished: a run stopped before it
// repeats the chunk, and may then list the same mismatches twice. finished() does not change, as
// it holds only what was read at opening.
void shard_log::record(const job& j, std::uint64_t chunk, const chunk_result& r, double seconds) {
  std::string lines;
  for (const mismatch& m : r.mismatches) {
    lines += "mismatch\t" + j.name + "\t" + hex(m.a) + "\t" + hex(m.b) + "\t" + hex(m.plain) +
             "\t" + (m.has_value ? "value" : "empty") + "\t" + hex(m.checked) + "\t" +
             hex(m.expected) + "\t" + (m.expected_has_value ? "value" : "empty") + "\n";
  }
  lines += "chunk\t" + j.name + "\t" + std::to_string(chunk) + "\t" + std::to_string(r.tried) +
           "\t" + std::to_string(r.by_fast_reference) + "\t" + std::to_string(r.by_model) + "\t" +
           std::to_string(r.undecided) + "\t" + std::to_string(r.overruled) + "\t" +
           std::to_string(r.mismatch_count) + "\t" + hex(r.hash) + "\t" + std::to_string(seconds) +
           "\n";
  write(lines);
}

// run calls this once its workers have joined, so a killed run leaves chunk lines with no session
// line.
void shard_log::record_session(int threads, std::uint64_t chunks, double seconds) {
  write("session\t" + shard_ + "\t" + std::to_string(threads) + "\t" + std::to_string(chunks) +
        "\t" + std::to_string(seconds) + "\n");
}

}  // namespace prove
