/*
 * Cases queue up through AddLevelCase during static initialisation, and RegisterLevelCases later
 * crosses that queue with the level files found on disk, handing each pair to the benchmark
 * library. The running case then uses StartGlCase or OpenHiddenGl for a renderer and EnterLevel to
 * start play. The data folder and the game's global state are process-wide, so each case sets them
 * again.
 */
#include "bench_support.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstdlib>

#include "game/game.h"
#include "levelmap/level_names.h"
#include "runtime/files/files.h"
#include "state/game_data.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/room_names.h"

namespace benchsupport {

std::string BuildDataDir() {
  std::string dir = "data";
  // SDL's base path ends in a separator, so the name is appended directly; without one, the
  // working directory's folder serves.
  if (char* base = SDL_GetBasePath()) {
    dir = std::string(base) + "data";
    SDL_free(base);
  }
  return dir;
}

void UseBuildData() { rt::SetDataDir(BuildDataDir()); }

std::unique_ptr<rt::GlRenderer> OpenHiddenGl() {
  // The final 0 keeps a driver already set in the environment; SDL reads it during the init below.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  RegisterGameData();
  rt::GlOptions o;
  o.hidden = true;
  o.vsync = false;
  o.assets_dir = BuildDataDir();
  return rt::GlRenderer::Create(o);
}

std::unique_ptr<rt::GlRenderer> StartGlCase(benchmark::State& state) {
  auto gl = OpenHiddenGl();
  if (!gl) {
    state.SkipWithError("no OpenGL context");
    return nullptr;
  }
  UseBuildData();
  // Only a raw pointer is installed, so callers reset the renderer to null before their unique_ptr
  // goes.
  rt::SetRenderer(gl.get());
  return gl;
}

std::string LevelRef::Label() const {
  return std::string(football ? "football_" : "main_") + std::to_string(level);
}

std::vector<LevelRef> ShippedLevels() {
  auto shipped = [](const std::string& name) {
    const auto path = rt::DataPath(name);
    return path && rt::FileExists(*path);
  };
  std::vector<LevelRef> out;
  for (int i = 1; i <= 20; ++i)
    if (shipped(levelnames::OxaName(i))) out.push_back({true, i});
  for (int i = 1; i <= 50; ++i)
    if (shipped(levelnames::MainSetFileName(i))) out.push_back({false, i});
  return out;
}

void EnterLevel(rt::World& world, const LevelRef& level) {
  if (!world.FindRoom(Rooms::MainGame)) InstallGame(world);
  // Defaults come first, so they cannot overwrite the level chosen below.
  GlobalDefine();
  G().OXALUNE_DLC = level.football ? 1 : 0;
  G().LevelToLoad = level.level;
  world.StartRoom(Rooms::MainGame);
}

namespace {
struct Case {
  const char* name;
  LevelCase run;
  benchmark::TimeUnit unit;
  bool football_only;
};
std::vector<Case>& Cases() {
  // Built on first call, so initialisers in other files can add cases in any order.
  static std::vector<Case> cases;
  return cases;
}
}  // namespace

bool AddLevelCase(const char* name, LevelCase run, benchmark::TimeUnit unit, bool football_only) {
  Cases().push_back({name, run, unit, football_only});
  return true;
}

void RegisterLevelCases() {
  UseBuildData();
  const std::vector<LevelRef> levels = ShippedLevels();
  for (const Case& c : Cases())
    for (const LevelRef& level : levels) {
      if (c.football_only && !level.football) continue;
      const std::string name = std::string(c.name) + "/" + level.Label();
      // Captures copies, since the level list is gone when the case runs.
      benchmark::RegisterBenchmark(name.c_str(), [run = c.run, level](benchmark::State& s) {
        run(s, level);
      })->Unit(c.unit);
    }
}

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux gives ru_maxrss in KiB: 163,840 becomes 160.
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace benchsupport
