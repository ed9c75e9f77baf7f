#pragma once
// The football targets: the fixed boards, the man-shaped figures and the
// moving board. Each counts once in PlayerTargets on its first touch by the
// ball, with the same burst of effects; what it then does to the ball and
// to itself is the kind's own.
#include "play/football.h"
#include "runtime/core/instance.h"

// The hit every target shares: effects at the target and at the ball, one
// more in PlayerTargets, the hit sound.
void TargetHitEffects(const rt::Instance& target, const Obj_Football& ball);

class Enemy_FootyTarget : public rt::Kind<Enemy_FootyTarget> {
 public:
  static constexpr const char* kName = "Enemy_FootyTarget";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_FootyTarget>& c) {
    c.With(&Enemy_FootyTarget::OnBall);
  }
  void OnBall(Obj_Football& ball);

  double RenderAlpha = 1;  // 0.3 marks a board already hit
  double TargetType = 0;   // shape and rebound, 0-5, set by the load
};

class Enemy_ManTarget : public rt::Kind<Enemy_ManTarget> {
 public:
  static constexpr const char* kName = "Enemy_ManTarget";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_ManTarget>& c) {
    c.With(&Enemy_ManTarget::OnBall);
  }
  void OnBall(Obj_Football& ball);

  double ManColour = 0;       // frame of the figure, set by the load
  double TargetSize = 1;      // drawn height, 1 down to 0 as it falls
  double TargetSizeDrop = 0;  // 0 until hit, then the growing fall per step
  double RenderAlpha = 1;
};

class Enemy_MovingTarget : public rt::Kind<Enemy_MovingTarget> {
 public:
  static constexpr const char* kName = "Enemy_MovingTarget";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_MovingTarget>& c) {
    c.With(&Enemy_MovingTarget::OnBall);
  }
  void OnBall(Obj_Football& ball);

  double RenderAlpha = 1;
  double XSteps = 0, YSteps = 0;  // px of the current one-cell move still to go

 private:
  void ChooseMove(double probe_y);
};
