#pragma once
// The hazards of the level's liquids: the lava spout, the red drip, the two
// fish and the fireball.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Enemy_LavaSpout, kEnemyMarker);

class Enemy_RedDrip : public StandInKind<Enemy_RedDrip, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_RedDrip";
  void Create() override { y -= 16; }
};

STANDIN_KIND(Enemy_FishHoriz, kEnemyMarker);
STANDIN_KIND(Enemy_JumpFish, kEnemyMarker);

class Enemy_Fireball : public StandInKind<Enemy_Fireball, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_Fireball";
  double XVel = 0, Grav = -8;
};
