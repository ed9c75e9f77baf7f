#include "enemies/bats.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_CaveBat);
LEVEL_FIELD(Enemy_CaveBat, XVel);
LEVEL_FIELD(Enemy_CaveBat, XTargetVel);
RT_REGISTER_KIND(Enemy_CaveBatSwarmer);
RT_REGISTER_KIND(Enemy_WaspSwarmer);
