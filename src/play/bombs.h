#pragma once
// The cherry bombs of a bombs level: taken in sequence order on a fuse.
//
// Stand-in until the family lands: a marker that keeps its sequence number.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(Obj_CherryBomb, kPickupMarker, BombSequenceNumber, 0);
