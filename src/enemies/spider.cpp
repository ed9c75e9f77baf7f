#include "enemies/spider.h"

#include "levelmap/level_fields.h"

RT_REGISTER_KIND(Zombie_Spider);
LEVEL_FIELD(Zombie_Spider, SpiderMode);
LEVEL_FIELD(Zombie_Spider, Grav2);
LEVEL_FIELD(Zombie_Spider, DescendModeTimer);
RT_REGISTER_KIND(Zombie_SpikeTrap);
