#include "enemies/plants.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Zombie_SpitPlant);
RT_REGISTER_KIND(Zombie_SpitPlantWeapon);
RT_REGISTER_KIND(Zombie_Wriggler);
LEVEL_FIELD(Zombie_Wriggler, UpSideDown);
RT_REGISTER_KIND(Zombie_Flabber);
RT_REGISTER_KIND(Zombie_Cubebomb);
