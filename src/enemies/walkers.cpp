#include "enemies/walkers.h"

#include <algorithm>
#include <cmath>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "enemies/zombies.h"
#include "levelmap/camera.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "state/audio.h"

namespace {

constexpr double kAliveDepth = -2;
constexpr double kDeadDepth = -100;  // the tumbling body in front of nearly everything
constexpr double kSnakeProbe = 40;   // px ahead of the feet of the snake, ant and gnome
constexpr double kSnakeEase = 0.025;

}  // namespace

// --- the shared frame ----------------------------------------------------------

template <typename T>
void GroundWalker<T>::Create() {
  constexpr const WalkerRules& r = T::kRules;
  this->sprite_index = r.sprite;
  this->image_xscale = 1;
  this->image_yscale = 1;
  this->depth = kAliveDepth;
  Dead = DeadTimer = DeadGrav = FrameTimer = 0;
  Direction = 0;
  WalkSpeed = TargetSpeed = r.speed;
  this->y += r.y_adjust;
  KeepStart(*this);
}

template <typename T>
void GroundWalker<T>::Step() {
  constexpr const WalkerRules& r = T::kRules;
  // The animation runs alive and dead: the tumbling body keeps walking.
  FrameTimer += std::fabs(WalkSpeed) / r.anim_share;
  const int64_t units = rt::Whole(FrameTimer);
  this->image_index = static_cast<double>(r.two_units_frame ? (units % 8) / 2 : units % 4);
  if (rt::Eq(Dead, 1)) {
    if (r.front_when_dead) this->depth = kDeadDepth;
    if (WalkerDeadCycle(*this, *this, r.spiral_dy, r.spin_sign)) Returned();
    return;
  }
  this->depth = kAliveDepth;
  Move();
}

template <typename T>
void GroundWalker<T>::Turn(double target) {
  Direction = rt::Eq(Direction, 0) ? 1 : 0;
  TargetSpeed = rt::Eq(Direction, 0) ? target : -target;
  this->image_xscale = -this->image_xscale;
}

template <typename T>
bool SnakeWalker<T>::FloorChangesAhead() const {
  const double feet = this->y + 2;
  return GetAttribAtTile(feet, this->x, AttrQueryRaw) !=
         GetAttribAtTile(feet, this->Ahead(kSnakeProbe), AttrQueryRaw);
}

template <typename T>
double SnakeWalker<T>::LegSpeed() {
  return 0.5 + rt::random(10) / 12;
}

template <typename T>
void SnakeWalker<T>::Move() {
  if (FloorChangesAhead()) this->Turn(LegSpeed());
  rt::EaseToward(this->WalkSpeed, this->TargetSpeed, kSnakeEase);
  this->x += this->WalkSpeed;
}

// --- the mouse -----------------------------------------------------------------

namespace {
constexpr double kMouseProbe = 24;  // px ahead of its feet, on its floor row
constexpr double kMouseEase = 0.05;
}  // namespace

void Enemy_Mouse::Move() {
  // It never falls: it turns where its floor row ahead changes (a ledge, or a
  // seam between solid and platform floor).
  const double feet = y + 2;
  if (GetAttribAtTile(feet, x, AttrQueryCollision) !=
      GetAttribAtTile(feet, Ahead(kMouseProbe), AttrQueryCollision))
    Turn(1);
  rt::EaseToward(WalkSpeed, TargetSpeed, kMouseEase);
  x += WalkSpeed;
}

template class GroundWalker<Enemy_Mouse>;
RT_REGISTER_KIND(Enemy_Mouse);

// --- the walker ----------------------------------------------------------------

namespace {
constexpr double kWalkerMaxFall = 6;
constexpr double kWalkerEase = 0.1;
constexpr double kBelowTheLevel = 16384;  // out of sight and reach while it waits
}  // namespace

void Enemy_Walker::Create() {
  GroundWalker::Create();
  Grav = 0;
  TimeAlive = NewLifetime();
}

template <typename T>
void GroundWalker<T>::FallAndWalk(double& grav) {
  WalkerFall(*this, grav, kWalkerMaxFall);
  // Walls and anything solid at body height ahead turn it; ledges do not.
  if (WallAhead(*this, Direction)) Turn(T::kRules.speed);
  rt::EaseToward(WalkSpeed, TargetSpeed, kWalkerEase);
  this->x += WalkSpeed;
}

void Enemy_Walker::Move() {
  FallAndWalk(Grav);
  // Its time runs out wherever it is: it vanishes in a star shower and waits
  // out the dead cycle far below the level.
  if (LifetimeOver(TimeAlive)) {
    Dead = 1;
    DeadGrav = -2;
    DeadTimer = 0;
    AddStarshowerEffect(x, y + 32);
    AddFlash(x, y);
    y = kBelowTheLevel;
  }
}

void Enemy_Walker::Returned() { TimeAlive = NewLifetime(); }

template class GroundWalker<Enemy_Walker>;
RT_REGISTER_KIND(Enemy_Walker);

// --- the snake -----------------------------------------------------------------

void Enemy_GreenSnake::OnShot(ShotRecord& shot) {
  if (ShotReaction(*this, HitPoints, BlowUp, shot, Mark::Always)) Destroy();
}

template class GroundWalker<Enemy_GreenSnake>;
template class SnakeWalker<Enemy_GreenSnake>;
RT_REGISTER_KIND(Enemy_GreenSnake);

// --- the zombie ant ------------------------------------------------------------

namespace {
constexpr double kRushRange = 250;  // box gap to the hero
constexpr double kRushHeight = 80;  // and the gap of the two y values
constexpr double kRushSpeed = 3;
}  // namespace

void Enemy_Zombint::Move() {
  if (FloorChangesAhead()) {
    // A rush ends dead at the turn.
    if (rt::Eq(Rushing, 1)) {
      Rushing = 0;
      WalkSpeed = 0;
    }
    Turn(LegSpeed());
  }
  // It charges at a hero ahead of it; the target holds until the next turn.
  if (const Player* hero = Hero()) {
    if (rt::Lt(rt::Gap(GetBox(), hero->GetBox()), kRushRange) &&
        rt::Lt(std::fabs(hero->y - y), kRushHeight)) {
      if (rt::Eq(Direction, 0) && hero->x > x) {
        TargetSpeed = kRushSpeed;
        Rushing = 1;
      }
      if (rt::Eq(Direction, 1) && hero->x < x) {
        TargetSpeed = -kRushSpeed;
        Rushing = 1;
      }
    }
  }
  rt::EaseToward(WalkSpeed, TargetSpeed, kSnakeEase);
  x += WalkSpeed;
}

void Enemy_Zombint::OnShot(ShotRecord& shot) {
  const bool burst = ShotReaction(*this, HitPoints, BlowUp, shot, Mark::Always);
  AddScreenShake();
  if (!burst) return;
  ThrowBodyParts(x, y,
                 {.head = spr::ZombieHead, .torso = spr::ZombieTorso, .leg = spr::ZombieLeg1});
  rt::W().Create<Boom>(x, y);
  Destroy();
}

template class GroundWalker<Enemy_Zombint>;
template class SnakeWalker<Enemy_Zombint>;
RT_REGISTER_KIND(Enemy_Zombint);

// --- the zombie gnome ----------------------------------------------------------

void Enemy_ZombGnome::OnShot(ShotRecord& shot) {
  if (!ShotReaction(*this, HitPoints, BlowUp, shot, Mark::Always)) return;
  ThrowBodyParts(x, y,
                 {.arm_left = spr::GnomeArm,
                  .arm_right = spr::GnomeArm,
                  .head = spr::GnomeHead,
                  .torso = spr::GnomeTorso,
                  .leg = spr::GnomeLeg});
  rt::W().Create<Boom>(x, y);
  Destroy();
}

template class GroundWalker<Enemy_ZombGnome>;
template class SnakeWalker<Enemy_ZombGnome>;
RT_REGISTER_KIND(Enemy_ZombGnome);

// The generator's zombie walker walks as the walker does.
template class GroundWalker<ZombieWalker>;

// The left-facing placement writes these after creation.
#define WALKER_LEVEL_FIELDS(T)      \
  LEVEL_FIELD(T, Direction);        \
  LEVEL_FIELD(T, WalkSpeed);        \
  LEVEL_FIELD(T, TargetSpeed);      \
  LEVEL_FIELD(T, StartDirection);   \
  LEVEL_FIELD(T, StartWalkSpeed);   \
  LEVEL_FIELD(T, StartTargetSpeed); \
  LEVEL_FIELD(T, Start_XScale)

WALKER_LEVEL_FIELDS(Enemy_Mouse);
WALKER_LEVEL_FIELDS(Enemy_Walker);
WALKER_LEVEL_FIELDS(Enemy_GreenSnake);
WALKER_LEVEL_FIELDS(Enemy_Zombint);
WALKER_LEVEL_FIELDS(Enemy_ZombGnome);
#undef WALKER_LEVEL_FIELDS
