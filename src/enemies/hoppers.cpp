#include "enemies/hoppers.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Enemy_JumpingCricket);
LEVEL_FIELD(Enemy_JumpingCricket, JumpDelay);
RT_REGISTER_KIND(Enemy_Vulture);
