#pragma once
// The pumpkin bird, the pod swarmers, the mushroom that bursts into them and
// the hopping pod of the zombie world. The bird sleeps until the hero comes
// near, then wanders on a leash from home and chases him unless he hides in
// an animated tile; after a sting it rests and comes home. The swarmers are
// its smaller, wakeful twins. The mushroom grows while the hero is near and
// bursts once into six swarmers. The pod hops along the floor, can be
// stomped like the walkers and pops after a lifetime, coming back each time.
#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "play/player.h"
#include "runtime/video/sprite.h"
#include "sprite_ids.h"

// What sets the bird and the swarmer apart.
struct FlyerRules {
  rt::SpriteId sprite;
  double wake;              // the hero's origin nearer its box than this wakes it
  bool sleeps_after_sting;  // it falls asleep at home after it hurt the hero
  double leash_speed;       // px a step back home from 1000 px away
  double chase_range;       // box to box
  bool cry;                 // the radar cry when it chases
  bool sparks_in_step;      // its sparks every step, else every drawn frame
  bool shot_wakes;          // a shot wakes it and it blinks
  double hit_points;
};

// The bird's and the swarmer's flight, sting and shot reaction.
template <typename T>
class Flyer : public rt::Kind<T>, public SwarmRecord {
 public:
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<T>& c) {
    c.template With<Player>(&T::OnPlayer);
    c.template With<Weapon_Basic>(&T::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  double HitPoints = T::kRules.hit_points;
  double BlowUp = 0;
  double Activated = 0;     // 0 asleep, 1 awake
  double FrameCounter = 0;  // steps awake

 protected:
  // A small spark that rises from about it and fades.
  void Spark() const;
};

class Zombie_Bird : public Flyer<Zombie_Bird> {
 public:
  static constexpr const char* kName = "Zombie_Bird";
  static constexpr FlyerRules kRules{.sprite = spr::Spr_ZombieBird,
                                     .wake = 250,
                                     .sleeps_after_sting = true,
                                     .leash_speed = 1.5,
                                     .chase_range = 300,
                                     .cry = true,
                                     .sparks_in_step = false,
                                     .shot_wakes = true,
                                     .hit_points = 3};
  void Draw() override;

  double Flicker = 0;  // drawn frames of blinking after a shot hit
};

class Zombie_PodSwarmer : public Flyer<Zombie_PodSwarmer> {
 public:
  static constexpr const char* kName = "Zombie_PodSwarmer";
  static constexpr FlyerRules kRules{.sprite = spr::Spr_PodSwarmer,
                                     .wake = 1000,
                                     .sleeps_after_sting = false,
                                     .leash_speed = 2.5,
                                     .chase_range = 400,
                                     .cry = false,
                                     .sparks_in_step = true,
                                     .shot_wakes = false,
                                     .hit_points = 1};
  void Draw() override;
};

class Zombie_Mushy : public rt::Kind<Zombie_Mushy> {
 public:
  static constexpr const char* kName = "Zombie_Mushy";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_Mushy>& c) { c.With(&Zombie_Mushy::OnShot); }
  void OnShot(Weapon_Basic& shot);

  double PlantSize = 1;    // grows to 9.5 while the hero is near
  double Kaboom = 0;       // 1 once it has burst
  double WiggleShake = 0;  // steps of shaking after a shot hit
};

class Zombie_PodPop : public rt::Kind<Zombie_PodPop>, public WalkerRecord {
 public:
  static constexpr const char* kName = "Zombie_PodPop";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_PodPop>& c) {
    c.With(&Zombie_PodPop::OnPlayer);
    c.With(&Zombie_PodPop::OnShot);
  }
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  double Grav = 0;
  double TimeAlive = 0;     // counts up twice a step; it pops past 1000
  double Counttastic = 0;   // the hop animation, 0 to 23
  double FrameCounter = 0;  // the squash's phase, radians

 private:
  void Hop();
};
