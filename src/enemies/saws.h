#pragma once
// The mechanical hazards of the main level set: three spinning saws (one
// fixed, two running along tracks of the attribute grid), the rolling rock
// that bounces through the level, splits into two small rocks after eight
// wall bounces and comes back at its spawn, the pendulum swinging its blade,
// and the slab that drops, winds back up and drops again. The saws, the
// blade, the slab and the rock kill at a touch; the small rocks hurt. A hero
// of the Drusset skin smashes rocks instead. None can be stomped, and the
// ball passes through them.
#include "enemies/enemy_base.h"
#include "play/player.h"
#include "runtime/core/instance.h"

// The saws' spin and lethal touch. Their box stays upright while the picture
// turns: the blade is round.
template <typename T>
class BuzzSaw : public rt::Kind<T> {
 public:
  void Create() override;
  void Step() override { Spin(); }
  static void Collisions(rt::CollisionList<T>& c) { c.template With<Player>(&T::OnPlayer); }
  void OnPlayer(Player&) { LethalTouch(); }

 protected:
  void Spin();
};

class Enemy_BigBuzzSaw : public BuzzSaw<Enemy_BigBuzzSaw> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzSaw";
};

// A saw on a track: it looks 128 px ahead along its axis and eases round
// where the track ends.
template <typename T>
class TrackSaw : public BuzzSaw<T> {
 public:
  void Step() override;

  double DirectionTargetSpeed = 2;  // its sign is the way it runs (+ right or down)
  double DirectionX = 2;            // speed along the track, px per step
};

class Enemy_BigBuzzLR : public TrackSaw<Enemy_BigBuzzLR> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzLR";
  static constexpr bool kVertical = false;
};

class Enemy_BigBuzzUD : public TrackSaw<Enemy_BigBuzzUD> {
 public:
  static constexpr const char* kName = "Enemy_BigBuzzUD";
  static constexpr bool kVertical = true;
};

// How a rock rolls: the boulder and the small rock differ only in size.
struct RollRules {
  double radius;       // the floor and wall probes reach this far from the middle
  double rest_dy;      // at rest y is a multiple of 32 plus this
  double dust_dx;      // the landing's two puffs this far either side
  double back_off;     // px moved back at a wall
  double speed;        // px per step
  double split_after;  // its end (the split or the burst) comes when Bounces passes this
};

// The rolling record and one step of it, shared by both rocks.
struct RockRecord {
  double Direction = 0;  // 0 rolling right, 1 rolling left
  double Grav = 0;       // vertical speed, px per step, positive down
  double Bounces = 0;    // wall bounces since it last split
};
// One rolling step: the floor, the fall, the wall and the roll. True when the
// last allowed wall bounce was passed.
bool RollStep(rt::Instance& self, RockRecord& r, const RollRules& rules);

class Enemy_RollingRock : public rt::Kind<Enemy_RollingRock>, public RockRecord {
 public:
  static constexpr const char* kName = "Enemy_RollingRock";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Enemy_RollingRock>& c) {
    c.With(&Enemy_RollingRock::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double StartX = 0, StartY = 0;  // the spawn, where it comes back
  double FrameCounter = 0;        // negative while it is out of play
  double NeverRegenerate = 0;     // 1: once out of play it never comes back

 private:
  // Two small rocks thrown out either side, the rock out of play for `steps`.
  void Split(double small_grav, double steps);
};

class Enemy_LIttleRollingRock : public rt::Kind<Enemy_LIttleRollingRock>, public RockRecord {
 public:
  static constexpr const char* kName = "Enemy_LIttleRollingRock";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Enemy_LIttleRollingRock>& c) {
    c.With(&Enemy_LIttleRollingRock::OnPlayer);
  }
  void OnPlayer(Player& hero);
};

// The blade on the pendulum's end; the pendulum places and turns it.
class Enemy_BigAxe : public rt::Kind<Enemy_BigAxe> {
 public:
  static constexpr const char* kName = "Enemy_BigAxe";
  void Create() override;
  static void Collisions(rt::CollisionList<Enemy_BigAxe>& c) { c.With(&Enemy_BigAxe::OnPlayer); }
  void OnPlayer(Player&) { LethalTouch(); }
};

class Enemy_Pendulum : public rt::Kind<Enemy_Pendulum> {
 public:
  static constexpr const char* kName = "Enemy_Pendulum";
  void Create() override;
  void Step() override;
  void Draw() override;

  double Direction = 1;      // the side the swing speeds toward: 1 positive, -1 negative, 0 none
  double SwingSpeed = -3.5;  // degrees per step
  double Angle = 0;          // degrees from the vertical; positive puts the blade right
  rt::InstanceId Pendulum = rt::kNoInstance;  // its blade
};

class Enemy_Slab : public rt::Kind<Enemy_Slab> {
 public:
  static constexpr const char* kName = "Enemy_Slab";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_Slab>& c) { c.With(&Enemy_Slab::OnPlayer); }
  void OnPlayer(Player&) { LethalTouch(); }

  double StartX = 0, StartY = 0;  // the top of its travel
  double Grav = 0;                // falling speed
  double Mode = 0;                // 0 falling, 1 rising, 2 waiting at the top
  double FrameCounter = 0;        // the wait's countdown
};
