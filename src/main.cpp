// The game's entry: builds the runtime with the real backends and enters the
// start room.
#include "game/game.h"
#include "game/startup.h"

int main(int, char**) {
  std::unique_ptr<GameRuntime> game = StartGame(StartupOptions{});
  if (!game) return 1;
  game->Begin(StartRoomName());
  game->RunRealtime();
  ShutdownGame(std::move(game));
  return 0;
}
