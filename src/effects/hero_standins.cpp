// Stand-ins for the effect spawners the hero calls; the effects subsystem
// replaces them. They keep their signatures and do nothing.
#include "effects/hero_standins.h"

void AddPuffDust(double, double) {}
void AddTwinkleEffect(double, double) {}
void AddWaterSplash(double, double) {}
void AddPlayerDeathEffect(double, double) {}
