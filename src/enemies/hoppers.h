#pragma once
// The jumping cricket and the vulture: stompable enemies that do not walk.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

class Enemy_JumpingCricket : public StandInKind<Enemy_JumpingCricket, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_JumpingCricket";
  double JumpDelay = 100;
};

STANDIN_KIND(Enemy_Vulture, kEnemyMarker);
