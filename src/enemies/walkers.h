#pragma once
// The ground walkers: the mouse (the model), the walker, the green snake, the
// zombie ant and the zombie gnome. They patrol the floor, turn at their
// probes, hurt on contact, are stomped and come back at their start.
//
// Stand-ins until the family lands: markers that keep the fields the
// placement tables set, with their own start values. None moves or hurts.
#include "levelmap/standin_marker.h"

// Walkers keep copies of their facing and speeds to return to on respawn.
template <typename T>
class WalkerStandIn : public StandInKind<T, kEnemyMarker> {
 public:
  double Direction = 0, WalkSpeed = 1, TargetSpeed = 1;
  double StartDirection = 0, StartWalkSpeed = 1, StartTargetSpeed = 1, Start_XScale = 1;
  double StartX = 0, StartY = 0;

 protected:
  void StartWalker(double speed) {
    this->image_xscale = 1;
    Direction = 0;
    WalkSpeed = TargetSpeed = speed;
    Start_XScale = this->image_xscale;
    StartDirection = Direction;
    StartWalkSpeed = WalkSpeed;
    StartTargetSpeed = TargetSpeed;
    StartX = this->x;
    StartY = this->y;
    this->y += 1;
  }
};

#define WALKER_STANDIN(Name, Speed)                \
  class Name : public WalkerStandIn<Name> {        \
   public:                                         \
    static constexpr const char* kName = #Name;    \
    void Create() override { StartWalker(Speed); } \
  }

WALKER_STANDIN(Enemy_Mouse, 1);
WALKER_STANDIN(Enemy_GreenSnake, 0.5);
WALKER_STANDIN(Enemy_Walker, 1);
WALKER_STANDIN(Enemy_Zombint, 0.5);
WALKER_STANDIN(Enemy_ZombGnome, 0.5);

#undef WALKER_STANDIN
