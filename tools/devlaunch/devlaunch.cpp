// Development launcher: starts the game window directly in MainGame.
//
//   velmora_devlaunch [--set football|main] [--level N] [--time S] [--hero X,Y]
//                     [--frames N --shot FILE]
//
// --hero puts the hero (and so the camera) at a room pixel point once the
// level is loaded, for looking at a part of a level away from its start.
//
// --time sets the seconds left once the level has started (to watch the
// hurry signal or the time-out without waiting).
// --frames runs that many steps on the virtual clock, writes the last frame
// to FILE and exits (for looking at a level without a display:
// SDL_VIDEODRIVER=offscreen). Without it the level runs in real time until
// the window is closed.
//
// --hold KEY FROM TO holds left, right, jump or space from step FROM to TO
// (repeatable); --tally-at N freezes the level at step N and shows the
// level-complete tally, as the end of a level does.
#include <SDL_scancode.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/startup.h"
#include "levelmap/camera.h"
#include "levelmap/controller.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "play/tally.h"
#include "runtime/input/input.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/level_goals.h"

namespace {

struct Hold {
  int key, from, to;
};

struct Options {
  bool football = true;
  int level = 1;
  int frames = 0;
  double time = -1;  // seconds left after the start; -1 keeps the level's own
  std::string shot;
  bool place_hero = false;
  double hero_x = 0, hero_y = 0;
  std::vector<Hold> holds;
  int tally_at = -1;
};

int KeyNamed(const std::string& name) {
  if (name == "left") return SDL_SCANCODE_LEFT;
  if (name == "right") return SDL_SCANCODE_RIGHT;
  if (name == "jump" || name == "space") return SDL_SCANCODE_SPACE;
  return -1;
}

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
    } else if (a == "--hero" && has_value) {
      if (std::sscanf(argv[++i], "%lf,%lf", &o.hero_x, &o.hero_y) != 2) return false;
      o.place_hero = true;
    } else if (a == "--hold" && i + 3 < argc) {
      const int key = KeyNamed(argv[++i]);
      const int from = std::atoi(argv[++i]);
      const int to = std::atoi(argv[++i]);
      if (key < 0) return false;
      o.holds.push_back({key, from, to});
    } else if (a == "--tally-at" && has_value) {
      o.tally_at = std::atoi(argv[++i]);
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
                 "[--hero X,Y] [--frames N --shot FILE]\n  [--hold left|right|jump FROM TO]... "
                 "[--tally-at N]\n  football levels 1-20, main levels 1-50\n");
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
  if (opt.place_hero) {
    // The hero moves to its start cell in its first step: move it after that.
    game->Poll();
    world.RunStep();
    if (Player* p = world.First<Player>()) {
      p->x = opt.hero_x;
      p->y = opt.hero_y;
    }
  }
  // The player makes the camera target; a stand-in player does not, so the
  // launcher puts one on it to show the level around the start.
  if (!world.Exists<CameraTracker>())
    if (const Player* p = world.First<Player>()) world.Create<CameraTracker>(p->x, p->y);

  int status = 0;
  if (opt.frames > 0) {
    // The held keys go over each step's input, after the runtime has read it.
    int step = 0;
    if (!opt.holds.empty())
      world.AddStepHook([&opt, &step] {
        rt::InputSnapshot in = rt::Input();
        for (const Hold& h : opt.holds)
          if (step == h.from)
            in.Press(h.key);
          else if (step > h.from && step <= h.to)
            in.Hold(h.key);
        rt::SetInput(in);
      });
    for (int i = 0; i < opt.frames; ++i, ++step) {
      game->Poll();
      if (i == opt.tally_at && !world.Exists<LEVEL_COMPLETE_MASTER>()) {
        world.DeactivateAllExcept({world.First<GeneralProcessObject>()});
        world.Create<LEVEL_COMPLETE_MASTER>(0, 0);
      }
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
