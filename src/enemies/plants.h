#pragma once
// The spitting plant and its spit, the wriggler, the blob and its fire
// bombs.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
// The spit and the fire bombs, which other kinds make, draw nothing.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Zombie_SpitPlant, kEnemyMarker);

HIDDEN_STANDIN_KIND(Zombie_SpitPlantWeapon);

class Zombie_Wriggler : public StandInKind<Zombie_Wriggler, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Zombie_Wriggler";
  double UpSideDown = 0;
};

STANDIN_KIND(Zombie_Flabber, kEnemyMarker);

HIDDEN_STANDIN_KIND(Zombie_Cubebomb);
