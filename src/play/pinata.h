#pragma once
// The pinata on its rope, the prize balloons, the locked door and the goal
// mouth of the football set. The level load places all four; the pinata and
// the balloons react to the ball, the door to a hero holding a key, and the
// goal mouth only makes its back column solid (the ball scores in its own
// collision with it).
#include "play/football.h"
#include "play/player.h"
#include "runtime/core/instance.h"

class Enemy_piniata : public rt::Kind<Enemy_piniata> {
 public:
  static constexpr const char* kName = "Enemy_piniata";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_piniata>& c) { c.With(&Enemy_piniata::OnBall); }
  void OnBall(Obj_Football& ball);

  double CenterX = 0, CenterY = 0;  // the rope's anchor
  double RopeLength = 100;
  double Angle = 0, DonkeyAngle = 0;  // degrees, positive swings right
  double SwingSpeed = 0;
  double Elastic = 1, ElasticSpeed = 0;  // the rope's spring: strength, phase
  double CenterMass = 0;                 // the body's offset from the anchor, px
  double Collidable = 0;                 // steps before the next hit counts
  double HitPoints = 3;
};

class BrazilBalloon : public rt::Kind<BrazilBalloon> {
 public:
  static constexpr const char* kName = "BrazilBalloon";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<BrazilBalloon>& c) { c.With(&BrazilBalloon::OnBall); }
  void OnBall(Obj_Football& ball);

  double Type = 0;  // the prize (0-9); -1 once popped
  double StartX = 0, StartY = 0;
  double FrameCounter = 0;
  double FlagType = 0;  // frame of the balloon's picture
  double Grav = 0;      // rising speed once popped

 private:
  bool LetterWaits() const;  // a letter balloon whose letter is not the next
};

class LockedDoor : public rt::Kind<LockedDoor> {
 public:
  static constexpr const char* kName = "LockedDoor";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<LockedDoor>& c) { c.With(&LockedDoor::OnPlayer); }
  void OnPlayer(Player& p);

  double DoorLocked = 1;
  double StartY = 0;
  double OffsetPosition = 0;  // px sunk so far
  double Grav = 0;
  double FrameCounter = 0;

 private:
  void SetCells(int code);
};

class GoalEnemy : public rt::Kind<GoalEnemy> {
 public:
  static constexpr const char* kName = "GoalEnemy";
  void Create() override;
  void Step() override;

  double Direction = 1;  // 1 opens to the left, -1 (mirrored) to the right
  double FrameCounter = 0;
};

// Writes the attribute code of the cell under a pixel point; a point outside
// the map changes nothing.
void SetAttrAtPoint(double x, double y, int code);
