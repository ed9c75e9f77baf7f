#pragma once
// The operating system the game runs on, as the game tells systems apart.
// Here it is always Linux; tests may set any kind to exercise other branches.
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum PlatformKind {
  PlatformWindows,
  PlatformMacOS,
  PlatformLinux,
  PlatformWindowsStore,
  PlatformAndroid,
  PlatformIOS,
  PlatformWindowsPhone,
};

PlatformKind Platform();
void SetPlatform(PlatformKind kind);
bool IsDesktopPlatform(PlatformKind kind);  // Windows, macOS, Linux
bool IsTouchPlatform(PlatformKind kind);    // Android, iOS, Windows Phone

// The system's language as a two-letter lower-case code ("en", "fr", ...).
std::string SystemLanguage();
void SetSystemLanguage(std::string code);  // tests; empty returns to the system's

struct DisplaySize {
  int width = 1920, height = 1080;
};
DisplaySize Display();
void SetDisplay(DisplaySize size);  // tests and headless runs

// Opens a web page in the system's browser; false when the system refused.
// While recording (tests, the launcher) the address is only kept.
bool OpenUrl(std::string_view url);
void SetUrlRecording(bool on);
const std::vector<std::string>& OpenedUrls();  // the addresses kept while recording
void ClearOpenedUrls();

// Asks the program to end after the current step.
void RequestQuit();
bool QuitRequested();
void ClearQuit();

}  // namespace rt
