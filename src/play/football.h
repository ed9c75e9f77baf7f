#pragma once
// The football: the ball of the football set, kicked, headed and bounced by
// the hero, launched by springs and turned by targets, balloons and the
// pinata. The level is won when it lies in the goal mouth.
//
// Stand-in until the family lands: a marker.
#include "levelmap/standin_marker.h"

STANDIN_KIND_FIELD(Obj_Football, kFootballMarker, BallInGoal, 0);
