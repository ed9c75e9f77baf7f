#pragma once
// The spitting plant and its spit, the wriggler, the blob and its fire bombs
// of the zombie world. The plant rises out of the ground when the hero comes
// near and spits at him in a fixed rhythm; the wriggler grows out of the
// floor (or down from a ceiling), hurts on touch and pulls back when shot;
// the blob stretches and throws a fan of fire bombs every 256 steps. The
// spit and the bombs strike the hero as missiles and burst on him.
#include <span>

#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "play/player.h"

class Zombie_SpitPlant : public rt::Kind<Zombie_SpitPlant> {
 public:
  static constexpr const char* kName = "Zombie_SpitPlant";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_SpitPlant>& c) {
    c.With(&Zombie_SpitPlant::OnShot);
  }
  void OnShot(Weapon_Basic& shot);

  // The plant's modes.
  enum : int { Buried, Rising, Waiting, WindingUp, Spitting, Recovering, Sinking };

  double FrameCounter = 0;  // steps; back to 1 at the end of each spit cycle
  double PlantMode = Buried;
  double RiseFrame = 0;   // 0 to 5, how far it has risen
  double inrange = 1000;  // box gap to the hero
  double HitPoints = 10;
  double BlowUp = 0;
  double Flicker = 0;  // drawn frames of blinking after a shot hit

 private:
  void Spit() const;
};

// The plant's spit: a straight missile that bursts on solid cells.
class Zombie_SpitPlantWeapon : public rt::Kind<Zombie_SpitPlantWeapon>, public ShotRecord {
 public:
  static constexpr const char* kName = "Zombie_SpitPlantWeapon";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_SpitPlantWeapon>& c) {
    c.With(&Zombie_SpitPlantWeapon::OnPlayer);
  }
  void OnPlayer(Player& hero);
};

class Zombie_Wriggler : public rt::Kind<Zombie_Wriggler> {
 public:
  static constexpr const char* kName = "Zombie_Wriggler";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_Wriggler>& c) {
    c.With(&Zombie_Wriggler::OnPlayer);
    c.With(&Zombie_Wriggler::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  double FrameCounter = 0;  // the wriggle's phase
  double StartSize = -100;  // below 0 hidden, 0 to 30 growing, 30 full
  double Retract = 0;       // 1 while it pulls back
  double UpSideDown = 0;    // 1 hanging from a ceiling
};

class Zombie_Flabber : public rt::Kind<Zombie_Flabber> {
 public:
  static constexpr const char* kName = "Zombie_Flabber";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Zombie_Flabber>& c) {
    c.With(&Zombie_Flabber::OnPlayer);
    c.With(&Zombie_Flabber::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  double FrameCounter = 0;  // the throw clock; a shot sets it to -16
  double HitPoints = 10;
};

// A fire bomb: it flies along its angle under gravity and bursts on floors
// and on the hero.
class Zombie_Cubebomb : public rt::Kind<Zombie_Cubebomb> {
 public:
  static constexpr const char* kName = "Zombie_Cubebomb";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_Cubebomb>& c) {
    c.With(&Zombie_Cubebomb::OnPlayer);
  }
  void OnPlayer(Player& hero);

  double FrameCounter = 0;
  double Fangle = 0;  // degrees: 0 straight up, positive tilts right
  double Grav = -8;   // vertical speed, positive down
  double XVel = 0;    // its sideways move in the last step
};

// One fire bomb of a fan: where it starts, sideways from the thrower's
// point, and its angle off straight up.
struct BombThrow {
  double dx, fangle;
};
// The blob's and the worm's throws: a bomb for each row from (x, y).
void ThrowBombs(double x, double y, std::span<const BombThrow> fan);
