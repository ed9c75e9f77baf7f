#pragma once
// The zombie generator, the zombies it raises and the stompable zombie
// walker. A generator keeps up to four zombies in fixed slots while the hero
// is near and refills a slot some while after its zombie is gone. Its
// zombies rise out of the ground, walk at the hero, queue behind each other,
// hurt on touch and burst under shots; a zombie left far behind sinks away.
// A generator of type 2 keeps one walker instead, which can be stomped and
// bursts after its lifetime.
#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "enemies/walkers.h"
#include "play/player.h"
#include "sprite_ids.h"

class Zombie_Gen : public rt::Kind<Zombie_Gen> {
 public:
  static constexpr const char* kName = "Zombie_Gen";
  void Create() override;
  void Step() override;

  double GenType = 0;     // 0, 1 or 2: which zombies it keeps, and where
  double PlayerDist = 0;  // gap from its box to (the hero's x, its own y)
  double Generated = 0;   // rises while the hero is in range; slots fill at 0 or more
  double Zombie0 = -1, Zombie1 = -1, Zombie2 = -1, Zombie3 = -1;  // ids; -1 empty

  static constexpr int kSlots = 4;
  // The slot's field; a number outside 0-3 reads slot 0.
  double& Slot(double number);
  // A zombie gone: its slot is empty. (Those that set Generated below 0 make
  // the refill wait until the hero spent that many steps in range.)
  void FreeSlot(double number);
};

// What a zombie keeps of the generator that raised it.
struct GeneratedBy {
  double ParentObj = -1;  // the generator's id
  double ZombieNumber = 0;
  Zombie_Gen* Parent() const;
};

class Zombie_type : public rt::Kind<Zombie_type>, public GeneratedBy {
 public:
  static constexpr const char* kName = "Zombie_type";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_type>& c) {
    c.With(&Zombie_type::OnZombie);
    c.With(&Zombie_type::OnPlayer);
    c.With(&Zombie_type::OnShot);
  }
  void OnZombie(Zombie_type& other);
  void OnPlayer(Player& hero);
  void OnShot(Weapon_Basic& shot);

  double RiseUp = -64;  // below -64 a start delay; -64 buried; rising to 0, walking
  double HitPoints = 5;
  double BlowUp = 0;
  double Speed = 0;        // px per step
  double TargetSpeed = 1;  // 1 or -1
  double Direction = 0;    // 0 right, 1 left
  double WalkFrame = 0;    // 0 to below 48
  double Flash = 0;        // the hit's white frames
  double PlayerDist = 0;   // gap from its box to (the hero's x, its own y)

 private:
  void Walk(const Player& hero);
};

class ZombieWalker : public GroundWalker<ZombieWalker>, public GeneratedBy {
 public:
  static constexpr const char* kName = "ZombieWalker";
  static constexpr WalkerRules kRules{.sprite = spr::Spr_ZombieWalker,
                                      .speed = 2,
                                      .y_adjust = 0,
                                      .anim_share = 6,
                                      .two_units_frame = true,
                                      .stomp = {.sound = Sfx::MouseDie, .shake = false},
                                      .ball = false,
                                      .spin_sign = 1,
                                      .spiral_dy = 16,
                                      .draw_dy = 4,
                                      .front_when_dead = true,
                                      .hit_points = 10};
  void Create() override;
  void Step() override;
  void OnShot(Weapon_Basic& shot);

  double Grav = 0;
  double TimeAlive = 0;  // counts up twice a step; the walker bursts past 1000

 protected:
  void Move() override;
  void Returned() override;
};
