#pragma once
// The fire enemies of the zombie world: the flying dragon head with its body
// of eight segments and its flame jet, the harmless carrier that bobs on the
// spot holding a flame jet, and the flame jet itself, which cycles from a
// pilot flame through a growing and a full jet to nothing and burns while it
// is long. Head and segments hurt at a touch; twenty shots burst the whole
// dragon from the tail up.
#include <array>

#include "enemies/enemy_base.h"
#include "enemies/shots.h"
#include "play/player.h"
#include "runtime/core/instance.h"

// The flame jet: carried (its owner writes its position and Fangle every
// step) or standing. Its box follows the drawn scale and angle.
class Zombie_Flamez : public rt::Kind<Zombie_Flamez> {
 public:
  static constexpr const char* kName = "Zombie_Flamez";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Zombie_Flamez>& c) { c.With(&Zombie_Flamez::OnPlayer); }
  void OnPlayer(Player& hero);

  double FlameSize = 0;  // place in the cycle: +3 a step, back to 0 past 500
  double Fangle = 0;     // drawing angle, degrees; 0 points the jet up
  double KillMe = 0;     // 1: removed at its next step
};

// What the dragon's head and segments share: the burst mark, the blink and
// the last step's sideways movement.
struct DragonPart {
  double BlowUp = 0;  // 1: bursts in its next step
  double Flicker = 0;
  double XVel = 0;
};

class Enemy_Kimono : public rt::Kind<Enemy_Kimono>, public DragonPart {
 public:
  static constexpr const char* kName = "Enemy_Kimono";
  static constexpr int kSegments = 8;
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_Kimono>& c) {
    c.With(&Enemy_Kimono::OnPlayer);
    c.With(&Enemy_Kimono::OnWeapon);
  }
  void OnPlayer(Player& hero);
  // A player shot's touch.
  void OnShot(ShotRecord& shot);
  void OnWeapon(Weapon_Basic& shot) { OnShot(shot); }

  double HitPoints = 20;
  double TargetX = 0, TargetY = 0;                   // the point it steers toward
  double HeadTo = 1;                                 // steps until it picks a new target
  double Speed = 1;                                  // px per step
  rt::InstanceId HeadFlame = -1;                     // its flame jet; -1 once ended
  std::array<rt::InstanceId, kSegments> Segments{};  // first segment to tail

 private:
  void EndFlame();
};

class Enemy_Kimono_Body : public rt::Kind<Enemy_Kimono_Body>, public DragonPart {
 public:
  static constexpr const char* kName = "Enemy_Kimono_Body";
  void Create() override;
  void Step() override;
  void Draw() override;
  static void Collisions(rt::CollisionList<Enemy_Kimono_Body>& c) {
    c.With(&Enemy_Kimono_Body::OnPlayer);
  }
  void OnPlayer(Player& hero);

  rt::InstanceId ParentObj = -1;  // the next part toward the head
  rt::InstanceId ChildObj = -1;   // the next segment toward the tail; -1 at the tail
  double BodyOrTail = 0;          // 1 for the tail
};

class Zombie_FireDraug : public rt::Kind<Zombie_FireDraug> {
 public:
  static constexpr const char* kName = "Zombie_FireDraug";
  void Create() override;
  void Step() override;
  void Draw() override;

  double Direction = 0;     // 0 faces right; 1 mirrored, its arm on the left
  double FrameCounter = 0;  // phase of its bob; runs only while active
  double active = 0;        // 1 once the hero has come near; never cleared
  double YStart = 0;
  rt::InstanceId FlameBox = -1;  // its flame

 private:
  Zombie_Flamez* Flame() const;
};

// The flame's look at a place in its cycle.
struct FlameLook {
  double xscale, yscale, alpha;
};
FlameLook FlameLookAt(double flame_size);
