#pragma once
// The level room MainGame: 16384 x 4096 pixels, holding the player and the
// level controller, with CreateRoom as its creation script.
#include "runtime/core/room.h"
#include "state/room_names.h"

// The per-level reset, the level load and the level's start-up objects.
void CreateRoom();

// The room's definition for the room table: the player and the controller
// placed, CreateRoom as its creation script.
rt::RoomDef MainGameRoom();
