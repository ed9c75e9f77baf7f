#pragma once
// The jumping cricket and the vulture: stompable enemies that do not walk.
// The cricket sits on the floor and leaps straight up on a timer; the
// vulture flies a fixed loop around its home and always faces the hero. Both
// hurt on contact, are stomped by a falling hero and come back; the ball
// makes a resting cricket leap and removes a vulture for good.
#include "enemies/enemy_base.h"
#include "play/football.h"
#include "play/player.h"

class Enemy_JumpingCricket : public rt::Kind<Enemy_JumpingCricket>, public StompState {
 public:
  static constexpr const char* kName = "Enemy_JumpingCricket";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_JumpingCricket>& c) {
    c.With(&Enemy_JumpingCricket::OnPlayer);
    c.With(&Enemy_JumpingCricket::OnBall);
  }
  void OnPlayer(Player& hero);
  void OnBall(Obj_Football& ball);

  double Grav = 0;         // vertical speed, px per step, positive down
  double JumpDelay = 100;  // steps until the next leap; negative in the air
};

class Enemy_Vulture : public rt::Kind<Enemy_Vulture>, public StompState {
 public:
  static constexpr const char* kName = "Enemy_Vulture";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Enemy_Vulture>& c) {
    c.With(&Enemy_Vulture::OnPlayer);
    c.With(&Enemy_Vulture::OnBall);
  }
  void OnPlayer(Player& hero);
  void OnBall(Obj_Football& ball);

  // Phase of the flight path, one a step in flight. The path is centred on
  // (StartX, StartY), which a stomp moves to the stomp point; DeadTimer
  // counts down the steps to its return.
  double Framecount = 0;

 private:
  void Fly();
  void Fall();
};
