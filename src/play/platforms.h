#pragma once
// The moving platforms and the carry protocol they share: the truck, the
// lift, the raft and the cable car.
//
// A platform holds the hero up only through its carry check, run in its
// collision with the hero: the hero steps first (it is placed in the level
// room before the level load creates the platforms), so the check sees the
// hero after its own move and the platform after its move, and catches the
// hero afresh in every step while their boxes overlap.
#include "play/player.h"
#include "runtime/core/instance.h"

// The motion every MOVING_PLATFORM_ kind carries and hands to the hero.
struct PlatformRecord {
  double DirectionX = 0;  // px per step, handed to the carried hero
  double DirectionY = 0;
  double DirectionTargetSpeed = 2;  // the speed the motion eases toward; its sign the direction
  double BrakingTimer = 0;
  double AnimFrame = 0;  // wheel or cog phase
};

// The common Create: 2 px higher than placed, at rest, at the kind's scale.
void PlatformSetup(rt::Instance& self, PlatformRecord& p, double scale);
// Whether the carry check acts on the hero (the kind's own solidity aside).
bool CarryCatches(const rt::Instance& self, const PlatformRecord& p, const Player& hero);
// The catch, in two halves: the raft sinks between them.
void CatchHero(Player& hero);
void PlaceHero(const rt::Instance& self, const PlatformRecord& p, Player& hero);

// Base of the platform kinds: the record, the common Create and the carry
// check. A kind may add Solid() (when the check may act), WhileCaught() (between
// the catch and the placing of the hero) and Carried() (after the check acted).
template <typename T>
class MovingPlatform : public rt::Kind<T>, public PlatformRecord {
 public:
  static void Collisions(rt::CollisionList<T>& c) {
    c.template With<Player>(&MovingPlatform::OnPlayer);
  }
  void Create() override { PlatformSetup(*this, *this, T::kScale); }
  void OnPlayer(Player& hero) {
    T& self = static_cast<T&>(*this);
    if (!CarryCatches(*this, *this, hero) || !self.Solid()) return;
    CatchHero(hero);
    self.WhileCaught(hero);
    PlaceHero(*this, *this, hero);
    self.Carried(hero);
  }
  static constexpr double kScale = 1;
  bool Solid() const { return true; }
  void WhileCaught(Player&) {}
  void Carried(Player&) {}
};

// A wheeled platform shuttling along a horizontal track, with braking dust
// at each turn.
class MOVING_PLATFORM_Truck : public MovingPlatform<MOVING_PLATFORM_Truck> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_Truck";
  void Create() override;
  void Step() override;
};

// A lift shuttling along a vertical track.
class MOVING_PLATFORM_LiftCog : public MovingPlatform<MOVING_PLATFORM_LiftCog> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_LiftCog";
  static constexpr double kScale = 2;
  void Create() override;
  void Step() override;
};

// A raft that sets off right along its track when the hero first lands on it,
// sinks a little under the hero and waits at its start again while the hero
// is dead.
class MOVING_PLATFORM_Raft : public MovingPlatform<MOVING_PLATFORM_Raft> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_Raft";
  void Create() override;
  void Step() override;
  void WhileCaught(Player& hero);

  double StartX = 0, StartY = 0;
  double NeverLanded = 0;
};

// A car hanging under a chain of arrow cells four rows above it.
class MOVING_PLATFORM_CableCar : public MovingPlatform<MOVING_PLATFORM_CableCar> {
 public:
  static constexpr const char* kName = "MOVING_PLATFORM_CableCar";
  void Create() override;
  void Step() override;
  void Draw() override;
  void Carried(Player& hero);

  double XSteps = 0, YSteps = 0;  // px still to go in the current 32-px move
  double FrameCounter = 0;        // frame of the turning cogs, 0 to 5
};
