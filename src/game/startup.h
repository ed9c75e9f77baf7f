#pragma once
// Start-up and shutdown of a game process with the real backends (SDL, the GL
// renderer, OpenAL, SDL input): shared by the game and the development
// launcher.
#include <memory>
#include <string>

#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/input/sdl_input.h"
#include "runtime/video/gl_renderer.h"

struct StartupOptions {
  const char* save_folder = "Velmora";  // the per-user folder under the maker's
  bool log_file = true;                 // the log also goes to debug.log there
  bool sound = true;                    // open the audio device
  bool vsync = true;
  bool virtual_clock = false;  // time advances only by steps (fixed-step runs)
};

// The running game: its world installed, input wired into each step.
struct GameRuntime {
  std::unique_ptr<rt::GlRenderer> renderer;
  rt::RealClock real_clock;
  rt::VirtualClock virtual_clock;
  rt::World world;
  rt::SdlInput input;
  bool sound = false;

  // Gathers the pending window events; false once the window is closed.
  bool Poll();
  // One poll so start-up sees the pads, then the first room.
  void Begin(const std::string& room);
  // Steps in real time until the window closes or the game quits.
  void RunRealtime();
};

// Starts SDL, sets the data folder (next to the executable) and the save
// folder, opens the window and the sound, registers the game data, installs the
// game into a fresh world. Null (with a log line) when SDL or the window
// cannot start.
std::unique_ptr<GameRuntime> StartGame(const StartupOptions& options);

// Ends every instance, releases the window, SDL and the sound, closes the log.
void ShutdownGame(std::unique_ptr<GameRuntime> game);
