#pragma once
// The cave bat and the two swarmers (cave bat and wasp), the stealth enemies
// of the main level set.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

class Enemy_CaveBat : public StandInKind<Enemy_CaveBat, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_CaveBat";
  double XVel = 3, XTargetVel = 3;
};

STANDIN_KIND(Enemy_CaveBatSwarmer, kEnemyMarker);
STANDIN_KIND(Enemy_WaspSwarmer, kEnemyMarker);
