#include "play/platforms.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(MOVING_PLATFORM_Truck);
LEVEL_FIELD(MOVING_PLATFORM_Truck, DirectionTargetSpeed);
RT_REGISTER_KIND(MOVING_PLATFORM_LiftCog);
LEVEL_FIELD(MOVING_PLATFORM_LiftCog, DirectionTargetSpeed);
RT_REGISTER_KIND(MOVING_PLATFORM_Raft);
RT_REGISTER_KIND(MOVING_PLATFORM_CableCar);
