/*
 * Enters a level inside the test harness and plays a run's keys through it, one world step at a
 * time. The session's constructor prepares game, level and room and installs the driver;
 * PlayHeadless then steps until the driver is done or a limit stops it, and hands back the
 * driver's report.
 */
#include "levelrun/headless_run.h"

#include <SDL.h>

#include "game/game.h"
#include "harness/harness.h"
#include "play/football.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "state/language.h"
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

HeadlessSession::HeadlessSession(const RunScript& run, const HeadlessOptions& options)
    : harness_(std::make_unique<testing_support::Harness>()), driver_(run) {
  rt::LogCaptureStop();  // a whole level's log would only pile up
  rt::SetDataDir(options.data_dir.empty() ? DataDirBesideProgram() : options.data_dir);
  rt::World& w = harness_->world();
  InstallGame(w);
  PrepareLevel(run.football, run.level);
  SetupLanguageText();  // the report names the level
  // After PrepareLevel, which seeds too, and before the room starts, so that this seed is in force
  // from the room's start.
  rt::Rng().Seed(options.seed);
  w.StartRoom(Rooms::MainGame);
  if (Obj_Football* ball = w.First<Obj_Football>()) ball->x += options.ball_nudge;
  driver_.Install(w);
}

// Defined here because the header only declares Harness, and the unique_ptr needs the whole type
// to delete it.
HeadlessSession::~HeadlessSession() = default;

rt::World& HeadlessSession::world() { return harness_->world(); }

void HeadlessSession::Step() { harness_->world().RunStep(); }

bool HeadlessSession::Over() const { return driver_.Done() || driver_.Step() >= kMostSteps; }

RunReport PlayHeadless(const RunScript& run, const HeadlessOptions& options) {
  HeadlessSession s(run, options);
  while (!s.Over()) {
    if (options.stop_after > 0 && s.driver().Step() >= options.stop_after) break;
    s.Step();
    if (options.after_step) options.after_step(s.world(), s.driver().Step() - 1);
  }
  // The driver looks at a step only when the next one begins, so a play stopped by a limit still
  // has its last step to look at.
  if (!s.driver().Done()) s.driver().Observe(s.world());
  return s.driver().report();
}

}  // namespace levelrun
