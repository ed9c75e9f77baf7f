/*
 * Holds the run's platform kind, language, display size, opened addresses and quit request in
 * file-local variables behind free functions. A language or display size set by the caller wins
 * over what SDL reports; without one, the system is asked again on each call and nothing is
 * cached. SDL is asked about either only once its video subsystem is up, so an early call can
 * answer differently from a later one.
 */
#include "runtime/os/platform.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <optional>

#include "runtime/log.h"

namespace rt {
namespace {
PlatformKind g_platform = PlatformLinux;
std::string g_language;
std::optional<DisplaySize> g_display;
bool g_quit = false;
bool g_record_urls = false;
std::vector<std::string> g_opened_urls;
}  // namespace

PlatformKind Platform() { return g_platform; }
void SetPlatform(PlatformKind kind) { g_platform = kind; }

bool IsDesktopPlatform(PlatformKind k) {
  return k == PlatformWindows || k == PlatformMacOS || k == PlatformLinux;
}
bool IsTouchPlatform(PlatformKind k) {
  return k == PlatformAndroid || k == PlatformIOS || k == PlatformWindowsPhone;
}

std::string SystemLanguage() {
  if (!g_language.empty()) return g_language;
  std::string code;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
      if (locales[0].language) code = locales[0].language;
      SDL_free(locales);
    }
  }
  if (code.empty()) {
    // The first variable that names a language wins; "C" and "POSIX" are passed over so a later
    // variable can still supply one.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* v = std::getenv(var);
      if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
        code = v;
        break;
      }
    }
  }
  // Drops region and encoding: "fr_CA.UTF-8" becomes "fr".
  if (code.size() > 2) code.resize(2);
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // "C.UTF-8" and the like name no language.
  if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
      !std::isalpha(static_cast<unsigned char>(code[1])))
    code = "en";
  return code;
}

void SetSystemLanguage(std::string code) { g_language = std::move(code); }

DisplaySize Display() {
  if (g_display) return *g_display;
  DisplaySize d;
  SDL_DisplayMode mode;
  // A failed query or an empty mode leaves the 1920 by 1080 defaults in d.
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 &&
      mode.h > 0) {
    d.width = mode.w;
    d.height = mode.h;
  }
  return d;
}

void SetDisplay(DisplaySize size) { g_display = size; }

bool OpenUrl(std::string_view url) {
  // SDL_OpenURL needs a terminated string, which a string_view does not promise.
  const std::string address(url);
  if (g_record_urls) {
    Log("os: web page " + address + " (recorded)");
    g_opened_urls.push_back(address);
    return true;
  }
  Log("os: opening web page " + address);
  if (SDL_OpenURL(address.c_str()) != 0) {
    LogWarning("os: cannot open web page " + address + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void SetUrlRecording(bool on) { g_record_urls = on; }
const std::vector<std::string>& OpenedUrls() { return g_opened_urls; }
void ClearOpenedUrls() { g_opened_urls.clear(); }

// The request stays set until ClearQuit.
void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }
void ClearQuit() { g_quit = false; }

}  // namespace rt
