#pragma once
// The pinata on its rope, the prize balloons, the locked door and the goal
// mouth of the football set. The level load places all four; the pinata and
// the balloons react to the ball, the door to a hero holding a key, and the
// goal mouth only makes its back column solid (the ball scores in its own
// collision with it).
#include "play/football.h"
#include "play/player.h"
#include "runtime/core/instance.h"
#include "runtime/video/renderer.h"

// A body hanging on a rope from an anchor (the pinata, the zombie world's
// spider): it swings like a pendulum pulled back to the middle, the rope
// bounces after a hit, and three ball hits break it open with a key.
struct RopeSwing {
  double CenterX = 0, CenterY = 0;  // the rope's anchor
  double RopeLength = 100;
  double Angle = 0, DonkeyAngle = 0;  // degrees, positive swings right
  double SwingSpeed = 0;
  double Elastic = 1, ElasticSpeed = 0;  // the rope's spring: strength, phase
  double CenterMass = 0;                 // the body's offset from the anchor, px
  double Collidable = 0;                 // steps before the next hit counts
  double HitPoints = 3;

  // One step of the swing: the body at the end of the (bouncing) rope, the
  // pull back toward the middle, the angle and the bounce fading.
  void Swing(rt::Instance& self);
  // A hit swings the body at kick (its sign the way), unless it already
  // hangs 5 px or more out that way; the rope bounces anew.
  void Push(double kick);
  // A ball hit: the bell and the ball sounds, the ball sent straight back at
  // 5 px per step and the body pushed the ball's way, 10 steps before the
  // next hit counts and a hit point less. At 0 it breaks open: two halves
  // fall away, a key drops from under the anchor and a firework bursts.
  // True when it broke.
  bool TakeBall(rt::Instance& self, Obj_Football& ball);
  // The picture's angle: the swing and the rope bounce's wobble.
  double WobbleAngle() const;
};

// A rope of dots from (x0, y0) toward (x1, y1), the first at its start and
// the last a dot short of its end.
void DrawRopeDots(double x0, double y0, double x1, double y1, int dots, double scale,
                  rt::Colour colour, double alpha);

class Enemy_piniata : public rt::Kind<Enemy_piniata>, public RopeSwing {
 public:
  static constexpr const char* kName = "Enemy_piniata";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_piniata>& c) { c.With(&Enemy_piniata::OnBall); }
  void OnBall(Obj_Football& ball);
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
