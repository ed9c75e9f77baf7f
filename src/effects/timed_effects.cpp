#include "effects/timed_effects.h"

RT_REGISTER_KIND(PX_SpiralLarge);
RT_REGISTER_KIND(PX_Bubble);
RT_REGISTER_KIND(PX_PlayerFireballDeath);
RT_REGISTER_KIND(Firework);
RT_REGISTER_KIND(ZapTo);
RT_REGISTER_KIND(Pinata_bit);
