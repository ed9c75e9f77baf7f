#pragma once
// The fire dragon of the zombie world with its body, the flame carrier and
// the flame jet.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

class Zombie_FireDraug : public StandInKind<Zombie_FireDraug, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Zombie_FireDraug";
  double Direction = 0;
};

class Zombie_Flamez : public StandInKind<Zombie_Flamez, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Zombie_Flamez";
  double Fangle = 0;
};
