#include "enemies/saws.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_BigBuzzSaw);
RT_REGISTER_KIND(Enemy_BigBuzzLR);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionTargetSpeed);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionX);
RT_REGISTER_KIND(Enemy_BigBuzzUD);
RT_REGISTER_KIND(Enemy_RollingRock);
LEVEL_FIELD(Enemy_RollingRock, NeverRegenerate);
RT_REGISTER_KIND(Enemy_LIttleRollingRock);
RT_REGISTER_KIND(Enemy_Pendulum);
LEVEL_FIELD(Enemy_Pendulum, Direction);
LEVEL_FIELD(Enemy_Pendulum, SwingSpeed);
RT_REGISTER_KIND(Enemy_BigAxe);
RT_REGISTER_KIND(Enemy_Slab);
