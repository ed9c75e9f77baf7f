#include "runtime/log.h"

#include <cmath>
#include <cstdio>

namespace rt {
namespace {
struct LogState {
  bool to_stderr = true;
  std::FILE* file = nullptr;
  bool capture = false;
  std::vector<std::string> captured;
};
LogState& State() {
  static LogState s;
  return s;
}
}  // namespace

void Log(std::string_view line) {
  LogState& s = State();
  if (s.to_stderr) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file) {
    std::fwrite(line.data(), 1, line.size(), s.file);
    std::fputc('\n', s.file);
    std::fflush(s.file);
  }
  if (s.capture) s.captured.emplace_back(line);
}

void LogToStderr(bool on) { State().to_stderr = on; }

void LogToFile(const std::string& path) {
  LogCloseFile();
  State().file = std::fopen(path.c_str(), "w");
  if (!State().file) Log("log: cannot open log file " + path);
}

void LogCloseFile() {
  if (State().file) std::fclose(State().file);
  State().file = nullptr;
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
    std::snprintf(buf, sizeof buf, "%.0f", r == 0 ? 0.0 : r);
  } else {
    std::snprintf(buf, sizeof buf, "%.2f", v);
  }
  return buf;
}

}  // namespace rt
