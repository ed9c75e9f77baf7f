#pragma once
// The debug log: plain lines to stderr, to a log file in the save folder and,
// in tests, to a capture buffer.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

void Log(std::string_view line);

// Where the log goes. stderr is on by default; the file is opened by the game
// once the save folder is known.
void LogToStderr(bool on);
void LogToFile(const std::string& path);
void LogCloseFile();

// Capture for tests: every line since the last clear.
void LogCaptureStart();
void LogCaptureStop();
const std::vector<std::string>& LogCaptured();
void LogCaptureClear();

// A number as the game's log lines show it: whole numbers without a
// fraction, others with two decimals.
std::string NumStr(double v);

}  // namespace rt
