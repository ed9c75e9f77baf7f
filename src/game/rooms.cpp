// The room table: every room the game enters, its placed instances and its
// creation script.
#include "frontend/area_map.h"
#include "frontend/loading_screen.h"
#include "frontend/room_scripts.h"
#include "game/game.h"
#include "game/seams.h"
#include "levelmap/level_room.h"
#include "state/boot.h"
#include "state/room_names.h"

namespace {

rt::RoomDef Room(const char* name, std::function<void()> creation) {
  rt::RoomDef room;
  room.name = name;
  room.creation = std::move(creation);
  return room;
}

}  // namespace

void InstallGame(rt::World& world) {
  InstallSeams();

  rt::RoomDef boot = Room(Rooms::FrontEnd, BootLoader);
  boot.placed.push_back({Obj_FrontEnd::kName, 0, 0, nullptr});
  world.AddRoom(std::move(boot));

  world.AddRoom(Room(Rooms::NEW_wibRoom, NEWFRONTEND_WIBWIB));
  world.AddRoom(Room(Rooms::NEW_MenuScreen, FrontEnd_MainMenu_Create));
  world.AddRoom(Room(Rooms::NEW_MapScreen, FrontEnd_MapScreen_Create));
  world.AddRoom(Room(Rooms::NEW_CharacterSelect, FrontEnd_CharacterScreen_Create));
  world.AddRoom(Room(Rooms::NEW_EndGame, NEW_ENDGAMEWIB));

  rt::RoomDef loading = Room(Rooms::LevelLoad, nullptr);
  loading.placed.push_back({Obj_Loading::kName, 0, 0, nullptr});
  world.AddRoom(std::move(loading));

  // The boot pages' one-row area map: its controller stands in the room.
  rt::RoomDef area_map = Room(Rooms::MapScreen, nullptr);
  area_map.placed.push_back({obj_MAPSCREEN::kName, 0, 0, nullptr});
  world.AddRoom(std::move(area_map));

  // The level room: placed player and controller, CreateRoom as its script.
  world.AddRoom(MainGameRoom());
}

const char* StartRoomName() { return Rooms::FrontEnd; }
