#pragma once
// The mechanical hazards: the three saws, the rolling rock and its two small
// halves, the pendulum with its blade, and the slab.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
// The small rocks and the blade, which other kinds make, draw nothing.
#include "levelmap/standin_marker.h"

STANDIN_KIND(Enemy_BigBuzzSaw, kEnemyMarker);

class Enemy_BigBuzzLR : public StandInKind<Enemy_BigBuzzLR, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzLR";
  double DirectionTargetSpeed = 2, DirectionX = 2;
};

class Enemy_BigBuzzUD : public StandInKind<Enemy_BigBuzzUD, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzUD";
  double DirectionTargetSpeed = 2, DirectionX = 2;
};

class Enemy_RollingRock : public StandInKind<Enemy_RollingRock, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_RollingRock";
  double NeverRegenerate = 0;
};

HIDDEN_STANDIN_KIND(Enemy_LIttleRollingRock);

class Enemy_Pendulum : public StandInKind<Enemy_Pendulum, kEnemyMarker> {
 public:
  static constexpr const char* kName = "Enemy_Pendulum";
  double Direction = 1, SwingSpeed = -3.5;
};

HIDDEN_STANDIN_KIND(Enemy_BigAxe);

STANDIN_KIND(Enemy_Slab, kEnemyMarker);
