#pragma once
// The exit vortex that ends a level, the hidden mini mollusk and the giant
// mollusk that opens an exit of its own.
//
// Stand-ins until the family lands: markers. Nothing makes the vortex yet
// (the level rules do, once they land).
#include "levelmap/standin_marker.h"

STANDIN_KIND(EXIT_LevelExit, 0x00C0FF);
STANDIN_KIND(Obj_MiniMollusk, kPickupMarker);
STANDIN_KIND(GIANTENDGAMEMOLLUSK, 0x00C0FF);
