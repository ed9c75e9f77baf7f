#include "game/game.h"

void InstallGame(rt::World& world) {
  rt::RoomDef boot;
  boot.name = "FrontEnd";
  world.AddRoom(boot);
}

const char* StartRoomName() { return "FrontEnd"; }
