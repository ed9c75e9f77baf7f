#pragma once
// The two springs and the invisible platform.
//
// Stand-ins until the family lands: markers.
#include "levelmap/standin_marker.h"

STANDIN_KIND(SPRING_BOUNCY, kPlatformMarker);
STANDIN_KIND(SPRING_BOUNCY_LIGHTSHAFT, kPlatformMarker);
STANDIN_KIND(MagicInvisiblePlatform, kPlatformMarker);
