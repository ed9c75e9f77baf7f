#include "enemies/saws.h"

#include <algorithm>
#include <cmath>

#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/attr_codes.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/device_math.h"
#include "state/global_state.h"
#include "state/services.h"

namespace {

bool IsFloor(int attr) { return attr == AttrSolid || attr == AttrPlatform; }

}  // namespace

// --- the saws ------------------------------------------------------------------

namespace {
constexpr double kSawSpin = -17.11;    // degrees a step, clockwise
constexpr double kTrackProbe = 128;    // px ahead along the track
constexpr double kTrackProbeLift = 5;  // the sideways saw reads the row just above its middle
constexpr double kTrackEase = 0.025;   // a reversal from 2 to -2 takes 160 steps
}  // namespace

template <typename T>
void BuzzSaw<T>::Create() {
  this->sprite_index = spr::Spr_BuzzSaw;
  this->depth = kLivingEnemyDepth;
  this->box_turns = false;
}

template <typename T>
void BuzzSaw<T>::Spin() {
  this->image_angle += kSawSpin;
}

template <typename T>
void TrackSaw<T>::Step() {
  // The probe looks only ahead: where it leaves the track the saw eases
  // round, running on 79 px before it comes back.
  const double ahead = rt::Lt(DirectionTargetSpeed, 0) ? -kTrackProbe : kTrackProbe;
  const int attr = T::kVertical
                       ? GetAttribAtTile(this->y + ahead, this->x, AttrQueryRaw)
                       : GetAttribAtTile(this->y - kTrackProbeLift, this->x + ahead, AttrQueryRaw);
  if (attr != (T::kVertical ? AttrTrackV : AttrTrackH))
    DirectionTargetSpeed = -DirectionTargetSpeed;
  rt::EaseToward(DirectionX, DirectionTargetSpeed, kTrackEase);
  (T::kVertical ? this->y : this->x) += DirectionX;
  this->Spin();
}

template class BuzzSaw<Enemy_BigBuzzSaw>;
RT_REGISTER_KIND(Enemy_BigBuzzSaw);

template class BuzzSaw<Enemy_BigBuzzLR>;
template class TrackSaw<Enemy_BigBuzzLR>;
RT_REGISTER_KIND(Enemy_BigBuzzLR);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionTargetSpeed);
LEVEL_FIELD(Enemy_BigBuzzLR, DirectionX);

template class BuzzSaw<Enemy_BigBuzzUD>;
template class TrackSaw<Enemy_BigBuzzUD>;
RT_REGISTER_KIND(Enemy_BigBuzzUD);

// --- the rocks -----------------------------------------------------------------

namespace {

constexpr double kRockGrav = 0.4;  // no cap on the fall
constexpr double kDustFall = 2;    // a landing faster than this raises dust
constexpr double kBounceKeep = 3;  // a bounce keeps a third of the speed
constexpr double kRestRise = -2;   // a bounce slower than this ends at rest
constexpr double kRollSpin = 4;    // degrees a step, clockwise rolling right

constexpr RollRules kBoulder{
    .radius = 32, .rest_dy = 0, .dust_dx = 16, .back_off = 2, .speed = 2, .split_after = 7};
// Half the boulder: drawn and colliding at half scale.
constexpr RollRules kSmallRock{
    .radius = 16, .rest_dy = 16, .dust_dx = 8, .back_off = 1, .speed = 1, .split_after = 2};
constexpr double kSmallScale = 0.5;

constexpr double kParkX = 0, kParkY = 16384;  // out of play, far below the level
constexpr double kSplitY = 16416;
constexpr double kSplitSteps = 1000;
constexpr double kSmashSteps = 200;
constexpr double kSmashThrow = -5;  // the small rocks of a smash fly up
constexpr double kSpiralAt = -40;   // FrameCounter at which the spiral marks the spawn
constexpr double kHalfApart = 16;   // the small rocks start this far either side
constexpr double kSmashGlow = 40, kSmallSmashGlow = 20;
constexpr double kSmallRockDamage = 10;

double Way(const RockRecord& r) { return rt::Eq(r.Direction, 0) ? 1 : -1; }

}  // namespace

bool RollStep(rt::Instance& self, RockRecord& r, const RollRules& rules) {
  if (!IsFloor(GetAttribAtTile(self.y + rules.radius, self.x, AttrQueryRaw))) {
    r.Grav += kRockGrav;
  } else {
    if (rt::Gt(r.Grav, kDustFall)) {
      AddPuffDust(self.x - rules.dust_dx, self.y + rules.radius);
      AddPuffDust(self.x + rules.dust_dx, self.y + rules.radius);
    }
    r.Grav = -r.Grav / kBounceKeep;
    const double rest = static_cast<double>(rt::Whole(self.y / 32)) * 32 + rules.rest_dy;
    if (rt::Gt(r.Grav, kRestRise)) {
      r.Grav = 0;
      self.y = rest;
    } else {
      self.y = rest - 1;
      PlaySFXOnlyOnscreen(self.x, self.y, Sfx::BoulderHit);
    }
  }
  self.y += r.Grav;

  if (IsFloor(GetAttribAtTile(self.y, self.x + Way(r) * rules.radius, AttrQueryRaw))) {
    self.x -= Way(r) * rules.back_off;
    r.Direction = rt::Eq(r.Direction, 0) ? 1 : 0;
    r.Bounces += 1;
    PlaySFXOnlyOnscreen(self.x, self.y, Sfx::BoulderHit);
  }
  if (rt::Gt(r.Bounces, rules.split_after)) return true;

  self.x += Way(r) * rules.speed;
  self.image_angle -= Way(r) * kRollSpin;
  return false;
}

void Enemy_RollingRock::Create() {
  sprite_index = spr::Spr_RollingRock;
  depth = kLivingEnemyDepth;
  box_turns = false;  // round: its box stays upright as it rolls
  StartX = x;
  StartY = y;
}

void Enemy_RollingRock::Split(double small_grav, double steps) {
  auto* left = rt::W().Create<Enemy_LIttleRollingRock>(x - kHalfApart, y);
  left->Direction = 1;
  left->Grav = small_grav;
  auto* right = rt::W().Create<Enemy_LIttleRollingRock>(x + kHalfApart, y);
  right->Direction = 0;
  right->Grav = small_grav;
  Bounces = 0;
  x = StartX;
  y = kSplitY;
  FrameCounter = -steps;
}

void Enemy_RollingRock::Step() {
  // A rock that must not come back stays parked for good: its counter would
  // otherwise reach 0 and set it rolling below the level.
  const bool parked_for_good = rt::Lt(FrameCounter, 0) && rt::Eq(NeverRegenerate, 1);
  if (!parked_for_good) FrameCounter += 1;
  if (rt::Lt(FrameCounter, 0)) {
    x = kParkX;
    y = kParkY;
    if (parked_for_good) return;
    if (rt::Eq(FrameCounter, kSpiralAt)) rt::W().Create<PX_SpiralLarge>(StartX, StartY);
    if (rt::Eq(FrameCounter, -1)) {
      // Back at the spawn: it shows and kills from this step, rolls from the next.
      x = StartX;
      y = StartY;
    }
    return;
  }
  if (RollStep(*this, *this, kBoulder)) {
    AddStarburstEffect(x, y);
    AddFlash(x, y);
    Split(0, kSplitSteps);
  }
}

void Enemy_RollingRock::OnPlayer(Player& hero) {
  if (!rt::Eq(G().PlayerSkin, SkinDrusset)) {
    LethalTouch();
    return;
  }
  // The Drusset skin bursts it and it comes back sooner.
  AddBigBoom(x, y);
  Split(kSmashThrow, kSmashSteps);
  hero.SpecialThing = kSmashGlow;
  SteamAwardAchievement(AchDrusset);
}

RT_REGISTER_KIND(Enemy_RollingRock);
LEVEL_FIELD(Enemy_RollingRock, NeverRegenerate);

void Enemy_LIttleRollingRock::Create() {
  sprite_index = spr::Spr_RollingRock;
  depth = kLivingEnemyDepth;
  box_turns = false;
  image_xscale = image_yscale = kSmallScale;
}

void Enemy_LIttleRollingRock::Step() {
  if (!RollStep(*this, *this, kSmallRock)) return;
  AddStarburstEffect(x, y);
  AddFlash(x, y);
  Destroy();
}

void Enemy_LIttleRollingRock::OnPlayer(Player& hero) {
  if (!HeroVulnerable(hero)) return;
  if (rt::Eq(G().PlayerSkin, SkinDrusset)) {
    hero.SpecialThing = kSmallSmashGlow;
    AddBigBoom(x, y);
    AddStarburstEffectQuick(x, y - 32);
  } else {
    ContactDamage(*this, hero, {.damage = kSmallRockDamage});
  }
  AddFlash(x, y);
  Destroy();
}

RT_REGISTER_KIND(Enemy_LIttleRollingRock);

// --- the pendulum and its blade ------------------------------------------------

namespace {

constexpr double kSwingPull = 0.1;                         // degrees per step, toward the vertical
constexpr double kMaxSwing = 3.5;                          // degrees per step
constexpr double kBladeDrop = 200;                         // px from the pivot to the blade
constexpr double kLinks[] = {40, 70, 100, 130, 160, 190};  // along the rope from the pivot

// The point d px down the rope at angle degrees from the vertical.
RotatedPoint DownTheRope(double d, double angle) {
  return RotateAroundPoint(0, d, -DegreesToRadians(angle));
}

}  // namespace

void Enemy_BigAxe::Create() {
  sprite_index = spr::Spr_BigAxe;
  depth = kLivingEnemyDepth;
}

RT_REGISTER_KIND(Enemy_BigAxe);

void Enemy_Pendulum::Create() {
  sprite_index = spr::Spr_Pendulum;
  depth = kLivingEnemyDepth;
  Pendulum = rt::W().Create<Enemy_BigAxe>(0, 0)->id;
}

void Enemy_Pendulum::Step() {
  // The pull toward the vertical skips the step in which the angle has just
  // changed sign, and a pendulum with no side (Direction 0) coasts.
  if (rt::Eq(Direction, 1) && rt::Le(Angle, 0)) SwingSpeed += kSwingPull;
  if (rt::Eq(Direction, -1) && rt::Ge(Angle, 0)) SwingSpeed -= kSwingPull;
  if (rt::Lt(Angle, 0)) Direction = 1;
  if (rt::Gt(Angle, 0)) Direction = -1;
  SwingSpeed = std::clamp(SwingSpeed, -kMaxSwing, kMaxSwing);
  Angle += SwingSpeed;
  image_angle = Angle;
  if (rt::Instance* blade = rt::W().Find(Pendulum)) {
    const RotatedPoint p = DownTheRope(kBladeDrop, Angle);
    blade->x = x + p.x;
    blade->y = y + p.y;
    blade->image_angle = Angle;
  }
}

void Enemy_Pendulum::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  for (const double d : kLinks) {
    const RotatedPoint p = DownTheRope(d, Angle);
    r.DrawSprite(spr::Spr_ChainRing, 0, x + p.x, y + p.y, 1, 1, Angle, 0xFFFFFF, 1);
  }
  r.DrawSprite(sprite_index, 0, x, y, 1, 1, Angle, 0xFFFFFF, 1);
}

RT_REGISTER_KIND(Enemy_Pendulum);
LEVEL_FIELD(Enemy_Pendulum, Direction);
LEVEL_FIELD(Enemy_Pendulum, SwingSpeed);

// --- the slab ------------------------------------------------------------------

namespace {

constexpr double kSlabGrav = 0.4;
constexpr double kSlabMaxFall = 8;
constexpr double kSlabFloorReach = 32;  // it also feels the floor this far either side
constexpr double kSlabRise = 2;         // px per step
constexpr double kSlabWait = 100;       // steps at the top, the arrival included
constexpr double kSlabWarnAt = 30;      // the creak 70 steps into the wait
constexpr double kShakeFrom = 20;       // it shakes over the wait's last 20 steps
constexpr double kShakeLo = -5, kShakeHi = 4;
constexpr double kLinkSpacing = 32;
constexpr double kRestingFrame = 0, kMovingFrame = 1;

}  // namespace

void Enemy_Slab::Create() {
  sprite_index = spr::Spr_Slab;
  depth = kLivingEnemyDepth;
  StartX = x;
  StartY = y;
}

void Enemy_Slab::Step() {
  // One step may pass through several modes: the rise starts in the step of
  // the landing, and the wait in the step of the arrival.
  if (rt::Eq(Mode, 0)) {
    Grav = std::min(kSlabMaxFall, Grav + kSlabGrav);
    y += Grav;
    const bool landed = IsFloor(GetAttribAtTile(y, x, AttrQueryCollision)) ||
                        IsFloor(GetAttribAtTile(y, x - kSlabFloorReach, AttrQueryCollision)) ||
                        IsFloor(GetAttribAtTile(y, x + kSlabFloorReach, AttrQueryCollision));
    if (landed) {
      Mode = 1;
      PlaySFXOnlyOnscreen(x, y, Sfx::BigThud);
    }
  }
  if (rt::Eq(Mode, 1)) {
    Grav = 0;
    y -= kSlabRise;
    if (rt::Lt(y, StartY)) {
      y = StartY;
      Mode = 2;
      FrameCounter = kSlabWait;
    }
  }
  if (rt::Eq(Mode, 2)) {
    FrameCounter -= 1;
    if (rt::Eq(FrameCounter, kSlabWarnAt)) PlaySFXOnlyOnscreen(x, y, Sfx::ChopTastic);
    if (rt::Le(FrameCounter, 0)) Mode = 0;
  }
}

void Enemy_Slab::Draw() {
  rt::Renderer& r = rt::GetRenderer();
  const int links = static_cast<int>(std::ceil(std::max(y - StartY, kLinkSpacing) / kLinkSpacing));
  for (int k = 1; k <= links; ++k)
    r.DrawSprite(spr::Spr_ChainRing, 0, x, y - k * kLinkSpacing, 1, 1, 0, 0xFFFFFF, 1);
  const bool waiting = rt::Eq(Mode, 2);
  const double dx =
      waiting && rt::Lt(FrameCounter, kShakeFrom) ? rt::random_range(kShakeLo, kShakeHi) : 0;
  r.DrawSprite(spr::Spr_Slab, waiting ? kRestingFrame : kMovingFrame, x + dx, y, 1, 1, 0, 0xFFFFFF,
               1);
}

RT_REGISTER_KIND(Enemy_Slab);
