// The room table: every room the game enters, its placed instances and its
// creation script.
#include "frontend/room_scripts.h"
#include "game/game.h"
#include "runtime/log.h"
#include "state/boot.h"
#include "state/runtime_settings.h"

// The level room as the level subsystem defines it (placed player and
// controller, CreateRoom as its script). Weak: until that subsystem is linked
// in, the room table builds a stand-in room of its own.
rt::RoomDef MainGameRoom() __attribute__((weak));
// The light-ray table builder of the level renderer, likewise optional.
void CreateGodRays() __attribute__((weak));

namespace {

rt::RoomDef Room(const char* name, std::function<void()> creation) {
  rt::RoomDef room;
  room.name = name;
  room.creation = std::move(creation);
  return room;
}

}  // namespace

bool LevelRoomInstalled() { return &MainGameRoom != nullptr; }

std::function<void()>& MainGameCreateRoom() {
  static std::function<void()> create_room = [] { rt::Log("MainGame: no level set-up installed"); };
  return create_room;
}

void InstallGame(rt::World& world) {
  // Seams start-up calls into higher subsystems.
  if (&CreateGodRays != nullptr) Seams().CreateGodRays = CreateGodRays;

  rt::RoomDef boot = Room("FrontEnd", BootLoader);
  boot.placed.push_back({Obj_FrontEnd::kName, 0, 0, nullptr});
  world.AddRoom(std::move(boot));

  world.AddRoom(Room("NEW_wibRoom", NEWFRONTEND_WIBWIB));
  world.AddRoom(Room("NEW_MenuScreen", FrontEnd_MainMenu_Create));
  world.AddRoom(Room("NEW_MapScreen", FrontEnd_MapScreen_Create));
  world.AddRoom(Room("NEW_CharacterSelect", FrontEnd_CharacterScreen_Create));
  world.AddRoom(Room("NEW_EndGame", NEW_ENDGAMEWIB));

  rt::RoomDef loading = Room("LevelLoad", nullptr);
  loading.placed.push_back({"Obj_Loading", 0, 0, nullptr});
  world.AddRoom(std::move(loading));

  if (LevelRoomInstalled()) {
    world.AddRoom(MainGameRoom());
  } else {
    rt::RoomDef level = Room("MainGame", [] {
      if (MainGameCreateRoom()) MainGameCreateRoom()();
    });
    level.width = 16384;  // 512 x 128 cells of 32 pixels
    level.height = 4096;
    world.AddRoom(std::move(level));
  }
}

const char* StartRoomName() { return "FrontEnd"; }
