#pragma once
// The debug log: plain lines to a log file in the save folder, warnings and
// errors (or, verbose, every line) to the terminal and, in tests, to a
// capture buffer.
//
// The file is written through a fixed buffer: lines are kept in memory and go
// to disk when the buffer fills, at LogFlush() (the level room calls it as a
// level ends), when the file is closed, at exit and, through a crash signal
// handler, when the process dies of a fault. Each file line starts with the
// seconds since the log began.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class LogLevel { Info, Warning, Error };

void Log(std::string_view line);
// Something the player or a maintainer should see: bad data, a missing
// device, a file that cannot be written.
void LogWarning(std::string_view line);
// Something the game cannot go on without.
void LogError(std::string_view line);
void LogAt(LogLevel level, std::string_view line);

// The terminal: on by default with warnings and errors only; verbose mirrors
// every line.
void LogToStderr(bool on);
void LogVerbose(bool on);

// Opens the log file fresh. A file already there is kept beside it as
// <path>.1 (replacing an older one), so the last run's log survives a restart.
void LogToFile(const std::string& path);
// Writes what the buffer holds to the file.
void LogFlush();
void LogCloseFile();

// Capture for tests: every line (its text only) since the last clear.
void LogCaptureStart();
void LogCaptureStop();
const std::vector<std::string>& LogCaptured();
void LogCaptureClear();

// A number as the game's log lines show it: whole numbers without a
// fraction, others with two decimals.
std::string NumStr(double v);

}  // namespace rt
