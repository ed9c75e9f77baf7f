#include "play/props.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(TrunkFix);
LEVEL_FIELD(TrunkFix, FixFrame);
RT_REGISTER_KIND(TubeFix);
LEVEL_FIELD(TubeFix, FixFrame);
RT_REGISTER_KIND(HelperArrow);
LEVEL_FIELD(HelperArrow, PointerAngle);
RT_REGISTER_KIND(Zombie_memorySpot);
