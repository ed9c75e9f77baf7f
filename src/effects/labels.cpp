#include "effects/labels.h"

RT_REGISTER_KIND(FloatyPoints100);
RT_REGISTER_KIND(SuperStarburstStar);
RT_REGISTER_KIND(DirectionalParticle);
RT_REGISTER_KIND(FloatyBit);
RT_REGISTER_KIND(LensFlare);
