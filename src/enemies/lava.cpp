#include "enemies/lava.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_LavaSpout);
RT_REGISTER_KIND(Enemy_RedDrip);
RT_REGISTER_KIND(Enemy_FishHoriz);
RT_REGISTER_KIND(Enemy_JumpFish);
RT_REGISTER_KIND(Enemy_Fireball);
LEVEL_FIELD(Enemy_Fireball, XVel);
