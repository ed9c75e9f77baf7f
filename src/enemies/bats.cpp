#include "enemies/bats.h"

#include <algorithm>

#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/attr_codes.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {

constexpr double kTurnRate = 0.1;  // a turn from 3 to -3 takes 60 steps
constexpr double kBatDamage = 10;

// Drawn frame n of the flap cycle for n = (count div 4) mod 8.
constexpr int kFlap[8] = {0, 1, 2, 3, 4, 3, 2, 1};

}  // namespace

double BatFlapFrame(double anim_frame) { return kFlap[((rt::Whole(anim_frame) / 4) % 8 + 8) % 8]; }

// --- the cave bat --------------------------------------------------------------

namespace {
constexpr double kTurnProbe = 64;  // px ahead, at its own height
}  // namespace

void Enemy_CaveBat::Create() {
  sprite_index = spr::Spr_CaveBat;
  depth = kLivingEnemyDepth;
  XVel = 3;
  XTargetVel = 3;
  AnimFrame = 0;
}

void Enemy_CaveBat::Step() {
  x += XVel;
  // The speeds meet within the tolerance of real.h; an exact test would never
  // see the turn end, and the bat would stop looking for markers.
  if (rt::Eq(XVel, XTargetVel)) {
    const double ahead = rt::Gt(XVel, 0) ? kTurnProbe : rt::Lt(XVel, 0) ? -kTurnProbe : 0;
    if (ahead != 0 && GetAttribAtTile(y, x + ahead, AttrQueryRaw) == AttrBatTurn)
      XTargetVel = -XTargetVel;
  }
  AnimFrame += rt::Eq(XVel, XTargetVel) ? 1 : 2;
  rt::EaseToward(XVel, XTargetVel, kTurnRate);
}

void Enemy_CaveBat::OnPlayer(Player& hero) {
  // No push: the bat is spent on the hit.
  if (ContactDamage(*this, hero, {.damage = kBatDamage, .knock_back = false, .flash = true}))
    Destroy();
}

void Enemy_CaveBat::Draw() {
  rt::GetRenderer().DrawSprite(sprite_index, BatFlapFrame(AnimFrame), x, y,
                               rt::Lt(XVel, 0) ? -1 : 1, 1, 0, 0xFFFFFF, 1);
}

RT_REGISTER_KIND(Enemy_CaveBat);
LEVEL_FIELD(Enemy_CaveBat, XVel);
LEVEL_FIELD(Enemy_CaveBat, XTargetVel);

// --- the swarmers --------------------------------------------------------------

namespace {

constexpr double kLeash = 120;  // box gap to home beyond which it heads back
constexpr double kHomeSpeed = 1.5;
constexpr double kSightRange = 90;  // box gap to the hero
constexpr double kCorvaneGlow = 20;

// The view cone drawn while it chases: red, additive, stretched.
constexpr uint32_t kRed = 255;
constexpr double kConeXScale = 1.5;
constexpr double kConeAlpha = 0.7;

// Any animated tile but type 0 hides the hero: water, fungus, lanterns.
bool HeroHidden(const Player& hero) {
  const int anim = GetAnimAtTile(hero.y, hero.x);
  return anim != 0 && anim != 1;
}

}  // namespace

template <typename T>
void Swarmer<T>::Create() {
  this->sprite_index = T::kRules.sprite;
  this->depth = kLivingEnemyDepth;
  SwarmStart(*this, *this);
}

template <typename T>
void Swarmer<T>::Step() {
  SwarmRest(*this, *this);
  // Far from home it heads back; the chase below overrides that.
  SwarmLeash(*this, *this, kLeash, kHomeSpeed);
  if (Player* hero = Hero()) {
    if (rt::Lt(rt::Gap(this->GetBox(), hero->GetBox()), kSightRange) && rt::Eq(TimeDead, 0) &&
        !HeroHidden(*hero))
      Chase(*hero);
  }
  SwarmFly(*this, *this);
}

template <typename T>
void Swarmer<T>::Chase(Player& hero) {
  if (T::kRules.wasp && rt::Eq(G().PlayerSkin, SkinCorvane)) {
    hero.SpecialThing = kCorvaneGlow;  // the wasp does not see him
    return;
  }
  SwarmChase(*this, *this, hero, true);
}

template <typename T>
void Swarmer<T>::OnPlayer(Player& hero) {
  SwarmSting(*this, *this, hero);
}

template <typename T>
double Swarmer<T>::Frame() const {
  if (T::kRules.wasp) return static_cast<double>((rt::Whole(AnimFrame) / 2) % 4);
  return BatFlapFrame(AnimFrame);
}

template <typename T>
void Swarmer<T>::Draw() {
  if (rt::Ne(TimeDead, 0)) return;
  rt::Renderer& r = rt::GetRenderer();
  const double mirror = rt::Lt(XVel, 0) ? -1 : 1;
  if (rt::Eq(ObMode, 1)) {
    double aim = 0;
    if (const Player* hero = Hero()) aim = rt::PointDirection(this->x, this->y, hero->x, hero->y);
    r.SetBlendMode(rt::BlendMode::Additive);
    r.DrawSprite(spr::Spr_ViewCone, 0, this->x, this->y, kConeXScale, 1, aim, kRed, kConeAlpha);
    r.SetBlendMode(rt::BlendMode::Normal);
    r.DrawSprite(T::kRules.sprite, Frame(), this->x, this->y, mirror, 1, 0, kRed, 1);
    return;
  }
  r.DrawSprite(this->sprite_index, Frame(), this->x, this->y, mirror, 1, 0, 0xFFFFFF, 1);
}

template class Swarmer<Enemy_CaveBatSwarmer>;
template class Swarmer<Enemy_WaspSwarmer>;
RT_REGISTER_KIND(Enemy_CaveBatSwarmer);
RT_REGISTER_KIND(Enemy_WaspSwarmer);
