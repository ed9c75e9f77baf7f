#include "enemies/lava.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/particles.h"
#include "effects/spawners.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "sprite_ids.h"
#include "state/audio.h"
#include "state/global_state.h"
#include "state/services.h"

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

bool IsFloor(int attr) { return attr == AttrSolid || attr == AttrPlatform; }

}  // namespace

// --- the lava spout ------------------------------------------------------------

namespace {

constexpr double kSpoutScale = 2;  // drawn and colliding at double size
constexpr double kSpoutAlpha = 0.8;
constexpr double kSpoutFrameRate = 0.15;  // five frames, one per 6.67 steps
constexpr double kSpoutFrames = 5;
constexpr double kSpoutReach = 32;    // px above and below its start
constexpr double kSpoutRate = 0.02;   // radians of phase a step: 315 steps a rise and fall
constexpr double kSpoutMaxWait = 40;  // tenths of a radian: up to 200 steps at the bottom
constexpr double kSpoutThrow = -5.5;  // the hero's Grav while he touches it

}  // namespace

void Enemy_LavaSpout::Create() {
  sprite_index = spr::Spr_LavaSpout;
  image_xscale = image_yscale = kSpoutScale;
  image_alpha = kSpoutAlpha;
  FrameTimer = 0;
  StartX = x;
  StartY = y;
  RiseTimer = 0;
  EndTimer = kTwoPi;  // the first cycle has no wait
}

void Enemy_LavaSpout::Step() {
  FrameTimer += kSpoutFrameRate;
  if (rt::Ge(FrameTimer, kSpoutFrames)) FrameTimer -= kSpoutFrames;
  image_index = FrameTimer;
  // It starts at the bottom, tops out halfway and waits at the bottom for
  // what the cycle has beyond one turn.
  y = rt::Lt(RiseTimer, kTwoPi) ? StartY + kSpoutReach * std::cos(RiseTimer) : StartY + kSpoutReach;
  RiseTimer += kSpoutRate;
  if (rt::Ge(RiseTimer, EndTimer)) {
    RiseTimer -= EndTimer;
    EndTimer = kTwoPi + rt::random(kSpoutMaxWait) / 10;
  }
}

void Enemy_LavaSpout::OnPlayer(Player& hero) { hero.Grav = kSpoutThrow; }

void Enemy_LavaSpout::Draw() {
  rt::GetRenderer().DrawSprite(spr::Spr_LavaSpout, image_index, x, y - 2, kSpoutScale, kSpoutScale,
                               0, 0xFFFFFF, kSpoutAlpha);
}

RT_REGISTER_KIND(Enemy_LavaSpout);

// --- the red drip --------------------------------------------------------------

namespace {

constexpr double kDripAlpha = 0.9;
constexpr double kDripGrowth = 0.15;  // frames a step: 20 steps to swell through 0, 1, 2
constexpr double kDripLetGo = 3;
constexpr double kDripFadeIn = 5;  // the last 5 units of the wait fade it in
constexpr double kDripFallStart = 1;
constexpr double kDripGrav = 0.04;
constexpr double kDripMaxFall = 4;
constexpr double kDripSplashSteps = 30;
constexpr double kDripSplashFade = 0.03;
constexpr double kDripFloorProbe = 16;  // px below it
constexpr double kDripHearing = 500;    // box gap to the hero within which it drips aloud
constexpr double kDripDamage = 10;
constexpr double kDripHitScale = 2;  // its box after a first hit; the picture keeps scale 1
constexpr double kDripDrawDrop = 12;
constexpr int kFallingFrame = 3, kSplashFrame = 4;

}  // namespace

void Enemy_RedDrip::Create() {
  sprite_index = spr::Spr_RedDrip;
  image_xscale = image_yscale = 1;
  y -= 16;  // the middle of its cell
  StartX = x;
  StartY = y;
  FrameTimer = 0;
  Grav = 0;
  State = 0;
  SplashDead = 0;
  image_alpha = kDripAlpha;
}

void Enemy_RedDrip::StartAgain() {
  x = StartX;
  y = StartY;
  FrameTimer = -(5 + rt::random(10));  // up to 67 steps unseen, then it fades in
  image_index = 0;
  Grav = 0;
  State = 0;
  SplashDead = 0;
  image_alpha = 0;
}

void Enemy_RedDrip::Step() {
  FrameTimer += kDripGrowth;
  if (rt::Lt(FrameTimer, 0)) {
    image_index = 0;
    image_alpha = 0;
    if (rt::Gt(FrameTimer, -kDripFadeIn)) image_alpha = 1 - std::fabs(FrameTimer) / kDripFadeIn;
  }
  if (rt::Ge(FrameTimer, kDripLetGo) && rt::Eq(State, 0)) {
    State = 1;
    Grav = kDripFallStart;
  }
  if (rt::Eq(State, 0) && rt::Ge(FrameTimer, 0)) {
    image_index = static_cast<double>(rt::Whole(FrameTimer));
    image_alpha = kDripAlpha;
  }
  if (rt::Eq(State, 2)) {
    Grav = 0;
    image_index = kSplashFrame;
    image_alpha = (kDripSplashSteps - SplashDead) * kDripSplashFade;
    SplashDead += 1;
    if (rt::Gt(SplashDead, kDripSplashSteps)) StartAgain();
  }
  if (rt::Eq(State, 1)) {
    if (IsFloor(GetAttribAtTile(y + kDripFloorProbe, x, AttrQueryCollision))) {
      State = 2;
      Grav = 0;
      SplashDead = 0;
      const Player* hero = Hero();
      if (hero && rt::Lt(rt::Gap(GetBox(), hero->GetBox()), kDripHearing)) PlaySFX(Sfx::Drip);
    }
    image_index = kFallingFrame;
    Grav = std::min(kDripMaxFall, Grav + kDripGrav);
  }
  y += Grav;
}

void Enemy_RedDrip::OnPlayer(Player& hero) {
  // Only a falling drop hurts: no push and no starburst, a red splash.
  if (!rt::Eq(State, 1) || !HeroVulnerable(hero)) return;
  AddRedDripSplash(x, y);
  image_xscale = image_yscale = kDripHitScale;
  StartAgain();
  PlayerChangeEnergy(-kDripDamage);
  hero.Invunerable = 200;
}

void Enemy_RedDrip::Draw() {
  rt::GetRenderer().DrawSprite(spr::Spr_RedDrip, image_index, x, y + kDripDrawDrop, 1, 1, 0,
                               0xFFFFFF, image_alpha);
}

RT_REGISTER_KIND(Enemy_RedDrip);

// --- the fish ------------------------------------------------------------------

namespace {
constexpr double kFishProbe = 32;   // px ahead
constexpr double kFishEase = 0.05;  // a turn from 1 to -1 takes 40 steps
}  // namespace

template <typename T>
int Fish<T>::CodeHere() const {
  return GetAttribAtTile(this->y, this->x, AttrQueryRaw);
}

template <typename T>
bool Fish<T>::CodeChangesAhead(double dir) const {
  return GetAttribAtTile(this->y, this->x + dir * kFishProbe, AttrQueryRaw) != CodeHere();
}

template <typename T>
void Fish<T>::Ease() {
  rt::EaseToward(xspeed, xtargetspeed, kFishEase);
}

void Enemy_FishHoriz::Create() { sprite_index = spr::Spr_FishHoriz; }

void Enemy_FishHoriz::Step() {
  FrameCounter += 1;
  x += xspeed;
  if (rt::Gt(xspeed, 0) && CodeChangesAhead(1)) xtargetspeed = -1;
  if (rt::Lt(xspeed, 0) && CodeChangesAhead(-1)) xtargetspeed = 1;
  Ease();
}

void Enemy_FishHoriz::Draw() {
  if (rt::Gt(xspeed, 0)) image_xscale = 1;
  if (rt::Lt(xspeed, 0)) image_xscale = -1;
  SwimFrame();
  DrawSelf();
}

template class Fish<Enemy_FishHoriz>;
RT_REGISTER_KIND(Enemy_FishHoriz);

namespace {

constexpr double kLeapGrav = 0.1;
constexpr double kLeapLow = -4;        // a somersault
constexpr double kLeapHigh = -5;       // a plain leap
constexpr double kSomersaultSpin = 9;  // degrees a step
constexpr double kLeapSpin = 0.9;
constexpr double kLeapAngleRight = 305;  // nose up, heading right
constexpr double kLeapAngleLeft = 55;
constexpr double kSplashHeight = 60;  // it splashes when it comes down this close to its height
constexpr double kJumpFishTint = 4235519;
constexpr double kBallRise = -6;

}  // namespace

void Enemy_JumpFish::Create() {
  sprite_index = spr::Spr_JumpFish;
  ybaseline = y;
}

void Enemy_JumpFish::Leap(double angle) {
  GravROC = kLeapGrav;
  Grav = kLeapLow;
  myangle = angle;
  AddWaterSplash(x, y - 20);
  if (rt::irandom(2) == 0) {
    madrotate = kSomersaultSpin;
  } else {
    Grav = kLeapHigh;
    madrotate = kLeapSpin;
  }
}

void Enemy_JumpFish::Step() {
  FrameCounter += 1;
  x += xspeed;
  // It leaps at each turn it makes while it swims; a turn in the air only
  // changes its way.
  if (rt::Gt(xspeed, 0) && CodeChangesAhead(1) && rt::Eq(xtargetspeed, 1)) {
    xtargetspeed = -1;
    if (rt::Eq(GravROC, 0)) Leap(kLeapAngleRight);
  }
  if (rt::Lt(xspeed, 0) && CodeChangesAhead(-1) && rt::Eq(xtargetspeed, -1)) {
    xtargetspeed = 1;
    if (rt::Eq(GravROC, 0)) Leap(kLeapAngleLeft);
  }
  y += Grav;
  Grav += GravROC;
  if (rt::Ne(GravROC, 0)) myangle += rt::Gt(xtargetspeed, 0) ? -madrotate : madrotate;
  Ease();
  if (rt::Gt(y, ybaseline - kSplashHeight) && rt::Eq(splashed, 0)) {
    AddWaterSplash(x, y - 30);
    splashed = 1;
    GravROC /= 2;
    Grav *= 0.75;
  }
  if (rt::Gt(y, ybaseline)) {
    Grav = 0;
    GravROC = 0;
    y = ybaseline;
    myangle = 0;
    splashed = 0;
  }
}

void Enemy_JumpFish::OnBall(Obj_Football& ball) {
  PlaySFX(Sfx::Ball);
  SendBallBack(ball, kBallRise);
}

void Enemy_JumpFish::Draw() {
  // It faces its new way from the moment it turns.
  if (rt::Gt(xtargetspeed, 0)) image_xscale = 1;
  if (rt::Lt(xtargetspeed, 0)) image_xscale = -1;
  image_angle = myangle;
  SwimFrame();
  image_blend = static_cast<rt::Colour>(kJumpFishTint);
  DrawSelf();
}

template class Fish<Enemy_JumpFish>;
RT_REGISTER_KIND(Enemy_JumpFish);

// --- the fireball --------------------------------------------------------------

namespace {

constexpr double kFireGrav = 0.15;  // a launch at -8 rises 209 px in 53 steps
constexpr double kFireAlpha = 0.8;
constexpr double kFireSpin = 2;  // degrees a step, against its sideways way
constexpr double kFireDamage = 10;
constexpr double kGnomeGlow = 20;  // the skin power's glow on a burst
constexpr double kCopyWaitMin = 25, kCopyWaitSpread = 30;

}  // namespace

void Enemy_Fireball::Create() {
  sprite_index = spr::Spr_Fireball;
  FrameCounter = 0;
  Grav = -8;
  XVel = 0;
  MaxTime = 200;
  StartX = x;
  StartY = y;
  StartGrav = Grav;
  image_angle = -135;
}

void Enemy_Fireball::Step() {
  if (rt::Whole(FrameCounter) == 0) PlaySFXOnlyOnscreen(x, y, Sfx::Fireball);
  FrameCounter += 1;
  if (rt::Lt(FrameCounter, 0)) return;  // a copy waits at the launch point

  Grav += kFireGrav;
  x += XVel;
  y += Grav;
  image_index = static_cast<double>((rt::Whole(FrameCounter) / 4) % 4);
  image_alpha = kFireAlpha;
  if (rt::Gt(FrameCounter, MaxTime)) {
    x = StartX;
    y = StartY;
    Grav = StartGrav;
    FrameCounter = 0;
  }
  // A floor in its way puts it out for good; so does the bottom of the level,
  // which the query reads as solid without touching the grid.
  if (IsFloor(GetAttribAtTile(y, x, AttrQueryRaw))) {
    Destroy();
    return;
  }
  if (rt::Gt(XVel, 0)) image_angle -= kFireSpin;
  if (rt::Lt(XVel, 0)) image_angle += kFireSpin;
}

void Enemy_Fireball::RestartCopy() const {
  auto* copy = rt::W().Create<Enemy_Fireball>(StartX, StartY);
  copy->XVel = XVel;
  copy->Grav = StartGrav - (rt::random(4) - 2);
  copy->FrameCounter = -(kCopyWaitMin + rt::random(kCopyWaitSpread));
}

void Enemy_Fireball::Burst() const {
  auto* flash = rt::W().Create<PX_InstFlash>(x, y);
  flash->Grav = 0;
  flash->Px_Timer = 10;
  flash->RotateWithXVel = rt::random(7) - 4;
  flash->XVel = 0;
  flash->Px_FadeAt = 5;
  flash->Px_FadeBy = 0.2;
  flash->image_alpha = 0.7;
  flash->image_xscale = flash->image_yscale = 0.5;
  flash->Px_ScaleRate = 0.04;
  flash->Px_Type = 1;
  AddFireBallDeath(x, y);
}

void Enemy_Fireball::OnPlayer(Player& hero) {
  GlobalState& g = G();
  if (rt::Ne(g.PlayerDead, 0)) return;
  if (rt::Eq(g.PlayerSkin, SkinGnome)) {
    // The gnome bursts every fireball he touches, immune or not.
    hero.SpecialThing = kGnomeGlow;
    RestartCopy();
    Burst();
    rt::Log("FIREBALL - INVU");
    SteamAwardAchievement(AchTobbin);
    Destroy();
    return;
  }
  // An immune hero passes through and it flies on.
  if (!ProjectileHit(hero, XVel, kFireDamage)) return;
  RestartCopy();
  Burst();
  Destroy();
}

RT_REGISTER_KIND(Enemy_Fireball);
LEVEL_FIELD(Enemy_Fireball, XVel);
