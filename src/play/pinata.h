#pragma once
// The pinata on its rope, the prize balloons, the locked door and the goal
// mouth of the football set.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(Enemy_piniata, kFootballMarker, RopeLength, 0);
STANDIN_KIND_FIELD(BrazilBalloon, kFootballMarker, Type, 0);
STANDIN_KIND(LockedDoor, kFootballMarker);
STANDIN_KIND_FIELD(GoalEnemy, kFootballMarker, Direction, 1);
