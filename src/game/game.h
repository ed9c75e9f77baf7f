#pragma once
// Start-up wiring: the room table and the seams between subsystems.
#include <functional>

#include "runtime/core/world.h"

// Adds every room of the game to the world and installs the hooks that let
// lower subsystems reach higher ones.
void InstallGame(rt::World& world);

// The room a run starts in.
const char* StartRoomName();

