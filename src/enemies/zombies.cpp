#include "enemies/zombies.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Zombie_Gen);
LEVEL_FIELD(Zombie_Gen, GenType);
RT_REGISTER_KIND(ZombieWalker);
