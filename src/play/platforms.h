#pragma once
// The moving platforms and the carry protocol they share: the truck, the
// lift, the raft and the cable car.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(MOVING_PLATFORM_Truck, kPlatformMarker, DirectionTargetSpeed, 2);
STANDIN_KIND_FIELD(MOVING_PLATFORM_LiftCog, kPlatformMarker, DirectionTargetSpeed, 2);
STANDIN_KIND(MOVING_PLATFORM_Raft, kPlatformMarker);
STANDIN_KIND(MOVING_PLATFORM_CableCar, kPlatformMarker);
