#include "levelrun/headless_run.h"

#include <SDL.h>

#include "game/game.h"
#include "harness/harness.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "state/room_names.h"

namespace levelrun {

namespace {
// However long a run is, it ends by then (the level's time and its extras).
constexpr int kMostSteps = 60 * 60 * 12;
}  // namespace

std::string DataDirBesideProgram() {
  std::string dir = "data";
  if (char* base = SDL_GetBasePath()) {
    dir = std::string(base) + "data";
    SDL_free(base);
  }
  return dir;
}

RunReport PlayHeadless(const RunScript& run, const HeadlessOptions& options) {
  testing_support::Harness h;
  rt::LogCaptureStop();  // a whole level's log would only pile up
  rt::SetDataDir(options.data_dir.empty() ? DataDirBesideProgram() : options.data_dir);
  rt::World& world = h.world();
  InstallGame(world);
  PrepareLevel(run.football, run.level);
  rt::Rng().Seed(options.seed);
  RunDriver driver(run);
  world.StartRoom(Rooms::MainGame);
  driver.Install(world);
  while (!driver.Done() && driver.Step() < kMostSteps) {
    if (options.stop_after > 0 && driver.Step() >= options.stop_after) break;
    world.RunStep();
    if (options.after_step) options.after_step(world, driver.Step() - 1);
  }
  if (!driver.Done()) driver.Observe(world);
  return driver.report();
}

}  // namespace levelrun
