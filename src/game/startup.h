#pragma once
// Start-up and shutdown of a game process with the real backends (SDL, the GL
// renderer, OpenAL, SDL input): shared by the game and the development
// launcher.
#include <memory>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/core/world.h"
#include "runtime/files/folder_lock.h"
#include "runtime/input/sdl_input.h"
#include "runtime/video/gl_renderer.h"

struct StartupOptions {
  const char* save_folder = "Velmora";  // the per-user folder under the maker's
  bool log_file = true;                 // the log also goes to debug.log there
  bool sound = true;                    // open the audio device
  bool vsync = true;
  bool virtual_clock = false;   // time advances only by steps (fixed-step runs)
  bool single_instance = true;  // refuse to start while another game holds the save folder
  bool verbose = false;         // every log line also to the terminal (as VELMORA_VERBOSE=1)
};

// The running game: its world installed, input wired into each step.
struct GameRuntime {
  rt::FolderLock save_lock;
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

// Sets the data folder (next to the executable) and the save folder, locks
// the save folder, opens the log, clears what interrupted saves left, checks
// the data, starts SDL, opens the window and the sound, registers the game data
// and installs the game into a fresh world. Null, with one error line on the
// terminal, when another game holds the save folder, the data folder or its
// fonts or sprites are missing, there is no display, or SDL or the window
// cannot start.
std::unique_ptr<GameRuntime> StartGame(const StartupOptions& options);

// What the game cannot start without, as data-folder names: every font file
// of the font table when none is there, the sprite atlas index, or its pages
// when none is there. Empty when the game can start (one missing or damaged
// file of a kind is played around).
std::vector<std::string> MissingGameData(const std::string& data_dir);

// F11, and Enter with Alt held: the keys that switch full screen.
bool IsFullScreenKey(const SDL_KeyboardEvent& key);

// Ends every instance, releases the window, SDL and the sound, closes the log.
void ShutdownGame(std::unique_ptr<GameRuntime> game);
