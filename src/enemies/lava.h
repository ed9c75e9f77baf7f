#pragma once
// The hazards of the level's liquids. The lava spout rises and sinks on a
// cycle and throws the hero up without hurting him; the red drip swells,
// falls, splashes and grows again, and hurts while it falls; the two fish
// swim to and fro and never touch the hero (the jumping one leaps at its
// turns and bounces the ball); the fireball arcs out of the lava on a fixed
// cycle and strikes the hero as a missile. None can be stomped.
#include "enemies/enemy_base.h"
#include "play/football.h"
#include "play/player.h"
#include "runtime/core/instance.h"

class Enemy_LavaSpout : public rt::Kind<Enemy_LavaSpout> {
 public:
  static constexpr const char* kName = "Enemy_LavaSpout";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_LavaSpout>& c) {
    c.With(&Enemy_LavaSpout::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double FrameTimer = 0;
  double StartX = 0, StartY = 0;
  double RiseTimer = 0;  // phase of the current cycle, radians
  double EndTimer = 0;   // length of the current cycle, radians of phase
};

class Enemy_RedDrip : public rt::Kind<Enemy_RedDrip> {
 public:
  static constexpr const char* kName = "Enemy_RedDrip";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_RedDrip>& c) { c.With(&Enemy_RedDrip::OnPlayer); }
  void OnPlayer(Player& hero);

  double StartX = 0, StartY = 0;
  double FrameTimer = 0;  // growth in frames; negative while it waits unseen
  double Grav = 0;        // fall speed, px per step
  double State = 0;       // 0 forming, 1 falling, 2 splashing
  double SplashDead = 0;  // steps of the splash

 private:
  // Back at its point, unseen, waiting a random while before it grows.
  void StartAgain();
};

// What both fish share: the swim to and fro between the cells where the
// level's code ahead changes, and the swimming frames.
template <typename T>
class Fish : public rt::Kind<T> {
 public:
  double FrameCounter = 0;
  double xspeed = 1;        // px per step
  double xtargetspeed = 1;  // the speed it eases toward

 protected:
  // The raw code under the fish and 32 px ahead of it, one way or the other.
  int CodeHere() const;
  bool CodeChangesAhead(double dir) const;
  void Ease();
  // Frames 0, 1, 2, 1, four steps each.
  void SwimFrame() { this->image_index = SwingFrame(FrameCounter, 4); }
};

class Enemy_FishHoriz : public Fish<Enemy_FishHoriz> {
 public:
  static constexpr const char* kName = "Enemy_FishHoriz";
  void Create() override;
  void Step() override;
  void Draw() override;
};

class Enemy_JumpFish : public Fish<Enemy_JumpFish> {
 public:
  static constexpr const char* kName = "Enemy_JumpFish";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_JumpFish>& c) { c.With(&Enemy_JumpFish::OnBall); }
  void OnBall(Obj_Football& ball);

  double Grav = 0;         // vertical speed, px per step, positive down
  double GravROC = 0;      // gravity of a leap; 0 while it swims
  double ybaseline = 0;    // its swimming height
  double madrotate = 0.9;  // degrees of spin a step in a leap
  double myangle = 0;      // its drawn angle
  double splashed = 0;

 private:
  void Leap(double angle);
};

class Enemy_Fireball : public rt::Kind<Enemy_Fireball> {
 public:
  static constexpr const char* kName = "Enemy_Fireball";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Enemy_Fireball>& c) {
    c.With(&Enemy_Fireball::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double FrameCounter = 0;        // steps since the launch; negative while a copy waits
  double Grav = -8;               // vertical speed, px per step, positive down
  double XVel = 0;                // sideways speed (the level sets it)
  double MaxTime = 200;           // steps of one flight
  double StartX = 0, StartY = 0;  // the launch point
  double StartGrav = -8;          // launch speed of every relaunch

 private:
  // A new fireball at the launch point, waiting 25 to 55 steps, with this
  // one's sideways speed and a first launch between -10 and -6.
  void RestartCopy() const;
  // The flash and the four fragments where it bursts.
  void Burst() const;
};
