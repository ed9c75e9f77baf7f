#include "game/startup.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/game.h"
#include "game_fonts.h"
#include "runtime/audio/audio.h"
#include "runtime/core/driver.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/video/atlas.h"
#include "runtime/video/fonts.h"
#include "state/game_data.h"
#include "state/window_mode.h"

namespace {

bool EnvSet(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// Whether a display may be reached: an X or Wayland session, or a DRM device
// that a console session draws through.
bool DisplayInSight() {
  if (EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return true;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("card", 0) == 0) return true;
  return false;
}

std::string NoDisplayLine() {
  const char* why = EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")
                        ? "the display named in DISPLAY or WAYLAND_DISPLAY cannot be opened"
                        : "DISPLAY and WAYLAND_DISPLAY are not set";
  return std::string("no display found (") + why +
         "): start the game in a desktop session, or name a video driver in SDL_VIDEODRIVER";
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The checks that need no window, in the order a player can mend them.
bool FolderAndDataReady(const StartupOptions& options, rt::FolderLock& lock) {
  if (options.single_instance) {
    switch (lock.Acquire(rt::SaveDir())) {
      case rt::FolderLock::Result::Locked:
        break;
      case rt::FolderLock::Result::HeldByOther: {
        const long pid = lock.Holder();
        rt::LogError("Velmora is already running" +
                     (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) +
                     " with the save folder " + rt::SaveDir() +
                     "; only one game at a time can use it");
        return false;
      }
      case rt::FolderLock::Result::Unavailable:
        rt::Log("save folder: no lock file can be made in " + rt::SaveDir());
        break;
    }
  }
  // The log is opened only once the folder is ours: a second game must not
  // turn the running game's log over.
  if (options.log_file) rt::LogToFile(rt::SaveDir() + "/debug.log");
  // Temporary files of other games' saves in progress are never touched.
  if (lock.Held()) rt::RemoveLeftoverTempFiles(rt::SaveDir());

  const std::string& data = rt::DataDir();
  std::error_code ec;
  if (!std::filesystem::is_directory(data, ec)) {
    rt::LogError("no game data: the data folder " + data + " is missing (scripts/play builds it)");
    return false;
  }
  if (const auto missing = MissingGameData(data); !missing.empty()) {
    rt::LogError("the game data in " + data + " is incomplete, missing " + Joined(missing) +
                 " (scripts/play builds it)");
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> MissingGameData(const std::string& data_dir) {
  std::vector<std::string> missing;
  const auto note = [&](std::string name) {
    if (std::find(missing.begin(), missing.end(), name) == missing.end())
      missing.push_back(std::move(name));
  };
  // Only what leaves nothing to draw with: no font file at all, no atlas
  // index, no atlas page. One missing or damaged file of a kind is played
  // around (another font, placeholder boxes) with a log line.
  const std::string root = data_dir + "/";
  const bool any_font =
      std::any_of(std::begin(kGameFonts), std::end(kGameFonts),
                  [&](const auto& f) { return rt::FileExists(root + std::string(f.file)); });
  if (!any_font)
    for (const rt::FontInfo& f : kGameFonts) note(std::string(f.file));
  const std::string atlas_json = "sprites/atlas.json";
  rt::SpriteAtlas atlas;
  if (!rt::FileExists(root + atlas_json)) {
    note(atlas_json);
  } else if (const auto text = rt::ReadFileBytes(root + atlas_json, false);
             text && atlas.Parse(std::string_view(reinterpret_cast<const char*>(text->data()),
                                                  text->size()),
                                 root + "sprites")) {
    std::vector<std::string> pages;
    for (int p = 0; p < atlas.PageCount(); ++p) {
      const std::string& page = atlas.PageFile(p);
      if (page.empty()) continue;
      if (rt::FileExists(page)) return missing;
      pages.push_back(page.rfind(root, 0) == 0 ? page.substr(root.size()) : page);
    }
    for (auto& page : pages) note(std::move(page));
  }
  return missing;
}

bool IsFullScreenKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode k = key.keysym.sym;
  if (k == SDLK_F11) return true;
  return (k == SDLK_RETURN || k == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0;
}

std::unique_ptr<GameRuntime> StartGame(const StartupOptions& options) {
  rt::LogVerbose(options.verbose ||
                 (EnvSet("VELMORA_VERBOSE") && std::string(std::getenv("VELMORA_VERBOSE")) != "0"));
  // The folders come from SDL's file calls, which need no SDL_Init.
  if (char* base = SDL_GetBasePath()) {
    rt::SetDataDir(std::string(base) + "data");
    SDL_free(base);
  }
  if (char* pref = SDL_GetPrefPath("Velmora", options.save_folder)) {
    rt::SetSaveDir(pref);
    SDL_free(pref);
  }
  rt::FolderLock save_lock;
  if (!FolderAndDataReady(options, save_lock)) return nullptr;
  // Without a display SDL falls back to drawing off screen, and the game
  // would run unseen.
  const bool driver_named = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!driver_named && !DisplayInSight()) {
    rt::LogError(NoDisplayLine());
    return nullptr;
  }

  // The sound device probe forks: do it before SDL starts any thread.
  if (options.sound) rt::AudioSystem::ProbeDefaultDevice();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    rt::LogError(std::string("video: cannot start SDL: ") + SDL_GetError());
    return nullptr;
  }
  if (const char* driver = SDL_GetCurrentVideoDriver();
      !driver_named && driver &&
      (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
    rt::LogError(NoDisplayLine());
    SDL_Quit();
    return nullptr;
  }
  if (options.sound) {
    // The default device, or the null device when there is none.
    rt::Audio().OpenDevice();
    rt::Audio().SetSoundDir(rt::DataDir() + "/sound");
  }

  rt::GlOptions gl_options;
  gl_options.vsync = options.vsync;
  std::unique_ptr<rt::GlRenderer> renderer = rt::GlRenderer::Create(gl_options);
  if (!renderer) return nullptr;
  rt::SetRenderer(renderer.get());
  RegisterGameData();

  // The clocks, world and input come after the window, as the real clock
  // counts from its making.
  auto game = std::make_unique<GameRuntime>();
  game->save_lock = std::move(save_lock);
  game->renderer = std::move(renderer);
  game->sound = options.sound;

  if (options.virtual_clock)
    rt::SetClock(&game->virtual_clock);
  else
    rt::SetClock(&game->real_clock);
  rt::Rng().Seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));

  rt::SetWorld(&game->world);
  InstallGame(game->world);
  // Input: events are gathered as they come and published at each step's
  // start.
  game->world.AddStepHook([g = game.get()] { g->input.Publish(); });
  // Music streams are refilled once per step, on the game's own thread.
  if (options.sound) game->world.AddStepHook([] { rt::Audio().Update(); });
  return game;
}

bool GameRuntime::Poll() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return false;
    // The full-screen keys belong to the window on every screen; they are not
    // passed on, so Alt+Enter does not also press Enter in a menu.
    if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && IsFullScreenKey(e.key)) {
      if (e.type == SDL_KEYDOWN && !e.key.repeat) ToggleFullScreenByKey();
      continue;
    }
    input.HandleEvent(e);
  }
  return true;
}

void GameRuntime::Begin(const std::string& room) {
  Poll();
  input.Publish();
  world.StartRoom(room);
}

void GameRuntime::RunRealtime() {
  rt::RealtimeHooks hooks;
  hooks.poll = [this] { return Poll(); };
  hooks.present = [this] { renderer->Present(); };
  hooks.now = [this] { return real_clock.Micros(); };
  hooks.sleep = [](int64_t us) { SDL_Delay(static_cast<Uint32>(us / 1000)); };
  rt::RunRealtime(world, hooks);
}

void ShutdownGame(std::unique_ptr<GameRuntime> game) {
  game->world.EndAllInstances();
  rt::SetWorld(nullptr);
  rt::SetRenderer(nullptr);
  game->renderer.reset();
  SDL_Quit();
  if (game->sound) rt::Audio().Close();
  rt::LogCloseFile();
  // The world, input and clocks go last, with the game.
}
