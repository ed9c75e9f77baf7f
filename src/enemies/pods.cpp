#include "enemies/pods.h"

#include <cmath>

#include "effects/labels.h"
#include "effects/particles.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/log.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "state/audio.h"
#include "state/global_state.h"

namespace {
constexpr double kAliveDepth = -2;
}  // namespace

// --- the bird and the swarmer ------------------------------------------------------

namespace {

constexpr double kLeash = 1000;  // its box this far from home: it steers back
constexpr double kShotBlink = 20;
constexpr double kSparkRise = -0.1;

}  // namespace

template <typename T>
void Flyer<T>::Create() {
  this->sprite_index = T::kRules.sprite;
  this->depth = kAliveDepth;
  SwarmStart(*this, *this);
}

template <typename T>
void Flyer<T>::Spark() const {
  PX_Spark* s =
      AddDriftingSpark(this->x + rt::random_range(-10, 10), this->y + rt::random_range(-10, 0));
  s->RateOfGrav = kSparkRise;
}

template <typename T>
void Flyer<T>::Step() {
  constexpr const FlyerRules& r = T::kRules;
  Player* hero = Hero();
  if (!hero) return;
  const rt::Box box = this->GetBox();
  if (rt::Eq(Activated, 0) && !rt::Lt(rt::GapToPoint(box, hero->x, hero->y), r.wake)) return;

  Activated = 1;
  FrameCounter += 1;
  if constexpr (r.sparks_in_step) Spark();
  SwarmRest(*this, *this);
  // An animated tile (water included) hides the hero.
  const bool hidden = GetAnimAtTile(hero->y, hero->x) >= 2;
  SwarmLeash(*this, *this, kLeash, r.leash_speed);
  if (rt::Lt(rt::Gap(this->GetBox(), hero->GetBox()), r.chase_range) && rt::Eq(TimeDead, 0) &&
      !hidden)
    SwarmChase(*this, *this, *hero, r.cry);
  SwarmFly(*this, *this);
}

template <typename T>
void Flyer<T>::OnPlayer(Player& hero) {
  // A flash where it stung, then home to rest.
  if (SwarmSting(*this, *this, hero) && T::kRules.sleeps_after_sting) Activated = 0;
}

template <typename T>
void Flyer<T>::OnShot(Weapon_Basic& shot) {
  if constexpr (T::kRules.shot_wakes) {
    Activated = 1;
    static_cast<T*>(this)->Flicker = kShotBlink;
  }
  if (ShotReaction(*this, HitPoints, BlowUp, shot, Mark::IfStill0)) this->Destroy();
}

void Zombie_Bird::Draw() {
  if (Flicker > 0) Flicker -= 1;
  if (rt::Whole(Flicker) % 2 != 0 || rt::Ne(TimeDead, 0)) return;
  const double frame = static_cast<double>((rt::Whole(AnimFrame) >> 3) & 1);
  // Its pictures face left.
  rt::GetRenderer().DrawSprite(rt::Eq(ObMode, 1) ? spr::Spr_Pumpkinhead : spr::Spr_ZombieBird,
                               frame, x, y, rt::Lt(XVel, 0) ? 1 : -1, 1, 0, rt::kWhite, 1);
  if (rt::Eq(Activated, 1)) Spark();
}

template class Flyer<Zombie_Bird>;
RT_REGISTER_KIND(Zombie_Bird);

void Zombie_PodSwarmer::Draw() {
  const double frame = static_cast<double>((rt::Whole(FrameCounter) >> 1) & 3);
  rt::GetRenderer().DrawSprite(spr::Spr_PodSwarmer, frame, x, y, 1, 1, 0, rt::kWhite, 1);
}

template class Flyer<Zombie_PodSwarmer>;
RT_REGISTER_KIND(Zombie_PodSwarmer);

// --- the mushroom --------------------------------------------------------------------

namespace {

constexpr double kGrowRange = 350;  // box to box
constexpr double kGrowth = 0.02;    // a size a 50 steps: 425 steps from 1 to 9.5
constexpr double kRipe = 9.5;
constexpr double kShrinksFrom = 2;
constexpr double kShotShake = 20;
constexpr int kBurstDrops = 16;
constexpr double kLastOwnFrame = 6;  // beyond this size the ripe frame shows
constexpr double kTremblesFrom = 8;

// The swarmers of a burst, about its cap.
constexpr double kSwarm[][2] = {{0, -56}, {-5, -40}, {5, -40}, {-5, -48}, {5, -48}, {0, -32}};

}  // namespace

void Zombie_Mushy::Create() {
  sprite_index = spr::Spr_Mushy;
  depth = kAliveDepth;
  rt::Log("MUSHY MUSH");
}

void Zombie_Mushy::Step() {
  if (WiggleShake > 0) WiggleShake -= 1;
  const Player* hero = Hero();
  if (!hero || !rt::Lt(rt::Gap(GetBox(), hero->GetBox()), kGrowRange)) return;
  if (rt::Ne(Kaboom, 0)) return;
  if (rt::Lt(PlantSize, kRipe)) PlantSize += kGrowth;
  if (!rt::Ge(PlantSize, kRipe)) return;
  Kaboom = 1;
  for (int i = 0; i < kBurstDrops; ++i)
    BloodDrop(x, y, rt::random_range(-4, 4), -0.5 * rt::random(10), kGreenBlood, kAliveDepth);
  for (const auto& p : kSwarm) rt::W().Create<Zombie_PodSwarmer>(x + p[0], y + p[1]);
}

void Zombie_Mushy::OnShot(Weapon_Basic& shot) {
  MarkShotHit(shot, Mark::IfStill0);
  HitSpray(x, y, shot, kGreenBlood);
  if (rt::Eq(Kaboom, 0) && rt::Ge(PlantSize, kShrinksFrom)) PlantSize -= 1;
  WiggleShake = kShotShake;
}

void Zombie_Mushy::Draw() {
  double dx = rt::Ne(WiggleShake, 0) ? rt::random_range(-3, 3) : 0;
  // Its frames 1-6 grow with it; frame 0 is the burst stalk.
  double frame = 0;
  if (rt::Eq(Kaboom, 0)) {
    frame = std::min(static_cast<double>(rt::Whole(PlantSize)), kLastOwnFrame);
    if (rt::Ge(PlantSize, kTremblesFrom)) dx += rt::random_range(-2, 2);
  }
  rt::GetRenderer().DrawSprite(spr::Spr_Mushy, frame, x + dx, y, 1, 1, 0, rt::kWhite, 1);
}

RT_REGISTER_KIND(Zombie_Mushy);

// --- the hopping pod -----------------------------------------------------------------

namespace {

constexpr double kPodMaxFall = 12;
constexpr double kPodEase = 0.1;
constexpr double kHopSpeed = 8;  // a hop starts at 4 px a step and slows over 70 steps
constexpr double kAnimSteps = 24;
constexpr double kSquashPace = 0.2;  // radians a step: about 31 steps a squash
constexpr double kSquash = 0.05;
constexpr double kDeadDepth = -100;
constexpr double kBelowTheLevel = 16384;  // where a popped pod waits out its dead cycle
constexpr StompStyle kPodStomp{.sound = Sfx::MouseDie, .shake = false};

}  // namespace

void Zombie_PodPop::Create() {
  sprite_index = spr::Spr_PodPop;
  depth = kAliveDepth;
  Direction = rt::Ge(rt::random_range(-5, 5), 0) ? 1 : 0;
  WalkSpeed = 4;
  TargetSpeed = rt::Eq(Direction, 1) ? -1 : 1;
  Grav = 0;
  TimeAlive = NewLifetime();
  KeepStart(*this);
}

void Zombie_PodPop::Hop() {
  depth = kAliveDepth;
  Counttastic += 1;
  if (rt::Ge(Counttastic, kAnimSteps)) Counttastic = 0;
  WalkerFall(*this, Grav, kPodMaxFall);
  // It turns without mirroring: a pod has no front.
  if (WallAhead(*this, Direction)) {
    Direction = rt::Eq(Direction, 0) ? 1 : 0;
    TargetSpeed = rt::Eq(Direction, 0) ? 1 : -1;
  }
  rt::EaseToward(WalkSpeed, TargetSpeed, kPodEase);
  if (rt::Eq(WalkSpeed, TargetSpeed)) WalkSpeed = rt::Eq(Direction, 0) ? kHopSpeed : -kHopSpeed;
  // Half its speed, whole: the end of a hop left still creeps at -1.
  x += rt::ShiftRight(WalkSpeed, 1);
  if (!LifetimeOver(TimeAlive)) return;
  Dead = 1;
  DeadGrav = -2;
  DeadTimer = 0;
  rt::W().Create<Boom>(x, y);
  AddFlash(x, y);
  y = kBelowTheLevel;
}

void Zombie_PodPop::Step() {
  const int64_t c = rt::Whole(Counttastic) >> 2;  // frames 0, 1, 2, 3, 2, 1
  image_index = static_cast<double>(c == 4 ? 2 : c == 5 ? 1 : c);
  FrameCounter += kSquashPace;
  if (rt::Eq(Dead, 0)) {
    Hop();
  } else {
    depth = kDeadDepth;
    if (WalkerDeadCycle(*this, *this, 16, 1)) TimeAlive = NewLifetime();
  }
  const double squash = kSquash * (std::sin(FrameCounter) + 1);
  image_xscale = 1 + squash;
  image_yscale = 1 - squash;
}

void Zombie_PodPop::OnPlayer(Player& hero) { StompOrHurt(*this, *this, hero, kPodStomp); }

void Zombie_PodPop::OnShot(Weapon_Basic& shot) {
  // No harm: the shot only slides it along, and it hops on its own way after.
  shot.BlowUp = 1;
  const bool right = rt::Gt(shot.XVel, 0);
  WalkSpeed = right ? kHopSpeed : -kHopSpeed;
  TargetSpeed = right ? -1 : 1;
}

void Zombie_PodPop::Draw() { EnemyFlash(*this, *this, 4); }

RT_REGISTER_KIND(Zombie_PodPop);
