#pragma once
// The spider on its thread, the burrowing worm head and the spike trap.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

class Zombie_Spider : public StandInKind<Zombie_Spider, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Zombie_Spider";
  double SpiderMode = 0, Grav2 = 0, DescendModeTimer = 0;
};

STANDIN_KIND(Zombie_SpikeTrap, kEnemyMarker);
