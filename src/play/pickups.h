#pragma once
// The placed pickups: three gem colours, sixteen foods, the gold coin, the
// treasure chest, the plasma ball, the hourglass and the heart, over one
// pickup base.
//
// The base (Pickup<T>) carries what the kinds share: the hop and frame record
// made by CreatePickup and stepped by ProcessPickup, the burst in a star
// shower once the exit is open (BlowUpWithExit), and the take when the hero
// touches it: the guard, the effects, the kind's counter and sound from its
// data row (PickupRow), the kind's own hints and bonuses (OnTaken), then the
// pickup is gone. A pickup adds no score: the tally scores the counters.
#include "play/player.h"
#include "runtime/core/instance.h"
#include "runtime/video/sprite.h"
#include "state/global_state.h"

// The hop and frame record of a placed pickup.
struct PickupRecord {
  double FrameCount = 0;    // steps since creation
  double BounceCount = 0;   // hop phase 0-255
  double BounceGrav = 0;    // vertical speed of the current hop, down positive
  double BounceStartY = 0;  // rest height: the pickup is never left below it
  double BounceEnable = 0;  // 1: the pickup hops
};

// The record's start: a random hop phase, rest at the current y, scale 1.
void CreatePickup(rt::Instance& self, PickupRecord& p);
// One step: frame count, animation frame, hop phase and (when enabled) the hop.
void ProcessPickup(rt::Instance& self, PickupRecord& p);
// Once the exit is open (except on an exit-only level) the pickup bursts in a
// star shower and is gone, uncounted.
void BlowUpWithExit(rt::Instance& self);
// The take guard of the placed pickups: the hero is alive and has not entered
// the exit.
bool PickupTakeAllowed();

// What a take shows at the pickup.
enum class TakeEffects {
  Sparkle,            // star shower, starburst, flash
  SparkleWithPoints,  // the same with a rising 100 before the flash
  FlashOnly,
};

// One kind's sprite (its picture and collision box), its take (counter,
// sound, effects), and the scale its box has in the first step (before its
// first Draw).
struct PickupRow {
  rt::SpriteId sprite;
  double GlobalState::*counter;  // +1 per take; null for none
  int sound;
  TakeEffects effects;
  double create_scale;
  bool hops;
  bool bursts;  // bursts when the exit opens
};

// Runs the effects, the counter and the sound of a row at the pickup.
void TakePickup(rt::Instance& self, const PickupRow& row);

// Base of the placed pickup kinds. T provides its row (`static const
// PickupRow kRow`, defined beside its code); it may add OwnCreate, OwnStep
// (after the hop, before the burst test) and OnTaken (after the counter and
// the sound).
template <typename T>
class Pickup : public rt::Kind<T>, public PickupRecord {
 public:
  void Create() override {
    CreatePickup(*this, *this);
    this->sprite_index = T::kRow.sprite;
    this->image_xscale = this->image_yscale = T::kRow.create_scale;
    if (T::kRow.hops) BounceEnable = 1;
    OwnCreate();
  }
  void Step() override {
    ProcessPickup(*this, *this);
    OwnStep();
    if (T::kRow.bursts) BlowUpWithExit(*this);
  }
  static void Collisions(rt::CollisionList<T>& c) { c.template With<Player>(&Pickup::OnPlayer); }
  void OnPlayer(Player& player) {
    if (!PickupTakeAllowed()) return;
    TakePickup(*this, T::kRow);
    OnTaken(player);
    this->Destroy();
  }

 protected:
  virtual void OwnCreate() {}
  virtual void OwnStep() {}
  virtual void OnTaken(Player&) {}
};

// --- gems ---------------------------------------------------------------------

// What tells the gem colours apart.
struct GemColour {
  double GlobalState::*total;
  int hint_text;  // the second line of the three-left hint
};

// Draws a gem with its outline and its sparkle near the hero.
void DrawGem(rt::Instance& self, const PickupRecord& p);
// After a gem's count: the three-left hint on a gems level, the all-gems
// bonus on the levels of other goals.
void GemTaken(rt::Instance& self, const PickupRow& row, const GemColour& colour);

// A gem: hops, sparkles near the hero, posts its hint and bonus.
template <typename T>
class GemPickup : public Pickup<T> {
 public:
  void Draw() override { DrawGem(*this, *this); }

 protected:
  void OnTaken(Player&) override { GemTaken(*this, T::kRow, T::kColour); }
};

#define GEM_KIND(Name)                          \
  class Name : public GemPickup<Name> {         \
   public:                                      \
    static constexpr const char* kName = #Name; \
    static const PickupRow kRow;                \
    static const GemColour kColour;             \
  }

GEM_KIND(Obj_RedGem);
GEM_KIND(Obj_BlueGem);
GEM_KIND(Obj_GreenGem);

#undef GEM_KIND

// --- hourglass and heart ------------------------------------------------------

// More time; shown only under a cell with an attribute.
class Obj_Hourglass : public Pickup<Obj_Hourglass> {
 public:
  static constexpr const char* kName = "Obj_Hourglass";
  static const PickupRow kRow;
  void Draw() override;
  double ImgCount = 0;  // animation position 0 to below 6

 protected:
  void OwnStep() override;
  void OnTaken(Player&) override;
};

// Effects and a sound, nothing more.
class Obj_Heart : public Pickup<Obj_Heart> {
 public:
  static constexpr const char* kName = "Obj_Heart";
  static const PickupRow kRow;
  void Draw() override;
  double ImgCount = 0;

 protected:
  void OwnStep() override;
};

// --- food ---------------------------------------------------------------------

// How a food kind draws: its image at an outline scale in the outline colour,
// then at a smaller fill scale over it.
struct FoodLook {
  double outline_scale, fill_scale;
  uint32_t outline_colour;
};

// Draws a food kind as its look says.
void DrawFood(rt::Instance& self, const FoodLook& look);
// The starburst for the last food taken, until the level rules grant the
// food bonus (the plasma ball shows it too).
void FoodCompleteStarburst(double x, double y);

template <typename T>
class FoodPickup : public Pickup<T> {
 public:
  void Draw() override { DrawFood(*this, T::kLook); }

 protected:
  void OnTaken(Player&) override { FoodCompleteStarburst(this->x, this->y); }
};

#define FOOD_KIND(Name)                         \
  class Name : public FoodPickup<Name> {        \
   public:                                      \
    static constexpr const char* kName = #Name; \
    static const PickupRow kRow;                \
    static const FoodLook kLook;                \
  }

FOOD_KIND(Obj_Froot_Strawberry);
FOOD_KIND(Obj_Froot_Pineapple);
FOOD_KIND(Obj_Froot_Pear);
FOOD_KIND(Obj_Froot_Orange);
FOOD_KIND(Obj_Froot_Melon);
FOOD_KIND(Obj_Froot_Cherries);
FOOD_KIND(Obj_Froot_Bananas);
FOOD_KIND(Obj_Froot_Apple);
FOOD_KIND(Obj_Cake_Orange);
FOOD_KIND(Obj_Cake_Slice);
FOOD_KIND(Obj_Cake_CupCake);
FOOD_KIND(Obj_Cake_Donut);
FOOD_KIND(Obj_Cake_Cheesecake);
FOOD_KIND(Obj_Cake_Blueberry);
FOOD_KIND(Obj_Cake_Knickerbocker);
FOOD_KIND(Obj_Cake_Icecream);

#undef FOOD_KIND

// --- plasma ball, gold coin, chest ----------------------------------------------

// More time and a shake; never bursts.
class Obj_PlasmaBall : public Pickup<Obj_PlasmaBall> {
 public:
  static constexpr const char* kName = "Obj_PlasmaBall";
  static const PickupRow kRow;
  void Draw() override;
  double Rotator = 0;       // glow angle, +1 per step
  double CurrentFrame = 0;  // 0-7, +1 per drawn frame

 protected:
  void OwnStep() override;
  void OnTaken(Player&) override;
};

// Spins; drifts toward the hero of the coin-pulling skin; pays the all-coins
// bonus when the last one is taken.
class Obj_FloatyCoin : public Pickup<Obj_FloatyCoin> {
 public:
  static constexpr const char* kName = "Obj_FloatyCoin";
  static const PickupRow kRow;
  void Draw() override;
  double AnimFrame = 0;  // spin position 0 to below 6

 protected:
  void OwnCreate() override;
  void OwnStep() override;
  void OnTaken(Player&) override;
};

// Opens at the first touch, throws out blue coins, twinkles, fades and is
// gone 199 steps later. Drawn by the runtime (its frame and alpha).
class Obj_Chest : public rt::Kind<Obj_Chest> {
 public:
  static constexpr const char* kName = "Obj_Chest";
  void Create() override;
  void Step() override;
  static void Collisions(rt::CollisionList<Obj_Chest>& c) { c.With(&Obj_Chest::OnPlayer); }
  void OnPlayer(Player& player);
  double Touched = 0;  // 0 closed; then the steps since the touch, from 1
};
