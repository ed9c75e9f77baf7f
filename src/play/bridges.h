#pragma once
// The collapsing and sneaky bridges and the timed platforms: still platforms
// that carry the hero only part of the time.
//
// Stand-ins until the family lands: markers.
#include "levelmap/standin_marker.h"

STANDIN_KIND(MOVING_PLATFORM_CollapseBridge, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_CollapseBridge_Short, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_PartialPlatform_0, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_PartialPlatform_1, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_PartialPlatform_2, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_PartialPlatform_3, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_SneakyBridge, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_SneakyBridge_Short, kPlatformMarker);
