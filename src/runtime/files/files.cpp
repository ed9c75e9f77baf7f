/*
 * Resolves game file names to paths in the data or save folder, and reads and writes whole files.
 * A name is cleaned by NormaliseName and joined to one of two process-wide folders; the read and
 * write functions then take the finished path as given and don't check it again. Both folders
 * start as the current directory, so the setters have to run before paths are built. Text reading
 * is layered on byte reading, and temporary names follow one form shared by the atomic write and
 * the cleanup.
 */
#include "runtime/files/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "runtime/log.h"

namespace rt {
namespace {
// A function-local static is built on first use, so it is ready even when called while other
// globals are being initialised.
std::string& DataDirSlot() {
  static std::string d = ".";
  return d;
}
std::string& SaveDirSlot() {
  static std::string d = ".";
  return d;
}
// "save" and "save/" both give "save/a.ini" for "a.ini"; an empty folder leaves the name relative
// to the current directory.
std::string Join(const std::string& dir, const std::string& rel) {
  if (dir.empty()) return rel;
  return dir.back() == '/' ? dir + rel : dir + "/" + rel;
}

// An atomic write goes through "." + the file's name + "." + six characters
// that mkstemp picks; a file of that form is only ever a write in progress.
constexpr size_t kTempTail = 6;
std::string TempTemplate(const std::string& file_name) {
  return "." + file_name + "." + std::string(kTempTail, 'X');
}
bool IsTempName(const std::string& n) {
  // Nine characters at least: two dots, the six-character tail and one character of file name, as
  // in ".a.x1Y2z3".
  if (n.size() < kTempTail + 3 || n[0] != '.' || n[n.size() - kTempTail - 1] != '.') return false;
  for (size_t i = n.size() - kTempTail; i < n.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(n[i]))) return false;
  return true;
}
}  // namespace

std::optional<std::string> NormaliseName(std::string_view name) {
  std::string s(name);
  // Separators are unified first, so the checks below need to know only '/'.
  for (char& c : s)
    if (c == '\\') c = '/';
  if (s.empty()) {
    LogWarning("files: empty file name refused");
    return std::nullopt;
  }
  // The second test catches drive names such as "C:/x".
  if (s[0] == '/' || (s.size() > 1 && s[1] == ':')) {
    LogWarning("files: absolute file name refused: " + std::string(name));
    return std::nullopt;
  }
  std::string out;
  size_t start = 0;
  // Rebuilds the name part by part, dropping empty and "." parts: "a\.\b//c.txt" becomes
  // "a/b/c.txt". The last part ends at s.size(), which moves start past the size and ends the
  // loop.
  while (start <= s.size()) {
    size_t end = s.find('/', start);
    if (end == std::string::npos) end = s.size();
    const std::string_view part(s.data() + start, end - start);
    // Refused wherever it stands, even in "a/../b", which would stay inside the folder.
    if (part == "..") {
      LogWarning("files: file name leaving its folder refused: " + std::string(name));
      return std::nullopt;
    }
    if (!part.empty() && part != ".") {
      if (!out.empty()) out += '/';
      out += part;
    }
    start = end + 1;
  }
  // Names such as "./" pass the first empty test but have no part left here.
  if (out.empty()) {
    LogWarning("files: empty file name refused");
    return std::nullopt;
  }
  return out;
}

void SetDataDir(std::string dir) { DataDirSlot() = std::move(dir); }
void SetSaveDir(std::string dir) { SaveDirSlot() = std::move(dir); }
const std::string& DataDir() { return DataDirSlot(); }
const std::string& SaveDir() { return SaveDirSlot(); }

std::optional<std::string> DataPath(std::string_view name) {
  auto rel = NormaliseName(name);
  if (!rel) return std::nullopt;
  return Join(DataDir(), *rel);
}

std::optional<std::string> SavePath(std::string_view name) {
  auto rel = NormaliseName(name);
  if (!rel) return std::nullopt;
  return Join(SaveDir(), *rel);
}

bool FileExists(const std::string& path) {
  // With an error code the check returns false on failure instead of throwing; a directory also
  // gives false.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, bool log_missing) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (log_missing) LogWarning("files: cannot open " + path);
    return std::nullopt;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  if (in.bad()) {
    LogWarning("files: cannot read " + path);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::vector<std::string>> ReadTextLines(const std::string& path) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::nullopt;
  return SplitTextLines(
      std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// A final newline adds no empty line, but blank lines inside are kept: "a\r\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> SplitTextLines(std::string_view text) {
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

bool WriteFileAtomic(const std::string& path, std::string_view contents, std::string* error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  auto fail = [&](int err) {
    const std::string why = "cannot write " + path + ": " + std::strerror(err);
    if (error)
      *error = why;
    else
      LogWarning("files: " + why);
    return false;
  };
  std::error_code ec;
  fs::create_directories(dir, ec);
  // The temporary file sits beside the target because a rename is atomic only within one file
  // system. mkstemp replaces the X's in tmp itself, so tmp then holds the real name. A folder that
  // couldn't be created shows up here as a failed mkstemp.
  std::string tmp = (dir / TempTemplate(target.filename().string())).string();
  const int fd = mkstemp(tmp.data());
  if (fd < 0) return fail(errno);
  int err = 0;
  const char* p = contents.data();
  size_t left = contents.size();
  // write may take fewer bytes than asked or be interrupted by a signal, so it repeats until
  // nothing is left.
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file. Each later step runs only without an earlier error, except close, and the
  // first error is the one reported.
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && std::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(tmp.c_str());
    return fail(err);
  }
  // Syncing the folder makes the rename itself durable. Its result doesn't count, since the new
  // file is already in place.
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

// Don't call this while a write to the same folder is under way: its temporary file would be
// removed and its rename would fail. A folder that can't be opened gives 0.
int RemoveLeftoverTempFiles(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file(ec) || !IsTempName(name)) continue;
    if (fs::remove(e.path(), ec)) {
      Log("files: removed " + name + ", left by a save that was cut off");
      ++removed;
    }
  }
  return removed;
}

int64_t ByteBuffer::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return -1;
  // Clears the previous contents, so a 3-byte file in an 8-byte buffer returns 3 and leaves five
  // zeros. A file that can't be opened changes neither bytes nor position.
  std::fill(bytes_.begin(), bytes_.end(), 0);
  in.read(reinterpret_cast<char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
  pos_ = 0;
  return in.gcount();
}

uint8_t ByteBuffer::ReadU8() {
  if (pos_ >= bytes_.size()) {
    // The position advances past the end too, so Tell still counts the reads made.
    ++pos_;
    return 0;
  }
  return bytes_[pos_++];
}

}  // namespace rt
