#pragma once
// The data folder (read-only game data next to the executable) and the save
// folder (the user's preference path), file names, text files and byte
// buffers. Names may use '\' as in the game's tables; absolute names and
// ".." are refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Turns a game file name into a relative path with '/' separators; empty
// when the name is absolute, climbs out with "..", or is empty. Logs refusals.
std::optional<std::string> NormaliseName(std::string_view name);

void SetDataDir(std::string dir);
void SetSaveDir(std::string dir);
const std::string& DataDir();
const std::string& SaveDir();

// Full paths of a game file name in either folder; empty when refused.
std::optional<std::string> DataPath(std::string_view name);
std::optional<std::string> SavePath(std::string_view name);

bool FileExists(const std::string& path);
// Whole file; nullopt (and one log line) when missing or unreadable.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, bool log_missing = true);
// UTF-8 text split into lines (without '\n' or '\r'); a leading byte-order
// mark is dropped.
std::optional<std::vector<std::string>> ReadTextLines(const std::string& path);
// The same split of text already read.
std::vector<std::string> SplitTextLines(std::string_view text);

// Writes a whole file atomically: a temporary file in the same folder,
// flushed and synced, renamed over the old one, then the folder synced. On
// failure the old file is untouched and the reason is logged, or put in
// *error when given.
bool WriteFileAtomic(const std::string& path, std::string_view contents,
                     std::string* error = nullptr);
// Removes the temporary files that writes cut off by a crash or a kill left
// in a folder; returns how many went (one log line each).
int RemoveLeftoverTempFiles(const std::string& dir);

// A fixed-size byte buffer: load a file's bytes from offset 0, read unsigned
// bytes in sequence. Reads past the end give 0.
class ByteBuffer {
 public:
  explicit ByteBuffer(size_t size) : bytes_(size, 0) {}
  // Loads up to size() bytes of the file; returns how many were read, or -1
  // when the file cannot be opened. A longer file is cut at the buffer's size.
  int64_t Load(const std::string& path);
  uint8_t ReadU8();
  void Seek(size_t pos) { pos_ = pos; }
  size_t Tell() const { return pos_; }
  size_t Size() const { return bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace rt
