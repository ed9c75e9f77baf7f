#include "enemies/dragon.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Zombie_FireDraug);
LEVEL_FIELD(Zombie_FireDraug, Direction);
RT_REGISTER_KIND(Zombie_Flamez);
LEVEL_FIELD(Zombie_Flamez, Fangle);
