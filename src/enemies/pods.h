#pragma once
// The pumpkin bird, the pod swarmers, the mushroom that bursts into them and
// the hopping pod.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
// The swarmers, which only a mushroom makes, draw nothing.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Zombie_Bird, kEnemyMarker);
STANDIN_KIND(Zombie_PodPop, kEnemyMarker);
STANDIN_KIND(Zombie_Mushy, kEnemyMarker);

HIDDEN_STANDIN_KIND(Zombie_PodSwarmer);
