// Development launcher: starts the game window directly in MainGame.
//
//   velmora_devlaunch [--set football|main] [--level N] [--time S] [--hero X,Y]
//                     [--room NAME] [--display WxH] [--frames N --shot FILE]
//                     [--effects STEP]
//
// --hero puts the hero (and so the camera) at a room pixel point once the
// level is loaded, for looking at a part of a level away from its start.
//
// --time sets the seconds left once the level has started (to watch the
// hurry signal or the time-out without waiting).
// --frames runs that many steps on the virtual clock, writes the last frame
// to FILE and exits (for looking at a level without a display:
// SDL_VIDEODRIVER=offscreen). Every step runs its Draw, but only the last
// frame is drawn by the GL backend: the others nobody looks at. Without it
// the level runs in real time until the window is closed.
//
// --hold KEY FROM TO holds left, right, up, down, jump or space, escape,
// backspace or return from step FROM to TO (pressed in FROM; repeatable);
// --tally-at N freezes the level at step N and shows the level-complete
// tally, as the end of a level does. Steps count from 0.
//
// For the front end: --room starts in another room of the room table
// (FrontEnd runs everything from the title, NEW_MenuScreen opens the main
// menu); --mouse X,Y puts the pointer at a window point, --click X,Y@STEP
// presses the left mouse button there for one step (repeatable); --display
// gives the size the game reads as the display's (the screens lay out for
// its shape). --boot-pages keeps the boot object in the boot room, so its
// paged front end runs; --create KIND makes one instance of a kind at (0, 0)
// once the room has started (the screens nothing in the game opens:
// NEW_INFO, NEW_INFO2, Obj_LevelComplete), --create KIND@X,Y at a room pixel
// point (the kinds no level places: Enemy_Kimono, Zombie_WormHead,
// Weapon_Basic, which flies right). In a run with --frames, web pages are
// only logged, never opened.
//
// --effects lays out every effect over the view STEP steps into the run, for
// looking at them (with --frames, a shot a few steps later shows them in
// flight).
//
// --record FILE writes the keys the player holds, step by step, into a run
// file (assets/levels/README.md) once the hero enters the exit or the window
// closes. --replay FILE plays a run file in the window (its set and level),
// or headless with --frames, and prints what it achieved. Both run on the
// virtual clock and the runs' fixed seed, as the headless runner does, so a
// recorded play replays the same there.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "game/startup.h"
#include "levelmap/controller.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "play/tally.h"
#include "run_play.h"
#include "runtime/input/input.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "state/boot.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

struct Hold {
  int key, from, to;
};

struct ClickAt {
  int x, y, step;
};

// A kind to make once the room has started, and where.
struct Made {
  std::string kind;
  double x = 0, y = 0;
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
  std::string record, replay;
  std::string room = Rooms::MainGame;
  std::vector<ClickAt> clicks;
  bool mouse = false;
  int mouse_x = 0, mouse_y = 0;
  int display_w = 0, display_h = 0;
  int effects = -1;  // the step that lays out the effects; -1 none
  bool boot_pages = false;
  std::vector<Made> creates;
};

int KeyNamed(const std::string& name) {
  if (name == "left") return rt::KeyLeft;
  if (name == "right") return rt::KeyRight;
  if (name == "up") return rt::KeyUp;
  if (name == "down") return rt::KeyDown;
  if (name == "jump" || name == "space") return rt::KeySpace;
  if (name == "escape") return rt::KeyEscape;
  if (name == "backspace") return rt::KeyBackspace;
  if (name == "return") return rt::KeyReturn;
  return -1;
}

// The scripted keys and pointer of this step laid over its input.
void ScriptInput(const Options& o, int step) {
  rt::InputSnapshot in = rt::Input();
  for (const Hold& h : o.holds)
    if (step == h.from)
      in.Press(h.key);
    else if (step > h.from && step <= h.to)
      in.Hold(h.key);
  if (o.mouse) {
    in.mouse_x = o.mouse_x;
    in.mouse_y = o.mouse_y;
  }
  for (const ClickAt& c : o.clicks)
    if (step == c.step) {
      in.mouse_x = c.x;
      in.mouse_y = c.y;
      in.mouse_held[0] = in.mouse_pressed[0] = true;
    }
  rt::SetInput(in);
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
    } else if (a == "--record" && has_value) {
      o.record = argv[++i];
    } else if (a == "--replay" && has_value) {
      o.replay = argv[++i];
    } else if (a == "--room" && has_value) {
      o.room = argv[++i];
    } else if (a == "--mouse" && has_value) {
      if (std::sscanf(argv[++i], "%d,%d", &o.mouse_x, &o.mouse_y) != 2) return false;
      o.mouse = true;
    } else if (a == "--click" && has_value) {
      ClickAt c{};
      if (std::sscanf(argv[++i], "%d,%d@%d", &c.x, &c.y, &c.step) != 3) return false;
      o.clicks.push_back(c);
    } else if (a == "--display" && has_value) {
      if (std::sscanf(argv[++i], "%dx%d", &o.display_w, &o.display_h) != 2 || o.display_w <= 0 ||
          o.display_h <= 0)
        return false;
    } else if (a == "--boot-pages") {
      o.boot_pages = true;
      o.room = Rooms::FrontEnd;
    } else if (a == "--create" && has_value) {
      const std::string v = argv[++i];
      const size_t at = v.find('@');
      Made m{v.substr(0, at)};
      if (m.kind.empty() ||
          (at != std::string::npos && std::sscanf(v.c_str() + at + 1, "%lf,%lf", &m.x, &m.y) != 2))
        return false;
      o.creates.push_back(m);
    } else if (a == "--effects" && has_value) {
      o.effects = std::atoi(argv[++i]);
    } else {
      return false;
    }
  }
  const int top = o.football ? 20 : 50;
  // A recorded or replayed run starts as a level starts: nothing moved, no keys over it.
  const bool run = !o.record.empty() || !o.replay.empty();
  if (run && (o.place_hero || o.time >= 0 || !o.holds.empty() || o.tally_at >= 0)) return false;
  if (!o.record.empty() && !o.replay.empty()) return false;
  return o.level >= 1 && o.level <= top && o.frames >= 0;
}

// Every spawner and the self-timed kinds, one to a cell of a grid over the
// view.
void LayOutEffects(rt::World& w) {
  using Make = void (*)(rt::World&, double, double);
  const Make makes[] = {
      [](rt::World&, double x, double y) { AddStarburstEffect(x, y); },
      [](rt::World&, double x, double y) { AddStarburstEffectQuick(x, y); },
      [](rt::World&, double x, double y) { AddPuffDust(x, y); },
      [](rt::World&, double x, double y) { AddPowFlash(x, y); },
      [](rt::World&, double x, double y) { AddFlash(x, y); },
      [](rt::World&, double x, double y) { AddTwinkleEffect(x, y); },
      [](rt::World&, double x, double y) { AddStarshowerEffect(x, y); },
      [](rt::World&, double x, double y) { AddFloatyPointsBurst(x, y); },
      [](rt::World&, double x, double y) {
        G().TouchFloor = 4;
        AddFloatyPointsBurst(x, y);
        G().TouchFloor = 0;
      },
      [](rt::World&, double x, double y) { AddSpiralShowerEffect(x, y); },
      [](rt::World&, double x, double y) { AddBlueCoinShower(x, y); },
      [](rt::World&, double x, double y) { AddRedDripSplash(x, y); },
      [](rt::World&, double x, double y) { AddWaterSplash(x, y); },
      [](rt::World&, double x, double y) { AddPlayerDeathEffect(x, y); },
      [](rt::World&, double x, double y) { AddFireworkBurst(x, y); },
      [](rt::World&, double x, double y) { AddSuperStarburstBonus(x, y); },
      [](rt::World&, double x, double y) { AddBigBoom(x, y); },
      [](rt::World&, double x, double y) { AddBigBoomGravity(x, y); },
      [](rt::World& w, double x, double y) { w.Create<PX_SpiralLarge>(x, y); },
      [](rt::World& w, double x, double y) {
        auto* s = w.Create<Obj_ExitStar>(x, y);
        s->x_delt = 0.5;
      },
      [](rt::World& w, double x, double y) {
        auto* z = w.Create<ZapTo>(x, y);
        z->StartX = x - w.View0().x;
        z->StartY = y - w.View0().y;
        z->TargetX = 400;
        z->TargetY = 40;
      },
      [](rt::World& w, double x, double y) {
        for (int i = 0; i < 4; ++i) w.Create<PX_Bubble>(x - 30 + 20 * i, y + 10 * i);
      },
      [](rt::World& w, double x, double y) { w.Create<Rocket>(x, y + 60)->Grav = -4; },
      [](rt::World& w, double x, double y) {
        auto* l = w.Create<Pinata_bit>(x - 32, y);
        l->XVel = -1;
        auto* r = w.Create<Pinata_bit>(x + 32, y);
        r->Type = 1;
        r->XVel = 1;
      },
      [](rt::World& w, double x, double y) {
        for (int i = 0; i < 3; ++i)
          w.Create<Particle_Poof>(x - 30 + 30 * i, y)->FrameCounter = -4 * i;
      },
      [](rt::World& w, double x, double y) {
        for (int i = 0; i < 5; ++i) {
          auto* d = w.Create<Particle_BloodDrop>(x, y);
          d->XVel = -2 + i;
        }
      },
      [](rt::World& w, double x, double y) { w.Create<FloatyPoints100>(x, y); },
      [](rt::World& w, double x, double y) { w.Create<FloatyBonus>(x, y); },
      [](rt::World& w, double x, double y) {
        auto* b = w.Create<ZombieBit>(x, y);
        b->Grav = -4;
        b->RotationSpeed = 6;
      },
      [](rt::World& w, double x, double y) {
        for (int i = 0; i < 6; ++i) w.Create<FloatyBit>(x - 10 + 4 * i, y)->FrameCounter = -3 * i;
      },
      [](rt::World& w, double x, double y) { w.Create<Boom>(x, y); },
      [](rt::World& w, double x, double y) { w.Create<PX_Explode>(x, y)->Px_Timer = 100; },
  };
  const rt::View& v = w.View0();
  const int cols = 8;
  const double dx = v.w / cols, dy = v.h / 4;
  int i = 0;
  for (const Make make : makes) {
    make(w, v.x + dx * (i % cols + 0.5), v.y + dy * (i / cols + 0.5));
    ++i;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!Parse(argc, argv, opt)) {
    std::fprintf(stderr,
                 "usage: velmora_devlaunch [--set football|main] [--level N] [--time S] "
                 "[--hero X,Y] [--frames N --shot FILE]\n  [--hold KEY FROM TO]... "
                 "[--tally-at N] [--effects STEP] [--room NAME] [--mouse X,Y] "
                 "[--click X,Y@STEP]... [--display WxH]\n  [--boot-pages] [--create "
                 "KIND[@X,Y]]...\n  [--record FILE | --replay FILE]\n"
                 "  football levels 1-20, main levels 1-50\n");
    return 2;
  }
  RunPlay run;
  if (!opt.replay.empty()) {
    if (!run.LoadReplay(opt.replay)) return 2;
    opt.football = run.replay_run().football;
    opt.level = run.replay_run().level;
  }
  const bool scripted = !opt.replay.empty() || !opt.record.empty();
  StartupOptions startup;
  startup.save_folder = "VelmoraDev";
  startup.log_file = false;
  startup.single_instance = false;  // several launchers may look at levels at once
  startup.sound = false;
  startup.vsync = opt.frames == 0;
  startup.virtual_clock = opt.frames > 0 || scripted;
  std::unique_ptr<GameRuntime> game = StartGame(startup);
  if (!game) return 1;
  rt::World& world = game->world;
  // The start-up defaults the boot would give, then the chosen level and the
  // goal table of the set, as the loading screen fills it.
  levelrun::PrepareLevel(opt.football, opt.level);

  if (!world.FindRoom(opt.room)) {
    std::fprintf(stderr, "devlaunch: no room %s\n", opt.room.c_str());
    ShutdownGame(std::move(game));
    return 2;
  }
  if (opt.display_w > 0) rt::SetDisplay({opt.display_w, opt.display_h});
  if (opt.frames > 0) rt::SetUrlRecording(true);
  if (opt.boot_pages) {
    // The boot room drops the boot object's request for the title room.
    rt::RoomDef boot = *world.FindRoom(Rooms::FrontEnd);
    boot.creation = [&world] {
      BootLoader();
      world.CancelRoomChange();
    };
    world.AddRoom(std::move(boot));
  }
  game->Begin(opt.room);
  if (!opt.replay.empty()) run.StartReplay(world);
  if (!opt.record.empty()) run.StartRecording(world, opt.football, opt.level, opt.record);
  for (const Made& m : opt.creates)
    if (!world.CreateByName(m.kind, m.x, m.y))
      std::fprintf(stderr, "devlaunch: no kind %s\n", m.kind.c_str());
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
  int status = 0;
  if (opt.frames > 0) {
    // The held keys go over each step's input, after the runtime has read it.
    int step = 0;
    if (!opt.holds.empty() || !opt.clicks.empty() || opt.mouse)
      world.AddStepHook([&opt, &step] { ScriptInput(opt, step); });
    for (int i = 0; i < opt.frames && !run.Done(); ++i, ++step) {
      game->renderer->SetFrameDrawing(i + 1 == opt.frames);
      if (i == opt.effects) LayOutEffects(world);
      game->Poll();
      if (i == opt.tally_at && !world.Exists<LEVEL_COMPLETE_MASTER>()) {
        world.DeactivateAllExcept({world.First<GeneralProcessObject>()});
        world.Create<LEVEL_COMPLETE_MASTER>(0, 0);
      }
      world.RunStep();
    }
    if (!opt.shot.empty() && !game->renderer->Screenshot(opt.shot)) status = 1;
    std::printf("devlaunch: %d steps, %d draw calls in the last frame\n", step,
                game->renderer->DrawCalls());
  } else {
    // A replay closes the window once its tally is confirmed.
    if (run.replaying())
      world.AddStepHook([&run] {
        if (run.Done()) rt::RequestQuit();
      });
    if (opt.effects >= 0) LayOutEffects(world);
    game->RunRealtime();
  }
  run.Finish(world);
  ShutdownGame(std::move(game));
  return status;
}
