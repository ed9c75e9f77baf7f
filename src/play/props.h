#pragma once
// The checkpoint, the trunk and tube props and the hint arrows.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(TrunkFix, kPropMarker, FixFrame, 0);
STANDIN_KIND_FIELD(TubeFix, kPropMarker, FixFrame, 0);
STANDIN_KIND_FIELD(HelperArrow, kSignMarker, PointerAngle, 0);
STANDIN_KIND(Zombie_memorySpot, kDoorMarker);
