#include "play/goal_doors.h"

RT_REGISTER_KIND(Enemy_GodDoor_Gems);
RT_REGISTER_KIND(Enemy_GodDoor_Treasure);
RT_REGISTER_KIND(Enemy_GodDoor_Coins);
RT_REGISTER_KIND(Enemy_GodDoor_Food);
