// The game's entry: builds the runtime with the real backends and enters the
// start room.
//
//   velmora [--verbose]
//
// --verbose (or VELMORA_VERBOSE=1) shows every line of the debug log on the
// terminal; otherwise it shows warnings and errors only.
#include <cstdio>
#include <string_view>

#include "game/game.h"
#include "game/startup.h"

int main(int argc, char** argv) {
  StartupOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--verbose") {
      options.verbose = true;
    } else {
      std::fprintf(stderr, "usage: velmora [--verbose]\n");
      return a == "--help" || a == "-h" ? 0 : 2;
    }
  }
  std::unique_ptr<GameRuntime> game = StartGame(options);
  if (!game) return 1;
  game->Begin(StartRoomName());
  game->RunRealtime();
  ShutdownGame(std::move(game));
  return 0;
}
