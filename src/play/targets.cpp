#include "play/targets.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_FootyTarget);
LEVEL_FIELD(Enemy_FootyTarget, TargetType);
RT_REGISTER_KIND(Enemy_MovingTarget);
RT_REGISTER_KIND(Enemy_ManTarget);
LEVEL_FIELD(Enemy_ManTarget, ManColour);
