// Development launcher: starts the game window directly in MainGame.
//
//   velmora_devlaunch [--set football|main] [--level N] [--time S] [--frames N --shot FILE]
//
// --time sets the seconds left once the level has started (to watch the
// hurry signal or the time-out without waiting).
// --frames runs that many steps on the virtual clock, writes the last frame
// to FILE and exits (for looking at a level without a display:
// SDL_VIDEODRIVER=offscreen). Without it the level runs in real time until
// the window is closed.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/startup.h"
#include "levelmap/camera.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/level_goals.h"

namespace {

struct Options {
  bool football = true;
  int level = 1;
  int frames = 0;
  double time = -1;  // seconds left after the start; -1 keeps the level's own
  std::string shot;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    if (a == "--set" && has_value) {
      const std::string v = argv[++i];
      if (v != "football" && v != "main") return false;
      o.football = v == "football";
    } else if (a == "--level" && has_value) {
      o.level = std::atoi(argv[++i]);
    } else if (a == "--frames" && has_value) {
      o.frames = std::atoi(argv[++i]);
    } else if (a == "--time" && has_value) {
      o.time = std::atof(argv[++i]);
    } else if (a == "--shot" && has_value) {
      o.shot = argv[++i];
    } else {
      return false;
    }
  }
  const int top = o.football ? 20 : 50;
  return o.level >= 1 && o.level <= top && o.frames >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: velmora_devlaunch [--set football|main] [--level N] [--time S] "
                 "[--frames N --shot FILE]\n  football levels 1-20, main levels 1-50\n");
    return 2;
  }
  StartupOptions startup;
  startup.save_folder = "VelmoraDev";
  startup.log_file = false;
  startup.single_instance = false;  // several launchers may look at levels at once
  startup.sound = false;
  startup.vsync = opt.frames == 0;
  startup.virtual_clock = opt.frames > 0;
  std::unique_ptr<GameRuntime> game = StartGame(startup);
  if (!game) return 1;
  rt::World& world = game->world;
  // The start-up defaults the boot would give, then the chosen level.
  GlobalDefine();
  G().OXALUNE_DLC = opt.football ? 1 : 0;
  G().LevelToLoad = opt.level;
  SetupLevelTypes();  // the goal table of the set, as the loading screen fills it

  game->Begin(Rooms::MainGame);
  if (opt.time >= 0) G().LevelTimer = opt.time;
  // The player makes the camera target; a stand-in player does not, so the
  // launcher puts one on it to show the level around the start.
  if (!world.Exists<CameraTracker>())
    if (const Player* p = world.First<Player>()) world.Create<CameraTracker>(p->x, p->y);

  int status = 0;
  if (opt.frames > 0) {
    for (int i = 0; i < opt.frames; ++i) {
      game->Poll();
      world.RunStep();
    }
    if (!opt.shot.empty() && !game->renderer->Screenshot(opt.shot)) status = 1;
    std::printf("devlaunch: %d steps, %d draw calls in the last frame\n", opt.frames,
                game->renderer->DrawCalls());
  } else {
    game->RunRealtime();
  }
  ShutdownGame(std::move(game));
  return status;
}
