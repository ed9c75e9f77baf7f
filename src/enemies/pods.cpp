#include "enemies/pods.h"

RT_REGISTER_KIND(Zombie_Bird);
RT_REGISTER_KIND(Zombie_PodPop);
RT_REGISTER_KIND(Zombie_Mushy);
RT_REGISTER_KIND(Zombie_PodSwarmer);
