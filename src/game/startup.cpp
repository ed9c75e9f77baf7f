#include "game/startup.h"

#include <SDL.h>

#include "game/game.h"
#include "runtime/audio/audio.h"
#include "runtime/core/driver.h"
#include "runtime/files/files.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "sprite_ids.h"

std::unique_ptr<GameRuntime> StartGame(const StartupOptions& options) {
  // The sound device probe forks: do it before SDL starts any thread.
  if (options.sound) rt::AudioSystem::ProbeDefaultDevice();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    rt::Log(std::string("video: cannot start SDL: ") + SDL_GetError());
    return nullptr;
  }
  if (char* base = SDL_GetBasePath()) {
    rt::SetDataDir(std::string(base) + "data");
    SDL_free(base);
  }
  if (char* pref = SDL_GetPrefPath("Velmora", options.save_folder)) {
    rt::SetSaveDir(pref);
    SDL_free(pref);
  }
  if (options.log_file) rt::LogToFile(rt::SaveDir() + "/debug.log");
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
  rt::RegisterGameSprites();

  // The clocks, world and input come after the window, as the real clock
  // counts from its making.
  auto game = std::make_unique<GameRuntime>();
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
