#pragma once
// The goal doors: deadly gates that shrink as one class of pickups is taken
// and vanish when the last one is.
//
// Stand-ins until the family lands: markers.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Enemy_GodDoor_Gems, kDoorMarker);
STANDIN_KIND(Enemy_GodDoor_Treasure, kDoorMarker);
STANDIN_KIND(Enemy_GodDoor_Coins, kDoorMarker);
STANDIN_KIND(Enemy_GodDoor_Food, kDoorMarker);
