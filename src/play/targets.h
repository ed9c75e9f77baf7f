#pragma once
// The football targets: the fixed boards, the man-shaped figures and the
// moving board, each counted once on its first touch by the ball.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(Enemy_FootyTarget, kFootballMarker, TargetType, 0);
STANDIN_KIND(Enemy_MovingTarget, kFootballMarker);
STANDIN_KIND_FIELD(Enemy_ManTarget, kFootballMarker, ManColour, 0);
