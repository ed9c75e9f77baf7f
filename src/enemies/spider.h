#pragma once
// The spider on its thread, the burrowing worm head and the spike trap of
// the zombie world. The spider swings from an anchor, lets itself down and
// climbs back in a fixed cycle and kills at a touch; the waiting one drops
// its anchor when the hero passes under it. Four shots burst it; the ball
// swings it and three ball hits break it open with a key. The worm leaps out
// of the ground in arcs, tunnels about its start, throws fire bombs at a
// hero below it and trails five body segments that shots take off one by
// one. The spike trap kills at a touch and shoots its spikes up.
#include <array>

#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "play/football.h"
#include "play/pinata.h"
#include "play/player.h"

class Zombie_Spider : public rt::Kind<Zombie_Spider>, public RopeSwing {
 public:
  static constexpr const char* kName = "Zombie_Spider";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_Spider>& c) {
    c.With(&Zombie_Spider::OnPlayer);
    c.With(&Zombie_Spider::OnBall);
    c.With(&Zombie_Spider::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnBall(Obj_Football& ball);
  void OnShot(Weapon_Basic& shot);

  double AbsStartX = 0, AbsStartY = 0;  // where the drawn thread starts
  double SpiderMode = 0;                // 1: waits for the hero and drops its anchor first
  double DescendMode = 0;               // 0 resting, 1 letting down, 2 climbing, 3 pausing
  double DescendModeTimer = 0;          // place on the thread's curve, or the rest count
  double Grav = 0;                      // growth of the curve place a step going down
  double Grav2 = 0, Grav2Y = -100;      // the anchor drop: speed and progress
  double FrameCounter = 0;
  double Broken = 0;  // 1 once the ball broke it open: the ball passes through

 private:
  void Thread();
  void Burst();
};

class Zombie_WormHead : public rt::Kind<Zombie_WormHead> {
 public:
  static constexpr const char* kName = "Zombie_WormHead";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_WormHead>& c) {
    c.With(&Zombie_WormHead::OnPlayer);
    c.With(&Zombie_WormHead::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  // Where the head was in the last ten steps, newest first: the body
  // segments are drawn along it.
  struct Trail {
    double x = 0, y = 0, angle = 0, xscale = 0;
  };
  static constexpr int kTrail = 10;

  double StartX = 0, StartY = 0;
  double XMin = 0, XMax = 0;  // the stretch it roams
  double XSpeed = 4;          // px per step is a quarter of it (2.65 times it burrowing)
  double XSpeedMax = 4;
  double TargetXSpeed = -4;
  double Grav = -8;     // vertical speed, positive down
  double MoveMode = 0;  // 0 leaping, 1 burrowing, 2 about to leap again
  double LRMove = 0;    // the burrow count
  double HitPoints = 25, TailBits = 25;
  double HitFlash = 0;  // steps of blinking after a shot
  double RotAngle = 0;  // the head's drawn angle
  std::array<Trail, kTrail> History{};

 private:
  void ThrowBombs() const;
};

class Zombie_SpikeTrap : public rt::Kind<Zombie_SpikeTrap> {
 public:
  static constexpr const char* kName = "Zombie_SpikeTrap";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_SpikeTrap>& c) {
    c.With(&Zombie_SpikeTrap::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double SpikePosition = 32;  // px below the pad the spikes are drawn; 32 retracted
  double SpikeMode = 0;       // 0 retracted, 1 shooting up, 2 sinking back
};
