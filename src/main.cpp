// The game's entry: builds the runtime with the real backends and enters the
// start room.
#include <SDL.h>

#include <memory>
#include <string>

#include "game/game.h"
#include "runtime/audio/audio.h"
#include "runtime/clock.h"
#include "runtime/core/driver.h"
#include "runtime/files/files.h"
#include "runtime/input/sdl_input.h"
#include "runtime/log.h"
#include "runtime/os/platform.h"
#include "runtime/random.h"
#include "runtime/video/gl_renderer.h"
#include "sprite_ids.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    rt::Log(std::string("video: cannot start SDL: ") + SDL_GetError());
    return 1;
  }
  if (char* base = SDL_GetBasePath()) {
    rt::SetDataDir(std::string(base) + "data");
    SDL_free(base);
  }
  if (char* pref = SDL_GetPrefPath("Velmora", "Velmora")) {
    rt::SetSaveDir(pref);
    SDL_free(pref);
  }
  rt::LogToFile(rt::SaveDir() + "/debug.log");
  // Sound: the default device, or the null device when there is none.
  rt::Audio().OpenDevice();
  rt::Audio().SetSoundDir(rt::DataDir() + "/sound");

  std::unique_ptr<rt::GlRenderer> renderer = rt::GlRenderer::Create(rt::GlOptions{});
  if (!renderer) return 1;
  rt::SetRenderer(renderer.get());
  rt::RegisterGameSprites();

  rt::RealClock clock;
  rt::SetClock(&clock);
  rt::Rng().Seed(static_cast<uint64_t>(SDL_GetPerformanceCounter()));

  rt::World world;
  rt::SetWorld(&world);
  InstallGame(world);

  // Input: events are gathered as they come and published at each step's
  // start. One poll before the first room lets start-up see the pads.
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
  world.StartRoom(StartRoomName());

  rt::RealtimeHooks hooks;
  hooks.poll = poll;
  hooks.present = [&renderer] { renderer->Present(); };
  hooks.now = [&clock] { return clock.Micros(); };
  hooks.sleep = [](int64_t us) { SDL_Delay(static_cast<Uint32>(us / 1000)); };
  rt::RunRealtime(world, hooks);

  world.EndAllInstances();
  rt::SetWorld(nullptr);
  rt::SetRenderer(nullptr);
  renderer.reset();
  SDL_Quit();
  rt::Audio().Close();
  rt::LogCloseFile();
  return 0;
}
