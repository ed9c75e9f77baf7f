#pragma once
// The football: the ball of the football set, kicked, headed and bounced by
// the hero, launched by springs and turned by targets, balloons and the
// pinata. The level is won when it lies in the goal mouth.
//
// Stand-in until the family lands: a marker.
#include "levelmap/standin_marker.h"

class Obj_Football : public StandInKind<Obj_Football, kFootballMarker> {
 public:
  static constexpr const char* kName = "Obj_Football";
  double BallInGoal = 0;
  double XVel = 3, YVel = 0;  // set by the enemies that turn the ball back
};
