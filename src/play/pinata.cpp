#include "play/pinata.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_piniata);
LEVEL_FIELD(Enemy_piniata, RopeLength);
RT_REGISTER_KIND(BrazilBalloon);
LEVEL_FIELD(BrazilBalloon, Type);
RT_REGISTER_KIND(LockedDoor);
RT_REGISTER_KIND(GoalEnemy);
LEVEL_FIELD(GoalEnemy, Direction);
