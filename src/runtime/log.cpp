#include "runtime/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

struct LogState {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  bool to_stderr = true;
  bool verbose = false;
  bool capture = false;
  std::vector<std::string> captured;
};
// Never destroyed: lines logged from other static destructors still land.
LogState& State() {
  static LogState* s = new LogState;
  return *s;
}

// The file buffer is plain static storage with an atomic fill count, so the
// crash handler can write it out with nothing but write(). A dense level load
// logs a few lines per placed instance; a megabyte holds the biggest load.
constexpr size_t kBufferBytes = size_t{1} << 20;
char g_buffer[kBufferBytes];
std::atomic<size_t> g_used{0};
std::atomic<int> g_fd{-1};
// A forked child inherits the buffer and the file; only the process that
// opened the file writes it.
std::atomic<pid_t> g_owner{0};

// Async-signal-safe.
void WriteAll(int fd, const char* p, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// Async-signal-safe.
void FlushBuffer() {
  const int fd = g_fd.load();
  const size_t used = g_used.load();
  if (fd >= 0 && used > 0 && ::getpid() == g_owner.load()) WriteAll(fd, g_buffer, used);
  g_used.store(0);
}

void Append(std::string_view s) {
  if (g_fd.load() < 0) return;
  size_t used = g_used.load();
  if (used + s.size() > kBufferBytes) {
    FlushBuffer();
    used = 0;
  }
  if (s.size() > kBufferBytes) {
    if (::getpid() == g_owner.load()) WriteAll(g_fd.load(), s.data(), s.size());
    return;
  }
  std::memcpy(g_buffer + used, s.data(), s.size());
  g_used.store(used + s.size());
}

void OnCrashSignal(int sig) {
  FlushBuffer();
  if (g_fd.load() >= 0 && ::getpid() == g_owner.load()) {
    char line[64] = "[crash] fatal signal ";
    size_t n = std::strlen(line);
    char digits[12];
    int d = 0;
    for (int v = sig; v > 0 && d < 11; v /= 10) digits[d++] = static_cast<char>('0' + v % 10);
    while (d > 0) line[n++] = digits[--d];
    line[n++] = '\n';
    WriteAll(g_fd.load(), line, n);
  }
  // The handler was reset on entry: the signal now ends the process as usual.
  ::raise(sig);
}

void InstallCrashHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  std::atexit([] { FlushBuffer(); });
  struct sigaction sa {};
  sa.sa_handler = OnCrashSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESETHAND;
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    struct sigaction old {};
    // A handler someone else installed stays.
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
      sigaction(sig, &sa, nullptr);
  }
}

const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Info:
      break;
  }
  return "";
}

// "[    12.345] " and the level's tag, written by hand: a dense load logs
// many lines and this runs for each.
std::string_view Stamp(char (&out)[48], std::chrono::steady_clock::time_point start,
                       LogLevel level) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  const long long whole = ms < 0 ? 0 : ms / 1000;
  const int frac = ms < 0 ? 0 : static_cast<int>(ms % 1000);
  char digits[24];  // the seconds, lowest digit first
  int d = 0;
  long long v = whole;
  do {
    digits[d++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v > 0 && d < 20);
  size_t n = 0;
  out[n++] = '[';
  for (int pad = d; pad < 6; ++pad) out[n++] = ' ';
  while (d > 0) out[n++] = digits[--d];
  out[n++] = '.';
  out[n++] = static_cast<char>('0' + frac / 100);
  out[n++] = static_cast<char>('0' + frac / 10 % 10);
  out[n++] = static_cast<char>('0' + frac % 10);
  out[n++] = ']';
  out[n++] = ' ';
  for (const char* t = Tag(level); *t; ++t) out[n++] = *t;
  return {out, n};
}

}  // namespace

void LogAt(LogLevel level, std::string_view line) {
  LogState& s = State();
  const bool to_file = g_fd.load() >= 0;
  const bool to_terminal = s.to_stderr && (s.verbose || level != LogLevel::Info);
  if (to_file || (to_terminal && s.verbose)) {
    char stamp[48];
    const std::string_view head = Stamp(stamp, s.start, level);
    if (to_file) {
      Append(head);
      Append(line);
      Append("\n");
    }
    if (to_terminal && s.verbose) {
      std::fwrite(head.data(), 1, head.size(), stderr);
      std::fwrite(line.data(), 1, line.size(), stderr);
      std::fputc('\n', stderr);
    }
  }
  if (to_terminal && !s.verbose) {
    std::fputs(Tag(level), stderr);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.capture) s.captured.emplace_back(line);
}

void Log(std::string_view line) { LogAt(LogLevel::Info, line); }
void LogWarning(std::string_view line) { LogAt(LogLevel::Warning, line); }
void LogError(std::string_view line) { LogAt(LogLevel::Error, line); }

void LogToStderr(bool on) { State().to_stderr = on; }
void LogVerbose(bool on) { State().verbose = on; }

void LogToFile(const std::string& path) {
  LogCloseFile();
  // The previous run's log is kept one generation back.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
    std::rename(path.c_str(), (path + ".1").c_str());
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogWarning("log: cannot open the log file " + path);
    return;
  }
  g_used.store(0);
  g_owner.store(::getpid());
  g_fd.store(fd);
  InstallCrashHandlers();
}

void LogFlush() { FlushBuffer(); }

void LogCloseFile() {
  FlushBuffer();
  const int fd = g_fd.exchange(-1);
  if (fd >= 0) ::close(fd);
}

void LogCaptureStart() {
  State().capture = true;
  State().captured.clear();
}
void LogCaptureStop() { State().capture = false; }
const std::vector<std::string>& LogCaptured() { return State().captured; }
void LogCaptureClear() { State().captured.clear(); }

std::string NumStr(double v) {
  if (std::isnan(v)) return "nan";
  if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
  char buf[64];
  double r = std::round(v);
  if (std::fabs(v - r) < 1e-9 && std::fabs(r) < 1e15) {
    // Whole numbers (most of a level load's lines) without the float printer.
    const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<long long>(r));
    return std::string(buf, res.ptr);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", v);
  }
  return buf;
}

}  // namespace rt
