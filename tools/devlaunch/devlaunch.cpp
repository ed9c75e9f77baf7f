// Development launcher: starts the game window directly in MainGame.
//
//   velmora_devlaunch [--set football|main] [--level N] [--frames N --shot FILE]
//
// --frames runs that many steps on the virtual clock, writes the last frame
// to FILE and exits (for looking at a level without a display:
// SDL_VIDEODRIVER=offscreen). Without it the level runs in real time until
// the window is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/game.h"
#include "levelmap/camera.h"
#include "levelmap/level_room.h"
#include "runtime/clock.h"
#include "runtime/core/driver.h"
#include "runtime/files/files.h"
#include "runtime/input/sdl_input.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/video/gl_renderer.h"
#include "sprite_ids.h"
#include "state/global_define.h"
#include "state/global_state.h"

namespace {

struct Options {
  bool football = true;
  int level = 1;
  int frames = 0;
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
                 "usage: velmora_devlaunch [--set football|main] [--level N] "
                 "[--frames N --shot FILE]\n  football levels 1-20, main levels 1-50\n");
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "devlaunch: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (char* base = SDL_GetBasePath()) {
    rt::SetDataDir(std::string(base) + "data");
    SDL_free(base);
  }
  if (char* pref = SDL_GetPrefPath("Velmora", "VelmoraDev")) {
    rt::SetSaveDir(pref);
    SDL_free(pref);
  }

  rt::GlOptions gl_options;
  gl_options.vsync = opt.frames == 0;
  std::unique_ptr<rt::GlRenderer> renderer = rt::GlRenderer::Create(gl_options);
  if (!renderer) return 1;
  rt::SetRenderer(renderer.get());
  rt::RegisterGameSprites();

  rt::RealClock real_clock;
  rt::VirtualClock virtual_clock;
  if (opt.frames > 0)
    rt::SetClock(&virtual_clock);
  else
    rt::SetClock(&real_clock);
  rt::Rng().Seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));

  rt::World world;
  rt::SetWorld(&world);
  InstallGame(world);
  // The start-up defaults the boot would give, then the chosen level.
  GlobalDefine();
  G().OXALUNE_DLC = opt.football ? 1 : 0;
  G().LevelToLoad = opt.level;

  rt::SdlInput input;
  world.AddStepHook([&input] { input.Publish(); });
  auto poll = [&input] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) return false;
      input.HandleEvent(e);
    }
    return true;
  };
  poll();
  input.Publish();
  world.StartRoom(kMainGameRoom);
  // The player makes the camera target; a stand-in player does not, so the
  // launcher puts one on it to show the level around the start.
  if (!world.Exists<CameraTracker>())
    if (const rt::Instance* p = world.First(rt::KindRegistry::Get().Find("Player")))
      world.Create<CameraTracker>(p->x, p->y);

  int status = 0;
  if (opt.frames > 0) {
    for (int i = 0; i < opt.frames; ++i) {
      poll();
      world.RunStep();
    }
    if (!opt.shot.empty() && !renderer->Screenshot(opt.shot)) status = 1;
    std::printf("devlaunch: %d steps, %d draw calls in the last frame\n", opt.frames,
                renderer->DrawCalls());
  } else {
    rt::RealtimeHooks hooks;
    hooks.poll = poll;
    hooks.present = [&renderer] { renderer->Present(); };
    hooks.now = [&real_clock] { return real_clock.Micros(); };
    hooks.sleep = [](int64_t us) { SDL_Delay(static_cast<Uint32>(us / 1000)); };
    rt::RunRealtime(world, hooks);
  }

  world.EndAllInstances();
  rt::SetWorld(nullptr);
  rt::SetRenderer(nullptr);
  renderer.reset();
  SDL_Quit();
  return status;
}
