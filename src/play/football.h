#pragma once
// The football: the ball of the football set, kicked, headed and bounced by
// the hero, launched by the light-shaft spring and turned by targets,
// balloons, the pinata and some enemies (which write XVel and YVel in their
// own Collision with it). The level is won once it has entered the goal
// mouth: BallInGoal goes to 1 and stays there.
#include "play/player.h"
#include "play/springs.h"
#include "runtime/core/instance.h"

class GoalEnemy;  // play/pinata.h, which names the ball as its partner

class Obj_Football : public rt::Kind<Obj_Football> {
 public:
  static constexpr const char* kName = "Obj_Football";

  void Create() override;
  void Step() override;
  void Draw() override;

  // In this order within a step: the spring, the goal, the hero (listed in
  // football.cpp, where the goal mouth is a complete type).
  static void Collisions(rt::CollisionList<Obj_Football>& c);
  void OnSpring(SPRING_BOUNCY_LIGHTSHAFT& spring);
  void OnGoal(GoalEnemy& goal);
  void OnPlayer(Player& p);

  double XVel = 3, YVel = 0;
  // 1 when this step's horizontal or vertical probe met a cell; read by the
  // collisions of the same step.
  double xrebound = 0, yrebound = 0;
  double BallRotation = 0;  // drawn angle, degrees
  double HeaderDetect = 0;  // steps before the next header effect may show
  double HeaderBlobX = 0, HeaderBlobY = 0;
  double GlowFactor = 0;  // alpha of the resting glow
  double FrameCounter = 0;
  double BallInGoal = 0;

 private:
  void HeaderTest(const Player& p);
};

// Stores in reboundval the collision attribute of the cell under the pixel
// point (x first).
void FootballGetSamplesLower(double x, double y);
