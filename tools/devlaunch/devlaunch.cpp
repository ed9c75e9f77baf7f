// Development launcher: starts the game window directly in MainGame.
//
//   velmora_devlaunch [--set football|main] [--level N] [--time S] [--room NAME]
//                     [--press KEY@STEP]... [--click X,Y@STEP]... [--mouse X,Y]
//                     [--display WxH] [--frames N --shot FILE]
//
// --time sets the seconds left once the level has started (to watch the
// hurry signal or the time-out without waiting).
// --room starts in another room of the room table (FrontEnd runs the whole
// front end from the title, NEW_MenuScreen opens the main menu).
// --press presses a key (escape, backspace, space, return, left, right, up,
// down) in the given step and lets it go in the next; --click does the same
// with the left mouse button at a window point; --mouse puts the pointer
// there from the start. They script the screens for --frames runs.
// --display gives the size the game reads as the display's (the front-end
// screens lay out for its shape).
// --frames runs that many steps on the virtual clock, writes the last frame
// to FILE and exits (for looking at a level without a display:
// SDL_VIDEODRIVER=offscreen). Without it the level runs in real time until
// the window is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/startup.h"
#include "levelmap/camera.h"
#include "levelmap/level_room.h"
#include "play/player.h"
#include "runtime/input/keys.h"
#include "runtime/os/platform.h"
#include "state/global_define.h"
#include "state/global_state.h"
#include "state/level_goals.h"
#include "state/room_names.h"

namespace {

struct ScriptedInput {
  int step = 0;
  int scancode = -1;  // a key, or -1 for the left mouse button
  int x = 0, y = 0;   // the click's window point
};

struct Options {
  bool football = true;
  int level = 1;
  int frames = 0;
  double time = -1;  // seconds left after the start; -1 keeps the level's own
  std::string shot;
  std::string room = Rooms::MainGame;
  std::vector<ScriptedInput> script;
  bool mouse = false;
  int mouse_x = 0, mouse_y = 0;
  int display_w = 0, display_h = 0;
};

int ScancodeOf(const std::string& name) {
  static const std::map<std::string, int> keys = {
      {"escape", rt::KeyEscape}, {"backspace", rt::KeyBackspace},
      {"space", rt::KeySpace},   {"return", rt::KeyReturn},
      {"left", rt::KeyLeft},     {"right", rt::KeyRight},
      {"up", rt::KeyUp},         {"down", rt::KeyDown}};
  const auto it = keys.find(name);
  return it == keys.end() ? -1 : it->second;
}

// "A@B" split at the last '@'.
bool SplitAt(const std::string& v, std::string& what, int& step) {
  const size_t at = v.rfind('@');
  if (at == std::string::npos) return false;
  what = v.substr(0, at);
  step = std::atoi(v.c_str() + at + 1);
  return step >= 0;
}

bool ParsePoint(const std::string& v, int& x, int& y) {
  return std::sscanf(v.c_str(), "%d,%d", &x, &y) == 2;
}

// Feeds the scripted presses of this step (and the releases of the last).
void FeedInput(GameRuntime& game, const Options& o, int step) {
  for (const ScriptedInput& in : o.script) {
    if (in.step != step && in.step + 1 != step) continue;
    const bool down = in.step == step;
    SDL_Event e{};
    if (in.scancode >= 0) {
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.scancode = static_cast<SDL_Scancode>(in.scancode);
    } else {
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = in.x;
      e.button.y = in.y;
    }
    game.input.HandleEvent(e);
  }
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
    } else if (a == "--room" && has_value) {
      o.room = argv[++i];
    } else if (a == "--press" && has_value) {
      ScriptedInput in;
      std::string key;
      if (!SplitAt(argv[++i], key, in.step) || (in.scancode = ScancodeOf(key)) < 0) return false;
      o.script.push_back(in);
    } else if (a == "--click" && has_value) {
      ScriptedInput in;
      std::string point;
      if (!SplitAt(argv[++i], point, in.step) || !ParsePoint(point, in.x, in.y)) return false;
      o.script.push_back(in);
    } else if (a == "--display" && has_value) {
      if (std::sscanf(argv[++i], "%dx%d", &o.display_w, &o.display_h) != 2 || o.display_w <= 0 ||
          o.display_h <= 0)
        return false;
    } else if (a == "--mouse" && has_value) {
      o.mouse = ParsePoint(argv[++i], o.mouse_x, o.mouse_y);
      if (!o.mouse) return false;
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
    std::fprintf(
        stderr,
        "usage: velmora_devlaunch [--set football|main] [--level N] [--time S] "
        "[--room NAME] [--press KEY@STEP]... [--click X,Y@STEP]... [--mouse X,Y] "
        "[--display WxH] [--frames N --shot FILE]\n  football levels 1-20, main levels 1-50\n");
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

  if (!world.FindRoom(opt.room)) {
    std::fprintf(stderr, "devlaunch: no room %s\n", opt.room.c_str());
    ShutdownGame(std::move(game));
    return 2;
  }
  if (opt.display_w > 0) rt::SetDisplay({opt.display_w, opt.display_h});
  if (opt.mouse) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = opt.mouse_x;
    e.motion.y = opt.mouse_y;
    game->input.HandleEvent(e);
  }
  game->Begin(opt.room);
  if (opt.time >= 0) G().LevelTimer = opt.time;
  // The player makes the camera target; a stand-in player does not, so the
  // launcher puts one on it to show the level around the start.
  if (!world.Exists<CameraTracker>())
    if (const Player* p = world.First<Player>()) world.Create<CameraTracker>(p->x, p->y);

  int status = 0;
  if (opt.frames > 0) {
    for (int i = 0; i < opt.frames; ++i) {
      game->Poll();
      FeedInput(*game, opt, i + 1);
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
