#pragma once
// The zombie generator, the zombies it raises and the stompable zombie
// walker.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
// The walker, which only a generator makes, draws nothing.
#include "levelmap/standin_marker.h"

class Zombie_Gen : public StandInKind<Zombie_Gen, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Zombie_Gen";
  double GenType = 0;
};

HIDDEN_STANDIN_KIND(ZombieWalker);
