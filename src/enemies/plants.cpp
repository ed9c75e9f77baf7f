#include "enemies/plants.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects/labels.h"
#include "effects/spawners.h"
#include "effects/timed_effects.h"
#include "levelmap/level_fields.h"
#include "levelmap/tile_queries.h"
#include "runtime/core/world.h"
#include "runtime/geom/box.h"
#include "runtime/random.h"
#include "runtime/real.h"
#include "runtime/video/renderer.h"
#include "sprite_ids.h"
#include "state/device_math.h"
#include "state/global_state.h"

namespace {

constexpr double kAliveDepth = -2;
constexpr double kMissileDamage = 30;

bool IsFloor(int attr) { return attr == AttrSolid || attr == AttrPlatform; }

// A spit or a bomb meeting the hero: while he is alive it bursts in five
// puffs and is gone, and strikes him unless he is immune.
void MissileTouch(rt::Instance& self, Player& hero, double xvel) {
  if (rt::Ne(G().PlayerDead, 0)) return;
  KillPuffs(self.x, self.y);
  ProjectileHit(hero, xvel, kMissileDamage);
  self.Destroy();
}

}  // namespace

// --- the spitting plant ------------------------------------------------------------

namespace {

constexpr double kWakeRange = 400;   // it rises, and spits, with the hero nearer
constexpr double kStayRange = 380;   // it winds up again, or else sinks
constexpr double kCloseRange = 300;  // the wide-open spitting frame shows nearer
constexpr double kRiseFrames = 5;
constexpr double kSpitAhead = 32, kSpitHeight = 40;
constexpr double kSpitSpeed = 8;
constexpr double kPlantShotBlink = 20;

int64_t Bits(double counter, int64_t mask) { return rt::Whole(counter) & mask; }

}  // namespace

void Zombie_SpitPlant::Create() {
  sprite_index = spr::Spr_SpitPlant;
  depth = kAliveDepth;
  image_xscale = 1;  // facing left
}

void Zombie_SpitPlant::Spit() const {
  const bool left = rt::Eq(image_xscale, 1);
  auto* spit = rt::W().Create<Zombie_SpitPlantWeapon>(x + (left ? -kSpitAhead : kSpitAhead),
                                                      y - kSpitHeight);
  spit->XVel = left ? -kSpitSpeed : kSpitSpeed;
}

void Zombie_SpitPlant::Step() {
  FrameCounter += 1;
  const Player* hero = Hero();
  if (hero) inrange = rt::Gap(GetBox(), hero->GetBox());
  // One change of mode at most a step.
  switch (rt::Whole(PlantMode)) {
    case Buried:
      if (rt::Lt(inrange, kWakeRange)) PlantMode = Rising;
      break;
    case Rising:
      if (Bits(FrameCounter, 7) == 7 && RiseFrame < kRiseFrames) RiseFrame += 1;
      if (rt::Ge(RiseFrame, kRiseFrames)) PlantMode = Waiting;
      break;
    case Waiting:
      if (Bits(FrameCounter, 63) < 31 && rt::Lt(inrange, kStayRange)) PlantMode = WindingUp;
      break;
    case WindingUp:
      if (Bits(FrameCounter, 31) == 31) PlantMode = Spitting;
      break;
    case Spitting: {
      const int64_t beat = Bits(FrameCounter, 63);
      if (beat == 45 && rt::Lt(inrange, kWakeRange)) Spit();
      // The turn comes after the spit: each spit goes the way the plant
      // faced at the end of the cycle before.
      if (beat == 62 && hero) {
        if (hero->x > x && rt::Eq(image_xscale, 1)) image_xscale = -1;
        if (hero->x < x && rt::Eq(image_xscale, -1)) image_xscale = 1;
      }
      if (beat == 63) PlantMode = Recovering;
      break;
    }
    case Recovering:
      if (Bits(FrameCounter, 31) == 31) {
        PlantMode = rt::Gt(inrange, kStayRange) ? Sinking : WindingUp;
        FrameCounter = 1;
      }
      break;
    default:
      if (Bits(FrameCounter, 7) == 7 && RiseFrame > 0) RiseFrame -= 1;
      if (rt::Le(RiseFrame, 0)) PlantMode = Buried;
      break;
  }
}

void Zombie_SpitPlant::OnShot(Weapon_Basic& shot) {
  // Underground, rising or sinking, the shot flies on.
  const int64_t mode = rt::Whole(PlantMode);
  if (mode == Buried || mode == Rising || mode == Sinking) return;
  Flicker = kPlantShotBlink;
  if (!ShotReaction(*this, HitPoints, BlowUp, shot, Mark::IfStill0, kGreenBlood)) return;
  constexpr BitRow kParts[] = {
      {spr::Zombie_PlantHead, 0, -30, -2, 2, 4, 8},
      {spr::Zombie_PlantLeaf1, -10, 0, -3, 0, 2, 4},
      {spr::Zombie_PlantLeaf2, -10, 10, -3, 0, 2, 4},
      {spr::Zombie_PlantLeaf3, -10, 20, -3, 0, 2, 4},
      {spr::Zombie_PlantLeaf1, 10, 0, 0, 3, 2, 4},
      {spr::Zombie_PlantLeaf2, 10, 10, 0, 3, 2, 4},
      {spr::Zombie_PlantLeaf3, 10, 20, 0, 3, 2, 4},
  };
  ThrowBits(x, y, kParts, kGreenBlood);
  rt::W().Create<Boom>(x, y);
  Destroy();
}

void Zombie_SpitPlant::Draw() {
  if (Flicker > 0) Flicker -= 1;
  if ((rt::Whole(Flicker) & 4) == 4) return;
  double frame = 0;
  switch (rt::Whole(PlantMode)) {
    case Buried:
      frame = 0;
      break;
    case Rising:
    case Sinking:
      frame = RiseFrame;
      break;
    case Waiting:
      frame = 5;
      break;
    case WindingUp:
      frame = Bits(FrameCounter, 31) <= 20 ? 7 : 8;
      break;
    case Spitting: {
      const int64_t beat = Bits(FrameCounter, 63);
      frame = rt::Lt(inrange, kCloseRange) && beat >= 36 && beat <= 54 ? 9 : 8;
      break;
    }
    default:
      frame = 7;
      break;
  }
  rt::GetRenderer().DrawSprite(spr::Spr_SpitPlant, frame, x, y, image_xscale, 1, 0, rt::kWhite, 1);
}

RT_REGISTER_KIND(Zombie_SpitPlant);

// --- the spit ----------------------------------------------------------------------

namespace {
constexpr double kSpitLife = 200;
constexpr rt::Colour kSpitGreen = 32768;
}  // namespace

void Zombie_SpitPlantWeapon::Create() {
  sprite_index = spr::Spr_Weapon_Fire;
  depth = kAliveDepth;
  LifeTime = kSpitLife;
}

void Zombie_SpitPlantWeapon::Step() { FlyMissile(*this, *this); }

void Zombie_SpitPlantWeapon::OnPlayer(Player& hero) { MissileTouch(*this, hero, XVel); }

void Zombie_SpitPlantWeapon::Draw() {
  depth = 0;
  rt::GetRenderer().DrawSprite(spr::Spr_Weapon_Fire, static_cast<double>(rt::irandom(2)), x, y,
                               image_xscale, 1, 0, kSpitGreen, 1);
}

RT_REGISTER_KIND(Zombie_SpitPlantWeapon);

// --- the wriggler --------------------------------------------------------------------

namespace {

constexpr double kFullSize = 30;
constexpr double kDeepest = -140;    // a shot pulls it down to here
constexpr double kPuffsWithin = 25;  // ground puffs while it breaks through
constexpr double kPuffSpread = 9;
constexpr double kWriggleDamage = 40;
constexpr rt::Colour kWriggleGreen = 32768;
constexpr double kWriggleFrames[] = {0, 1, 2, 3, 4, 3, 2, 1};

}  // namespace

void Zombie_Wriggler::Create() {
  sprite_index = spr::Spr_Wriggly;
  depth = kAliveDepth;
  FrameCounter = rt::random(15);
  image_xscale = image_yscale = 0;  // hidden until it breaks through
}

void Zombie_Wriggler::Step() {
  FrameCounter += 1;
  if (StartSize > -kPuffsWithin && StartSize < kPuffsWithin && (rt::Whole(StartSize) & 3) == 0)
    rt::W().Create<Particle_Poof>(x + rt::random_range(-kPuffSpread, kPuffSpread), y);
  if (rt::Eq(Retract, 0)) {
    if (StartSize < kFullSize) StartSize += 1;
  } else {
    if (StartSize > kDeepest) StartSize -= 1;
    if (rt::Le(StartSize, kDeepest)) Retract = 0;
  }
  const double s = StartSize < 0 ? 0 : std::min(StartSize / kFullSize, 1.0);
  image_xscale = 0.2 + 0.5 * s;
  image_yscale = 1.4 * s * (rt::Eq(UpSideDown, 1) ? -1 : 1);
}

void Zombie_Wriggler::OnPlayer(Player& hero) {
  if (StartSize < 0) return;
  ContactDamage(*this, hero, {.damage = kWriggleDamage, .flash = true});
}

void Zombie_Wriggler::OnShot(Weapon_Basic& shot) {
  // Below ground the shot flies on; a hit pulls it down and it regrows.
  if (StartSize < 0) return;
  Retract = 1;
  StartSize = std::min(StartSize, kFullSize);
  MarkShotHit(shot, Mark::IfStill0);
}

void Zombie_Wriggler::Draw() {
  const double frame = kWriggleFrames[(rt::Whole(FrameCounter) >> 1) & 7];
  rt::GetRenderer().DrawSprite(spr::Spr_Wriggly, frame, x, y, 2 * image_xscale, image_yscale, 0,
                               kWriggleGreen, 1);
}

RT_REGISTER_KIND(Zombie_Wriggler);
LEVEL_FIELD(Zombie_Wriggler, UpSideDown);

// --- the blob ----------------------------------------------------------------------

namespace {

constexpr int64_t kThrowEvery = 255;  // a mask: every 256 steps
constexpr double kStretchLead = 16;   // the stretch peaks at the throw
constexpr double kStretchSteps = 32;
constexpr double kBlobDamage = 40;
constexpr double kHitThrow = -16;  // a hit throws 16 steps later
constexpr double kThrowHeight = 50;

constexpr BombThrow kBlobFan[] = {{0, 0},  {-3, -22}, {-6, -45}, {-9, -77},
                                  {3, 22}, {6, 45},   {9, 77}};

}  // namespace

void Zombie_Flabber::Create() {
  sprite_index = spr::Spr_Falbber;
  depth = kAliveDepth;
}

void Zombie_Flabber::Step() {
  FrameCounter += 1;
  const double p = static_cast<double>(rt::Whole(FrameCounter + kStretchLead) & kThrowEvery);
  if (p <= kStretchSteps) {
    const double s = std::sin(p / kStretchSteps * std::numbers::pi);
    image_yscale = 1 + 0.7 * s;
    image_xscale = 1 - 0.5 * s;
  } else {
    image_yscale = 1;
    image_xscale = 1 - 0.05 * std::sin(p / kStretchSteps * std::numbers::pi);
  }
  if ((rt::Whole(FrameCounter) & kThrowEvery) != 0) return;
  ThrowBombs(x, y - kThrowHeight, kBlobFan);
}

void Zombie_Flabber::OnPlayer(Player& hero) {
  ContactDamage(*this, hero, {.damage = kBlobDamage, .flash = true});
}

void Zombie_Flabber::OnShot(Weapon_Basic& shot) {
  HitPoints -= 1;
  // A series of hits throws once: the clock is set back only from above 0.
  if (FrameCounter > 0) FrameCounter = kHitThrow;
  shot.BlowUp = 1;
  HitSpray(x, y, shot, kGreenBlood);
  if (!rt::Lt(HitPoints, 0)) return;
  HitSpray(x, y, shot, kGreenBlood);
  ThrowBombs(x, y - kThrowHeight, std::span(kBlobFan).last(1));  // the fan's last, at 77 degrees
  shot.BlowUp = 2;
  BurstFan(x, y, kGreenBlood);
  Destroy();
}

RT_REGISTER_KIND(Zombie_Flabber);

// --- the fire bomb ---------------------------------------------------------------------

namespace {
constexpr double kBombSpeed = 3;  // px a step along its angle
constexpr double kBombGrav = 0.25;
constexpr double kBombMaxFall = 12;
constexpr double kBombLife = 300;
constexpr double kFlameScale = 0.5, kFlameAlpha = 0.4;
}  // namespace

void Zombie_Cubebomb::Create() {
  sprite_index = spr::Spr_Cubebomb;
  depth = kAliveDepth;
}

void Zombie_Cubebomb::Step() {
  const double was_x = x;
  // A floor puts it out at the end of the step; the flight still runs.
  if (IsFloor(GetAttribAtTile(y + 2, x, AttrQueryCollision))) {
    rt::W().Create<Particle_Poof>(x, y);
    Destroy();
  }
  const RotatedPoint v = RotateAroundPoint(0, -kBombSpeed, DegreesToRadians(Fangle));
  x += v.x;
  y += v.y;
  if (Grav < kBombMaxFall) Grav += kBombGrav;
  y += Grav;
  FrameCounter += 1;
  if (FrameCounter > kBombLife) Destroy();
  XVel = x - was_x;
}

void Zombie_Cubebomb::OnPlayer(Player& hero) { MissileTouch(*this, hero, XVel); }

void Zombie_Cubebomb::Draw() {
  auto& r = rt::GetRenderer();
  r.DrawSprite(spr::Zombie_Flames, static_cast<double>(rt::Whole(FrameCounter) & 7), x, y,
               kFlameScale, kFlameScale, Fangle, rt::kWhite, kFlameAlpha);
  // The bomb itself without its blue: only red, green and alpha are written.
  r.SetColourWriteMask(true, true, false, true);
  DrawSelf();
  r.SetColourWriteMask(true, true, true, true);
}

RT_REGISTER_KIND(Zombie_Cubebomb);

void ThrowBombs(double x, double y, std::span<const BombThrow> fan) {
  for (const BombThrow& b : fan) rt::W().Create<Zombie_Cubebomb>(x + b.dx, y)->Fangle = b.fangle;
}
